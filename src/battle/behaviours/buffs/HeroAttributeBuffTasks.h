// Tasks that change the attributes, hit points or grade of heroes, or mark them.
#pragma once

#include "battle/behaviours/buffs/HeroBuffTask.h"

namespace App::GamePlay::Behaviors {

// Declares tasks that each give heroes one kind of buff, with the tree's parameters as its values.
// A run reads the parameters in `OnUpdate`, builds the buff's data from them and passes it to the
// serving methods of the base task. `MeetsShields` is the other point where the tasks differ: some
// answer by field or by sign, some with a plain yes, and the rest keep the base's answer.
class AddHeroAttributeBuff : public HeroBuffSelfTask {
public:
    Buff::HeroBuffType BuffType{};
    Buff::HeroAttributeField EffectField{};
    SharedFloat EffectValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

protected:
    /// For the fields that lower attack or attack speed.
    bool MeetsShields() const override;
    TreeStatus OnUpdate() override;
};

class AddHeroCustomAttributeBuff : public HeroBuffSelfTask {
public:
    // A custom number, not a `HeroAttributeField`; it is converted when the task runs.
    SharedInt CustomField = 1;
    SharedFloat EffectValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

protected:
    // Only a loss counts: -0.1 gives true, while 0 and gains give false.
    bool MeetsShields() const override { return EffectValue < 0.0f; }
    TreeStatus OnUpdate() override;
};

class AddHeroStepBuff : public HeroBuffListTask {
public:
    Buff::HeroBuffType BuffType{};
    Buff::HeroAttributeField EffectField1{};
    SharedFloat EffectValue1;
    Buff::HeroAttributeField EffectField2{};
    SharedFloat EffectValue2;
    SharedInt MaxSuperpositionCount;
    SharedFloat AddInterval;
    SharedFloat DurationTransfer;
    Buff::HeroAttributeField EffectFieldTransfer1{};
    SharedFloat EffectValueTransfer1;
    Buff::HeroAttributeField EffectFieldTransfer2{};
    SharedFloat EffectValueTransfer2;
    SharedString EffectPathTransfer;
    SharedColor EffectColorTransfer = Color::White;

protected:
    // One loss is enough: 0.2 with -0.1 gives true. The transfer values are not looked at, so a
    // loss that stands only there gives false.
    bool MeetsShields() const override { return EffectValue1 < 0.0f || EffectValue2 < 0.0f; }
    TreeStatus OnUpdate() override;
};

class AddHeroMadnessMarkBuff : public HeroBuffSelfTask {
public:
    SharedInt MaxSuperpositionCount;
    SharedFloat MentalBreakdownBonus;
    SharedFloat AttackReduceRatio;
    /// How many marks one run lays.
    TREE_TOOLTIP("一次添加的层数") SharedInt StackCount = 1;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroAttributeVulnerableBuff : public HeroBuffSelfTask {
public:
    SharedIntList Attributes;
    SharedFloat EffectValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroDebuffVulnerableBuff : public HeroBuffSelfTask {
public:
    SharedIntList BuffTypes;
    SharedFloat EffectValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroIDVulnerableBuff : public HeroBuffSelfTask {
public:
    SharedIntList HeroIDList;
    SharedFloat EffectValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroMaxHpChangeBuff : public HeroBuffListTask {
public:
    // Chooses between the two amounts below: when true, `ChangeMaxHp` is ignored; when false,
    // `MaxHpRatio` is.
    bool UseRatio = false;
    SharedInt ChangeMaxHp = 0;
    /// Of each target's own maximum; rounded down.
    SharedFloat MaxHpRatio = 0.0f;

protected:
    // Holds for a gain as much as for a loss, as the sign is not tested.
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

class AddHeroGradeChangeBuff : public HeroBuffSelfTask {
public:
    SharedInt GradeOffset;

protected:
    // True for a positive offset too.
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

class AddHeroPromotionBuff : public HeroBuffListTask {
public:
    SharedInt AddGrade = 0;

protected:
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

// Has no parameters of its own; the duration is all that the buff is given.
class AddHeroRenderBuff : public HeroBuffSelfTask {
protected:
    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
