// The rules in force in one battle.
#pragma once

#include "base/Marks.h"
#include "battle/BattleFwd.h"
#include "battle/rules/RuleType.h"
#include "foundation/Events.h"
#include "foundation/Prelude.h"

namespace App::GamePlay::Rules {

class RuleBase;

/// Rules react in the order of adding. Only their ids are saved, so their counters restart with a restored battle.
class RuleCenter : public Object {
public:
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game) { _game = game; }
    /// Shared by all the rules.
    const Ref<::EventSubscriber>& EventSubscriber() const { return _eventSubscriber; }

    /// The id is recorded even when its row makes no rule.
    void AddRule(int id);
    /// For scripts. Such a rule does not come back with a restored battle.
    void AddRule(int type, int typeParam, float value, const List<float>& extraValues);
    void Restore();
    /// Ends the rules; their ids stay.
    void Clear();

    bool HasRule(int ruleType) const;
    bool HasRule(RuleType ruleType) const;
    /// The first of the type; may be empty.
    Ref<RuleBase> GetRule(int ruleType) const;
    Ref<RuleBase> GetRule(RuleType ruleType) const;
    /// One entry for each rule, empty where that is no `T`.
    template <class T>
    List<Ref<T>> GetRules() const {
        return _rules.Select([](const Ref<RuleBase>& rule) { return As<T>(rule); });
    }
    List<int> GetRuleIds() const { return _ruleIDs; }

private:
    void AddRuleOfRow(int id);

    Weak<GamePlay::Game> _game;
    SAVED List<int> _ruleIDs;
    List<Ref<RuleBase>> _rules;
    Ref<::EventSubscriber> _eventSubscriber = New<::EventSubscriber>();
};

class RuleFactory {
public:
    /// Empty for a type without a class and, after a report, for too few extra values.
    static Ref<RuleBase> CreateRule(int type, int typeParam, float value, const List<float>& extraValues);
};

}  // namespace App::GamePlay::Rules
