/*
 * Builds a lord's battle input by adding up contributions from level and star, skills, equipment
 * and talents. The short forms read the player's stored lord and pass its numbers to the explicit
 * forms, which do the arithmetic. Contributions meet in one attribute map, where values under the
 * same key are summed, and in one rule list, which takes only rules that are in force in the given
 * mode. Skills can also scale with the number of heroes or lords owned, which is passed along as
 * the additional counts.
 */
#include "meta/progression/LordUtility.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/units/lord/LordAttributeField.h"
#include "config/ConfigManager.h"
#include "config/indexes/LordRefs.h"
#include "config/tables/LordEquipTables.h"
#include "config/tables/RuleTables.h"
#include "data/DB.h"

namespace App::Lord {

using GamePlay::LordAttributeField;

namespace {

// Talents of any other type are handled as skill talents, which bring rules instead of attributes.
constexpr int NormalTalentType = 1;

void Add(LordUtility::Attributes& attributes, LordAttributeField field, float value) {
    LordUtility::AddAttributeValue(attributes, static_cast<int>(field), value);
}

// Damage and hit points are rounded down separately at each call, so fractions from different
// sources never combine. A share of 1.5 of an attack of 101 adds 151, not 151.5.
void AddShareOfLevel(LordUtility::Attributes& attributes, int lordId, int level, float share) {
    const auto row = ConfigManager::Instance()->LordLevelRef()->GetLevelConfig(lordId, level);
    Add(attributes, LordAttributeField::DamageValue, std::floor(share * row->AttackValue));
    Add(attributes, LordAttributeField::TowerHpValue, std::floor(share * row->HpValue));
}

// An id without a row, or one whose row does not list the mode, is passed over silently.
void AddRuleIfInForce(List<int>& rules, int ruleId, int mode) {
    const auto rule = ConfigManager::GetConfig<RuleConfigTable>()->Rows().GetOrDefault(ruleId);
    if (rule && rule->EffectiveMode.Contains(mode)) rules.Add(ruleId);
}

Ref<LordConfig> RowOf(int lordId) {
    return ConfigManager::GetConfig<LordConfigTable>()->GetRowData(lordId);
}

// Gives at most one row for each skill, the one in force at this level and star; locked skills are
// left out.
List<Ref<LordSkillValueConfig>> UnlockedSkills(int lordId, int level, int star) {
    List<Ref<LordSkillValueConfig>> rows;
    for (const int skillId : RowOf(lordId)->Skills) {
        if (const auto row = LordUtility::GetEffectiveSkillValueConfig(level, star, skillId)) rows.Add(row);
    }
    return rows;
}

// Turns the unique ids a lord wears into config id to level, the form that the explicit overloads
// take.
Map<int, int> WornEquipment(int lordId) {
    Map<int, int> equips;
    for (const int guid : *DB::Lords->GetLordById(lordId)->LordEquips()) {
        const Ref<LordEquip> equip = DB::Lords->GetEquipByGuid(guid);
        equips.Add(equip->ConfigId(), equip->Level());
    }
    return equips;
}

LordUtility::Additional CountOwned() {
    return {{LordUtility::AdditionalKey::HeroAmount, DB::Hero->GetHeroCountByLevel(1)},
            {LordUtility::AdditionalKey::LordAmount, DB::Lords->GetLordCount()}};
}

}  // namespace

LordUtility::BattleInput LordUtility::GetLordData(int lordId, int mode, bool initFullEnergy) {
    if (lordId < 1) return {};
    const Ref<Lord> lord = DB::Lords->GetLordById(lordId);
    const Ref<LordTalent> talent = DB::Lords->Talent();
    return GetLordData(lordId, lord->Level(), lord->Star(), WornEquipment(lordId), talent->NormalLevel(),
                       talent->SkillLevel(), mode, initFullEnergy, CountOwned());
}

LordUtility::BattleInput LordUtility::GetLordData(int lordId, int level, int star, const Map<int, int>& equips,
                                                  int normalTalent, int skillTalent, int mode, bool initFullEnergy,
                                                  const Additional& additional) {
    if (lordId < 1) return {};
    // Starts without attributes or skills; the steps below fill them in place. Equipment rules
    // enter the list before talent rules.
    auto lord = GamePlay::ChapterSource::LordData::Create(lordId, {}, {}, initFullEnergy);
    List<int> rules;
    AddLordRoleAttributes(lord.Attributes, lordId, level, star);
    AddLordRoleSkills(lord.Skills, lordId);
    AddLordRoleSkillAttributes(lord.Attributes, lordId, level, star, additional);
    AddLordEquipAttributesAndRule(lord.Attributes, rules, mode, equips);
    AddLordTalentAttributesAndRule(lord.Attributes, rules, mode, normalTalent, skillTalent);
    return {lord, rules};
}

void LordUtility::AddLordRoleAttributes(Attributes& attributes, int lordId, int level, int star) {
    // Below level 1 nothing is added, not even the energy.
    if (level < 1) return;
    const auto lord = RowOf(lordId);
    const auto starRow = ConfigManager::Instance()->LordStarLevelRef()->GetStarLevelConfig(lord->Quality, star);
    // AttributeUp is a bonus on top of the full level values, hence the 1. With 0.25 the share is
    // 1.25, and an attack of 101 becomes 126.
    AddShareOfLevel(attributes, lordId, level, starRow->AttributeUp + 1);
    Add(attributes, LordAttributeField::EnergyCountValue, lord->Energy);
}

void LordUtility::AddLordRoleAttributes(Attributes& attributes, int lordId) {
    if (const auto lord = DB::Lords->GetLordById(lordId))
        AddLordRoleAttributes(attributes, lordId, lord->Level(), lord->Star());
}

void LordUtility::AddLordRoleSkills(List<int>& skills, int lordId) {
    const auto lord = DB::Lords->GetLordById(lordId);
    if (!lord) return;
    for (const auto& row : UnlockedSkills(lordId, lord->Level(), lord->Star())) {
        // Only rows with a positive SkillField are listed as skills. The attributes of the others
        // still count through AddLordRoleSkillAttributes.
        if (row->SkillField > 0) skills.Add(row->Id);
    }
}

void LordUtility::AddLordRoleSkillAttributes(Attributes& attributes, int lordId, int level, int star,
                                             const Additional& additional) {
    for (const auto& row : UnlockedSkills(lordId, level, star)) {
        // Goes through AddLordAttributeValue and not AddAttributeValue, because a skill may use
        // the keys that scale with owned heroes or lords.
        for (const auto& [key, value] : row->Attribute)
            AddLordAttributeValue(attributes, key, value, lordId, level, additional);
    }
}

void LordUtility::AddLordRoleSkillAttributes(Attributes& attributes, int lordId) {
    if (const auto lord = DB::Lords->GetLordById(lordId)) {
        AddLordRoleSkillAttributes(attributes, lordId, lord->Level(), lord->Star(), CountOwned());
    }
}

void LordUtility::AddLordEquipAttributesAndRule(Attributes& attributes, List<int>& rules, int mode,
                                                const Map<int, int>& equips) {
    for (const auto& [configId, level] : equips) {
        const auto equip = ConfigManager::GetConfig<LordEquipConfigTable>()->GetRowData(configId);
        for (const std::string& text : equip->Attributes) {
            // Each text reads key, value at level 1 and growth per level, split by colons.
            const auto fields = Strings::Split(text, ':');
            const float perLevel = ParseFloat(fields[2]);
            // Level 1 gives the base value, so one step of growth is taken off. For "3:10:2" at
            // level 4, key 3 gains 10 + 8 - 2 = 16.
            AddAttributeValue(attributes, ParseInt(fields[0]), (ParseFloat(fields[1]) + perLevel * level) - perLevel);
        }
        for (const auto& [requiredQuality, ruleId] : equip->LordRules) {
            // Rules add up with quality: an item of quality 4 with rules for 3, 4 and 5 brings the
            // first two, if the mode allows them.
            if (equip->Quality >= requiredQuality) AddRuleIfInForce(rules, ruleId, mode);
        }
    }
}

void LordUtility::AddLordEquipAttributesAndRule(Attributes& attributes, int lordId, List<int>& rules, int mode) {
    AddLordEquipAttributesAndRule(attributes, rules, mode, WornEquipment(lordId));
}

// Talents are cumulative: every row whose id is at most the reached one counts. With normalTalent
// 3, the normal rows with ids 1, 2 and 3 all add their attributes. Normal and skill talents are
// measured against their own levels, so the type must be checked before the id.
void LordUtility::AddLordTalentAttributesAndRule(Attributes& attributes, List<int>& rules, int mode, int normalTalent,
                                                 int skillTalent) {
    for (const auto& talent : ConfigManager::GetConfig<LordTalentConfigTable>()->Rows().Values()) {
        if (talent->Type != NormalTalentType) {
            if (talent->Id <= skillTalent) AddRuleIfInForce(rules, talent->Rule, mode);
        } else if (talent->Id <= normalTalent) {
            for (const auto& [key, value] : talent->LordTalent) AddAttributeValue(attributes, key, value);
        }
    }
}

void LordUtility::AddLordTalentAttributesAndRule(Attributes& attributes, List<int>& rules, int mode) {
    const Ref<LordTalent> talent = DB::Lords->Talent();
    AddLordTalentAttributesAndRule(attributes, rules, mode, talent->NormalLevel(), talent->SkillLevel());
}

// For the two amount keys the value is a share per hero or lord owned: 0.25 with 2 heroes is a
// share of 0.5, and an attack of 101 adds 50. The share is taken of the plain level values,
// without the star bonus. A count missing from the map is read as 0 and adds nothing.
void LordUtility::AddLordAttributeValue(Attributes& attributes, int key, float value, int lordId, int level,
                                        const Additional& additional) {
    switch (static_cast<LordAttributeField>(key)) {
        case LordAttributeField::HeroAmountDamageAndHpValue:
            return AddShareOfLevel(attributes, lordId, level,
                                   additional.GetOrDefault(AdditionalKey::HeroAmount) * value);
        case LordAttributeField::LordAmountDamageAndHpValue:
            return AddShareOfLevel(attributes, lordId, level,
                                   additional.GetOrDefault(AdditionalKey::LordAmount) * value);
        default: return AddAttributeValue(attributes, key, value);
    }
}

void LordUtility::AddAttributeValue(Attributes& attributes, int key, float value) {
    // Adds to what is there, so callers can apply sources one after another without overwriting
    // earlier ones.
    attributes.GetOrAdd(key) += value;
}

// Walks the rows of a skill and keeps the last one whose requirement is met. With UnlockParam 1,
// 10 and 20, level 15 returns the second row. The result is null when the skill has no rows or the
// first asks for more than was reached.
Ref<LordSkillValueConfig> LordUtility::GetEffectiveSkillValueConfig(int level, int star, int skillId) {
    constexpr int UnlockByLevel = 1;
    constexpr int UnlockByStar = 2;
    const auto rows = ConfigManager::Instance()->LordSkillRef()->GetAllSkillValueConfig(skillId);
    if (!rows) return nullptr;
    // The first row decides for the whole skill whether level or star is compared. Any other
    // unlock type counts as 0 reached.
    const int unlockType = rows->First()->UnlockType;
    const int reached = unlockType == UnlockByLevel ? level : unlockType == UnlockByStar ? star : 0;

    // The last row passed before the first that asks for more.
    Ref<LordSkillValueConfig> inForce;
    for (const auto& row : *rows) {
        // Stopping here relies on the rows being in ascending order of UnlockParam; a lower
        // requirement after a higher one would not be found.
        if (row->UnlockParam > reached) break;
        inForce = row;
    }
    return inForce;
}

}  // namespace App::Lord
