// Rules that change the attributes of heroes as they enter a fight.
#pragma once

#include "battle/buffs/HeroBuffType.h"
#include "battle/rules/RuleBase.h"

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
    HeroAttributeModifyByAppearRule(int typeParam, float value, Buff::HeroAttributeField attributeField)
        : HeroAttributeModifyRule(typeParam, value, attributeField) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;
};

/// For heroes at their highest grade.
class TopGradeHeroAttributeModifyRule : public HeroAttributeModifyRule {
public:
    TopGradeHeroAttributeModifyRule(int typeParam, float value, Buff::HeroAttributeField attributeField)
        : HeroAttributeModifyRule(typeParam, value, attributeField) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;
};

/// Counts once for each change of scene so far.
class HeroAttributeModifyOnTransferEndRule : public HeroAttributeModifyRule {
public:
    HeroAttributeModifyOnTransferEndRule(int typeParam, float value, Buff::HeroAttributeField attributeField)
        : HeroAttributeModifyRule(typeParam, value, attributeField) {}

    void Init() override;
    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    void OnGameSceneTransferEndEvent() { ++_transferCount; }

    int _transferCount = 0;
};

class HeroAttributeModifyByHeroIDRule : public HeroCreatedRule {
public:
    // Copied, not moved: a script that patches the constructor is handed the same arguments.
    HeroAttributeModifyByHeroIDRule(Buff::HeroAttributeField field, float value, List<int> heroIDs)
        : _field(field), _value(value), _heroIDs(heroIDs) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    Buff::HeroAttributeField _field;
    float _value;
    List<int> _heroIDs;
};

/// For every hero. `value` counts once for each fighter on the board that passes the filter.
class HeroAttributeModifyByHeroCountRule : public HeroCreatedRule {
public:
    HeroAttributeModifyByHeroCountRule(int typeParam, float value, float limitValue,
                                       Buff::HeroAttributeField attributeField)
        : _typeParam(typeParam), _value(value), _limitValue(limitValue), _attributeField(attributeField) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    int _typeParam;
    float _value;
    float _limitValue;
    Buff::HeroAttributeField _attributeField;
};

/// Every hero begins with one buff, which a second follows.
class HeroAddTransferBuffRule : public HeroCreatedRule {
public:
    HeroAddTransferBuffRule(int distinctID, Buff::HeroAttributeField field1, float buffDuration1, float buffValue1,
                            Buff::HeroAttributeField field2, float buffDuration2, float buffValue2)
        : _distinctID(distinctID),
          _field1(field1),
          _buffDuration1(buffDuration1),
          _buffValue1(buffValue1),
          _field2(field2),
          _buffDuration2(buffDuration2),
          _buffValue2(buffValue2) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    int _distinctID;
    Buff::HeroAttributeField _field1;
    float _buffDuration1;
    float _buffValue1;
    Buff::HeroAttributeField _field2;
    float _buffDuration2;
    float _buffValue2;
};

class TowerHpConditionAttributeRule : public HeroCreatedRule {
public:
    TowerHpConditionAttributeRule(int typeParam, float attributeValue, Buff::HeroAttributeField attributeField,
                                  float conditionPercent)
        : _heroAttackAttributeFilter(typeParam),
          _attributeValue(attributeValue),
          _field(attributeField),
          _conditionValue(conditionPercent) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    int _heroAttackAttributeFilter;
    float _attributeValue;
    Buff::HeroAttributeField _field;
    float _conditionValue;
};

class EnemyHpConditionAttributeRule : public HeroCreatedRule {
public:
    EnemyHpConditionAttributeRule(int typeParam, float attributeValue, Buff::HeroAttributeField attributeField,
                                  float conditionPercent, bool isGreaterThan)
        : _heroAttackAttributeFilter(typeParam),
          _attributeValue(attributeValue),
          _field(attributeField),
          _conditionPercent(conditionPercent),
          _isGreaterThan(isGreaterThan) {}

    void OnHeroCreated(const Tiles::Module::HeroCreatedEvent& evt) override;

private:
    int _heroAttackAttributeFilter;
    float _attributeValue;
    Buff::HeroAttributeField _field;
    float _conditionPercent;
    bool _isGreaterThan;
};

}  // namespace App::GamePlay::Rules
