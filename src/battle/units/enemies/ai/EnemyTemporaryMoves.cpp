#include "battle/units/enemies/ai/EnemyTemporaryMoves.h"

#include "base/Random.h"
#include "battle/units/enemies/Enemy.h"

namespace App::GamePlay::AI {

namespace {

constexpr float DefaultArrivalDistance = 0.1f;
constexpr float ReturnTolerance = 0.01f;
/// Closer than this, the taunting object gives no direction.
constexpr float DirectionEpsilon = 1e-5f;
/// The most that a flight leads downwards.
constexpr float MaxFlightDrop = 0.1f;

}  // namespace

void EnemyMovePosToPos::InitMove(Vector2 startPosition, Vector2 endPosition, float distance, Action<> onComplete) {
    MoveTo(startPosition);
    _endPosition = endPosition;
    _distance = distance > 0 ? distance : DefaultArrivalDistance;
    _onComplete = std::move(onComplete);
    _moving = true;
}

void EnemyMovePosToPos::CancelMove(bool moveToEndPosition, bool doComplete) {
    if (moveToEndPosition) MoveTo(_endPosition);
    _moving = false;
    if (doComplete) _onComplete.Invoke();
}

void EnemyMovePosToPos::OnUpdate() {
    if (!_moving) return;
    // Mends an enemy whose step is longer than its arrival distance overshooting the end for ever, never completing.
    MoveTo(Vector2::MoveTowards(Position(), _endPosition, Owner()->Speed() * Time::DeltaTime()));
    if (Vector2::Distance(Position(), _endPosition) >= _distance) return;
    _moving = false;
    _onComplete.Invoke();
}

void EnemyMovePosToPos::OnBeforeRecycle() {
    // Mends a pooled enemy going on with a move of its last life and calling back a task of that life.
    _moving = false;
    _onComplete = nullptr;
}

void EnemyDetourBase::OnEnable() {
    _enemy = Owner();
    _transform = GetTransform();
    _otherAIComponents = GetComponents<EnemyAIBase>();
    _otherAIComponents.Remove(this);
    for (const Ref<EnemyAIBase>& other : _otherAIComponents) ++other->Block;
}

void EnemyDetourBase::OnDisable() {
    for (const Ref<EnemyAIBase>& other : std::exchange(_otherAIComponents, {})) {
        if (other) --other->Block;
    }
}

void EnemyDetourBase::OnUpdate() {
    if (_enemy->Dead()) return Destroy(this);
    const float step = _enemy->Speed() * Time::DeltaTime();
    if (!_goBack) return Stray(step * Speed);

    MoveTo(Vector2::MoveTowards(Position(), FromPosition, step * ReturnSpeed()));
    if (Vector2::Distance(Position(), FromPosition) >= ReturnTolerance) return;
    MoveTo(FromPosition);
    Destroy(this);
}

void EnemyRandomMove::OnEnable() {
    EnemyDetourBase::OnEnable();
    TurnDirection();
}

void EnemyRandomMove::TurnDirection() {
    _curTurnTime = 0;
    _turnTime = Random::Range(TurnIntervalMin, TurnIntervalMax);
    _direction.x = Random::Range(-1, 2);
    // Upwards in world terms on either board, so on the mirrored board it leads towards the tower.
    _direction.y = Random::Range(-MaxFlightDrop, 1.0f);
}

void EnemyRandomMove::Stray(float step) {
    _curTurnTime += Time::DeltaTime();
    if (_curTurnTime > _turnTime) TurnDirection();
    Translate(_direction * step);
}

void EnemyTauntMove::Stray(float step) {
    // Mends a throw at every frame of a taunt given no object: the enemy stands still until the taunt ends.
    if (!Target.Get()) return;
    // Also towards an object that has gone back to its pool or been destroyed, by the whole step, so it may pass it.
    const Vector2 way = Target->Position() - Position();
    if (way.Magnitude() < FarFromCenter) return;
    _direction = way.Magnitude() < DirectionEpsilon ? Vector2::Zero : way.Normalized();
    Translate(_direction * step);
}

}  // namespace App::GamePlay::AI
