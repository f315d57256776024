// The tasks that find enemies and projectiles.
#pragma once

#include "battle/behaviours/ActionSupport.h"
#include "battle/behaviours/EnemyGetterBase.h"

namespace App::GamePlay {
class FireOutFactory;
}

namespace App::GamePlay::Behaviors {

/// Where an area search is centred.
class SearchCenter {
public:
    virtual ~SearchCenter() = default;

    /// The tree's own object when empty.
    SharedGameObject Finder;
    bool UseFixedCenter = false;
    SharedVector2 FixedCenter;

protected:
    Vector3 CenterFor(const TreeTask& task) const;
};

/// The nearest comes first. Finding nothing empties `FirstResult` and `FirstEnemy`.
class TREE_CATEGORY("GameCore/Search") FindEnemiesInCircle : public EnemyGetterBase,
                                                             public SearchCenter,
                                                             public EnemySearch::ICircleParamProvider {
public:
    SharedFloat Radius;
    SharedGameObject FirstResult;
    SharedEnemy FirstEnemy;

    TreeStatus OnUpdate() override;
    Vector3 QueryCenter() const override { return CenterFor(*this); }
    float QueryRadius() const override { return Radius; }
};

class TREE_CATEGORY("GameCore/Search") EnemyRectangleSearch : public EnemyGetterBase,
                                                              public SearchCenter,
                                                              public EnemySearch::IRectangleParamProvider,
                                                              public EnemySearch::IRotateRectangleParamProvider {
public:
    SharedVector2 RectangleSize;
    /// Degrees.
    SharedFloat RectangleAngle;
    SharedGameObject FirstResult;

    Vector3 QueryCenter() const override { return CenterFor(*this); }
    Vector2 QueryRange() const override { return RectangleSize; }
    float Angle() const override { return RectangleAngle; }
};

/// The nearest comes first. Finding nothing leaves `First` and `FirstResult` as they were.
class FindEnemiesInRectangle : public EnemyRectangleSearch {
public:
    SharedEnemy First;

    TreeStatus OnUpdate() override;
};

/// Gives `Result` a new list of at most `Count` enemies. Reports on what the area held before the exclusions.
class FindRandomEnemiesInRectangle : public EnemyRectangleSearch {
public:
    SharedEnemy ExcludeEnemy;
    SharedEnemyList ExcludeEnemies;
    SharedEnemy FirstEnemy;
    SharedInt Count;

    TreeStatus OnUpdate() override;
};

/// A strip along a column or a row of the own board, fixed when the task starts. The nearest along it comes first.
class TREE_CATEGORY("GameCore/Search") EnemyStripSearch : public EnemyGetterBase,
                                                          public EnemySearch::IRectangleParamProvider {
public:
    /// Sorts from `SortCenterPosition`, rather than from the tree's object.
    TREE_TOOLTIP("Whether use custom position for result sorting") SharedBool CustomSortCenter = false;
    TREE_TOOLTIP("Position used for result sorting") SharedVector3 SortCenterPosition;
    SharedGameObject FirstResult;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    Vector3 QueryCenter() const override { return _queryCenter; }
    Vector2 QueryRange() const override { return _queryRange; }

protected:
    virtual void LayStrip(const Board& board) = 0;
    virtual float Along(Vector3 point) const = 0;

    Vector3 _queryCenter;
    Vector2 _queryRange;
};

class FindEnemiesInColumn : public EnemyStripSearch {
public:
    SharedFloat ColumnIndex;
    TREE_TOOLTIP("Column width in tile count") SharedFloat ColumnWidth = 1.0f;

protected:
    void LayStrip(const Board& board) override;
    float Along(Vector3 point) const override { return point.y; }
};

class FindEnemiesInRow : public EnemyStripSearch {
public:
    SharedFloat RowIndex;
    TREE_TOOLTIP("Row width in tile count") SharedFloat RowWidth = 1.0f;

protected:
    void LayStrip(const Board& board) override;
    float Along(Vector3 point) const override { return point.x; }
};

/// Searches a box around the world origin, or around the root of the rival's mirrored board, and sorts by the distance
/// to the line where enemies arrive.
class TREE_CATEGORY("GameCore/Search") FindEnemyNearestTower : public EnemyGetterBase,
                                                               public EnemySearch::IRectangleParamProvider {
public:
    SharedGameObject target;

    TreeStatus OnUpdate() override;
    Vector3 QueryCenter() const override;
    Vector2 QueryRange() const override { return {15, 15}; }
};

/// The battle's flying projectiles inside an area, edges included, the nearest first. `Result` is not emptied
/// between ticks: a projectile found on two ticks is listed twice; `FindFireOutInCircle` empties it on a reset.
class TREE_CATEGORY("GameCore/Search") FireOutSearch : public ProvidedGameAction, public SearchCenter {
public:
    /// Stays as it was when nothing is found.
    SharedFireOut FirstResult;
    SharedFireOutList Result;

    void OnStart() override;
    TreeStatus OnUpdate() override;

protected:
    virtual bool Covers(Vector2 offset) const = 0;

private:
    /// That of the battle when the task started; empty outside a battle.
    Ref<GamePlay::FireOutFactory> _fireOutFactory;
};

class FindFireOutInCircle : public FireOutSearch {
public:
    SharedFloat Radius;

    void OnReset() override { ListOf(Result).Clear(); }

protected:
    bool Covers(Vector2 offset) const override { return offset.Magnitude() <= Radius; }
};

class FindFireOutInRectangle : public FireOutSearch {
public:
    SharedVector2 RectangleSize;

protected:
    bool Covers(Vector2 offset) const override;
};

/// The first living boss, or the first that is none, other than the tree's own enemy.
class TREE_CATEGORY("GameCore/EnemyAction") FindAnotherEnemy : public ElementAction {
public:
    SharedBool IsBoss;
    SharedBool NullReturnSelf;
    SharedEnemy OutputEnemy;

    TreeStatus OnUpdate() override;
};

/// Gives `OutputEnemy` a new list of the living enemies of each id in turn.
class TREE_CATEGORY("GameCore/EnemyAction") FindEnemyByID : public ElementAction {
public:
    SharedIntList EnemyID;
    SharedEnemyList OutputEnemy;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
