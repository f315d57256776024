/*
 * Fills the large card of one skill with its name, pictures and value, then with two optional
 * parts that depend on the template having their widgets. One part counts a hero's weapons on the
 * board, the other shows progress towards the next goal of a tactical order. SetContent drives
 * both and stores the game first, because the order part reads its mode and records.
 */
#include "ui/battle/skills/SkillSelectCard.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/skills/SkillField.h"
#include "config/indexes/HeroRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "foundation/language/LanguageExtend.h"
#include "ui/battle/skills/SkillRows.h"

namespace App::GamePlay {

using App::UI::SetShown;

namespace {

/// The field of the skills that raise all weapons of one hero.
constexpr int UpgradeWeaponsField = static_cast<int>(SkillField::InSceneHeroUpgrade);

// Counts the occupied slots whose hero tile belongs to this hero and whose grade has no
// FightPrefab. The board is that of GameManager's current game, so one must be running.
int CountWeapons(int heroId) {
    int count = 0;
    for (const auto& slot : *GameManager::Instance()->SelfGame()->Board()) {
        const auto hero = slot->Vacant() ? nullptr : slot->Item()->GetComponent<Tiles::Module::TileItemHero>();
        if (hero && hero->GradeConfig()->HeroId == heroId && !hero->GradeConfig()->FightPrefab) ++count;
    }
    return count;
}

}  // namespace

void SkillSelectCard::SetContent(const Ref<SkillValueConfig>& valueConfig, float value, const Ref<Game>& game) {
    _game = game;
    const auto skill = UI::SkillOf(*valueConfig);
    // A skill with a Sketch shows that text without a value; otherwise the name is filled in with
    // the value.
    skill->Sketch.empty() ? LanguageExtendRichText::SetLang(_nameText, skill->Name, value)
                          : LanguageExtendRichText::SetLang(_nameText, skill->Sketch);
    _imageIcon->SetSprite(App::UI::LoadSprite(skill->Icon));
    // Grades count from 1, so grade 3 takes sprite 2. Nothing checks the range here: both lists
    // need a sprite for every grade on offer.
    _backgroundImage->SetSprite(_backgroundSprites[valueConfig->Grade - 1]);
    _imageBg->SetSprite(_skillBgSprites[valueConfig->Grade - 1]);
    _textAttribute->SetText(skill->ShowAttribute == 1 ? Format(skill->AttributeFormat, value) : "");
    if (_countTip && !ShowCountTip(*skill, valueConfig->Grade)) return;
    if (_tacticalOrderDescBg) ShowTacticalOrder(*skill);
}

bool SkillSelectCard::ShowCountTip(const SkillConfig& skill, int grade) const {
    SetShown(_countTip, skill.FieldId == UpgradeWeaponsField);
    if (skill.FieldId != UpgradeWeaponsField) return true;

    _countTip->SetColor(_tipColors[grade - 1]);
    // The skill row names no hero, so the owner is found the other way round, by the hero whose
    // ExtraSkills lists this skill.
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values().Find(
        [&](const Ref<HeroConfig>& row) { return row->ExtraSkills.Contains(skill.Id); });
    if (!hero) return false;
    _countTipIcon->SetSprite(App::UI::LoadSprite(ConfigManager::Instance()->HeroGradeRef()->Item(hero->Id, 1)->Sprite));
    _countTipText->SetText(Format("x{0}", CountWeapons(hero->Id)));
    return true;
}

void SkillSelectCard::ShowTacticalOrder(const SkillConfig& skill) const {
    const auto rules = ConfigManager::GetConfig<GamePlayConst>();
    // Type 0 means no tactical order. It has to be ruled out here, because the sprite lists below
    // are read at SkillType - 1.
    const bool shown = DB::User->InternalChapter() >= rules->TacticalOrderSystemUnlockInternalChapter &&
                       !rules->TacticalOrderSystemForbiddenMode.Contains(_game->Mode()) && skill.SkillType != 0;
    SetShown(_tacticalOrderDescBg, shown);
    if (!shown) return;

    _tacticalOrderIconBg->SetSprite(_tacticalOrderIconBgs[skill.SkillType - 1]);
    _tacticalOrderDescBg->SetSprite(_tacticalOrderDescBgs[skill.SkillType - 1]);
    const auto order = ConfigManager::GetConfig<TacticalOrderConfigTable>()->GetRowData(skill.SkillType);
    _tacticalOrderIcon->SetSprite(App::UI::LoadSprite(order->Icon));
    const int count = _game->GetGameIntRecord(Format("OrderSkill{0}", order->Id));
    // The first goal above the count is the next one, which relies on the goals being in rising
    // order. With goals 3, 6 and 10, a count of 6 shows 6/10. Past the last goal that goal stays,
    // so 12 shows 12/10.
    const List<int> ahead = order->TacticalOrderCumulTime.Where([count](int goal) { return goal > count; });
    const int goal = ahead.IsEmpty() ? order->TacticalOrderCumulTime.Last() : ahead.First();
    _tacticalOrderNumber->SetText(Format("{0}/{1}", count, goal));
}

}  // namespace App::GamePlay
