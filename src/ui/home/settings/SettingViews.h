// The switches and the language picker of the settings screen.
#pragma once

#include "ui/home/HomeWidgets.h"

namespace Engine {
class ScrollView;
class Toggle;
}  // namespace Engine

namespace App::UI {

/// Each switch is a button that is on while it is interactable. Sound and music are stored when the view goes away.
class SettingConversionView : public Component {
protected:
    void Start() override;
    // Mends a lost setting: quitting with the settings open destroys no view, so the switches would not be kept.
    void OnApplicationQuit() override { Store(); }
    void OnDestroy() override { Store(); }

private:
    static void Store();
    void _ClickBtnSound();
    void _ClickBtnMusic();
    void _ClickBtnVibrate();

    Ref<Oxbow::UI::Button> musicBtn;
    Ref<Oxbow::UI::Button> soundBtn;
    Ref<Oxbow::UI::Button> vibrateBtn;
};

class SettingLanguageItem : public Component {
public:
    Ref<Oxbow::UI::Button> Button;
    Ref<Image> Icon;
    Ref<Engine::Toggle> Toggle;
    /// The language's name.
    std::string Key;
    int Index = 0;
};

/// A drop-down list. While it is closed, it is one item high and scrolled to the current language.
class SettingLanguageView : public Component {
public:
    void ClickLanguageItem(const Ref<SettingLanguageItem>& item);
    /// Brings that item to the top.
    void SetScrollContentPosY(int index);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddLanguage(const std::string& name);
    void _ClickExpand();

    Ref<ScrollView> _scroll;
    Ref<SettingLanguageItem> _cell;
    int _showNum = 5;
    /// Interactable while the list is closed. Its child "Icon" is the arrow.
    Ref<Oxbow::UI::Button> _expandBtn;

    float _cellHeight = 0;
    int _selectedIndex = 0;
    List<Ref<SettingLanguageItem>> _languageItems;
};

}  // namespace App::UI
