// The bases of the tasks that put a buff on heroes.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"

namespace App::GamePlay::Behaviors {

/// Trees count the custom fields from 1.
inline Buff::HeroAttributeField CustomAttributeField(int number) {
    return static_cast<Buff::HeroAttributeField>(static_cast<int>(Buff::HeroAttributeField::HeroCustomFieldStart) +
                                                 number);
}

/// Serves `Hero`, then each hero of the task's list, and always succeeds. A control shield of a dead hero still takes
/// a harmful buff, but the dead get nothing, and nobody does when the tree belongs to no unit.
class HeroBuffTask : public ElementAction {
public:
    SharedHero Hero;
    /// Negative for an endless buff.
    SharedFloat Duration;
    SharedInt DistinctID = 0;
    SharedColor EffectColor = Color::White;

    TreeStatus OnUpdate() override;

protected:
    virtual const SharedHeroList& Targets() const = 0;
    /// May be empty.
    virtual Ref<GamePlay::Hero> SingleTarget() const { return Hero.Value(); }
    /// Whether a control shield of the target may absorb the buff.
    virtual bool MeetsShields() const { return false; }
    /// Whether dead targets are passed over before their shields are asked.
    virtual bool ServesOnlyTheLiving() const { return false; }
    virtual void AddBuff(const Ref<GamePlay::Hero>& hero) = 0;

    template <class T>
    void Give(const Ref<GamePlay::Hero>& hero, Buff::HeroBuffType type, const typename T::Data& data) const {
        hero->BuffSet()->AddBuff<T>(data, {_effectAsset, EffectColor}, Actor(), DistinctID, type);
    }

    Ref<AssetRef> _effectAsset;

private:
    void Serve(const Ref<GamePlay::Hero>& hero);
};

class HeroBuffEffectTask : public HeroBuffTask {
public:
    /// Read only when the tree starts.
    SharedString EffectPath;

    void OnAwake() override;
};

class HeroBuffListTask : public HeroBuffEffectTask {
public:
    SharedHeroList Heros;

protected:
    const SharedHeroList& Targets() const override { return Heros; }
};

class HeroBuffSelfTask : public HeroBuffListTask {
public:
    /// Without a `Hero`, serves the tree's own hero.
    SharedBool HeroNullAddSelf = true;

protected:
    Ref<GamePlay::Hero> SingleTarget() const override { return Hero || !HeroNullAddSelf ? Hero.Value() : _hero; }
};

}  // namespace App::GamePlay::Behaviors
