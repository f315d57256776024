// Rules that change the attributes of heroes as they enter a fight.
#pragma once

#include "battle/buffs/HeroBuffType.h"
#include "battle/rules/RuleBase.h"

class HeroConfigTable;

namespace App::GamePlay::Rules {

/// Unless a rule says otherwise, its `typeParam` filters by attack attribute.
class HeroAttributeModifyRule : public HeroCreatedRule {
public:
    HeroAttributeModifyRule(int typeParam, float value, Buff::HeroAttributeField attributeField)
        : _heroAttackAttributeFilter(typeParam), _value(value), _field(attributeField) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

protected:
    /// Does nothing to a hero that the filter refuses.
    void Modify(Hero& hero, int times) const;

    int _heroAttackAttributeFilter;
    float _value;
    Buff::HeroAttributeField _field;
};

/// Counts once for each of the battle's heroes that passes the filter.
class HeroAttributeModifyByAppearRule : public HeroAttributeModifyRule {
public:
    HeroAttributeModifyByAppearRule(int typeParam, float value, Buff::HeroAttributeField attributeField);

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    Ref<HeroConfigTable> _heroConfigTable;
};

/// For heroes at their highest grade.
class TopGradeHeroAttributeModifyRule : public HeroCreatedRule {
public:
    TopGradeHeroAttributeModifyRule(int typeParam, float value, Buff::HeroAttributeField attributeField)
        : _heroAttackAttributeFilter(typeParam), _value(value), _field(attributeField) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    int _heroAttackAttributeFilter;
    float _value;
    Buff::HeroAttributeField _field;
};

/// Counts once for each change of scene so far.
class HeroAttributeModifyOnTransferEndRule : public RuleBase {
public:
    HeroAttributeModifyOnTransferEndRule(int typeParam, float value, Buff::HeroAttributeField attributeField)
        : _heroAttackAttributeFilter(typeParam), _value(value), _field(attributeField) {}

    void Init() override;

private:
    void OnGameSceneTransferEndEvent() { ++_transferCount; }
    void OnHeroCreatedEvent(const Tiles::Module::HeroCreatedEvent& evt);

    int _heroAttackAttributeFilter;
    float _value;
    Buff::HeroAttributeField _field;
    int _transferCount = 0;
};

class HeroAttributeModifyByHeroIDRule : public HeroCreatedRule {
public:
    /// `typeParam` names the field. Copied, not moved: a script that patches the constructor is handed the same
    /// arguments.
    HeroAttributeModifyByHeroIDRule(int typeParam, float value, List<int> heroIDs)
        : _field(static_cast<Buff::HeroAttributeField>(typeParam)), _value(value), _heroIDs(heroIDs) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    Buff::HeroAttributeField _field;
    float _value;
    List<int> _heroIDs;
};

/// For every hero. `value` counts once for each fighter on the board that passes the filter.
class HeroAttributeModifyByHeroCountRule : public RuleBase {
public:
    HeroAttributeModifyByHeroCountRule(int typeParam, float value, float limitValue,
                                       Buff::HeroAttributeField attributeField)
        : _typeParam(typeParam), _value(value), _limitValue(limitValue), _attributeField(attributeField) {}

    void Init() override;

private:
    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt);

    int _typeParam;
    float _value;
    float _limitValue;
    Buff::HeroAttributeField _attributeField;
};

/// Every hero begins with one buff, which a second follows.
class HeroAddTransferBuffRule : public HeroCreatedRule {
public:
    /// `typeParam` has no effect; `extraValues` holds the two buffs' field, duration and value, in that order.
    HeroAddTransferBuffRule(int typeParam, int value, const List<float>& extraValues);

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    int _distinctID;
    Buff::HeroAttributeField _field1;
    float buffDuration1;
    float buffValue1;
    Buff::HeroAttributeField _field2;
    float buffDuration2;
    float buffValue2;
};

class TowerHpConditionAttributeRule : public RuleBase {
public:
    TowerHpConditionAttributeRule(int typeParam, float attributeValue, Buff::HeroAttributeField attributeField,
                                  float conditionPercent)
        : _heroAttackAttributeFilter(typeParam),
          _attributeValue(attributeValue),
          _field(attributeField),
          _conditionValue(conditionPercent) {}

    void Init() override;

private:
    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt);

    int _heroAttackAttributeFilter;
    float _attributeValue;
    Buff::HeroAttributeField _field;
    float _conditionValue;
};

class EnemyHpConditionAttributeRule : public RuleBase {
public:
    /// The buff compares greater only for an `isGreaterThan` of 1.
    EnemyHpConditionAttributeRule(int typeParam, float attributeValue, Buff::HeroAttributeField attributeField,
                                  float conditionPercent, int isGreaterThan)
        : _heroAttackAttributeFilter(typeParam),
          _attributeValue(attributeValue),
          _field(attributeField),
          _conditionPercent(conditionPercent),
          _isGreaterThan(isGreaterThan) {}

    void Init() override;

private:
    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt);

    int _heroAttackAttributeFilter;
    float _attributeValue;
    Buff::HeroAttributeField _field;
    float _conditionPercent;
    int _isGreaterThan;
};

}  // namespace App::GamePlay::Rules
