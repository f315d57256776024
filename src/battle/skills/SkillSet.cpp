// The store of field values, and the record of learned skills.
#include "battle/skills/SkillSet.h"

#include "battle/Game.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroBondRef.h"
#include "config/indexes/HeroUpgradeRefs.h"
#include "config/sheets/GamePlayConst.h"
#include "engine/reflect/JsonMapping.h"

namespace App::GamePlay {

// Keeps float values in tables keyed by hero id and then by field id, where hero 0 stands for the
// battle as a whole; the enum and global overloads forward to the int versions. Talents,
// equipment, bonds and guardian passives all add into these tables through AddFieldValue.
// Attributes that last for the day sit in a map of their own, which the change of day empties
// before it zeroes the day-only global fields. The lookups at the end scan the valid groups and
// the learned rows by id. Reading an absent hero or field yields 0 and creates no entry.
float SkillSet::GetHeroFieldValue(int heroID, int fieldID) const {
    const auto* fields = _fieldValues.Find(heroID);
    return fields ? fields->GetOrDefault(fieldID) : 0;
}

float SkillSet::GetHeroFieldValue(int heroID, SkillField field) const {
    return GetHeroFieldValue(heroID, static_cast<int>(field));
}

float SkillSet::GetGlobalFieldValue(int fieldID) const {
    return GetHeroFieldValue(GlobalHeroID, fieldID);
}

float SkillSet::GetGlobalFieldValue(SkillField field) const {
    return GetHeroFieldValue(GlobalHeroID, field);
}

// Tests for the key, not the value, so a global field that the change of day has set to 0 still
// counts as present.
bool SkillSet::CheckField(int heroID, int fieldID) const {
    const auto* fields = _fieldValues.Find(heroID);
    return fields && fields->ContainsKey(fieldID);
}

bool SkillSet::CheckField(int heroID, SkillField field) const {
    return CheckField(heroID, static_cast<int>(field));
}

bool SkillSet::CheckGlobalField(int fieldID) const {
    return CheckField(GlobalHeroID, fieldID);
}

bool SkillSet::CheckGlobalField(SkillField field) const {
    return CheckField(GlobalHeroID, field);
}

// Creates the hero's table and the field on first use, then accumulates: adding 2 and later 3
// leaves 5.
void SkillSet::AddFieldValue(int heroID, int field, float value) {
    _fieldValues.GetOrAdd(heroID).GetOrAdd(field) += value;
}

void SkillSet::AddFieldValue(int heroID, SkillField field, float value) {
    AddFieldValue(heroID, static_cast<int>(field), value);
}

void SkillSet::AddGlobalFieldValue(int field, float value) {
    AddFieldValue(GlobalHeroID, field, value);
}

void SkillSet::AddGlobalFieldValue(SkillField field, float value) {
    AddFieldValue(GlobalHeroID, field, value);
}

void SkillSet::AddUpgradeValue(int heroID, int field, float value) {
    // This one field goes to the battle-wide table whichever hero's talent or equipment carries
    // it, so the shares of several heroes add up to one number.
    const bool isGlobal = field == static_cast<int>(SkillField::RivalEnemyMoveSpeedAddRatio);
    AddFieldValue(isGlobal ? GlobalHeroID : heroID, field, value);
}

// Not repeatable: a second call for the same hero adds everything again. A talent at level 3 whose
// rows give 5, 5 and 10 adds 20.
void SkillSet::ApplyHeroTalents(int heroID, const Map<int, int>& talents) {
    for (const auto& [talentID, topLevel] : talents) {
        const auto group = ConfigManager::Instance()->TalentRef()->GetTalentGroup(talentID);
        // An unknown talent id has no group and a level of 0 has no rows to visit; both leave the
        // loop without adding anything.
        for (int level = 1; group && level <= topLevel; ++level) {
            if (const auto row = group->GetLevelConfig(level)) AddUpgradeValue(heroID, row->Field, row->Param);
        }
    }
}

void SkillSet::ApplyHeroEquips(int heroID, const Map<int, int>& equips) {
    for (const auto& [equipID, topLevel] : equips) {
        const auto group = ConfigManager::Instance()->EquipRef()->GetEquipGroup(equipID);
        for (int level = 1; group && level <= topLevel; ++level) {
            const auto row = group->GetLevelConfig(level);
            // Fields and params pair up by index, as far as the shorter list goes: three fields
            // with two params give two additions. A missing row gives none, and the loop goes on
            // to the next level.
            const int pairs = row ? Math::Min(row->Field.Count(), row->Param.Count()) : 0;
            for (int i = 0; i < pairs; ++i) AddUpgradeValue(heroID, row->Field[i], row->Param[i]);
        }
    }
}

void SkillSet::ApplyHeroBonds() {
    for (const auto& bonus : ConfigManager::Instance()->HeroBondRef()->GetValidFields(*Game())) {
        // Each bonus names its own hero, so it is added there directly, without the rerouting of
        // AddUpgradeValue.
        AddFieldValue(bonus.HeroId, bonus.FieldId, bonus.Value);
    }
}

void SkillSet::AddGuardianPassiveSkills(const ChapterSource::GuardianHeroData& guardian) {
    // Id 0 is also the key of the battle-wide table, so going on would hand these passives to the
    // whole battle.
    if (guardian.ID == 0) return;
    for (const auto& [field, value] : *guardian.PassiveSkills) AddFieldValue(guardian.ID, field, value);
}

void SkillSet::AddTodayEffectiveAttributes(TodayEffectiveAttributeType type, float value) {
    _todayEffectiveAttributes.GetOrAdd(type) += value;
}

float SkillSet::GetTodayEffectiveAttributeValue(TodayEffectiveAttributeType type) const {
    return _todayEffectiveAttributes.GetOrDefault(type);
}

void SkillSet::RestoreAndClearTemporaryChangedAttributes() {
    // Must be read before the map is cleared, which wipes it.
    const float lentHp = GetTodayEffectiveAttributeValue(TodayEffectiveAttributeType::TowerHp);
    _todayEffectiveAttributes.Clear();
    if (lentHp <= 0) return;
    const auto tower = Game()->Tower();
    // Rounds down as AddTowerHpByFighters did when it healed. With 120.5 lent, a tower at 300 goes
    // to 180, and one at 50 stops at 1, so the end of a day cannot bring it to 0.
    tower->SetHp(Math::Max(1, tower->Hp() - Math::FloorToInt(lentHp)));
}

void SkillSet::ClearTodayEffectiveGlobalSkillValue() {
    // Mends today-only attributes (a tower raised for the day) lasting the whole battle when no global field exists.
    RestoreAndClearTemporaryChangedAttributes();
    auto* fields = _fieldValues.Find(GlobalHeroID);
    if (!fields) return;

    constexpr int UnhurtBonus = static_cast<int>(SkillField::GlobalTalentDamageAddedWhenNoDamaged);
    const auto game = Game();
    const List<int>& todayOnly = game->GetGamePlayConst()->EffectiveOnlyTodaySkillFields;
    for (auto& [field, value] : *fields) {
        // Sets listed fields to 0 but keeps their keys. The unhurt bonus is the exception: it is
        // spared as long as the tower took no damage today.
        if (todayOnly.Contains(field) && (field != UnhurtBonus || game->Tower()->TodayDamaged())) value = 0;
    }
    // The day's attributes were emptied above, so a surviving bonus has to be granted anew. A
    // bonus of 0.1 thus contributes 0.1 on each unhurt day and does not pile up.
    const float bonus = fields->GetOrDefault(UnhurtBonus);
    if (bonus > 0) AddTodayEffectiveAttributes(TodayEffectiveAttributeType::AttackDamageRatio, bonus);
}

// The result is empty when no valid group has the skill; LearnSkill and WaitOrderSkills both test
// for that.
Ref<SkillSet::SkillGroup> SkillSet::FindValidGroup(int skillID) const {
    return _validSkillGroups.Find([&](const Ref<SkillGroup>& group) { return group->SkillConfig()->Id == skillID; });
}

Ref<SkillValueConfig> SkillSet::GetSkillValueConfig(int id) const {
    for (const auto& group : _validSkillGroups) {
        for (const auto& [grade, row] : group->SkillValueConfigs()) {
            if (row->Id == id) return row;
        }
    }
    return nullptr;
}

// The list holds a row once per learning, so a row learned three times counts 3.
int SkillSet::GetLearnedSkillValueCount(int skillValueID) const {
    return _learnedSkills.CountIf([&](const Ref<SkillValueConfig>& row) { return row->Id == skillValueID; });
}

// Counts across grades: a skill learned twice at grade 1 and once at grade 3 gives 3.
int SkillSet::GetLearnedSkillCount(int skillID) const {
    return _learnedSkills.CountIf([&](const Ref<SkillValueConfig>& row) { return row->SkillId == skillID; });
}

}  // namespace App::GamePlay
