/*
 * Places enemies at their entry points and moves them frame by frame. InitMove sets the start and
 * what the route needs; OnUpdate then checks the time window and calls DoMove, which either plays
 * out a push or hands the frame to the kind's OnMove. OnStartFight clears pushes, curves and way
 * points, so it has to come before InitMove, or the new route is lost.
 */
#include "battle/units/enemies/ai/EnemyMovers.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"

namespace App::GamePlay::AI {

namespace {

/// Targets lie this many rows short of a whole row past the tower line.
constexpr float ArrivalInset = 0.9f;
constexpr float CurveSideGap = 1.5f;
constexpr float PatrolStartColumn = 2;
constexpr float WayPointTolerance = 0.01f;

/// The side of the board that is nearer to a column.
struct Side {
    bool IsLeft;
    /// Just outside the board.
    float Column;
    float ColumnsFromEdge;
};

// The middle column counts as left: of 5 columns, 0 to 2 are left, while column 3 is right, with
// its outside column at 5 and 1 column to the edge.
Side SideOf(const Board& board, float column) {
    const float columns = board.ColumnCount();
    if (column < Math::Ceil(columns * 0.5f)) return {true, -1, column};
    return {false, columns, columns - column - 1};
}

float RowPastTower(const Board& board) {
    return board.Game()->GetGamePlayConst()->GameEnemyArriveYPoint + board.RowCount();
}

float EntryRow(const Board& board, float targetRow) {
    return board.Game()->EnemyAppearPositionY() + targetRow;
}

}  // namespace

void EnemyMoveBase::Awake() {
    _pushFix = ConfigManager::GetConfig<GamePlayConst>()->PushFix;
}

void EnemyMoveBase::OnStartFight(const Ref<GamePlay::Game>& game) {
    _pushForce = _attenuateValue = _pushResistance = _fullTimer = 0;
    EnemyAIBase::OnStartFight(game);
}

void EnemyMoveBase::OnUpdate() {
    // Read before the timer advances, so with no delay the first frame already moves.
    const bool isOpen = IsWindowOpen();
    _fullTimer += Time::DeltaTime();
    if (isOpen) DoMove(Time::DeltaTime());
}

// The delay holds even for an endless window. With delay 1, duration 2, loop and pause 3, the
// enemy moves from 1 to 3, rests until 6 and moves again until 8.
bool EnemyMoveBase::IsWindowOpen() const {
    if (_fullTimer < _delay) return false;
    const float time = _fullTimer - _delay;
    return _endless || !((_loop ? std::fmod(time, _duration + _loopCD) : time) > _duration);
}

void EnemyMoveBase::DoMove(float deltaTime) {
    if (!std::exchange(_moveStarted, true)) PrepareMove();
    if (_attenuateValue > 0) {
        OnPushForce(deltaTime);
    } else {
        OnMove(deltaTime);
    }
}

// A new push replaces the running one, and it is weakened by earlier resistance only. With
// PushResistance 0.25 the first push yields 1 and the second 0.75, so a force of 0.2 under a
// threshold of 0.05 becomes 0.0375.
void EnemyMoveBase::AddForce(float force) {
    const float yield = 1 - _pushResistance;
    _attenuateValue = Owner()->BuffSet()->GetAttribute(Buff::EnemyAttributeField::ResistanceDown) + yield;
    _pushForce = Math::Min(force, _pushThreshold) * yield;
    _pushResistance = Math::Clamp01(_pushResistance + PushResistance);
}

// `_attenuateValue` is both the strength and the seconds left, so the push fades evenly to nothing
// and walking resumes at 0.
void EnemyMoveBase::OnPushForce(float deltaTime) {
    Translate({0, _pushFix * _pushForce * _attenuateValue * deltaTime * AwayFromTower()});
    _attenuateValue = Math::Max(0.0f, _attenuateValue - deltaTime);
}

Vector2 EnemyMoveBase::StartAt(Vector2 position) {
    MoveTo(position);
    return position;
}

void EnemyMoveBase::WalkStraight(float deltaTime) {
    Translate({0, -Owner()->Speed() * deltaTime * AwayFromTower()});
}

void EnemyMoveBase::Fall(float deltaTime) {
    Translate({0, -Owner()->Speed() * deltaTime});
}

Vector2 EnemyAutoMove::InitMove(const Ref<Board>& board, float targetColumn, float targetRow) {
    return StartAt(board->Index2Position(targetColumn, EntryRow(*board, targetRow) - _startYOffset));
}

// The circle's centre lies one radius from the start towards the tower, so the angle of a half pi
// is the start and 0 is the target column. Columns further in start higher to make room for their
// wider curve: with 8 rows, column 0 starts at row 6 and column 1 at row 5.
Vector2 EnemyMoveCurved::InitMove(const Ref<Board>& board, float targetColumn, float targetRow) {
    const Side side = SideOf(*board, targetColumn);
    const float startColumn = side.IsLeft ? -CurveSideGap : board->ColumnCount() - 1 + CurveSideGap;
    const Vector2 start = board->Index2Position(startColumn, board->RowCount() - side.ColumnsFromEdge - _yOffset);
    _leftSide = side.IsLeft;
    _radius = Math::Abs(board->Index2Position(targetColumn, board->RowCount()).x - start.x);
    _circleCenter = {start.x, start.y - _radius * AwayFromTower()};
    _angle = Math::Pi / 2;
    _inited = true;
    return StartAt(start);
}

void EnemyMoveCurved::OnStartFight(const Ref<GamePlay::Game>& game) {
    EnemyMoveBase::OnStartFight(game);
    // Mends an enemy killed behind its portal, never disabled, walking its last life's curve in the next.
    _inited = false;
}

void EnemyMoveCurved::OnMove(float deltaTime) {
    if (!_inited) return Fall(deltaTime);
    if (_angle < 0 || _radius == 0) return WalkStraight(deltaTime);
    // Arc length over radius gives the angle, so the pace along the curve is the enemy's speed
    // whatever the radius. The clamp below ends the last step exactly on the column.
    _angle -= Owner()->Speed() * deltaTime / _radius;
    const float angle = Math::Max(_angle, 0.0f);
    const Vector2 outwards{Math::Cos(angle) * (_leftSide ? 1 : -1), Math::Sin(angle) * AwayFromTower()};
    MoveTo(_circleCenter + outwards * _radius);
}

Vector2 EnemyMoveDiagonally::InitMove(const Ref<Board>& board, float targetColumn, float targetRow) {
    const auto xOf = [&](int column) { return board->Index2Position({column, 0}).x; };
    _startPosition = {Random::Range(xOf(0), xOf(board->ColumnCount() - 1)),
                      board->Index2Position(0, EntryRow(*board, targetRow) - _startYOffset).y};
    _targetPosition = board->Index2Position(targetColumn, RowPastTower(*board) - ArrivalInset);
    _xBound = {xOf(-1), xOf(board->ColumnCount())};
    return StartAt(_startPosition);
}

void EnemyMoveDiagonally::OnMove(float deltaTime) {
    Translate(_direction * Owner()->Speed() * deltaTime);
    const float x = Position().x;
    // Turns only while heading outwards; otherwise an enemy still beyond the limit after its turn
    // would flip back at the next frame.
    if ((x < _xBound.x && _direction.x < 0) || (x > _xBound.y && _direction.x > 0)) _direction.x = -_direction.x;
}

Vector2 EnemyMoveLeftRight::InitMove(const Ref<Board>& board, float targetColumn, float targetRow) {
    const float column = Random::Range(0, 2) == 0 ? PatrolStartColumn : -PatrolStartColumn;
    return StartAt(board->Index2Position(column, Random::Range(_startMinRow, _startMaxRow)));
}

void EnemyMoveLeftRight::Start() {
    _moveLeft = Random::Range(0, 2) == 0;
    _speed = Random::Range(speedMin, speedMax);
    // The bounds are positions and not column indices: 5 columns give -2.5 to 2.5.
    _maxRight = Game()->Board()->ColumnCount() * 0.5f;
    _minLeft = -_maxRight;
}

void EnemyMoveLeftRight::OnMove(float deltaTime) {
    const float step = _speed * Owner()->Speed() * deltaTime;
    Translate({_moveLeft ? -step : step, 0});
    if (_moveLeft ? Position().x <= _minLeft : Position().x >= _maxRight) _moveLeft = !_moveLeft;
}

void EnemyMovePath::OnStartFight(const Ref<GamePlay::Game>& game) {
    EnemyMoveBase::OnStartFight(game);
    // Mends an enemy killed behind its portal, never disabled, walking its last life's route in the next.
    ForgetRoute();
}

void EnemyMovePath::ForgetRoute() {
    _wayPoints.Clear();
    _wayPointIndex = 0;
}

void EnemyMovePath::OnMove(float deltaTime) {
    if (!_wayPoints.HasIndex(_wayPointIndex)) return Fall(deltaTime);
    const Vector2 wayPoint = _wayPoints[_wayPointIndex];
    const Vector2 offset = wayPoint - Position();
    if (offset.Magnitude() > WayPointTolerance) {
        const Vector2 direction = offset.Normalized();
        MoveTo(Position() + direction * Owner()->Speed() * deltaTime);
        // A way point counts as reached once it no longer lies ahead. From 0.3 away, a step of 0.5
        // leaves it 0.2 behind, the product is negative and the next point is due, with no turning
        // back.
        if (Vector2::Dot(direction, wayPoint - Position()) > 0) return;
    }
    ++_wayPointIndex;
}

Vector2 EnemyMoveSideWay::InitMove(const Ref<Board>& board, float targetColumn, float targetRow) {
    const float sideColumn = SideOf(*board, targetColumn).Column;
    AddWayPoint(board->Index2Position(sideColumn, _startYIndex));
    AddWayPoint(board->Index2Position(sideColumn, RowPastTower(*board) - ArrivalInset));
    // Spreads the columns over the start range: of 5 columns, column 2 gives 0.5 and so starts at
    // 2 in a range of 1 to 3.
    const float across = Math::InverseLerp(0, board->ColumnCount() - 1, targetColumn);
    return StartAt(board->Index2Position(Math::Lerp(_startXIndexMin, _startXIndexMax, across), _startYIndex));
}

// The start row rises with the distance from the edge, as for the curve. Once the last point, past
// the tower line, is reached, OnMove falls back to Fall.
Vector2 EnemyMoveSurround::InitMove(const Ref<Board>& board, float targetColumn, float targetRow) {
    const Side side = SideOf(*board, targetColumn);
    AddWayPoint(board->Index2Position(side.Column, _routeTopIndex));
    AddWayPoint(board->Index2Position(targetColumn, _routeTopIndex));
    AddWayPoint(board->Index2Position(targetColumn, RowPastTower(*board)));
    return StartAt(board->Index2Position(side.Column, board->RowCount() - side.ColumnsFromEdge - _yOffset));
}

}  // namespace App::GamePlay::AI
