// The tasks that give places, directions and distances on and around a board.
#include "battle/behaviours/getters/GeometryTasks.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/tower/Tower.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

// A value other than 0 comes back whole, not as a sign; GetShootDirection normalizes it later.
// Only an exact 0 draws, and the range leaves out its upper end, so -1 and 1 are the two outcomes.
float OrRandomSign(float value) {
    if (value != 0) return value;
    return Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
}

}  // namespace

TreeStatus GetBoardBorder::OnUpdate() {
    const auto board = BoardOfGame(Game());
    // An object outside any battle would throw here; the outputs keep their values.
    if (!board) return TreeStatus::Success;
    // Half a tile leads from the position of the first cell to the outer edge of the board.
    const Vector2 first = board->Index2Position(Vector2Int::Zero) - board->TileSize() / 2;
    // Indices start at 0, so the last cell is the size less one in both directions: {4, 3} on a
    // board of 5 columns and 4 rows.
    const Vector2 last = board->Index2Position(board->Size() - Vector2Int::One) + board->TileSize() / 2;
    Left = first.x;
    Right = last.x;
    Up = first.y;
    Down = last.y;
    return TreeStatus::Success;
}

TreeStatus GetBoardGameObject::OnUpdate() {
    const auto game = GameInFight(GameFlag, Game());
    if (!game) return TreeStatus::Failure;
    Output = game->Root()->GetGameObject();
    return TreeStatus::Success;
}

TreeStatus GetBoardSize::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    if (!board) return TreeStatus::Failure;
    BoardSize = board->Size();
    BoardSizeX = board->ColumnCount();
    BoardSizeY = board->RowCount();
    return TreeStatus::Success;
}

TreeStatus GetBoardRandomIndexList::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    if (!board) return TreeStatus::Failure;
    // All cells are listed once and then shuffled, so the leading ones are a random choice without
    // repeats. Drawing cells one by one could give the same cell twice.
    List<Vector2Int> indices;
    for (int x = 0; x < board->ColumnCount(); ++x) {
        for (int y = 0; y < board->RowCount(); ++y) indices.Add({x, y});
    }
    ListExtend::Shuffle(indices);
    BoardRandomIndexList = NewList(Leading(indices, RandomCount));
    // Matches the first entry of the list just written. When no cell was asked for, FirstIndex
    // keeps its old value.
    if (!BoardRandomIndexList->IsEmpty()) FirstIndex = indices.First();
    return TreeStatus::Success;
}

TreeStatus GetRandomTileSlot::OnUpdate() {
    // Asks only that the battle has a board, not that it is fighting, unlike GetBoardSize and
    // GetBoardRandomIndexList.
    const auto board = BoardOfGame(BehaviorGameUtility::GetGame(Flag, Game()));
    if (!board) return TreeStatus::Failure;
    // Drawn in a statement of its own because C++ does not fix the order in which the arguments of
    // a call are evaluated. This way the column takes the first random number and the row the
    // second.
    const int column = Random::Range(0, board->ColumnCount());
    const auto slot = board->Item(column, Random::Range(0, board->RowCount()));
    OutIndex = slot->Index();
    OutPosition = slot->Position();
    OutPosition3 = slot->Position();
    return TreeStatus::Success;
}

TreeStatus GetTileSlotPosition::OnUpdate() {
    const auto board = BoardOfGame(BehaviorGameUtility::GetGame(TargetGame, Game()));
    // The index comes from the tree, so it is checked before the cell is fetched.
    if (!board || !board->CheckIndexValid(Index)) return TreeStatus::Failure;
    OutputVector2 = board->Item(Index)->Position();
    OutputVector3 = OutputVector2.Value();
    return TreeStatus::Success;
}

// The size is the full extent, half of it to each side: a centre of (2, 3) with a size of (4, 2)
// draws x between 0 and 4 and y between 2 and 4. Both outputs receive the same point.
void RandomPositionTask::Draw(Vector2 center, Vector2 size) {
    const Vector2 low = center - size / 2;
    const Vector2 high = center + size / 2;
    // Drawn before y in its own statement, which keeps the order of the two random numbers fixed.
    const float x = Random::Range(low.x, high.x);
    const Vector2 point(x, Random::Range(low.y, high.y));
    OutPutPosition = point;
    OutPutPosition2 = point;
}

