// Tasks that shield heroes.
#pragma once

#include "battle/behaviours/buffs/HeroBuffTask.h"

namespace App::GamePlay::Behaviors {

class AddHeroShieldBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;
    Buff::HeroAttributeField EffectField{};
    SharedFloat EffectValue;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

class AddHeroShieldControlBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;
    Buff::HeroAttributeField EffectField{};
    SharedFloat EffectValue;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

class AddHeroShieldStunBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

class AddHeroProbabilityShieldBuff : public HeroBuffSelfTask {
public:
    SharedInt Count;
    SharedFloat Probability;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

class AddHeroShieldHpBuff : public HeroBuffSelfTask {
public:
    SharedInt Value;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

/// Each of the two amounts is its integer plus its float, rounded up.
class AddHeroShieldHpDecayBuff : public HeroBuffSelfTask {
public:
    SharedInt Value;
    SharedFloat FloatValue;
    SharedInt MaxValue;
    SharedFloat MaxFloatValue;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

class AddHeroAttributeShieldHpBuff : public HeroBuffSelfTask {
public:
    SharedInt Value;
    Buff::HeroAttributeField Field{};
    SharedFloat AttributeValue;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

class AddDiffusibleHeroShieldBuff : public HeroBuffSelfTask {
public:
    struct ExtraAttribute {
        Buff::HeroAttributeField Field{};
        SharedFloat Value;
    };

    SharedInt Count;
    /// A field given twice is an error, and nobody is served.
    List<ExtraAttribute> AttributeValue;
    SharedInt DiffusibleCount;

protected:
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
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
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

class AddHeroInvincibleBuff : public HeroBuffSelfTask {
protected:
    bool MeetsShields() const override { return true; }
    void AddBuff(const Ref<GamePlay::Hero>& hero) override;
};

}  // namespace App::GamePlay::Behaviors
