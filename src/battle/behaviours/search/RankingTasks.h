// The tasks that sort a list of units in place, and take the best from it. Placeholders go last.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace App::GamePlay::Behaviors {

class SortUnitsTask : public ElementAction {
public:
    /// The first two go by the distance from the tree's object.
    enum class Operation { FarIncrease, FarDecrease, NearToCastle, FarToCastle };

    Operation OperationType = Operation::FarIncrease;
    /// Whose tower counts. The list stays as it is when there is no such battle.
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;

protected:
    /// Ascending. Empty when the list is not to be sorted.
    Callback<float(Vector3)> SortKey() const;
};

class TREE_CATEGORY("GameCore") SortEnemyList : public SortUnitsTask {
public:
    SharedEnemyList EnemyList;

    TreeStatus OnUpdate() override;
};

/// Its `GameFlag` starts at 0, which chooses the own battle as `Self` does.
class TREE_CATEGORY("GameCore/Operation") SortHeroList : public SortUnitsTask {
public:
    SortHeroList() { GameFlag = {}; }

    SharedHeroList HeroList;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Getter") GetHeroListByHpSort : public ElementAction {
public:
    /// What comes first.
    enum class HpSortType { More, Less, PercentMore, PercentLess };

    SharedHeroList OriginHeroList;
    HpSortType SortType = HpSortType::More;
    SharedInt Count;
    SharedHeroList OutPut;

    TreeStatus OnUpdate() override;
};

/// By grade, then by quality.
class TREE_CATEGORY("GameCore/Getter") GetTopHeroList : public ElementAction {
public:
    SharedHeroList OriginalHeros;
    SharedInt Count;
    SharedHeroList Result;
    SharedInt TopGrade;
    /// These two stay as they were when `Result` is empty.
    SharedHero FirstTopHero;
    SharedGameObject FirstTopHeroGameObject;

    TreeStatus OnUpdate() override;
    /// Whether `a` comes before `b`.
    static bool HeroGradeSort(const Ref<Hero>& a, const Ref<Hero>& b);
};

/// The first with the most hit points. Does not sort.
class TREE_CATEGORY("GameCore/Getter") GetTopHpEnemy : public ElementAction {
public:
    SharedEnemyList OriginalList;
    SharedEnemy Enemy;
    SharedInt TopHp;

    TreeStatus OnUpdate() override;
};

/// The first on the board, by column, with the most hit points. Writes nothing unless the battle is fighting.
class TREE_CATEGORY("GameCore/Getter") GetTopHpHero : public ElementAction {
public:
    SharedHero Hero;
    SharedInt TopHp;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
    /// The hero of a hero cell; empty for any other slot.
    Ref<GamePlay::Hero> GetHero(const Ref<Tiles::TileSlot>& slot) const;
};

/// An empty list leaves `Enemy` as it was.
class TREE_CATEGORY("GameCore/Search") GetHighestHpEnemy : public ElementAction {
public:
    SharedEnemyList EnemyList;
    SharedEnemy Enemy;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Search") GetHighestHpEnemyList : public ElementAction {
public:
    SharedEnemyList OriginEnemyList;
    SharedInt Count;
    SharedEnemyList EnemyList;

    TreeStatus OnUpdate() override;
};

/// One at random of those that `GetTopHeroList` would put first, unless they are of grade 1. Does not sort.
class TREE_CATEGORY("GameCore/Getter") GetBestHero : public ElementAction {
public:
    SharedHeroList Heros;
    SharedHero TargetHero;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
