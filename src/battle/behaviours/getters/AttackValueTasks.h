// The numbers that an attack rests on. A task whose unit is missing writes nothing, and succeeds.
#pragma once

#include "battle/behaviours/ActionSupport.h"
#include "battle/buffs/HeroBuffType.h"

namespace App::GamePlay::Behaviors {

/// Counts the grades on the board when it starts, for the talent that turns them into speed.
class AttackSpeedTask : public ElementAction {
public:
    void OnStart() override;

protected:
    float GradeTotalRatio() const;
    float GainRatio() const;

private:
    int _totalGrade = 0;
};

/// Seconds between two attacks of the tree's hero.
class GetFinalAttackInterval : public AttackSpeedTask {
public:
    /// Added to the ratios of the hero and the battle.
    SharedFloat AttackSpeedRatio;
    SharedFloat AttackInterval;

    TreeStatus OnUpdate() override;
};

/// What skills, buffs and gains add to the speed of the tree's hero; not clamped.
class GetExtraAttackSpeedRatio : public AttackSpeedTask {
public:
    SharedFloat ExtraAttackSpeedRatio;

    TreeStatus OnUpdate() override;
};

class HeroGetter : public ElementAction {
public:
    /// The tree's own hero when empty.
    SharedHero Hero;

protected:
    Ref<GamePlay::Hero> Subject() const { return Hero ? Hero.Value() : _hero; }
};

/// With the flat changes of the hero's buffs.
class GetAttackDamage : public HeroGetter {
public:
    SharedFloat Coeffecient = 1.0f;
    SharedFloat AttackDamage;

    TreeStatus OnUpdate() override;
};

class GetBaseAttackDamage : public HeroGetter {
public:
    SharedFloat Coeffecient = 1.0f;
    SharedFloat AttackDamage;

    TreeStatus OnUpdate() override;
};

/// Over the heroes of one id, rounded up.
class GetAverageAttackDamage : public ElementAction {
public:
    SharedInt HeroID;
    GameFlag TargetGame = GameFlag::Self;
    SharedFloat AttackDamage;

    TreeStatus OnUpdate() override;
};

/// The weakest or strongest living hero of one id. Fails when there is none.
class GetTargetHeroAttackDamage : public ProvidedGameAction {
public:
    enum class AttackDamageType { MinDamage, MaxDamage };

    SharedInt TargetHeroId;
    AttackDamageType DamageType = AttackDamageType::MinDamage;
    SharedFloat InputDamageCoefficient;
    SharedFloat StoreHeroDamage;
    SharedHero StoreHero;

    TreeStatus OnUpdate() override;
};

/// The living hero of one id with the fewest or most hit points at full health. Fails until it has found one. What it
/// finds lasts for the task's whole life, over later starts of its tree too: only a hero beyond that extreme replaces
/// it, even when the hero found has died or left since.
class GetTargetHeroMaxHp : public ProvidedGameAction {
public:
    enum class HpType { Min, Max };

    SharedInt TargetHeroId;
    HpType Type = HpType::Min;
    SharedFloat StoreHeroHp;
    SharedHero StoreHero;

    void OnAwake() override;
    TreeStatus OnUpdate() override;

private:
    bool _woken = false;
    bool _found = false;
    float _extreme = 0;
    Ref<Hero> _hero;
};

/// Over the heroes of one id, rounded up.
class GetHeroAverageHp : public ElementAction {
public:
    SharedInt HeroID;
    GameFlag TargetGame = GameFlag::Self;
    SharedFloat CurAverageHp;
    SharedFloat MaxAverageHp;

    TreeStatus OnUpdate() override;
};

/// Against heroes.
class GetEnemyBaseAttackDamage : public ElementAction {
public:
    /// The tree's own enemy when empty.
    SharedEnemy Enemy;
    SharedFloat Coeffecient = 1.0f;
    SharedFloat AttackDamage;

