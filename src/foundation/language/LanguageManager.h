// The texts of the current language, by key.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Font;
}

namespace Language {

/// One entry of the language list.
struct ConfigurationData {
    /// 0 marks the default language.
    int index = 0;
    /// Also the name of the language's text file.
    std::string name;
    /// The name shown to the player.
    std::string describe;
};

struct LanguageData {
    std::string value;
};

enum class LanguageDataType { Word, Picture, Prefab };

}  // namespace Language

/// Reads its files from the bundle "config/json" when it is first reached.
class LanguageManager : public Object {
public:
    using EventFunc = Action<>;

    /// The stored preference that holds the player's choice. Whoever offers the choice writes it.
    static constexpr const char* LanguageIdentify = "LanguageIdentify";

    LanguageManager();

    static Ref<LanguageManager> Instance();
    static bool HasInstance();

    const std::string& Language() const { return _curLanguage; }
    /// An unlisted name gives "English".
    void SetLanguage(const std::string& name);
    bool IsEnglish() const { return _curLanguage == "en"; }

    // Both log a warning for a missing key.
    std::string GetLanguage(const std::string& key, const std::string& defaultValue = "") const;
    /// None on a miss.
    bool GetLanguage(const std::string& key, std::optional<std::string>& value) const;

    /// Run after every change of language.
    void AddEventHandler(const EventFunc& handler);
    void RemoveEventHandler(const EventFunc& handler);

    /// For the characters that the game's fonts lack; may be empty.
    Ref<Engine::Font> FallbackFont() const { return _fallbackFont; }
    void RefreshFallbackFont();

    const Map<std::string, ::Language::ConfigurationData>& Cfgs() const { return _cfgs; }
    List<std::string> GetLanguagesName() const { return _cfgs.Keys(); }
    List<std::string> GetLanguagesDescribe() const;
    /// "en" when no language has that index.
    std::string GetLanguageName(int theIndex) const;
    List<std::string> GetLanguageKeys() const { return languagesData.Keys(); }

    /// The built-in template that the key's text names; empty, with an error logged, when there is none.
    Ref<GameObject> GetPrefab(const std::string& key) const;

    /// Replaces the instance with a new manager, which has none of this one's handlers.
    void Clear();

    /// Where a label stands in the hierarchy, for diagnostics.
    static std::string GetTransPath(const Ref<Transform>& transform);

private:
    /// The list as read, where a later entry of a name has not yet replaced an earlier one.
    std::string ChooseFirstLanguage(const List<::Language::ConfigurationData>& entries) const;
    Ref<Engine::Font> LoadDeviceFont() const;

    std::string _curLanguage;
    Map<std::string, ::Language::ConfigurationData> _cfgs;
    Map<std::string, std::string> languagesData;
    Ref<Engine::Font> _fallbackFont;
    /// A list of its own, as every label on screen joins and leaves it.
    List<EventFunc> _handler;
};
