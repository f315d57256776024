/*
 * Fills the hero detail screen from a hero id and a level, and carries out its buttons. Awake
 * wires the buttons and the global events. SetData then stores the id, the level and the config
 * rows, and the Show methods read those fields, so it has to run before them. Item, skin and level
 * changes come back through SetData, which redraws the whole screen. Upgrade and compose send a
 * request and move the screen on from its callback. A hero not owned has level 0 and no level row,
 * which is why several methods test one or the other first.
 */
#include "ui/home/heroes/HeroDetailLayer.h"

#include "config/tables/AttributeTables.h"
#include "config/tables/ItemTables.h"
#include "foundation/language/LanguageManager.h"
#include "meta/progression/HeroSkinUpdate.h"
#include "meta/store/gifts/GiftManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/battle/skills/SkillItem.h"
#include "ui/common/StringUtils.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/home/BattlePowerManager.h"
#include "ui/home/TotalBattlePowerChanged.h"
#include "ui/home/heroes/GetHeroDialog.h"
#include "ui/home/heroes/HeroLevelUpLayer.h"
#include "ui/home/heroes/HeroScreenSupport.h"

namespace App::UI::Hero {

using namespace Detail;
using App::Hero::HeroUnlockCondition;

namespace {

constexpr int Gold = IdOf(App::Bag::Item::Money);
constexpr int Gems = IdOf(App::Bag::Item::Diamond);
// The lowest quality treated as rare here: 3 and above get the senior gift and the larger button
// drop, 2 and below the normal ones.
constexpr int EpicQuality = 3;
// How far the button node sinks when the optional attribute rows are there. From a starting height
// of 40, a hero of quality 2 ends at -60 and one of quality 3 at -110.
constexpr float ButtonDrop = 100;
constexpr float EpicButtonDrop = 150;

/// The gifts that a hero's level-up may bring depend on how rare the hero is.
GiftTriggerType GetGiftTriggerType(int quality) {
    return quality < EpicQuality ? GiftTriggerType::NormalHero : GiftTriggerType::SeniorHero;
}

std::string Localized(const std::string& key) {
    return LanguageManager::Instance()->GetLanguage(key, key);
}

}  // namespace

// The new screen has no hero yet; the caller has to follow with SetData.
Ref<HeroDetailLayer> HeroDetailLayer::Create() {
    return LayerManager::Instance()->LoadContent<HeroDetailLayer>(LayerId::Screen, "ui/hero/HeroDetailLayer");
}

void HeroDetailLayer::Awake() {
    const auto wire = [this](const Ref<Oxbow::UI::Button>& button, void (HeroDetailLayer::*handler)()) {
        button->AddClick(BindWeak(this, handler));
    };
    wire(_closeBtn, &HeroDetailLayer::ClickClose);
    wire(_btnLink, &HeroDetailLayer::ClickLink);
    wire(_btnHeroCompose, &HeroDetailLayer::OnClickCompose);
    wire(_animatedButtonUpGrade, &HeroDetailLayer::ClickUpgrade);
    wire(_btnExtraCostTip, &HeroDetailLayer::ShowExtraCostTip);
    wire(_btnSkin, &HeroDetailLayer::OnClickShowSkinDetail);
    wire(_btnTransfer, &HeroDetailLayer::OnClickTransfer);
    // Taken once, before SetAttribute can move the node. The drop is measured from this height, so
    // repeated redraws do not push the buttons further down each time.
    _upgradeButtonPosY = _btnNode->LocalPosition().y;
    _subscriber
        .Subscribe<App::Bag::ItemUpdatedEvent>(Bind(this,
                                                    [this](const App::Bag::ItemUpdatedEvent& evt) {
                                                        // Only an item that the shown level costs leads to a
                                                        // redraw. The row is tested first because a hero not
                                                        // owned has none to look into.
                                                        if (_heroLevelConfig &&
                                                            _heroLevelConfig->Costs.ContainsKey(evt.Id()))
                                                            SetData(_heroId, _level);
                                                    }))
        .Subscribe<App::Hero::HeroSkinUpdate>(
            Bind(this, [this](const App::Hero::HeroSkinUpdate&) { SetData(_heroId, _level); }))
        .Subscribe<Power::TotalBattlePowerChanged>(Bind(this, &HeroDetailLayer::ShowPower));
}

void HeroDetailLayer::OnDestroy() {
    _subscriber.Dispose();
    PopupLayerContent::OnDestroy();
}

// Takes the level from the player's data and not from `_level`. ShowNewLevel relies on this to
// pick up a level that has just changed.
void HeroDetailLayer::SetData(int id) {
    SetData(id, LevelOf(id));
}

// Can be called again for the same hero, as the event handlers do. The fields are set first
// because the Show methods take no arguments and read them.
void HeroDetailLayer::SetData(int id, int level) {
    _heroId = id;
    _level = level;
    const auto hero = HeroRow(id);
    if (!hero) return;
    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    const int maxLevel = levels->GetHeroMaxLevel(id);
    _heroConfig = hero;
    // Levels count from 1: with a maximum of 30, levels 0 and 31 both leave the row empty, while
    // 30 still has one.
    _heroLevelConfig = level >= 1 && level <= maxLevel ? levels->Item(id, level) : nullptr;

    // The false keeps the unlock condition off the card, as this screen has its own text for it.
    _heroItem->RefreshUI(id, level, false);
    ShowState();
    SetTextKey(_textName, hero->Name);
    SetTextKey(_textDescription, hero->Name + "Description");
    ShowSkills();
    SetShown(_btnTransfer, level >= 1 && CanTransfer(id));
    ShowUpgradeCost();
    // A hero not owned is shown with the values of level 1, having no present row.
    SetAttribute(_heroLevelConfig ? level : 1, maxLevel, _heroLevelConfig ? _heroLevelConfig : levels->Item(id, 1));
    ShowPower();
    const auto attribute = ConfigManager::GetConfig<AttackAttributeConfigTable>()->GetRowData(hero->AttackAttribute);
    ShowPictureOrNothing(_imageAttribute, attribute->Res);
    SetTextKey(_textAttribute, attribute->Name);
    // The scripts are told last; by then HeroId and Level already return the new values.
    for (const auto& panel : {_luaHeroTalent, _luaChoose, _luaHeroEquip}) CallScript(panel, "Initialized", id);
}

// Sorts the hero into owned, locked, ready to summon, or still short of items. Each test excludes
// the earlier ones, so at most one of the two buttons shows. At level 0, not locked and without
// enough items, all three flags are false and the link button appears.
void HeroDetailLayer::ShowState() {
    const bool owned = _level >= 1;
    const bool locked = !owned && HeroManager::Instance()->IsHeroLocked(_heroConfig);
    const bool ready = !owned && !locked && HeroManager::Instance()->ReachComposeItemNumber(_heroConfig);
    SetShown(_btnLink, !owned && !locked && !ready);
    SetShown(_btnHeroCompose, ready);
    // A locked hero brings up the whole node that holds the condition; the other states hide only the condition.
    if (locked) {
        SetShown(_txtDescreption->GetTransform()->Parent()->Parent(), true);
    } else {
        SetParentShown(_txtDescreption, false);
    }
    if (owned) {
        SetText(_textLevel, ToText(_level));
    } else if (!locked && !ready) {
        const auto& source = BagManager::Instance()->GetItemInfo(_heroConfig->LevelUpItemId)->GetSource;
        LanguageExtendRichText::SetLang(_txtLink, source, source);
    } else if (const int* chapter = ConditionOf(*_heroConfig, HeroUnlockCondition::PassChapter)) {
        // The condition's value is the chapter number and fills the text. The chapter is asked for
        // before the event, so a hero with both conditions shows the chapter.
        LanguageExtendRichText::SetLang(_txtDescreption, "Chapter_Unlock_1", *chapter);
    } else if (ConditionOf(*_heroConfig, HeroUnlockCondition::Event)) {
        SetTextKey(_txtDescreption, "get_source_acticity");
    }
}

void HeroDetailLayer::ShowSkills() {
    ShowSkillIcons(_skillCoreItemList, _skillCoreItem, _skillNode, _heroConfig->CoreSkills, _level < 1);
    ShowSkillIcons(_skillCampItemList, _skillCampItem, _skillNode, _heroConfig->CampSkill, _level < 1);
    int index = 0;
    for (const auto& [unlockLevel, skillId] : _heroConfig->Skills) {
        // Cells are kept between redraws and made only where the list is too short: with 2 cells
        // and 3 skills, only the third is created.
        if (!_skillItemList.HasIndex(index)) _skillItemList.Add(AddShown(_skillItem, _skillNode));
        const auto item = _skillItemList[index++];
        item->FreshUI(skillId);
        // A skill that unlocks at level 5 is locked at 4 and open at 5.
        item->SetLocked(_level < unlockLevel);
        item->SetLockLevel(_level < unlockLevel, unlockLevel);
        item->SetShowDetailListener(BindWeak(this, &HeroDetailLayer::OnSkillChosen));
    }
}

void HeroDetailLayer::ShowUpgradeCost() {
    // The second test asks for the player's own level, since `_level` may be one that a caller
    // chose to show.
    const bool open = UpgradeRow(_heroId, _level) && LevelOf(_heroId) > 0;
    SetParentShown(_animatedButtonUpGrade, open);
    if (!open) return;
    // Reset on each redraw, so that a cost shown for the last hero does not stay.
    SetShown(_extraCostNode, false);
    SetText(_textGoldCost, ToText(_heroLevelConfig->Costs.GetOrDefault(Gold)));
    // Grey only marks a level-up that cannot be paid. The button still answers, and ClickUpgrade
    // then explains what is missing.
    SetGrey(_upgradeImageGrayscale, FirstLackingItem().has_value());
}

void HeroDetailLayer::SetAttribute(int currentLevel, int heroMaxLevel, const Ref<HeroLevelConfig>& heroLevelConfig) {
    const AttributeValues values(_heroConfig, heroLevelConfig, currentLevel, heroMaxLevel);
    for (int i = 0; i < _normalAttributeItems.Count(); ++i) values.FillFixed(*_normalAttributeItems[i], i, false);
    if (!values.FillOptional(_durationAttributeItem, _specialAttributeItem, _heroAttributeItem, _detailNode)) return;
    _btnNode->SetLocalPosition(
        {0, _upgradeButtonPosY - (_heroConfig->Quality < EpicQuality ? ButtonDrop : EpicButtonDrop), 0});
}

// Also the handler for a change of the total power, which therefore redraws this number alone.
void HeroDetailLayer::ShowPower() {
    SetText(_power, StringUtils::FormatCurrency(BattlePowerManager::Instance()->GetHeroBattlePower(_heroId)));
}

// Belongs after SetData, which supplies the id for the script and decides anew whether the
// transfer button shows.
void HeroDetailLayer::LockHeroInteractable() {
    CallScript(_luaChoose, "LockModule", _heroId);
    SetShown(_btnNode, false);
    _heroItem->HideInteractableUI();
    SetShown(_btnTransfer, false);
}

void HeroDetailLayer::OnSkillChosen(Ref<GamePlay::UI::SkillItem> item) {
    if (item != _currentSkillItem) CloseSkillItemDetail();
    _currentSkillItem = item;
}

void HeroDetailLayer::CloseSkillItemDetail() {
    // The field is emptied before the cell is told, so a second call finds nothing to close.
    if (const auto item = std::exchange(_currentSkillItem, nullptr)) item->CloseSkillItemDetail();
}

// Goes by the order of the cost map. If it holds 500 gold and then 10 cards, a player with 600
// gold and 8 cards gets the card's id. It reads the level row untested, so the level must have
// one.
std::optional<int> HeroDetailLayer::FirstLackingItem() const {
    for (const auto& [itemId, count] : _heroLevelConfig->Costs) {
        if (!BagManager::Instance()->CheckItemEnough(itemId, count)) return itemId;
    }
    return std::nullopt;
}

void HeroDetailLayer::ClickUpgrade() {
    PlayClickSound();
    if (const auto lacking = FirstLackingItem()) return ReportLack(*lacking);
    _httpRequest->HeroUpgrade(_heroId, BindWeak(this, &HeroDetailLayer::OnUpgraded));
}

// Gold without an entry for the gold gift group raises an event. Gold otherwise, and gems, first
// try a triggered gift and only then open the lack dialog. Other items get a short tip; the hero's
// own cards, whose item id equals the hero id, have their own wording.
void HeroDetailLayer::ReportLack(int itemId) {
    constexpr int GiftGroup = HeroLevelUpLackEvent::GoldGiftGroup;
    if (itemId == Gold && !DB::User->TripleGift.ContainsKey(GiftGroup)) {
        DispatchEvent<HeroLevelUpLackEvent>(GiftGroup);
    } else if (itemId == Gold || itemId == Gems) {
        if (GiftManager::Instance()->CheckGetItemTriggerGift(itemId)) return;
        MessageLackLayer::Create(itemId, BindWeak(this, [this] { Close(); }));
    } else {
        MessageTip::Create(itemId == _heroId ? "CardIsNotEnough" : "MessageLackLayer_title");
    }
}

void HeroDetailLayer::OnUpgraded() {
    _hasLevelup = true;
    AudioManager::Instance()->PlaySound("Hero_LevelUp");
    // `_level` is still the level before the upgrade here, so this has to come before
    // ShowNewLevel.
    HeroLevelUpLayer::Create()->SetData(_heroId, _level, _heroConfig);
    ShowNewLevel();
}

// Bound weakly to the screen: if it is gone when the reply comes, neither the dialog nor the
// redraw happens.
void HeroDetailLayer::OnClickCompose() {
    _httpRequest->HeroCompose(_heroId, BindWeak(this, [this] {
                                  GetHeroDialog::Show(_heroConfig);
                                  ShowNewLevel();
                              }));
}

// The event takes its level from LevelOf, because `_level` is the one shown before: with 4 on
// screen and 5 in the data, listeners get 5.
void HeroDetailLayer::ShowNewLevel() {
    DispatchEvent<HeroUpgradeEvent>(_heroId, LevelOf(_heroId), _heroConfig);
    SetData(_heroId);
}

void HeroDetailLayer::ClickClose() {
    PlayClickSound();
    Close();
    // The gift check waits for the close, so several level-ups in a row lead to one check.
    if (!_hasLevelup) return;
    GiftManager::Instance()->CheckHeroesTriggerGift(_heroId, GetGiftTriggerType(_heroConfig->Quality));
}

void HeroDetailLayer::ClickLink() {
    App::Bag::ItemLinkUtility::JumpLink(_heroId, BindWeak(this, [this] { Close(); }));
}

void HeroDetailLayer::OnClickShowSkinDetail() {
    CallScript(OpenScripted(LayerId::Dialog, "ui/hero/HeroSkinDetailDialog"), "Initialized", _heroId);
    LogEvent::I()->Track("Hero_Skin_Open")->IsNew()->AddMaxChapter()->Add("Hero_ID", _heroId)->Send();
}

void HeroDetailLayer::OnClickTransfer() {
    OpenTransferDialog(_heroId);
    Close();
}

void HeroDetailLayer::ShowExtraCostTip() {
    // A hero not owned has no level row, whose cost map the tip would read through a null row.
    if (!_heroLevelConfig) return;
    // Picks the first cost that is neither gold nor the hero's own cards. For hero 101 with costs
    // of gold, item 101 and item 55, the tip is about 55. A result below 1 means there is no such
    // cost.
    const int itemId = _heroLevelConfig->Costs.Keys().Find([this](int id) { return id != Gold && id != _heroId; });
    if (itemId < 1) return;
    const auto tip = OpenScripted(LayerId::Dialog, "ui/message/CommonArrowTipsLayer2");
    const auto item = BagManager::Instance()->GetItemInfo(itemId);
    CallScript(tip, "SetName", Localized(item->Name));
    CallScript(tip, "SetContent", Localized(item->Description));
    CallScript(tip, "SetPosition", _extraCostIcon->GetTransform()->Position());
}

}  // namespace App::UI::Hero