    TreeStatus OnUpdate() override;
};

class GetLordAttackDamage : public ElementAction {
public:
    SharedFloat Coeffecient = 1.0f;
    SharedFloat AttackDamage;

    TreeStatus OnUpdate() override;
};

class GetLordBaseAttackDamage : public ElementAction {
public:
    /// Has no effect.
    SharedFloat Coeffecient = 1.0f;
    SharedFloat AttackDamage;

    TreeStatus OnUpdate() override;
};

/// For a global hero: the largest attack of the level rows on its board.
class GetGlobalMaxDamage : public ElementAction {
public:
    SharedFloat Damage;

    TreeStatus OnUpdate() override;
};

/// Writes a field to one of two outputs.
class FieldOutput {
public:
    virtual ~FieldOutput() = default;

    bool IsIntValue = false;
    SharedFloat FloatValue;
    /// Truncated.
    SharedInt IntValue;

protected:
    void Write(float value);
};

class SkillFieldTask : public ElementAction {
protected:
    /// The battle's value up to field 100, and the element's own from there on, also for a projectile without a
    /// caster. Silence hides a hero's skill fields.
    float ReadField(int field) const;
};

class GetSkillField : public SkillFieldTask, public FieldOutput {
public:
    SharedSkillField FieldID;
    /// Reads `InputFieldID` in place of `FieldID`.
    SharedBool UseInputValue = false;
    SharedInt InputFieldID;

    TreeStatus OnUpdate() override;
};

/// Silence does not count.
class GetTargetHeroSkillField : public ProvidedGameAction, public FieldOutput {
public:
    SharedInt HeroID;
    SharedSkillField FieldID;

    TreeStatus OnUpdate() override;
};

/// Adds a weighted sum of skill fields to `InputValue`.
class GetSkillFieldsFactor : public SkillFieldTask {
public:
    struct SkillData {
        int FieldIdInt = 0;
        float Weight = 0;
    };

    SharedFloat InputValue;
    List<SkillData> SkillDataList;
    SharedFloat OutputValue;

    TreeStatus OnUpdate() override;
};

/// Adds the weighted points of a camp to `InputValue`.
class GetCampFactor : public ElementAction {
public:
    /// The camp of the tree's hero or lord goes before `CampId`.
    SharedBool UsingDefaultCamp = true;
    SharedInt CampId = 0;
    SharedFloat InputValue;
    SharedBool UseHeroPointWeight = false;
    SharedInt ExtraHeroPoint;
    SharedFloat HeroPointWeight;
    SharedBool UseLordWeight = false;
    SharedInt ExtraLordWeight;
    SharedFloat LordWeight;
    SharedFloat OutputValue;

    TreeStatus OnUpdate() override;

private:
    int ChosenCamp() const;
};

class GetLordSkillField : public ElementAction, public FieldOutput {
public:
    SharedLordField FieldID;
    /// Reads `InputFieldID` in place of `FieldID`.
    SharedBool UseInputValue = false;
    SharedInt InputFieldID;

    TreeStatus OnUpdate() override;
};

/// The sum of the hero's buffs for one attribute.
class GetHeroAttributeValue : public HeroGetter {
public:
    Buff::HeroAttributeField AttributeField{};
    SharedFloat AttributeValue;

    TreeStatus OnUpdate() override;
};

/// From the level row of the tree's hero.
class GetHeroExtraAttribute : public ElementAction {
public:
    SharedFloat AttributeValue;

    TreeStatus OnUpdate() override;
};

/// From the level row of the tree's hero.
class GetEffectDuration : public ElementAction {
public:
    SharedFloat Duration;

    TreeStatus OnUpdate() override;
};

/// All zero for a hero without a `HeroPermaGrow`.
class GetHeroPermaGrowProperty : public HeroGetter {
public:
    SharedInt TotalMadnessMarkCount;
    SharedFloat CurrentSpeedBonus;
    SharedFloat PermanentAttackBonus;
    SharedBool IsPermanentMaxed;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
