// Moves that lead an enemy off its way for a while.
#pragma once

#include "battle/units/enemies/ai/EnemyAIBase.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::AI {

/// A walk from one point to another. It does not hold the enemy's mover. Disabled, it waits; it ends with the
/// enemy's return to its pool.
class EnemyMovePosToPos : public EnemyAIBase, public Pool::IBeforeRecycle {
public:
    /// The walk ends within `distance` of the end, or within 0.1 when that is not positive.
    void InitMove(Vector2 startPosition, Vector2 endPosition, float distance, Action<> onComplete);
    void CancelMove(bool moveToEndPosition, bool doComplete);

protected:
    void OnUpdate() override;
    void OnBeforeRecycle() override;

private:
    bool _moving = false;
    Vector2 _endPosition;
    Action<> _onComplete;
    float _distance = 0;
};

/// Holds the enemy's other behaviours while it lasts. After `End` it walks the enemy back and removes itself.
class EnemyDetourBase : public EnemyAIBase {
public:
    void End() { _goBack = true; }
    void OnDied(bool forced) override { Destroy(this); }

    /// Multiplies the enemy's speed.
    float Speed = 1;
    Vector2 FromPosition;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// `step` is how far the enemy would walk in this frame.
    virtual void Stray(float step) = 0;
    virtual float ReturnSpeed() const { return Speed; }

    /// The enemy and its transform, found when the move is enabled.
    Ref<Enemy> _enemy;
    Ref<Transform> _transform;

private:
    bool _goBack = false;
    List<Ref<EnemyAIBase>> _otherAIComponents;
};

/// A flight, mostly upwards: away from the tower of the player's board.
class EnemyRandomMove : public EnemyDetourBase {
public:
    void TurnDirection();

    float TurnIntervalMin = 0.5f;
    float TurnIntervalMax = 0.5f;

protected:
    void OnEnable() override;
    void Stray(float step) override;

private:
    float _turnTime = 0;
    float _curTurnTime = 0;
    Vector2 _direction;
};

/// Follows a taunting object until the taunt ends, also once the object has gone back to its pool or been destroyed.
class EnemyTauntMove : public EnemyDetourBase {
public:
    float BackSpeed = 1;
    float FarFromCenter = 0.5f;
    Ref<Transform> Target;

protected:
    void Stray(float step) override;
    float ReturnSpeed() const override { return BackSpeed; }

private:
    /// Towards the taunting object, of length 1; zero once the enemy is on it.
    Vector2 _direction;
};

}  // namespace App::GamePlay::AI
