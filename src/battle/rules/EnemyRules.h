// Rules that change enemies as they are created or hit.
#pragma once

#include "battle/rules/RuleBase.h"

namespace App::GamePlay::Rules {

/// Here and in the next two, `typeParam` filters by enemy type.
class CreatedEnemyHealthModifyRule : public EnemyCreatedProcessRule {
public:
    CreatedEnemyHealthModifyRule(int typeParam, float value) : _typeParam(typeParam), _changeRate(value) {}

    void Process(const EnemyCreatedEvent& evt) override;

private:
    int _typeParam;
    float _changeRate;
};

class CreatedEnemySpeedModifyRule : public EnemyCreatedProcessRule {
public:
    CreatedEnemySpeedModifyRule(int typeParam, float value) : _typeParam(typeParam), _changeRate(value) {}

    void Process(const EnemyCreatedEvent& evt) override;

private:
    int _typeParam;
    float _changeRate;
};

class CreateEnemyAttackModifyRule : public EnemyCreatedProcessRule {
public:
    CreateEnemyAttackModifyRule(int typeParam, float value) : _typeParam(typeParam), _changeRate(value) {}

    void Process(const EnemyCreatedEvent& evt) override;

private:
    int _typeParam;
    float _changeRate;
};

/// `value` counts once for each of the battle's heroes of the attack attribute `typeParam`.
class EnemySpeedModifierByAppearRule : public EnemyCreatedProcessRule {
public:
    EnemySpeedModifierByAppearRule(int typeParam, float value);

    void Process(const EnemyCreatedEvent& evt) override;

private:
    int _typeParam;
    float _changeRate;
    Ref<HeroConfigTable> _heroConfigTable;
};

/// `typeParam` names the board on which it holds.
class TargetGameEnemySpeedModifierByAppearRule : public EnemyCreatedProcessRule {
public:
    static constexpr int SelfBoard = 1;
    static constexpr int RivalBoard = 2;
    static constexpr int BothBoards = 3;

    TargetGameEnemySpeedModifierByAppearRule(int typeParam, float value) : _typeParam(typeParam), _changeRate(value) {}

    void Process(const EnemyCreatedEvent& evt) override;

private:
    int _typeParam;
    float _changeRate;
};

class CreatedEnemyChangeAttributeRule : public EnemyCreatedProcessRule {
public:
    CreatedEnemyChangeAttributeRule(int typeParam, float value, int enemyAttributeField)
        : _typeParam(typeParam), _changeRate(value), _enemyAttributeField(enemyAttributeField) {}

    void Process(const EnemyCreatedEvent& evt) override;

private:
    int _typeParam;
    float _changeRate;
    int _enemyAttributeField;
};

class EnemyDamageAddAttributeBuffRule : public EnemyDamageProcessRule {
public:
    /// The rows also give a stack limit and a stack value, which the buff is not given.
    EnemyDamageAddAttributeBuffRule(int typeParam, float value, int buffId, float duration,
                                    [[maybe_unused]] int maxSuperposition, [[maybe_unused]] int superpositionValue)
        : _heroAttackAttributeFilter(typeParam), _value(value), _buffId(buffId), _duration(duration) {}

    void Process(const EnemyDamageEvent& evt) override;

private:
    int _heroAttackAttributeFilter;
    float _value;
    int _buffId;
    float _duration;
};

/// Ignores what an enemy does to itself, which includes the ticks of its own dot.
class EnemyDamageAddDotBuffRule : public EnemyDamageProcessRule {
public:
    EnemyDamageAddDotBuffRule(int typeParam, int buffId, float duration, float interval, int totalDamage,
                              int maxSuperpositionCount, int superpositionDamage)
        : _heroAttackAttributeFilter(typeParam),
          _buffId(buffId),
          _duration(duration),
          _interval(interval),
          _totalDamage(totalDamage),
          _maxSuperpositionCount(maxSuperpositionCount),
          _superpositionDamage(superpositionDamage) {}

    void Process(const EnemyDamageEvent& evt) override;

private:
    int _heroAttackAttributeFilter;
    int _buffId;
    float _duration;
    float _interval;
    int _totalDamage;
    int _maxSuperpositionCount;
    int _superpositionDamage;
};

}  // namespace App::GamePlay::Rules
