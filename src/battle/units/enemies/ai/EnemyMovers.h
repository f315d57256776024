// The ways in which enemies walk from their entry point to the tower.
#pragma once

#include "battle/units/enemies/ai/EnemyAIBase.h"

namespace App::GamePlay::AI {

/// Moves in an optional time window, and gives way to pushes.
class EnemyMoveBase : public EnemyAIBase, public IEnemyMoveInitiator {
public:
    void OnStartFight(const Ref<GamePlay::Game>& game) override;
    bool MainInitiator() const override { return _mainInitiator; }

    /// Pushes the enemy away from the tower; it does not walk meanwhile.
    void AddForce(float force);
    void DoMove(float deltaTime);

    /// The resistance, from 0 to 1, that each push leaves behind.
    float PushResistance = 0;

protected:
    void Awake() override;
    void OnEnable() override { _moveStarted = false; }
    void OnUpdate() override;

    /// Before the first move of a life.
    virtual void PrepareMove() {}
    virtual void OnPushForce(float deltaTime);
    virtual void OnMove(float deltaTime) = 0;

    Vector2 StartAt(Vector2 position);
    /// Towards the tower, on either board.
    void WalkStraight(float deltaTime);
    /// Down in world terms, on either board: on the mirrored board that leads away from its tower.
    void Fall(float deltaTime);

private:
    bool IsWindowOpen() const;

    bool _endless = true;
    float _duration = 1;
    float _delay = 0;
    bool _loop = false;
    float _loopCD = 0;
    bool _mainInitiator = false;
    float _pushThreshold = 0.05f;
    float _fullTimer = 0;
    bool _moveStarted = false;
    float _pushForce = 0;
    float _attenuateValue = 0;
    float _pushResistance = 0;
    float _pushFix = 0;
};

/// Straight down a column.
class EnemyAutoMove : public EnemyMoveBase {
public:
    Vector2 InitMove(const Ref<Board>& board, float targetColumn, float targetRow) override;

protected:
    void OnMove(float deltaTime) override { WalkStraight(deltaTime); }

private:
    float _startYOffset = 0;
};

/// A quarter circle from beside the board into the column, then straight on.
class EnemyMoveCurved : public EnemyMoveBase {
public:
    Vector2 InitMove(const Ref<Board>& board, float targetColumn, float targetRow) override;
    void OnStartFight(const Ref<GamePlay::Game>& game) override;

protected:
    void OnMove(float deltaTime) override;
    void OnDisable() override { _inited = false; }

private:
    int _yOffset = 2;
    Vector2 _circleCenter;
    float _radius = 0;
    float _angle = 0;
    bool _leftSide = false;
    bool _inited = false;
};

/// From a random point of the entry row through the foot of the column, bouncing off the sides.
class EnemyMoveDiagonally : public EnemyMoveBase {
public:
    Vector2 InitMove(const Ref<Board>& board, float targetColumn, float targetRow) override;

protected:
    void PrepareMove() override { _direction = (_targetPosition - Position()).Normalized(); }
    void OnMove(float deltaTime) override;

private:
    float _startYOffset = 0;
    Vector2 _startPosition;
    Vector2 _targetPosition;
    Vector2 _direction;
    /// The left and the right limit.
    Vector2 _xBound;
};

/// Patrols from side to side. Its direction, pace and bounds are drawn once for the object, so a pooled
/// patroller goes on in its next life as it left off.
class EnemyMoveLeftRight : public EnemyMoveBase {
public:
    Vector2 InitMove(const Ref<Board>& board, float targetColumn, float targetRow) override;

    float speedMin = 0;
    float speedMax = 0;

protected:
    void Start() override;
    void OnMove(float deltaTime) override;

private:
    float _startMinRow = -1;
    float _startMaxRow = 3;
    bool _moveLeft = false;
    float _minLeft = 0;
    float _maxRight = 0;
    float _speed = 0;
};

/// Through way points, then down in world terms. Its kinds lay the way points out.
class EnemyMovePath : public EnemyMoveBase {
public:
    void OnStartFight(const Ref<GamePlay::Game>& game) override;
    void AddWayPoint(Vector2 position) { _wayPoints.Add(position); }

protected:
    void OnMove(float deltaTime) override;
    void OnDisable() override { ForgetRoute(); }

private:
    void ForgetRoute();

    List<Vector2> _wayPoints;
    int _wayPointIndex = 0;
};

/// Appears above the board, walks past its edge and down beside it.
class EnemyMoveSideWay : public EnemyMovePath {
public:
    Vector2 InitMove(const Ref<Board>& board, float targetColumn, float targetRow) override;

private:
    int _startYIndex = -1;
    float _startXIndexMin = 1;
    float _startXIndexMax = 3;
};

/// Up the side, across the top and down the column.
class EnemyMoveSurround : public EnemyMovePath {
public:
    Vector2 InitMove(const Ref<Board>& board, float targetColumn, float targetRow) override;

private:
    float _yOffset = 2;
    int _routeTopIndex = -1;
};

}  // namespace App::GamePlay::AI
