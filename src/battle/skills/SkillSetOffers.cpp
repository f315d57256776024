// Draws the skills that a box offers.
#include "base/Random.h"
#include "battle/Game.h"
#include "battle/skills/SkillSet.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/TalentTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay {

namespace {

// Draws the rows a skill box offers and strengthens their values by global talents.
// GetSelectableSkills sorts the permitted rows by grade, FillPool gathers the pool for one grade,
// and DrawRow picks from it by weight and takes the row out. These lists are members that are
// reused, so HasOffers and GetRandomSkillsToLearn both rebuild them before reading. When a draw
// comes up short, safety skills fill the gap.
constexpr int UnlockingTalentType = 1;
constexpr float IntensifyTolerance = 0.00001f;

Ref<SkillConfig> SkillOf(const SkillValueConfig& row) {
    return ConfigManager::Instance()->SkillRef()->GetSkillGroup(row.SkillId)->SkillConfig();
}

}  // namespace

float SkillValueConfigExt::GetValue(const Ref<SkillValueConfig>& config, float t) {
    // A range from 10 to 20 at 0.26 gives 12.6, or 13 for a skill of whole numbers.
    const float value = Math::Lerp(config->ValueMin, config->ValueMax, t);
    return SkillOf(*config)->IsIntValue ? Math::Round(value) : value;
}

const Map<int, SkillSet::Rows>& SkillSet::GetSelectableSkills(int tagFilter) {
    // Empties the lists but keeps the keys 1 to 3. Those keys decide which grades can be offered,
    // as a row of another grade finds no list below.
    for (auto& [grade, rows] : _selectableSkills) rows.Clear();
    for (const auto& group : _validSkillGroups) {
        for (const auto& [grade, row] : group->SkillValueConfigs()) {
            Rows* rows = _selectableSkills.Find(grade);
            if (rows && IsSelectable(*group, *row, tagFilter)) rows->Add(row);
        }
    }
    return _selectableSkills;
}

bool SkillSet::IsSelectable(const SkillGroup& group, const SkillValueConfig& row, int tagFilter) const {
    const SkillConfig& skill = *group.SkillConfig();
    // Reads the table of the group's own hero, so the conditions below are judged per hero.
    const auto valueOf = [&](int field) { return GetHeroFieldValue(group.HeroID, field); };
    if (Game()->Day() < row.VisibleDay || !skill.Tags.Contains(tagFilter)) return false;
    if (skill.RequiredField != 0 && valueOf(skill.RequiredField) <= 0) return false;
    if (skill.BlockField != 0 && valueOf(skill.BlockField) > 0) return false;
    // Judged by the highest roll: with a limit of 1, 0.75 already held and a ValueMax of 0.5, the
    // row is refused even if a lower roll would fit. A limit of 0 means none.
    if (skill.MaxValue > 0 && skill.MaxValue < row.ValueMax + valueOf(skill.FieldId)) return false;
    return PassesGlobalTalent(row);
}

bool SkillSet::PassesGlobalTalent(const SkillValueConfig& row) const {
    for (const auto& [id, talent] : ConfigManager::GetConfig<GlobalTalentValueConfigTable>()->Rows()) {
        // The first talent that names the row decides: it must be of the unlocking type and among
        // the battle's global talents. A row that no talent names passes.
        if (talent->SkillValueId != row.Id) continue;
        return talent->TalentType == UnlockingTalentType && Game()->ChapterDataSource()->GlobalTalents()->Contains(id);
    }
    return true;
}

void SkillSet::FillPool(int grade, bool includeDownGrade) {
    _pickSkillList.Clear();
    if (!_selectableSkills.ContainsKey(grade)) return;
    // With lower grades included, grade 3 pools grades 3, 2 and 1. Otherwise the loop stops at the
    // first grade that has rows, so grade 2 is used only if 3 is empty.
    for (; grade >= 1 && (includeDownGrade || _pickSkillList.IsEmpty()); --grade) {
        _pickSkillList.AddRange(_selectableSkills[grade]);
    }
}

Ref<SkillValueConfig> SkillSet::DrawRow(int grade, bool includeDownGrade) {
    FillPool(grade, includeDownGrade);
    if (_pickSkillList.IsEmpty()) return nullptr;
    const auto game = Game();
    const int index = ListExtend::Weight(_pickSkillList, [&](const Ref<SkillValueConfig>& row) {
        return Config::Utility::SkillValueConfigExt::GetFinalRandomFactor(*row, *game);
    });
    const Ref<SkillValueConfig> row = _pickSkillList[index];
    // Keeps later draws for the same box from offering the row again. The row's own grade is used,
    // since it may have come from a lower one than was asked for.
    _selectableSkills[row->Grade].Remove(row);
    return row;
}

