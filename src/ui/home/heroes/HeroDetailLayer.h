// Everything about one hero, with the buttons that summon it and level it up.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/heroes/HeroAttributes.h"
#include "ui/home/heroes/HeroItem.h"
#include "ui/home/heroes/HeroSkillItems.h"

namespace App::GamePlay::UI {
class SkillItem;
}

namespace App::UI::Hero {

// Keeps the hero, level and config rows of the last SetData, and the button handlers work on them.
// HeroId and Level thus tell what is shown, which can differ from what the player owns.
class HeroDetailLayer : public PopupLayerContent {
public:
    static Ref<HeroDetailLayer> Create();

    /// The global dispatcher, on which the screen announces level-ups.
    Ref<EventDispatcher> Dispatcher() const { return EventDispatcher::Global(); }

    int HeroId() const { return _heroId; }
    /// 0 when not owned.
    int Level() const { return _level; }

    void SetData(int id);
    // The level need not be the player's own. One below 1 gives the view of a hero not owned.
    void SetData(int id, int level);
    /// For scripts: leaves a screen that can only be read.
    void LockHeroInteractable();
    // Does nothing when no skill is open.
    void CloseSkillItemDetail();

    void ClickUpgrade();
    void OnClickCompose();
    void OnClickTransfer();
    void OnClickShowSkinDetail();
    void ShowExtraCostTip();

protected:
    void Awake() override;
    // Keeps a screen from coming back with the detail of a skill still open.
    void OnDisable() override { CloseSkillItemDetail(); }
    void OnDestroy() override;

private:
    template <class E, class... Values>
    void DispatchEvent(Values&&... values) const {
        GlobalEventSender().DispatchEvent<E>(std::forward<Values>(values)...);
    }

    void ShowState();
    void ShowSkills();
    void ShowUpgradeCost();
    // The level can differ from `_level`, as a hero not owned is shown at level 1.
    void SetAttribute(int currentLevel, int heroMaxLevel, const Ref<HeroLevelConfig>& heroLevelConfig);
    void ShowPower();
    void OnSkillChosen(Ref<GamePlay::UI::SkillItem> item);
    // Empty when everything can be paid. Needs `_heroLevelConfig`.
    std::optional<int> FirstLackingItem() const;
    void ReportLack(int itemId);
    void OnUpgraded();
    // The last step of both a level-up and a summon.
    void ShowNewLevel();
    void ClickClose();
    void ClickLink();

    Ref<Oxbow::UI::Button> _closeBtn;
    Ref<HeroItemBase> _heroItem;
    Ref<Text> _textLevel;
    Ref<Text> _textName;
    Ref<Text> _textDescription;
    Ref<Text> _textGoldCost;
    /// Shown and hidden with its parent.
    Ref<Oxbow::UI::Button> _animatedButtonUpGrade;
    Ref<Utility::UIGrayscaleImage> _upgradeImageGrayscale;
    Ref<Transform> _skillNode;
    // The cells in `_skillItemList` are made from this one.
    Ref<GamePlay::UI::SkillItem> _skillItem;
    Ref<SkillCoreItem> _skillCoreItem;
    Ref<SkillCampItem> _skillCampItem;
    Ref<Transform> _detailNode;
    // The two optional rows are made from this one.
    Ref<HeroAttributeItem> _heroAttributeItem;
    // The position in the list decides which value a row shows.
    List<Ref<HeroAttributeItem>> _normalAttributeItems;
    Ref<Oxbow::UI::Button> _btnLink;
    Ref<Text> _txtLink;
    /// The unlock condition; shown and hidden with its parent.
    Ref<Text> _txtDescreption;
    Ref<Oxbow::UI::Button> _btnHeroCompose;
    Ref<Image> _imageAttribute;
    Ref<Text> _textAttribute;
    Ref<LuaScript::LuaBehaviour> _luaHeroTalent;
    Ref<LuaScript::LuaBehaviour> _luaChoose;
    Ref<LuaScript::LuaBehaviour> _luaHeroEquip;
    // Filled by scripts.
    Ref<GameObject> _extraCostNode;
    Ref<Image> _extraCostIcon;
    Ref<Text> _extraCostNum;
    Ref<Oxbow::UI::Button> _btnExtraCostTip;

    Ref<Oxbow::UI::Button> _btnSkin;
    Ref<Text> _power;
    Ref<Oxbow::UI::Button> _btnTransfer;
    // Sinks to make room for the optional rows, and is hidden when the screen is locked for
    // reading.
    Ref<RectTransform> _btnNode;

    int _heroId = 0;
    int _level = 0;
    Ref<HeroConfig> _heroConfig;
    /// Empty for a level without a row.
    Ref<HeroLevelConfig> _heroLevelConfig;
    Ref<HttpRequest> _httpRequest = New<HttpRequest>();
    // These three lists keep their cells from one hero to the next.
    List<Ref<GamePlay::UI::SkillItem>> _skillItemList;
    List<Ref<SkillCoreItem>> _skillCoreItemList;
    List<Ref<SkillCampItem>> _skillCampItemList;
    // The skill chosen last; at most one has its detail open.
    Ref<GamePlay::UI::SkillItem> _currentSkillItem;
    // Both optional rows stay empty until a hero first needs them.
    Ref<HeroAttributeItem> _durationAttributeItem;
    Ref<HeroAttributeItem> _specialAttributeItem;
    // Set by a level-up but not by a summon; decides whether closing checks for gifts.
    bool _hasLevelup = false;
    float _upgradeButtonPosY = 0;
    EventSubscriber _subscriber;
};

}  // namespace App::UI::Hero
