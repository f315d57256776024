// The tasks that find the heroes around a cell or a point.
#pragma once

#include "battle/behaviours/search/HeroSearchTask.h"

namespace App::GamePlay {
class FireOut;
class IGameProvider;
}  // namespace App::GamePlay

namespace App::GamePlay::Behaviors {

/// A rectangle of cells around a centre cell.
class HeroGridSearch : public HeroSearchTask {
public:
    SharedHeroList Heros;
    bool IsContainCenter = false;
    List<int> ExcludeHeroIds;
    GameFlag TargetGame = GameFlag::Self;
};

/// Around the cell under a point. Leaves `Heros` as it was unless the battle is fighting.
class HeroGridSearchAtPoint : public HeroGridSearch {
public:
    SharedBool IncludeDeadHero = false;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
    /// `offset` is mirrored when the task's own battle is.
    TreeStatus SearchAt(Vector3 point, Vector3 offset, Vector2 size, bool untilFound);
};

class CommonFindHeroInRectangle : public HeroGridSearchAtPoint {
public:
    SharedVector2 RectangleSize;
    SharedBool UntilFound = false;
    /// Around `Position`, rather than the tree's object.
    SharedBool UsePosition = false;
    SharedVector2 Position;
    SharedVector2 Offset;

    TreeStatus OnUpdate() override;
};

class EnemyFindHeroInRectangle : public HeroGridSearchAtPoint {
public:
    SharedVector2Int RectangleSize;
    SharedBool UntilFound = false;
    /// Around `Position`, rather than the enemy.
    SharedBool UsePosition = false;
    SharedVector3 Position;
    SharedVector3 Offset;

    TreeStatus OnUpdate() override;
};

/// Fails on any object but a projectile. Leaves `Heros` as it was unless the battle is fighting.
class TREE_CATEGORY("GameCore/Search") FireOutFindHeroInRectangle : public ActionTask {
public:
    SharedHeroList Heros;
    bool IsContainCenter = false;
    List<int> ExcludeHeroIds;
    GameFlag TargetGame = GameFlag::Self;
    SharedBool IncludeDeadHero = false;
    SharedVector2Int RectangleSize;

    void OnStart() override;
    TreeStatus OnUpdate() override;

private:
    /// Appends the hero of a hero cell that is not left out.
    void AddHero(const Ref<Tiles::TileSlot>& slot);

    Ref<FireOut> _fireOut;
    mutable Ref<IGameProvider> _gameProvider;
    mutable bool _providerLooked = false;
};

/// The living heroes around the tree's own.
class FindHeroInRectangle : public HeroGridSearch {
public:
    SharedVector2Int RectangleSize;
    List<int> IncludeHeroIds;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// The row through a hero, then the column.
class FindHeroInCross : public HeroGridSearch {
public:
    /// The tree's own hero when empty.
    SharedHero CenterHero;
    SharedVector2Int RectangleSize;
    /// Leaves out the centre hero.
    SharedBool ExcludeSelf;
    List<int> IncludeHeroIds;
    SharedBool IncludeDeadHero = false;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;

private:
    Ref<GamePlay::Hero> _centerHero;
};

/// A rectangle in the world, edges included. Leaves the outputs as they were unless the battle is fighting.
class ElementFindHeroInRectangle : public HeroSearchTask {
public:
    SharedHeroList Heros;
    SharedHero FirstHero;
    SharedBool NullReturnFalse = false;
    /// Around `Center`, rather than the tree's object.
    SharedBool UseCenterPos = false;
    SharedVector2 Center;
    SharedVector2 RectangleSize;
    SharedIntList ExcludeHeroIds;
    /// Unlike in the other searches, this grade itself passes.
    SharedInt MinGrade = 0;
    SharedBool IncludeDeadHero = false;
    SharedHeroList ExcludeHeros;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;

private:
    bool FindHero(const Board& board);
};

/// A ring in the world, both edges included.
class HeroRingSearch : public HeroSearchTask {
public:
    SharedHeroList Heros;
    SharedFloat Radius;
    SharedVector2 Center;
    SharedFloat InnerRadius;
    /// When the ring is empty, takes the whole disc.
    SharedBool GetAllIfNoHero;
    SharedBool IncludeDeadHero = false;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
    /// An empty `board` has no heroes.
    void SearchRing(const Ref<Board>& board);

private:
    const HeroList& FindHero(const Board& board, float innerRadius);

    float _innerRadius = 0;
};

/// A ring search on the flag board that leaves some heroes out.
class ExcludingHeroRingSearch : public HeroRingSearch {
public:
    List<int> ExcludeHeroIds;
    SharedHeroList ExcludeHeros;
    GameFlag TargetGame = GameFlag::Self;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

/// Finds nobody unless the battle is fighting.
class FindHeroInCircle : public ExcludingHeroRingSearch {
public:
    TreeStatus OnUpdate() override;
};

/// Leaves the outputs as they were unless the battle is fighting.
class EnemyFindHeroInCircle : public ExcludingHeroRingSearch {
public:
    SharedHero FirstHero;

    TreeStatus OnUpdate() override;
};

/// On the own board.
class EnemyFindHeroInCircleInclude : public HeroRingSearch {
public:
    List<int> IncludeHeroIds;

    TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const override;
};

}  // namespace App::GamePlay::Behaviors

/// The heroes of the given ids around the tree's own, dead ones too.
class FindTargetHeroInSquare : public App::GamePlay::Behaviors::HeroSearchTask {
public:
    App::GamePlay::Behaviors::SharedHeroList OutFindHeros;
    List<int> targetHeroIds;
    /// In cells to each side.
    Trees::SharedInt SearchRadius;
    Trees::SharedBool IsContainCenter;
    Trees::SharedInt OutFindHeroCount;

    Trees::TreeStatus OnUpdate() override;

protected:
    bool Admits(const Ref<App::GamePlay::Hero>& hero, int tileGrade) const override;
};