bool SkillSet::HasOffers(int skillBoxID) {
    const auto box = ConfigManager::GetConfig<SkillBoxConfigTable>()->GetRowData(skillBoxID);
    if (!box) return false;
    GetSelectableSkills(box->RequireTag);
    return box->Grades.Any([&](int grade) {
        // False is enough here: FillPool still goes down through empty grades, so the pool is
        // empty only if no grade from this one down has a row.
        FillPool(grade, false);
        return !_pickSkillList.IsEmpty() || !GetSafetySkills().IsEmpty();
    });
}

const List<SkillSet::Offer>& SkillSet::GetRandomSkillsToLearn(int skillBoxID) {
    const auto box = ConfigManager::GetConfig<SkillBoxConfigTable>()->GetRowData(skillBoxID);
    GetSelectableSkills(box->RequireTag);
    // One roll serves all offers of the box, so they share the same place in their ranges. At 0.5,
    // ranges of 10 to 20 and 100 to 300 give 15 and 200.
    const float t = Random::Value();
    const auto offer = [&](const Ref<SkillValueConfig>& row) {
        const float value = SkillValueConfigExt::GetValue(row, t);
        const float intensified = GetIntensifySkillValue(SkillOf(*row)->FieldId, value);
        // A difference within the tolerance is treated as float noise, and the plain value is
        // kept.
        _outputSkills.Add({row, Math::Abs(intensified - value) > IntensifyTolerance ? intensified : value});
    };

    _outputSkills.Clear();
    for (const int grade : box->Grades) {
        if (const auto row = DrawRow(grade, box->IncludeDownGrade != 0)) offer(row);
    }
    // Only a box that drew fewer rows than it has grades is topped up, and then to three: with two
    // grades, one drawn row becomes three offers, while two drawn rows stay two. The same safety
    // skill can appear more than once.
    if (_outputSkills.Count() < box->Grades.Count() && !GetSafetySkills().IsEmpty()) {
        while (_outputSkills.Count() < MaxRandomSkillCount) offer(ListExtend::Random(_safetySkills));
    }
    return _outputSkills;
}

const SkillSet::Rows& SkillSet::GetSafetySkills() {
    // Built once and then reused; an empty result is looked for again on each call.
    if (!_safetySkills.IsEmpty()) return _safetySkills;
    for (const auto& group : _validSkillGroups) {
        Rows found;
        for (const int id : Game()->GetGamePlayConst()->SafetySkills) {
            for (const auto& [grade, row] : group->SkillValueConfigs()) {
                // Rows follow the order of the configured ids within each group, and an id listed
                // twice adds its row once.
                if (row->Id == id) ListExtend::AddUnique(found, row);
            }
        }
        _safetySkills.AddRange(found);
    }
    return _safetySkills;
}

float SkillSet::GetIntensifySkillValue(int field, float baseValue) const {
    using enum SkillField;
    const auto plus = [&](SkillField talent) { return baseValue + GetGlobalFieldValue(talent); };
    // A base of 50 with a talent value of 0.2 becomes 60. The variant above adds the talent's
    // value instead; either way a talent that was never gained changes nothing.
    const auto scaled = [&](SkillField talent) { return baseValue * (1 + GetGlobalFieldValue(talent)); };
    switch (static_cast<SkillField>(field)) {
        case GlobalAttackDamageAddedRatio: return plus(IntensifyGlobalAttackDamageAddedRatio);
        case GlobalAttackSpeedAddedRatio: return plus(IntensifyGlobalAttackSpeedAddedRatio);
        case AddSteps: return plus(IntensifyAddSteps);
        case RandomUpgradeHero: return plus(IntensifyRandomUpgradeHero);
        case ExtraTransferRoles: return plus(IntensifyExtraTransferRoles);
        case TowerHPHeal: return scaled(IntensifyTowerHPHeal);
        case DamageUpHpUpper: return plus(IntensifyDamageUpHpUpper);
        case DamageUpHpLoss: return plus(IntensifyDamageUpHpLoss);
        case EnemyMoveSpeedReduceRatio: return plus(IntensifyEnemyMoveSpeedReduceRatio);
        case NoHurtRecoverHpValue: return scaled(IntensifyNoHurtRecoverHpValue);
        default: break;
    }

    // This run of fields has a run of talents in the same order, whose values replace theirs.
    constexpr int First = static_cast<int>(GlobalTalentDamageAddedByFighterCount);
    constexpr int Last = static_cast<int>(GlobalTalentDamageAddedByMergeCount);
    if (field < First || field > Last) return baseValue;
    // Uses the distance from the start of the run: the third damage field reads the third talent.
    // Adding an enum value to one run but not the other would shift the pairs.
    const float replacement = GetGlobalFieldValue(static_cast<int>(IntensifyDamageAddedByFighterCount) + field - First);
    // A talent that is absent or at 0 leaves the base value in place.
    return replacement > 0 ? replacement : baseValue;
}

}  // namespace App::GamePlay
