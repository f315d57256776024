// Tasks that steer a projectile or an enemy through one of its movers.
#include "battle/behaviours/setters/MoveSetters.h"

#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/ai/CloseToTargetEnemy.h"
#include "battle/units/enemies/ai/EnemyTemporaryMoves.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/projectiles/FireOutMovers.h"
#include "battle/units/projectiles/FireOutPathMovers.h"

namespace App::GamePlay::Behaviors::Setter {

using namespace AI;

namespace {

// Each task here finds one mover component and writes its own parameters into it. Most projectile
// tasks go through `FireOutSetter::WithMover`, which picks the projectile and hands over to this
// helper; the change runs only when the mover is found, and otherwise the task fails. The two
// tasks that can wait work in two steps: `OnStart` begins the move and passes a callback, and
// `OnUpdate` polls the `_waiting` flag that the callback clears.
template <class Mover, class Change>
TreeStatus WithMoverOf(const Ref<GamePlay::FireOut>& projectile, Change change) {
    const Ref<Mover> mover = projectile ? projectile->template GetComponent<Mover>() : nullptr;
    if (!mover) return TreeStatus::Failure;
    change(*mover);
    return TreeStatus::Success;
}

}  // namespace

// Defined in this source file and not in the header, so a subclass of `FireOutSetter` in another
// source file cannot instantiate it from there. An empty `FireOut` falls back to the projectile
// component found through the task itself.
template <class Mover, class Change>
TreeStatus FireOutSetter::WithMover(Change change) const {
    return WithMoverOf<Mover>(FireOut ? FireOut.Value() : GetComponent<GamePlay::FireOut>(), change);
}

// With both switches off the task changes nothing, yet it still fails when there is no mover.
TreeStatus SetFireOutAutoMove::OnUpdate() {
    const Ref<GamePlay::FireOut> projectile = FireOut ? FireOut.Value() : As<GamePlay::FireOut>(_fightElement);
    return WithMoverOf<FireOutAutoMove>(projectile, [&](FireOutAutoMove& mover) {
        if (SetVelocity) mover.SetVelocity(Velocity);
        if (SetMaxDistance) mover.SetMaxDistance(MaxDistance);
    });
}

TreeStatus SetFireOutAutoMoveDistance::OnUpdate() {
    return WithMover<FireOutAutoMove>([&](FireOutAutoMove& mover) { mover.SetMaxDistance(MaxDistance); });
}

TreeStatus SetFireOutVelocity::OnUpdate() {
    return WithMover<FireOutAutoMove>([&](FireOutAutoMove& mover) {
        // The angle is measured from the up axis: a velocity of (0, 1) gives 0 degrees and (1, 0)
        // gives -90. Only the direction counts here; the speed goes in with the next call.
        mover.GetTransform()->SetEulerAngles({0, 0, Vector2::SignedAngle(Vector2::Up, Velocity->Normalized())});
        mover.SetVelocity(Velocity);
    });
}

TreeStatus SetFireOutFollowTarget::OnUpdate() {
    return WithMover<FireOutFollowTarget>([&](FireOutFollowTarget& mover) { mover.SetTarget(Target); });
}

TreeStatus SetFireOutLinearFollowTarget::OnUpdate() {
    return WithMover<FireOutLinearFollowTarget>([&](FireOutLinearFollowTarget& mover) { mover.SetTarget(Target); });
}

TreeStatus SetFireOutMoveToTarget::OnUpdate() {
    return WithMover<FireOutMoveToTarget>([&](FireOutMoveToTarget& mover) { mover.SetTarget(Target); });
}

TreeStatus SetFireOutMoveToTargetValue::OnUpdate() {
    return WithMover<FireOutMoveToTarget>([&](FireOutMoveToTarget& mover) {
        // The target goes in before the speeds, so the restart that a new target brings does not
        // come after them.
        if (SetTarget) mover.SetTarget(Target);
        if (SetInitalMoveSpeed) mover.SetInitalMoveSpeed(InitalMoveSpeed);
        if (SetFinalMoveSpeed) mover.SetFinalMoveSpeed(FinalMoveSpeed);
        if (SetMoveSpeedAccelerateDuration) mover.SetMoveSpeedAccelerateDuration(MoveSpeedAccelerateDuration);
        if (SetInitalAngularSpeed) mover.SetInitalAngularSpeed(InitalAngularSpeed);
        if (SetAngularAccelerationSpeed) mover.SetAngularAccelerationSpeed(AngularAccelerationSpeed);
    });
}

TreeStatus SetFireOutPingPongMove::OnUpdate() {
    return WithMover<FireOutPingPongMove>([&](FireOutPingPongMove& mover) {
        mover.SetVelocity(Velocity);
        mover.SetBackDistance(BackDistance);
    });
}

TreeStatus SetFireOutProjecticalTarget::OnUpdate() {
    if (!Target) return TreeStatus::Failure;
    return WithMover<FireOutProjecticalMove>([&](FireOutProjecticalMove& mover) {
        // Written before `DoStart`, so that the start already finds the new position.
        mover.TargetPosition = Target->GetTransform()->Position();
        mover.DoStart();
    });
}

TreeStatus SetFireOutCircleMove::OnUpdate() {
    if (const auto mover = GetDefaultGameObject(Target)->GetComponent<FireOutCircleMove>()) {
        mover->AngularSpeed = AngleSpeed;
    }
    return TreeStatus::Success;
}

void SetFireOutCircleMove::OnReset() {
    Target.Replace(nullptr);
    AngleSpeed.Replace(0);
}

void SetCloseToTargetEnemy::OnStart() {
    _move = GetComponent<CloseToTargetEnemy>();
    // Raised before `InitMove`, so that an arrival reported during that call is not overwritten.
    _waiting = true;
    if (_move) _move->InitMove(Enemy, Distance, Speed, Bind(this, &SetCloseToTargetEnemy::OnArrived));
}

TreeStatus SetCloseToTargetEnemy::OnUpdate() {
    // Tested on every update and ahead of the arrival, so an enemy that dies in the frame of the
    // arrival still makes the task fail.
    if (!_move || !Enemy || Enemy->Dead()) return TreeStatus::Failure;
    return UtilArrived && _waiting ? TreeStatus::Running : TreeStatus::Success;
}

void SetEnemyMovePosToPos::OnStart() {
    _move = EnemyGameObject ? EnemyGameObject->GetComponent<EnemyMovePosToPos>() : nullptr;
    // Also used when `EnemyGameObject` is set but lacks the mover.
    if (!_move && Enemy) _move = Enemy->GetComponent<EnemyMovePosToPos>();
    _waiting = true;
    _timer = 0;
    if (_move) _move->InitMove(StartPosition, EndPosition, Distance, Bind(this, &SetEnemyMovePosToPos::OnArrived));
}

// Has up to three phases: the wait for the arrival, the extra time, and the cancel. The timer
// stands still during the wait, so `MaxReturnTime` does not limit the walk itself. With a
// `MaxReturnTime` of 0.5 and frames of 0.2 seconds, three updates bring the timer to 0.2, 0.4 and
// 0.6 and keep running; the fourth cancels the move and succeeds.
TreeStatus SetEnemyMovePosToPos::OnUpdate() {
    if (!_move) return TreeStatus::Failure;
    if (UtilArrived && _waiting) return TreeStatus::Running;
    if (MaxReturnTime <= 0.0f) return TreeStatus::Success;
    if (_timer < MaxReturnTime) {
        _timer += Time::DeltaTime();
        return TreeStatus::Running;
    }
    _move->CancelMove(true, true);
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors::Setter