TreeStatus GetRandomPositionInBoard::OnUpdate() {
    const auto board = BoardOfGame(BehaviorGameUtility::GetGame(GameFlag, Game()));
    if (!board) return TreeStatus::Failure;
    const Vector2 cells = board->Size();
    // The offset is shared by both sides: 5 columns of width 2 with an offset of 1 give a width of
    // 11, half a unit more at each edge. A negative offset keeps the points away from the border.
    Draw(board->CenterPosition(), board->TileSize() * cells + RangeOffset.Value());
    return TreeStatus::Success;
}

TreeStatus GetRandomPositionInRectangle::OnUpdate() {
    // Without a target its position would throw; the outputs keep their values.
    if (!Self && !TargetGameObject) return TreeStatus::Success;
    // Self goes first, even when a target object is given as well.
    const Ref<GameObject> around = Self ? GetGameObject() : TargetGameObject.Value();
    Draw(WorldPointOf(around).XY() + CenterOffset.Value(), Range);
    return TreeStatus::Success;
}

TreeStatus GetEnemyAppearPosition::OnUpdate() {
    if (const auto game = GameInFight(TargetGame, Game())) {
        // The column is turned into a float because the row beside it is one and may lie between
        // or beyond the cells. The column is not checked against the board.
        Position = game->Board()->Index2Position(static_cast<float>(Column.Value()), game->EnemyAppearPositionY());
    }
    return TreeStatus::Success;
}

TreeStatus GetEnemyAppearPositionY::OnUpdate() {
    if (const auto game = GameInFight(TargetGame, Game())) OutputPosY = game->EnemyAppearPositionY();
    return TreeStatus::Success;
}

TreeStatus GetEnemyFowardDirection::OnUpdate() {
    if (const auto game = GameInFight(TargetGame, Game())) {
        // Equal values count as not greater and give -1, so the direction is never zero.
        DirectionY = game->Board()->CenterPosition().y - game->EnemyAppearPositionY() > 0 ? 1.0f : -1.0f;
        DirectionX = 0.0f;
        // Built from the two outputs above, which therefore have to be written first.
        Direction = Vector2(DirectionX, DirectionY);
    }
    return TreeStatus::Success;
}

TreeStatus GetSelfTowerPositionY::OnUpdate() {
    const auto own = Game();
    if (const auto game = own ? GameInFight(TargetGame, own) : nullptr) {
        const float line = game->Tower()->Y();
        // The tower line belongs to the chosen battle, but the row that gives the direction comes
        // from the own one. With a line at 2 and an OffsetY of 1.5, a row of 8 gives 3.5 and a row
        // of -4 gives 0.5.
        PosY = line + Math::Sign(own->EnemyAppearPositionY() - line) * OffsetY;
    }
    return TreeStatus::Success;
}

TreeStatus GetTowerPosY::OnUpdate() {
    // With a line at 4 and an Offset of 1 the result is 5, or 3 when the game is the rival's.
    if (const auto game = Game()) Result = game->Tower()->Y() + (game->IsRival() ? -Offset.Value() : Offset.Value());
    return TreeStatus::Success;
}

TreeStatus GetDirectionPoint2D::OnUpdate() {
    if (!Origin.IsPresent()) return TreeStatus::Failure;
    const auto board = UseBoardTileSize ? BoardOfGame(Game()) : nullptr;
    // Outside a battle the tile width would throw; `Output` keeps its value.
    if (UseBoardTileSize && !board) return TreeStatus::Success;
    // The tile width serves as the unit in every direction, also for a vertical one: a Distance of
    // 2 with tiles 1.5 wide is 3 units.
    const float distance = UseBoardTileSize ? Distance * board->TileSize().x : Distance.Value();
    // The subtraction points from AnotherPoint to Origin, so Output lies beyond Origin on the line
    // through both. Only the direction counts, as the length is normalized away.
    const Vector2 direction = UseAnotherPoint ? Origin.Value() - AnotherPoint.Value() : Direction.Value();
    Output = Origin.Value() + direction.Normalized() * distance;
    return TreeStatus::Success;
}

