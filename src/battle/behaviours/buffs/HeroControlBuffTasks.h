// Tasks that hinder or hurt heroes, or listen to what happens to them.
#pragma once

#include "battle/behaviours/buffs/HeroBuffTask.h"

namespace App::GamePlay::Behaviors {

// Declares the parameters of the hindering and listening tasks, and sets through base class and
// overrides whom they serve. Tasks on HeroBuffSelfTask fall back to the tree's own hero when Hero
// is empty; the others serve just Hero and their list. Where MeetsShields is true, a control
// shield can absorb the buff before it is added; elsewhere shields are not asked. Plain enum
// members are fixed settings, while shared members are read when the task runs, apart from effect
// paths that an OnAwake parses.
class AddHeroStunBuff : public HeroBuffSelfTask {
public:
    SharedFloat Delay = 0.0f;
    SharedColor HeroColor = Color::White;

protected:
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

class AddHeroSilenceBuff : public HeroBuffSelfTask {
protected:
    // Takes asks the control shield first, so a hero whose shield absorbs the silence gets no
    // buff.
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

class AddHeroBlindBuff : public HeroBuffSelfTask {
public:
    // Left unset, the ratio handed to the buff is 1.
    SharedFloat MissRatio = 1.0f;

protected:
    bool MeetsShields() const override { return true; }
    TreeStatus OnUpdate() override;
};

class AddDiffusibleHeroRenderCurseBuff : public HeroBuffTask {
public:
    SharedHeroList Heros;
    SharedFloat Delay;
    SharedString DelayEffectPath;
    SharedString CurseEffectPath;
    // The EndBuff members add no buff of their own here; they travel inside the curse's record.
    Buff::HeroAttributeField EndBuffAttribute{};
    SharedFloat EndBuffValue;
    SharedInt EndBuffDistinctID = 0;
    SharedString EndBuffEffectPath;
    SharedFloat EndBuffDuration;

    void OnAwake() override;

protected:
    const SharedHeroList& Targets() const override { return Heros; }
    // Only the curse effect is shown as the buff's display; the delay and end effects reach the
    // buff through the record alone.
    Ref<AssetRef> EffectAsset() const override { return _curseEffectAsset; }
    TreeStatus OnUpdate() override;

private:
    // All three stay null while their paths are empty.
    Ref<AssetRef> _delayEffectAsset;
    Ref<AssetRef> _curseEffectAsset;
    Ref<AssetRef> _endBuffEffectAsset;
};

class AddHeroDotBuff : public HeroBuffEffectTask {
public:
    SharedHeroList HeroList;
    // Chosen per task, so the same damage buff can be filed under different types.
    Buff::HeroBuffType BuffType{};
    SharedFloat Interval;
    SharedFloat TotalDamage;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionDamage;

protected:
    const SharedHeroList& Targets() const override { return HeroList; }
    bool MeetsShields() const override { return true; }
    // Makes Takes turn the dead away before DoShield is called. With the default, a dead hero's
    // shield would be asked first.
    bool ServesOnlyTheLiving() const override { return true; }
    TreeStatus OnUpdate() override;
};

/// The effect shows the deferred damage; the buff itself has none, and the task keeps no asset of it.
class AddHeroDelayDamageBuff : public HeroBuffTask {
public:
    SharedHeroList Heros;
    SharedFloat Ratio = 0.0f;
    SharedFloat DotDuration;
    SharedFloat DotInterval;
    // Read at each run, unlike the effect paths parsed in OnAwake, so a changed value counts from
    // the next run.
    SharedString EffectPath;

protected:
    const SharedHeroList& Targets() const override { return Heros; }
    TreeStatus OnUpdate() override;
};

class AddHeroHurtListenerBuff : public HeroBuffSelfTask {
public:
    Buff::HeroBuffType BuffType{};
    SharedFloat CD;
    FightElementType AttackerType = FightElementType::Hero;

protected:
    TreeStatus OnUpdate() override;
};

// Built on HeroBuffEffectTask with a list of its own, so an empty Hero does not fall back to the
// tree's hero.
class AddHeroHealUponKillBuff : public HeroBuffEffectTask {
public:
    SharedHeroList Heroes;
    SharedFloat Percentage;

protected:
    const SharedHeroList& Targets() const override { return Heroes; }
    TreeStatus OnUpdate() override;
};

/// Adds nothing outside an enemy's tree.
class AddHeroTriggerBuff : public HeroBuffListTask {
public:
    SharedString Key;

protected:
    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
