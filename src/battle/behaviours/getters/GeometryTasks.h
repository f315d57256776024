// The tasks that give places, directions and distances on and around a board.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace App::GamePlay::Behaviors {

/// `Up` and `Down` are taken from the first and the last row, and moved half a tile down and up.
class GetBoardBorder : public ProvidedGameAction {
public:
    SharedFloat Left;
    SharedFloat Right;
    SharedFloat Up;
    SharedFloat Down;

    TreeStatus OnUpdate() override;
};

/// The battle's root. Fails unless it is fighting.
class GetBoardGameObject : public ElementAction {
public:
    /// 0 chooses the own battle, as `Self` does.
    Behaviors::GameFlag GameFlag{};
    SharedGameObject Output;

    TreeStatus OnUpdate() override;
};

/// In columns and rows. Fails unless the battle is fighting.
class GetBoardSize : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedVector2Int BoardSize;
    SharedInt BoardSizeX;
    SharedInt BoardSizeY;

    TreeStatus OnUpdate() override;
};

/// Different cells, in a new list. Fails unless the battle is fighting.
class GetBoardRandomIndexList : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedInt RandomCount;
    SharedVector2IntList BoardRandomIndexList;
    SharedVector2Int FirstIndex;

    TreeStatus OnUpdate() override;
};

/// Fails when there is no such battle.
class GetRandomTileSlot : public ElementAction {
public:
    /// 0 chooses the own battle, as `Self` does.
    GameFlag Flag{};
    SharedVector2Int OutIndex;
    SharedVector2 OutPosition;
    SharedVector3 OutPosition3;

    TreeStatus OnUpdate() override;
};

/// Fails when there is no such battle or cell.
class GetTileSlotPosition : public ElementAction {
public:
    SharedVector2Int Index;
    GameFlag TargetGame = GameFlag::Self;
    SharedVector2 OutputVector2;
    SharedVector3 OutputVector3;

    TreeStatus OnUpdate() override;
};

class RandomPositionTask : public ElementAction {
public:
    SharedVector3 OutPutPosition;
    SharedVector2 OutPutPosition2;

protected:
    void Draw(Vector2 center, Vector2 size);
};

/// Fails when there is no such battle.
class GetRandomPositionInBoard : public RandomPositionTask {
public:
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;
    /// Added to the board's width and height.
    SharedVector2 RangeOffset;

    TreeStatus OnUpdate() override;
};

class GetRandomPositionInRectangle : public RandomPositionTask {
public:
    /// Around the tree's own object, rather than `TargetGameObject`; with neither, nothing is written.
    SharedBool Self;
    SharedGameObject TargetGameObject;
    SharedVector2 CenterOffset;
    /// The full width and height.
    SharedVector2 Range;

    TreeStatus OnUpdate() override;
};

/// Writes nothing unless the battle is fighting, like the three tasks that follow.
class GetEnemyAppearPosition : public ElementAction {
public:
    SharedInt Column;
    GameFlag TargetGame = GameFlag::Self;
    SharedVector2 Position;

    TreeStatus OnUpdate() override;
};

/// A row number, not a world y.
class GetEnemyAppearPositionY : public ProvidedGameAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedFloat OutputPosY;

    TreeStatus OnUpdate() override;
};

/// Compares the world y of the board's centre with the number of the row where enemies appear.
class GetEnemyFowardDirection : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedFloat DirectionX;
    SharedFloat DirectionY;
    SharedVector2 Direction;

    TreeStatus OnUpdate() override;
};

/// The tower line, moved by `OffsetY` towards the number of the row where enemies appear.
class GetSelfTowerPositionY : public ProvidedGameAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedFloat OffsetY;
    SharedFloat PosY;

    TreeStatus OnUpdate() override;
};

/// The own tower line. `Offset` is mirrored on the rival's board.
class GetTowerPosY : public ElementAction {
public:
    SharedFloat Offset;
    SharedFloat Result;

    TreeStatus OnUpdate() override;
};

/// The point at a distance from `Origin`. Fails when the tree gives no origin.
class GetDirectionPoint2D : public ProvidedGameAction {
public:
    SharedVector2 Origin;
    /// Away from `AnotherPoint`, rather than along `Direction`.
    SharedBool UseAnotherPoint;
    SharedVector2 AnotherPoint;
    SharedVector2 Direction;
    /// `Distance` is in tiles; outside a battle nothing is written.
    SharedBool UseBoardTileSize;
    SharedFloat Distance;
    SharedVector2 Output;

    TreeStatus OnUpdate() override;
};

/// A unit vector. Without a target it stays as it was.
class GetShootDirection : public ElementAction {
public:
    enum class DirectionType { Origin, Vertical, Horizontal };

    /// The tree's own object when empty.
    SharedGameObject Start;
    SharedBool UseStartPosition;
    SharedVector2 StartPosition2;
    SharedGameObject Target;
    SharedBool UseEndPosition;
    SharedVector2 EndPosition2;
    DirectionType Type = DirectionType::Origin;
    /// Added to the start.
    SharedVector2 Offset;
    SharedVector2 OutputDirection;

    TreeStatus OnUpdate() override;
};

/// To the first that is given of `EnemyGameObject`, `Enemy` and `TargetPosition`.
class GetTargetDistance : public ElementAction {
public:
    enum class DirectionType { Origin, Vertical, Horizontal };

    /// The tree's own object when empty.
    SharedGameObject StartGameObject;
    SharedBool UseStartPosition;
    SharedVector2 StartPosition2;
    SharedEnemy Enemy;
    SharedGameObject EnemyGameObject;
    SharedVector3 TargetPosition;
    DirectionType Type = DirectionType::Origin;
    SharedVector2 StartPositionOffset;
    SharedFloat OutputDistance;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors

// These write nothing unless the chosen battle is fighting.
namespace GameCore::Behaviors {

class GetBoardCenterPosition : public ElementAction {
public:
    SharedBool RivalGame;
    SharedVector2 position2;
    SharedVector3 storeValue;
    /// In columns and rows.
    SharedVector2 BoardSize;

    TreeStatus OnUpdate() override;
    void OnReset() override { storeValue.Replace(Vector3::Zero); }
};

/// The column's world x, with a y of 0.
class GetBoardColumnPosition : public ElementAction {
public:
    SharedInt ColumnIndex;
    GameFlag TargetGame = GameFlag::Self;
    SharedVector2 Position;

    TreeStatus OnUpdate() override;
};

/// The row's world y, with an x of 0.
class GetBoardRowPosition : public ElementAction {
public:
    SharedInt RowIndex;
    GameFlag TargetGame = GameFlag::Self;
    SharedVector2 Position;

    TreeStatus OnUpdate() override;
};

/// Upper left, upper right, lower left, lower right. The list is emptied in any case.
class GetBoardCornerPosition : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedVector2List cornerList;

    TreeStatus OnUpdate() override;
};

/// From the own tower line towards the own board, whichever battle `TargetGame` names.
class GetAttackDirection : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedVector2 Direction;

    TreeStatus OnUpdate() override;
    void OnReset() override { Direction = Vector2::Zero; }
};

}  // namespace GameCore::Behaviors