TreeStatus GetShootDirection::OnUpdate() {
    if (!UseEndPosition && !Target) return TreeStatus::Success;
    const Vector2 end = UseEndPosition ? EndPosition2.Value() : WorldPointOf(Target).XY();
    const Vector2 start = UseStartPosition ? StartPosition2.Value() : WorldPointOf(GetDefaultGameObject(Start)).XY();
    // The offset moves the start and not the end, so the direction is measured from the shifted
    // point.
    Vector2 way = end - (start + Offset.Value());
    // For a way of (3, -4) Vertical gives (0, -1), Horizontal gives (1, 0) and Origin gives (0.6,
    // -0.8). A missing part on the chosen axis is replaced by a random side, so the result is not
    // a zero vector.
    if (Type == DirectionType::Vertical) {
        way = {0, OrRandomSign(way.y)};
    } else if (Type == DirectionType::Horizontal) {
        way = {OrRandomSign(way.x), 0};
    } else if (way == Vector2::Zero) {
        way = Vector2::Up;
    }
    OutputDirection = way.Normalized();
    return TreeStatus::Success;
}

TreeStatus GetTargetDistance::OnUpdate() {
    // The fallback, replaced below when an object or an enemy is given; the object goes before the
    // enemy.
    Vector2 end = TargetPosition->XY();
    if (EnemyGameObject) {
        end = WorldPointOf(EnemyGameObject);
    } else if (Enemy) {
        end = WorldPointOf(Enemy);
    }
    const Vector2 start =
        UseStartPosition ? StartPosition2.Value() : WorldPointOf(GetDefaultGameObject(StartGameObject)).XY();
    const Vector2 way = end - (start + StartPositionOffset.Value());
    // A way of (3, -4) gives 5 for Origin, 4 for Vertical and 3 for Horizontal. The last two
    // ignore the other axis and are not negative.
    switch (Type) {
        case DirectionType::Origin: OutputDistance = way.Magnitude(); break;
        case DirectionType::Vertical: OutputDistance = Math::Abs(way.y); break;
        case DirectionType::Horizontal: OutputDistance = Math::Abs(way.x); break;
        default: OutputDistance = 0.0f;
    }
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors

namespace GameCore::Behaviors {

TreeStatus GetBoardCenterPosition::OnUpdate() {
    if (const auto board = BoardInFight(RivalGame ? GameFlag::Rival : GameFlag::Self, Game())) {
        position2 = board->CenterPosition();
        storeValue = board->CenterPosition();
        BoardSize = board->Size();
    }
    return TreeStatus::Success;
}

TreeStatus GetBoardColumnPosition::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    // Row 0 stands for the whole column, since only its x is used. An index outside the board
    // leaves Position as it was.
    const Vector2Int index(ColumnIndex, 0);
    if (board && board->CheckIndexValid(index)) Position = Vector2(board->Item(index)->Position().x, 0);
    return TreeStatus::Success;
}

TreeStatus GetBoardRowPosition::OnUpdate() {
    const auto board = BoardInFight(TargetGame, Game());
    const Vector2Int index(0, RowIndex);
    if (board && board->CheckIndexValid(index)) Position = Vector2(0, board->Item(index)->Position().y);
    return TreeStatus::Success;
}

TreeStatus GetBoardCornerPosition::OnUpdate() {
    // Emptied before the battle is looked up, so corners from an earlier run do not remain when
    // there is no fight.
    ListOf(cornerList).Clear();
    if (const auto board = BoardInFight(TargetGame, Game())) {
        const Vector2 cells = board->Size();
        for (const Vector2 side : {Vector2(-1, 1), Vector2(1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
            cornerList->Add(board->CenterPosition() + side * cells / 2);
        }
    }
    return TreeStatus::Success;
}

TreeStatus GetAttackDirection::OnUpdate() {
    const auto own = Game();
    if (own && GameInFight(TargetGame, own)) {
        // A centre at the same height as the tower line counts as above it and gives Up.
        Direction = own->Board()->CenterPosition().y >= own->Tower()->Y() ? Vector2::Up : Vector2::Down;
    }
    return TreeStatus::Success;
}

}  // namespace GameCore::Behaviors
