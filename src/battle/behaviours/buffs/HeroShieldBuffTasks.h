// Tasks that shield heroes.
#pragma once

#include "battle/behaviours/buffs/HeroBuffTask.h"

namespace App::GamePlay::Behaviors {

// Declares the parameters of the tasks that shield heroes; targets, effect and the shield check
// come from the base classes. All but one build on HeroBuffSelfTask and can fall back to the
// tree's own hero; AddNephthysShieldBuff builds on HeroBuffListTask and serves just Hero and its
// list. Only that task and AddHeroInvincibleBuff let a control shield absorb what they give.
class AddHeroShieldBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;
    // A fixed setting of the task, while EffectValue is shared and may differ from run to run.
    Buff::HeroAttributeField EffectField{};
    SharedFloat EffectValue;

protected:
    TreeStatus OnUpdate() override;
};

// Has the same parameters as AddHeroShieldBuff but gives a different buff class, so the two are
// not interchangeable.
class AddHeroShieldControlBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;
    Buff::HeroAttributeField EffectField{};
    SharedFloat EffectValue;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroShieldStunBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroProbabilityShieldBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;
    SharedFloat Probability;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroShieldHpBuff : public HeroBuffSelfTask {
public:
    // A whole number with no float part to add, unlike the amounts of the decaying shield.
    SharedInt Value;

protected:
    TreeStatus OnUpdate() override;
};

/// Each of the two amounts is its integer plus its float, rounded up.
class AddHeroShieldHpDecayBuff : public HeroBuffSelfTask {
public:
    SharedInt Value;
    // Rounded up before it is added, so 0.2 already adds a full point.
    SharedFloat FloatValue;
    SharedInt MaxValue;
    SharedFloat MaxFloatValue;

protected:
    TreeStatus OnUpdate() override;
};

class AddHeroAttributeShieldHpBuff : public HeroBuffSelfTask {
public:
    SharedInt Value;
    Buff::HeroAttributeField Field{};
    SharedFloat AttributeValue;

protected:
    TreeStatus OnUpdate() override;
};

class AddDiffusibleHeroShieldBuff : public HeroBuffSelfTask {
public:
    // Pairs a fixed field with a shared value; the value is read when the buff's map is built.
    struct ExtraAttribute {
        Buff::HeroAttributeField Field{};
        SharedFloat Value;
    };

    SharedInt Count;
    /// A field given twice is an error, and nobody is served.
    List<ExtraAttribute> AttributeValue;
    // Handed to the buff beside Count as a number of its own; neither is derived from the other.
    SharedInt DiffusibleCount;

protected:
    TreeStatus OnUpdate() override;
};

/// Filed as a stun, so whatever keeps off stuns keeps it off too.
class AddNephthysShieldBuff : public HeroBuffListTask {
public:
    SharedFloat MissRatio;
    SharedFloat MinMissRatio;
    SharedFloat AttenuationMissRatio;
    SharedFloat InvincibleDuration;
    SharedFloat CD;

protected:
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

class AddHeroInvincibleBuff : public HeroBuffSelfTask {
protected:
    // A control shield that absorbs this buff leaves the hero without it.
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
