// The base of all battle rules, and one base for each moment that several of them wait for.
#pragma once

#include "battle/GameEvents.h"
#include "battle/rules/RuleCenter.h"

class HeroConfigTable;

namespace App::GamePlay {
class EnemyCreatedEvent;
class EnemyDamageEvent;
class EnemyDeadEvent;
class Hero;
namespace Tiles::Module {
class HeroCreatedEvent;
class TileItemHero;
}  // namespace Tiles::Module
}  // namespace App::GamePlay

namespace App::GamePlay::Rules {

class RuleBase : public Object {
public:
    /// As a filter of attack attributes or of enemy types: any.
    static constexpr int AllTargetType = 999;

    /// The look of the shields that rules give.
    static constexpr const char* EffectPath =
        "bneffect/prefabs/vfx_aurora_talent_shield_eff/vfx_aurora_talent_shield_eff";

    /// Subscribes. The rule's type is not yet set.
    virtual void Init() = 0;

    Ref<Rules::RuleCenter> RuleCenter() const { return _ruleCenter.Lock(); }
    /// Calls `Init`.
    void SetRuleCenter(const Ref<Rules::RuleCenter>& ruleCenter);
    Rules::RuleType RuleType() const { return _ruleType; }
    void SetRuleType(Rules::RuleType ruleType) { _ruleType = ruleType; }

protected:
    using HeroTiles = List<Ref<Tiles::Module::TileItemHero>>;

    Ref<GamePlay::Game> Game() const { return _ruleCenter->Game(); }
    /// Empty for the rival of a battle that has none.
    Ref<GamePlay::Game> TargetGame(Camp camp) const;

    /// Hears the rule's own battle only.
    template <class E, class Handler>
    void Listen(Handler handler) {
        _ruleCenter->EventSubscriber()->Subscribe<E>(std::move(handler), Sender());
    }

    static bool Matches(int filter, int value) { return filter == AllTargetType || filter == value; }
    /// Passes one time in a hundred more often than `chance` says; the balance counts on that.
    static bool Roll(float chance);
    /// Row by row.
    static HeroTiles BoardHeroes(const Ref<GamePlay::Game>& game, int attributeFilter = AllTargetType);
    /// The living units of those above grade 1.
    static List<Ref<Hero>> Fighters(const Ref<GamePlay::Game>& game, int attributeFilter = AllTargetType);
    /// A shield that stops `count` hits.
    static void AddShield(const Ref<Hero>& hero, int count, float duration, int distinctID);
    /// Of the heroes that take part in the battle, on the board or not, by their rows in `heroConfigTable`.
    int CountBattleHeroes(const HeroConfigTable& heroConfigTable, int attributeFilter) const;

private:
    Ref<IEventSender> Sender() const;

    Weak<Rules::RuleCenter> _ruleCenter;
    Rules::RuleType _ruleType = Rules::RuleType::None;
};

class EnemyCreatedProcessRule : public RuleBase {
public:
    void Init() override;
    virtual void Process(const EnemyCreatedEvent& evt) = 0;
};

class EnemyDamageProcessRule : public RuleBase {
public:
    void Init() override;
    virtual void Process(const EnemyDamageEvent& evt) = 0;
};

class EnemyDeadProcessRule : public RuleBase {
public:
    void Init() override;
    virtual void Process(const EnemyDeadEvent& evt) = 0;
};

class BeforeFightStartProcessRule : public RuleBase {
public:
    void Init() override;
    virtual void Process(const GameFightStartedEvent& evt) = 0;
};

class TransferEndProcessRule : public RuleBase {
public:
    void Init() override;
    virtual void Process(const GameSceneTransferEndEvent& evt) = 0;
};

/// Acts once, on a new battle. A restored one has the effect in its record.
class GameStartRule : public RuleBase {
public:
    void Init() override;
    virtual void OnGameWillStart() = 0;
};

/// Acts on each hero's unit, which is made anew for every fight.
class HeroCreatedRule : public RuleBase {
public:
    void Init() override;
    virtual void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) = 0;
};

}  // namespace App::GamePlay::Rules
