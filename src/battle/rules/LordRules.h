// Rules that strengthen the lord, or the heroes who share its attack attribute.
#pragma once

#include "battle/buffs/HeroBuffType.h"
#include "battle/rules/RuleBase.h"
#include "battle/units/lord/LordAttributeField.h"

namespace App::GamePlay::Rules {

// Acts once per GameWillStartEvent, through the listener that GameStartRule registers.
class GameStartLordEnergyAddRule : public GameStartRule {
public:
    explicit GameStartLordEnergyAddRule(int value) : _value(value) {}

    void OnGameWillStart() override;

private:
    int _value;
};

/// For scripts; no rule type makes it.
class LordEnergyModifier : public GameStartRule {
public:
    explicit LordEnergyModifier(int value) : _value(value) {}

    void OnGameWillStart() override;

private:
    int _value;
};

// Adds its value unconditionally: it asks neither whether the lord is effective nor which heroes
// take part.
class LordAttributeModifyRule : public GameStartRule {
public:
    LordAttributeModifyRule(float value, LordAttributeField field) : _value(value), _attributeField(field) {}

    void OnGameWillStart() override;

private:
    float _value;
    LordAttributeField _attributeField;
};

// Does nothing without an effective lord, whose attack attribute decides which heroes count.
class LordAttributeModifyBySameAttrHeroRule : public GameStartRule {
public:
    LordAttributeModifyBySameAttrHeroRule(float value, LordAttributeField attributeField)
        : _value(value), _field(attributeField) {}

    void OnGameWillStart() override;

private:
    // The share of one matching hero; the total grows with their number and has no cap here.
    float _value;
    LordAttributeField _field;
};

class LordHpRatioAddBySameAttrHeroRule : public GameStartRule {
public:
    explicit LordHpRatioAddBySameAttrHeroRule(float value) : _value(value) {}

    void OnGameWillStart() override;

private:
    // A ratio of the tower's initial hit points for each matching hero, so 0.05 means 5 percent
    // apiece.
    float _value;
};

// Derives from RuleBase directly, since it waits for the lord's skill and not for the start of the
// battle; Init therefore has to register the listener itself.
class LordReleaseSkillAddHeroAttributeBuffRule : public RuleBase {
public:
    LordReleaseSkillAddHeroAttributeBuffRule(float value, float duration, Buff::HeroAttributeField attributeField,
                                             Buff::HeroBuffType buffType)
        : _value(value), _duration(duration), _field(attributeField), _buffType(buffType) {}

    void Init() override;

private:
    void OnLordReleasedSkill();

    float _value;
    float _duration;
    Buff::HeroAttributeField _field;
    // Also passed as the distinct id when the buff is added.
    Buff::HeroBuffType _buffType;
};

}  // namespace App::GamePlay::Rules
