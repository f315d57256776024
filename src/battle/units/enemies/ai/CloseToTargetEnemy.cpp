#include "battle/units/enemies/ai/CloseToTargetEnemy.h"

#include "battle/units/enemies/Enemy.h"

namespace App::GamePlay::AI {

namespace {

constexpr float DefaultArrivalDistance = 0.1f;

}  // namespace

void CloseToTargetEnemy::InitMove(const Ref<Enemy>& enemy, float distance, float speed, Action<> onComplete) {
    _enemy = enemy;
    _enemyLife = enemy ? enemy->Life() : 0;
    _distance = distance > 0 ? distance : DefaultArrivalDistance;
    _speed = speed;
    _onComplete = std::move(onComplete);
    _moving = true;
}

void CloseToTargetEnemy::CancelMove() {
    _moving = false;
    _onComplete.Invoke();
}

void CloseToTargetEnemy::Update() {
    if (!_moving || GamePaused()) return;
    // Mends homing onto an unrelated enemy that the pool has since made of the target's object.
    if (!_enemy || _enemy->Dead() || _enemy->Life() != _enemyLife) return Arrive();

    const Vector3 target = _enemy->GetTransform()->Position();
    // Mends a shot whose step is longer than its arrival distance overshooting the enemy for ever, never completing.
    const Vector3 position = Vector3::MoveTowards(GetTransform()->Position(), target, _speed * Time::DeltaTime());
    GetTransform()->SetPosition(position);
    if (Vector3::Distance(position, target) < _distance) Arrive();
}

void CloseToTargetEnemy::Arrive() {
    _moving = false;
    _onComplete.Invoke();
}

void CloseToTargetEnemy::OnBeforeRecycle() {
    // Mends a pooled shot going on with a homing of its last life and calling back a task of that life.
    _moving = false;
    _enemy = nullptr;
    _onComplete = nullptr;
}

}  // namespace App::GamePlay::AI
