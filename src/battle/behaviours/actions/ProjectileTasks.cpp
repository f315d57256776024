// The tasks that launch projectiles, steer them and give them back to the pool.
#include "battle/behaviours/actions/ProjectileTasks.h"

#include "battle/Game.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/projectiles/FireOutMovers.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::Behaviors {

namespace {

/// Leaves alone an object that no pool made.
void RecyclePooled(const Ref<GameObject>& object) {
    if (!object) return;
    if (const auto pooled = object->GetComponent<Pool::PooledObject>()) pooled->Recycle();
}

}  // namespace

Ref<FireOut> ShootTask::Launch(Vector3 position) {
    const auto game = Game();
    // Without a template or a battle there is nothing to make and no factory to make it: either would crash.
    if (!FireOutPrefab || !game) return nullptr;
    const Ref<FireOut> fireOut = game->FireOutFactory()->Create(Skinned(FireOutPrefab), position);
    fireOut->Init(Actor());
    // Without a caster it would belong to no battle: frozen where it was made, it would never go back to its pool.
    if (!Actor()) fireOut->SetGame(game);
    fireOut->GetGameObject()->SetActive(true);
    fireOut->GetTransform()->SetLocalScale(Vector3(ScaleX, ScaleY, ScaleZ));
    return fireOut;
}

TreeStatus ShootBullet::OnUpdate() {
    const Vector2 start =
        UseOriginalPosition ? OriginalPosition.Value() : WorldPointOf(this).XY() + OffsetVector.Value();
    const Ref<FireOut> fireOut = Launch(start);
    if (!fireOut) return TreeStatus::Success;

    // Exactly zero: a way too short to point anywhere still turns the shot, by an angle of 0.
    const bool moves = Velocity.Value().x != 0 || Velocity.Value().y != 0;
    if (EnableRotation && (moves || OverrideInitialRotation)) {
        const float angle = moves ? TurnAngle(Vector2::Up, Velocity) : InitialRotation.Value();
        fireOut->GetTransform()->SetEulerAngles({0, 0, angle});
    }
    if (const auto mover = fireOut->GetComponent<AI::FireOutAutoMove>()) mover->SetVelocity(Velocity);
    OutputBulletGameObject = fireOut->GetGameObject();
    StoreFireOut = fireOut;
    return TreeStatus::Success;
}

TreeStatus ShootMoveAroundBullet::OnUpdate() {
    // Without a caster there is no centre to circle round: reading its position would crash.
    if (!Actor()) return TreeStatus::Failure;
    const Ref<FireOut> fireOut = Launch(WorldPointOf(this));
    const auto orbit = fireOut ? fireOut->GetComponent<AI::FireOutCircleMove>() : nullptr;
    if (!orbit) return TreeStatus::Failure;
    orbit->Center = WorldPointOf(Actor());
    orbit->AngularSpeed = AngularSpeed;
    orbit->Radius = Radius;
    orbit->RadiusVarietySpeed = RadiusVarietySpeed;
    orbit->StartAngle = StartAngle;
    orbit->Duration = Duration;
    orbit->Setup();
    OutputBulletGameObject = fireOut->GetGameObject();
    return TreeStatus::Success;
}

void FireOutRecycle::OnStart() {
    _owner = Target ? Target->GetGameObject() : GetGameObject();
}

TreeStatus FireOutRecycle::OnUpdate() {
    if (!_owner || !_owner->ActiveSelf()) return TreeStatus::Success;
    if (ForcedRecycle || (MaxHitCount.Value() >= 1 && ++_hitCount >= MaxHitCount.Value())) {
        _hitCount = 0;
        RecyclePooled(_owner);
    }
    return TreeStatus::Success;
}

void FireOutVelocityOperator::OnStart() {
    _fireOutAutoMove = GetComponent<AI::FireOutAutoMove>();
}

TreeStatus FireOutVelocityOperator::OnUpdate() {
    if (!_fireOutAutoMove) return TreeStatus::Success;
    const Vector2 present = _fireOutAutoMove->Velocity();
    const Vector2 operand = Velocity;
    switch (OperationType) {
        case Operation::Get: Velocity = present; break;
        case Operation::Set: _fireOutAutoMove->SetVelocity(operand); break;
        case Operation::Add: _fireOutAutoMove->SetVelocity(present + operand); break;
        case Operation::Subtract: _fireOutAutoMove->SetVelocity(present - operand); break;
        case Operation::Multiply: _fireOutAutoMove->SetVelocity(present * operand); break;
        case Operation::Divide: _fireOutAutoMove->SetVelocity(present / operand); break;
    }
    return TreeStatus::Success;
}

void AutoRecycle::OnBehaviorComplete() {
    RecyclePooled(Target);
}

TreeStatus VFXRecycle::OnUpdate() {
    if (!Target) return TreeStatus::Failure;
    RecyclePooled(Target);
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
