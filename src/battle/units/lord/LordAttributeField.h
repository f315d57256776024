// The keys of a lord's attributes, and of the values of its active skills.
#pragma once

namespace App::GamePlay {

// Puts two ranges of keys into one enum, the lord's attributes from 1 and the skill values from
// 101, so that a single key type serves both.
enum class LordAttributeField {
    AttributeStart = 0,
    DamageValue,
    TowerHpValue,
    CriticalValue,
    CriticalDamageValue,
    DodgeRatio,
    DamageReductionRatio,
    EnergyCountValue,
    EnergyRechargeAddRatio,
    DamageRatio,
    HeroAmountDamageAndHpValue,
    LordAmountDamageAndHpValue,
    DailyEnergyRechargeAddValue,
    InitEnergyValue,
    SameHeroAttackAttributeEnergyMaxAddValue,
    SameHeroAttackAttributeDamageAddValue,
    SameHeroAttackAttributeBaseDamageAddRatio,
    DamageToNormalEnemy,
    DamageToBossEnemy,
    // Comes to 19. A key added just above moves only this one.
    AttributeEnd,

    // The fixed 100 keeps SkillField1 at 101 when attributes are added above.
    SkillFieldStart = 100,
    SkillField1,
    SkillField2,
    SkillField3,
    SkillField4,
    SkillField5,
    SkillField6,
    SkillField7,
    SkillField8,
    SkillField9,
    SkillFieldEnd,
};

}  // namespace App::GamePlay
