// Tasks that read, change or purge the buffs that heroes already have.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/buffs/BuffBase.h"
#include "battle/buffs/HeroBuffType.h"

namespace App::GamePlay::Buff {
class HeroBuffBase;
}

namespace App::GamePlay::Behaviors {

class HeroBuffQueryTask : public ElementAction {
public:
    SharedHero Hero;

    TreeStatus OnUpdate() override = 0;

protected:
    /// `Hero`, else the tree's own hero; may be empty.
    Ref<GamePlay::Hero> Target() const { return Hero ? Hero.Value() : _hero; }
};

/// The amount stays until the hero's buffs are cleared.
class ChangeHeroBuffAttribute : public HeroBuffQueryTask {
public:
    Buff::HeroAttributeField Field{};
    SharedFloat Value;

    TreeStatus OnUpdate() override;
};

/// 0 for a dead hero.
class GetHeroBuffCount : public HeroBuffQueryTask {
public:
    Buff::HeroBuffType Type{};
    SharedBool UseCaster;
    SharedInt CasterId;
    SharedInt Count;

    TreeStatus OnUpdate() override;
};

class GetHeroBuffSuperposition : public HeroBuffQueryTask {
public:
    Buff::HeroBuffType BuffType{};
    SharedInt DistinctID = 0;
    SharedInt CurrentSuperposition;

    TreeStatus OnUpdate() override;
};

/// Fails without a hero.
class TREE_CATEGORY("GameCore/Getter") GetHeroCustomAttributeBuffValue : public HeroBuffQueryTask {
public:
    SharedInt CustomField;
    SharedFloat OutValue;

    TreeStatus OnUpdate() override;
};

/// Adds what is left of the plain hit-point shields of those ids to what `Value` already holds.
class TREE_CATEGORY("GameCore/Getter") GetHeroShieldHPBuffValue : public HeroBuffQueryTask {
public:
    List<SharedInt> DistinctIDs;
    SharedInt Value;

    TreeStatus OnUpdate() override;
};

class HeroHasBuffType : public ElementConditional {
public:
    /// The tree's own hero when it holds none; a destroyed hero fails.
    SharedHero Hero;
    Buff::HeroBuffType Type{};
    SharedBool UseCaster;
    SharedInt CasterId;
    SharedBool UseDistinctId;
    SharedInt DistinctId;

    TreeStatus OnUpdate() override;
};

/// Lengthens or shortens one buff of each hero. An endless buff is left alone, and none becomes endless.
class AddHeroAttributeBuffDuration : public ElementAction {
public:
    SharedHero Hero;
    SharedHeroList Heros;
    Buff::HeroBuffType BuffType{};
    SharedFloat Duration;
    SharedInt DistinctID = 0;

    TreeStatus OnUpdate() override;

private:
    void Lengthen(const Ref<GamePlay::Hero>& hero) const;
};

/// Purges the target, then each of `Heros`.
class HeroBuffRemovalTask : public HeroBuffQueryTask {
public:
    SharedHeroList Heros;

    TreeStatus OnUpdate() override;

protected:
    virtual void RemoveBuffs(const Ref<GamePlay::Hero>& hero) const = 0;
};

/// An id counts only above 0. With a `CasterID`, the type is ignored. Without a list in `Heros` it purges nobody,
/// not even the target.
class RemoveHeroBuff : public HeroBuffRemovalTask {
public:
    Buff::HeroBuffType BuffType{};
    SharedInt CasterID;
    SharedInt DistinctID;

    TreeStatus OnUpdate() override;

protected:
    void RemoveBuffs(const Ref<GamePlay::Hero>& hero) const override;
};

class RemoveHeroBuffByProviderType : public HeroBuffRemovalTask {
public:
    GamePlay::BuffProviderType BuffProviderType{};

protected:
    void RemoveBuffs(const Ref<GamePlay::Hero>& hero) const override;
};

/// Takes the first `Count` buffs of those types, each with all others of its type and distinct id.
class RemoveHeroBuffByType : public HeroBuffRemovalTask {
public:
    List<Buff::HeroBuffType> BuffTypes;
    SharedInt Count;

protected:
    void RemoveBuffs(const Ref<GamePlay::Hero>& hero) const override;
};

/// Own and rival casters are told apart from the side of this task's battle.
class RemoveHeroBuffMultiple : public HeroBuffRemovalTask {
public:
    TREE_TOOLTIP("要移除的Buff来源类型列表") SharedBuffProviderTypeList BuffProviderTypes;
    /// For each kind of caster; 0 for all.
    TREE_TOOLTIP("每种来源类型要移除的Buff数量，0表示移除全部") SharedInt RemoveCount = 0;

protected:
    void RemoveBuffs(const Ref<GamePlay::Hero>& hero) const override;

private:
    /// Ends the purifiable buffs of that kind of caster, at most `count` of them when it is above 0.
    void RemoveBuffByProviderType(const Ref<GamePlay::Hero>& hero, GamePlay::BuffProviderType type, int count) const;
    /// Judged from the task's own battle, not the buff owner's.
    bool IsMatchProviderType(const Buff::HeroBuffBase& buff, GamePlay::BuffProviderType type) const;
};

/// Counts the madness marks of one distinct id on the rival board; none without such a board.
class CountAndClearHeroMadnessMark : public ElementAction {
public:
    TREE_TOOLTIP("统计后是否清除印记") SharedBool ClearAfterCount = true;
    TREE_TOOLTIP("印记的DistinctID，用于识别特定的印记") SharedInt DistinctID = 0;
    /// Played at each mark that is cleared.
    TREE_TOOLTIP("清除印记时的特效预制体") SharedGameObject ClearVfxPrefab;
    TREE_TOOLTIP("特效持续时间") SharedFloat VfxDuration = 1.0f;
    TREE_TOOLTIP("全场印记总层数") SharedInt TotalStackCount;
    /// The heroes that bear a mark.
    TREE_TOOLTIP("拥有印记的英雄数量") SharedInt HeroCount;

    TreeStatus OnUpdate() override;

private:
    /// Adds the stacks of the hero's marks to `stacks`; whether the hero had one.
    bool TakeMarks(const Ref<GamePlay::Hero>& hero, int& stacks) const;
    void PlayClearVfx(Vector3 position) const;
};

}  // namespace App::GamePlay::Behaviors
