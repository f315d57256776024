/*
 * Fills the hero panels of the pause screen from the config tables and from the skills passed in.
 * A details panel stores its hero id first, then draws the portrait, the core and camp skills, and
 * one icon for each learned skill, and a tap hands the collected skill value ids to a script
 * dialog. The script-facing hero item works in two steps: it lays out all skills of the hero as
 * locked icons, then fills them one at a time by skill id.
 */
#include "ui/battle/PausePanels.h"

#include "config/indexes/HeroRefs.h"
#include "config/tables/EventTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/SkillTables.h"
#include "meta/progression/SkinManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/battle/BattleScreenSupport.h"
#include "ui/home/heroes/HeroSkillItems.h"

namespace App::GamePlay::UI {

namespace {

constexpr int HighestQuality = 6;
constexpr int PortraitGrade = 6;
constexpr int LastPanel = 3;

/// Tips open inwards at the screen's edges. `number` counts the panel's skills from 1.
int TipPlacement(int panel, int number) {
    // Panels count from 0. In panel 0 skills 1 and 3 get placement 1, in panel 3 skills 2 and 4
    // get placement 2, and everything else, such as any skill of panel 1, gets 0.
    if (panel == 0 && number % 2 == 1) return 1;
    return panel == LastPanel && number % 2 == 0 ? 2 : 0;
}

}  // namespace

void HeroSkillDetailsItem::Awake() {
    _itemButton->AddClick(BindWeak(this, &HeroSkillDetailsItem::OnClickItem));
}

void HeroSkillDetailsItem::SetHeroSkill(int id, int level, const List<Ref<SkillValueConfig>>& skillList, int index,
                                        const Action<Ref<SkillItem>>& action, bool cancelClick) {
    // Stored before the calls below, since ShowHero, LoadSkillCore and LoadSkillCamp take no
    // arguments and read the hero from this field.
    _heroID = id;
    _level = level;
    _cancelClick = cancelClick;
    ShowHero();
    _skillValueIDList.Clear();
    LoadSkillCore();
    LoadSkillCamp();

    for (const auto& row : skillList) {
        // A reference into the map, so assigning the new icon below also stores it. Two rows with
        // the same skill id share one icon: the second row refreshes it instead of adding another.
        Ref<SkillItem>& item = _skillItemMap.GetOrAdd(row->SkillId);
        if (item) {
            item->ShowAttribute = true;
            item->FreshUI(row, true);
            item->SetShowDetailListener(action);
            continue;
        }
        item = Instantiate(_skillItemTemplate, _skillContent);
        item->ShowAttribute = true;
        item->FreshUI(row, false);
        item->SetShowDetailListener(action);
        _skillValueIDList.Add(row->Id);
        // The id was added just above, so the count is the number of this new icon, starting at 1.
        item->SetTipsType(TipPlacement(index, _skillValueIDList.Count()));
    }
}

void HeroSkillDetailsItem::ShowHero() const {
    const auto hero = Screens::RowOf<HeroConfigTable>(_heroID);
    const auto quality = Screens::RowOf<HeroQualityConfigTable>(hero->Quality);
    using App::UI::LoadSprite;
    _heroBg->SetSprite(LoadSprite(quality->Background));
    _heroQuality->SetSprite(LoadSprite(quality->IconBg));
    _attributeBg->SetSprite(LoadSprite(quality->AttributeBg));
    _attributeIcon->SetSprite(
        Screens::Load<Sprite>("res/heroexres/attributes", Format("attribute_{0}", hero->AttackAttribute)));
    _heroIcon->SetSprite(
        LoadSprite(AssetRef::Parse(SkinManager::Instance()->GetHeroSkinConfig(_heroID)->ResourceName + "_1")));
    // Set for each quality, with nullptr for the lower ones, so a panel reused for another hero
    // loses the special material.
    _heroQuality->SetMaterial(hero->Quality == HighestQuality ? _quelity6Material : nullptr);
    SetShown(_quelity6FilowNode, hero->Quality == HighestQuality);
}

void HeroSkillDetailsItem::LoadSkillCore() {
    const auto hero = Screens::RowOf<HeroConfigTable>(_heroID);
    // An unknown hero is treated like one without core skills: the list is empty and the core node
    // is hidden.
    const List<int> skills = hero ? hero->CoreSkills : List<int>();
    SetShown(_coreNode, !skills.IsEmpty());
    ShowSkillIcons(_skillCoreItemList, _skillCoreItemTemplate, _skillContent, skills, std::nullopt);
}

void HeroSkillDetailsItem::LoadSkillCamp() {
    const auto hero = Screens::RowOf<HeroConfigTable>(_heroID);
    ShowSkillIcons(_skillCampItemList, _skillCampItemTemplate, _skillContent, hero ? hero->CampSkill : List<int>(),
                   std::nullopt);
}

void HeroSkillDetailsItem::OnClickItem() {
    if (!_cancelClick) Screens::OpenScriptDialog("ui/gameplay/HeroDetailDialog", _skillValueIDList, _heroID, _level);
}

void GainSkillItem::FreshUI(int gainId) {
    const auto gain = Screens::RowOf<GainConfigTable>(gainId);
    // Without a row or an icon the image keeps what it showed before.
    if (!gain || !gain->Icon) return;
    _imageIcon->SetSprite(App::UI::LoadSprite(gain->Icon));
    // Comes after the sprite is set, because the native size is taken from the current sprite.
    _imageIcon->SetNativeSize();
}

// Call this once for an item, and before FreshSkillItemUI, which looks up the icons created here.
// New icons are added under the node without removing earlier ones.
void GamePauseHeroItem::FreshUI(const Ref<HeroConfig>& heroConfig) {
    _imageIcon->SetSprite(
        App::UI::LoadSprite(ConfigManager::Instance()->HeroGradeRef()->Item(heroConfig->Id, PortraitGrade)->Sprite));
    for (const auto& [unlockLevel, skillId] : heroConfig->Skills) {
        const auto item = Instantiate(_skillItem, _skillsNode);
        item->FreshUI(skillId);
        item->SetLocked(true);
        _skillItems.Set(skillId, item);
    }
}

void GamePauseHeroItem::FreshSkillItemUI(int skillId, const Ref<SkillValueConfig>& skillValueConfig) {
    // A skill that FreshUI did not lay out is ignored.
    if (const auto item = _skillItems.GetOrDefault(skillId)) item->FreshUI(skillValueConfig, true);
}

}  // namespace App::GamePlay::UI
