// Conditions on a battle as a whole, its tower and its skill fields. A missing battle fails them.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/behaviours/GameFlag.h"

namespace App::GamePlay {
class IGameProvider;
}

namespace App::GamePlay::Behaviors {

/// For conditions that need a battle but no unit.
class TREE_CATEGORY("GameCore") BattleConditional : public ConditionalTask {
public:
    TreeStatus OnUpdate() override = 0;

    /// The battle of the tree's object; empty when it belongs to none.
    Ref<GamePlay::Game> Game() const;

private:
    mutable Ref<IGameProvider> _gameProvider;
    /// The provider is looked up once, on first use.
    mutable bool _providerLooked = false;
};

/// Whether that hero is in the line-up.
class HasHero : public ElementConditional {
public:
    SharedInt HeroId;

    TreeStatus OnUpdate() override;
};

class HasRivalGame : public ElementConditional {
public:
    TreeStatus OnUpdate() override;
};

class IsGameOnFighting : public ElementConditional {
public:
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
};

class IsGameReverseY : public ElementConditional {
public:
    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore") IsOnPVP : public ConditionalTask {
public:
    TreeStatus OnUpdate() override;
};

class IsRival : public ElementConditional {
public:
    TreeStatus OnUpdate() override;
};

class IsLordInCamp : public ElementConditional {
public:
    SharedInt CampId;
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;

    TreeStatus OnUpdate() override;
};

/// Whether enough days have passed since the one in the battle's record `Key`, or there is no such record.
class IsDayCooldownReady : public ElementConditional {
public:
    SharedString Key;
    SharedInt CoolDownDay;

    TreeStatus OnUpdate() override;
};

/// Watches a number of the battle from its first tick on, and succeeds when it is lower than when the task last ended.
class DropConditional : public BattleConditional {
public:
    TreeStatus OnUpdate() override;
    void OnEnd() override;
    void OnBehaviorComplete() override { _inited = false; }

protected:
    virtual int GetCurrentValue() const = 0;
    /// Negative for a rise.
    int Drop() const { return _inited ? _startValue - GetCurrentValue() : 0; }

private:
    void Init();

    int _startValue = 0;
    bool _inited = false;
};

/// More enemies are alive than at the first tick of this run. A run ends at every answer and the next one counts
/// again, so the snapshot and the count meet only within one run.
class OnKilledAnEnemy : public BattleConditional {
public:
    TreeStatus OnUpdate() override;
    void OnEnd() override { _inited = false; }

private:
    int GetCurrentValue() const;

    int _startValue = 0;
    bool _inited = false;
};

/// The tower has lost hit points.
class OnTowerBeAttacked : public DropConditional {
public:
    SharedInt OutPutDeltaHp;

    TreeStatus OnUpdate() override;

private:
    int GetCurrentValue() const override;
};

/// The tower has lost hit points or shield since the task last ended.
class OnTowerBeHit : public ElementConditional {
public:
    TreeStatus OnUpdate() override;
    void OnEnd() override { Init(); }
    void OnBehaviorComplete() override { _init = false; }

private:
    void Init();

    int _startHp = 0;
    int _startShield = 0;
    bool _init = false;
};

class OnTowerHpCompared : public BattleConditional {
public:
    enum class Operation {
        LessThan,
        GreaterThan,
        LessThanOrEqualTo,
        GreaterThanOrEqualTo,
        EqualTo,
        LessThanProportion,
        GreaterThanProportion,
        LessThanOrEqualToProportion,
        GreaterThanOrEqualToProportion,
    };

    Operation operation = Operation::LessThan;
    SharedInt CompValue;
    /// Of the maximum hit points.
    SharedFloat CompProportion;

    TreeStatus OnUpdate() override;
    void OnEnd() override { _inited = false; }

private:
    bool Holds(int hp, float limit) const;

    bool _inited = false;
};

class OnTowerShieldCompared : public BattleConditional {
public:
    enum class Operation { LessThan, GreaterThan };

    Operation operation = Operation::LessThan;
    SharedInt CompValue;

    TreeStatus OnUpdate() override;
    void OnEnd() override { _inited = false; }

private:
    bool _inited = false;
};

/// A silenced hero reads 0 from its own skill fields.
class SkillFieldComparison : public ElementConditional {
public:
    enum class Operation { LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan };

    SharedSkillField FieldID;
    /// Takes the number `InputFieldID` in place of `FieldID`.
    SharedBool UseInputValue = false;
    SharedInt InputFieldID;
    Operation operation = Operation::LessThan;
    SharedFloat CompValue;

    TreeStatus OnUpdate() override;

private:
    float FieldValue() const;
    bool Holds(float value) const;
};

}  // namespace App::GamePlay::Behaviors
