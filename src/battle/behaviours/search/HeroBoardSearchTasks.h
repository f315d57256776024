// The tasks that filter the heroes of a board or a list, and those that pick some at random.
#pragma once

#include "battle/behaviours/search/HeroSearchTask.h"
#include "battle/buffs/HeroBuffType.h"

namespace App::GamePlay::Behaviors {

class HeroGradeSearch : public HeroSearchTask {
public:
    /// Only higher grades pass.
    SharedInt MinGrade;
};

class FindHeroAll : public HeroGradeSearch {
public:
    SharedHeroList OutputHeros;
    /// Values of `AttackAttributeType`.
    SharedIntList AttributeFilter;
    SharedIntList ExcludeAttributeFilter;
    SharedIntList ExceptId;
    SharedIntList IncludeID;
    /// Only a hero's default camp counts.
    SharedIntList InCludeCamp;
    SharedIntList ExcludeCamp;
    SharedBool IncludeDeadHero = false;
    SharedBool IgnoreMaxGradeHero = false;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// On the own board. Refills `OutputHeros`, but adds each tick's finds to `OutputHeroGameObjectList`.
class FindHeroAllByID : public HeroGradeSearch {
public:
    SharedHeroList OutputHeros;
    SharedGameObjectList OutputHeroGameObjectList;
    SharedIntList IDs;
    SharedBool IncludeDeadHero = false;
    SharedBool NullReturnFalse = false;

    TreeStatus OnUpdate() override;

protected:
    /// The id is that of the tile's grade row, which `AddItemHero` tests first.
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
    void AddItemHero(const Ref<Tiles::TileSlot>& slot) override;
};

/// The heroes whose buffs add up to exactly `AttributeValue`, or with `Reverse` the others.
class FindHeroInCustomerBuff : public HeroGradeSearch {
public:
    /// The whole board when empty.
    SharedHeroList OriginalHeros;
    SharedHeroList OutputHeros;
    Buff::HeroAttributeField AttributeField{};
    SharedFloat AttributeValue;
    SharedBool Reverse;
    SharedBool IncludeDeadHero = false;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

class HeroIdSearch : public HeroSearchTask {
public:
    List<int> IncludeHeroIds;
    List<int> ExcludeHeroIds;
    SharedBool IncludeDeadHero = false;
    SharedInt ListCount;
    GameFlag TargetGame = GameFlag::Self;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

class FindHeroInGlobal : public HeroIdSearch {
public:
    /// The whole board when empty.
    SharedHeroList OriginalHeros;
    SharedHeroList Heros;
    /// Values of `HeroBuffType`; a hero must have them all.
    List<int> HasBuffTypes;
    List<int> ExcludeBuffTypes;
    SharedIntList ExcludeHashIDList;
    SharedBool ExcludeSelf;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// The positions of the heroes' cells.
class FindHeroPositionsInGlobal : public HeroIdSearch {
public:
    SharedVector2List HeroVector2List;

    TreeStatus OnUpdate() override;
};

/// Dead ones too. Fails unless there is a rival, and it is fighting.
class FindRivalHeroInGlobal : public HeroGradeSearch {
public:
    SharedHeroList Heros;
    SharedIntList AttributesFilter;
    SharedBool ReturnUntilFound;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// Only the dead are found.
class TREE_CATEGORY("GameCore/Search") FindHeroByReviveCount : public ElementAction {
public:
    enum class Operation { LessThan, LessThanOrEqualTo, EqualTo, NotEqualTo, GreaterThanOrEqualTo, GreaterThan };

    SharedHeroList OriginHeros;
    Operation RequireOperation = Operation::LessThan;
    SharedInt RequireReviveCount;
    SharedHeroList Heros;
    SharedInt ListCount;

    TreeStatus OnUpdate() override;

private:
    /// Appends `hero` to `Heros` when it is dead and its revivals meet the requirement.
    void AddHero(const Ref<GamePlay::Hero>& hero);
    bool Meets(int reviveCount) const;
};

/// Up to `Count` different heroes, in random order.
class HeroRandomSearch : public HeroGradeSearch {
public:
    /// The whole board when empty.
    SharedHeroList OriginalHeros;
    SharedHeroList Heros;
    SharedInt Count;

protected:
    /// Refills `Heros`, and gives the first of them. An empty `board` has no heroes.
    Ref<GamePlay::Hero> Pick(const Ref<Board>& board);
};

/// Dead ones too.
class FindHeroRandomInBuff : public HeroRandomSearch {
public:
    /// Values of `HeroBuffType`; a hero must have them all.
    SharedIntList IncludeBuffTypes;
    SharedIntList ExcludeBuffTypes;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// A random pick with a life test. `FirstHero` stays as it was when nobody is picked.
class HeroRandomPick : public HeroRandomSearch {
public:
    SharedHero FirstHero;
    SharedBool IncludeDeadHero = false;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// On the own board.
class EnemyFindHeroRandomFromBoard : public HeroRandomPick {
public:
    TreeStatus OnUpdate() override;
};

class FindHeroRandomFromBoard : public HeroRandomPick {
public:
    SharedHeroList ExcludeHeroList;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

class FindHeroRandom : public HeroRandomPick {
public:
    SharedGameObject FirstHeroGO;
    /// Does not count outside a fight.
    SharedBool NullReturnFalse = false;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
