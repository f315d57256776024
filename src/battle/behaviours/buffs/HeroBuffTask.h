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

    /// Reads the parameters once into one record, and serves the targets with copies of it.
    TreeStatus OnUpdate() override = 0;

protected:
    virtual const SharedHeroList& Targets() const = 0;
    /// May be empty.
    virtual Ref<GamePlay::Hero> SingleTarget() const { return Hero.Value(); }
    /// Whether a control shield of the target may absorb the buff.
    virtual bool MeetsShields() const { return false; }
    /// Whether dead targets are passed over before their shields are asked.
    virtual bool ServesOnlyTheLiving() const { return false; }
    /// What the buffs show; none by default.
    virtual Ref<AssetRef> EffectAsset() const { return nullptr; }

    /// Calls `add` for `Hero`, then for each hero of the list, as far as they take the buff. Always succeeds.
    template <class Add>
    TreeStatus ServeTargets(Add add) {
        if (!Actor()) return TreeStatus::Success;
        if (const Ref<GamePlay::Hero> single = SingleTarget(); single && Takes(single)) add(single);
        for (const Ref<GamePlay::Hero>& hero : ItemsOf(Targets())) {
            if (Takes(hero)) add(hero);
        }
        return TreeStatus::Success;
    }

    /// Gives each target the record that `make` gives for it, `times` over, with the display and distinct id read
    /// once.
    template <class T, class Make>
    TreeStatus ServeMade(Buff::HeroBuffType type, Make make, int times = 1) {
        const Buff::HeroBuffDisplayData display{EffectAsset(), EffectColor};
        const int distinct = DistinctID;
        return ServeTargets([&](const Ref<GamePlay::Hero>& hero) {
            const typename T::Data data = make(hero);
            for (int i = 0; i < times; ++i) hero->BuffSet()->AddBuff<T>(data, display, Actor(), distinct, type);
        });
    }

    /// Gives each target `times` copies of `data`.
    template <class T>
    TreeStatus Serve(Buff::HeroBuffType type, const typename T::Data& data, int times = 1) {
        return ServeMade<T>(type, [&](const Ref<GamePlay::Hero>&) { return data; }, times);
    }

private:
    /// False for the dead, and where a control shield absorbs the buff.
    bool Takes(const Ref<GamePlay::Hero>& hero);
};

class HeroBuffEffectTask : public HeroBuffTask {
public:
    /// Read only when the tree starts.
    SharedString EffectPath;

    void OnAwake() override;

protected:
    Ref<AssetRef> EffectAsset() const override { return _effectAsset; }

    Ref<AssetRef> _effectAsset;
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
