// The rules in force in one battle.
#include "battle/rules/RuleCenter.h"

#include "battle/rules/RuleBase.h"
#include "config/ConfigManager.h"
#include "config/tables/RuleTables.h"

namespace App::GamePlay::Rules {

// The id is recorded here and not in AddRuleOfRow, so that Restore can walk _ruleIDs through the
// latter without lengthening the list it is walking.
void RuleCenter::AddRule(int id) {
    _ruleIDs.Add(id);
    AddRuleOfRow(id);
}

void RuleCenter::AddRule(int type, int typeParam, float value, const List<float>& extraValues) {
    const auto rule = RuleFactory::CreateRule(type, typeParam, value, extraValues);
    if (!rule) return;
    // This runs Init, so a rule subscribes before it is in _rules, and GetRule cannot find it
    // during its own Init.
    rule->SetRuleCenter(this);
    rule->SetRuleType(static_cast<RuleType>(type));
    _rules.Add(rule);
}

void RuleCenter::AddRuleOfRow(int id) {
    const auto row = ConfigManager::GetConfig<RuleConfigTable>()->GetRowData(id);
    // An id without a row is passed over, so one such id does not keep Restore from the ids after
    // it.
    if (!row) return;
    const auto rule = RuleFactory::CreateRule(row->Type, row->TypeParam, row->Value, row->ExtraValues);
    if (!rule) return;
    rule->SetRuleCenter(this);
    rule->SetRuleType(static_cast<RuleType>(row->Type));
    _rules.Add(rule);
}

// Adds to _rules without emptying them first: called on a centre that already holds its rules, it
// would make them twice.
void RuleCenter::Restore() {
    for (const int id : _ruleIDs) AddRuleOfRow(id);
}

void RuleCenter::Clear() {
    _eventSubscriber->Dispose();
    _rules.Clear();
}

bool RuleCenter::HasRule(int ruleType) const {
    return static_cast<bool>(GetRule(ruleType));
}

bool RuleCenter::HasRule(RuleType ruleType) const {
    return static_cast<bool>(GetRule(ruleType));
}

Ref<RuleBase> RuleCenter::GetRule(int ruleType) const {
    return GetRule(static_cast<RuleType>(ruleType));
}

Ref<RuleBase> RuleCenter::GetRule(RuleType ruleType) const {
    return _rules.Find([&](const Ref<RuleBase>& rule) { return rule->RuleType() == ruleType; });
}

}  // namespace App::GamePlay::Rules
