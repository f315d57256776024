// The tasks that launch projectiles, steer them and give them back to the pool.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace App::GamePlay::AI {
class FireOutAutoMove;
}

namespace App::GamePlay::Behaviors {

/// Launches nothing without a template or a battle. A projectile's caster is the acting unit, and may be none.
class ShootTask : public ElementAction {
public:
    /// The caster's skin may replace it.
    SharedGameObject FireOutPrefab;
    SharedGameObject OutputBulletGameObject;
    SharedFloat ScaleX = 1.0f;
    SharedFloat ScaleY = 1.0f;
    SharedFloat ScaleZ = 1.0f;

protected:
    /// An active projectile; empty when none can be made.
    Ref<FireOut> Launch(Vector3 position);
};

/// Always succeeds, whether it launched or not.
class ShootBullet : public ShootTask {
public:
    /// In world units a second.
    SharedVector2 Velocity;
    SharedFireOut StoreFireOut;
    /// Turns the projectile's up axis along its flight.
    SharedBool EnableRotation = true;
    /// For a projectile without velocity.
    SharedBool OverrideInitialRotation = false;
    SharedFloat InitialRotation;
    /// From the tree's object; not added to `OriginalPosition`.
    SharedVector2 OffsetVector;
    SharedBool UseOriginalPosition;
    SharedVector2 OriginalPosition;

    TreeStatus OnUpdate() override;
};

/// A projectile that circles its caster. Fails when the template has no `FireOutCircleMove`.
class ShootMoveAroundBullet : public ShootTask {
public:
    SharedFloat AngularSpeed;
    SharedFloat Radius;
    SharedFloat RadiusVarietySpeed;
    SharedFloat StartAngle;
    SharedFloat Duration;

    TreeStatus OnUpdate() override;
};

/// Counts each run as a hit, and recycles the projectile with the last.
class FireOutRecycle : public ActionTask {
public:
    /// Below 1, hits never use it up.
    SharedInt MaxHitCount = 1;
    SharedBool ForcedRecycle = false;
    /// The tree's own object when empty.
    SharedFireOut Target;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnBehaviorComplete() override { _hitCount = 0; }

private:
    Ref<GameObject> _owner;
    int _hitCount = 0;
};

/// Reads or changes the velocity of the tree's own `FireOutAutoMove`.
class FireOutVelocityOperator : public ActionTask {
public:
    enum class Operation { Get, Set, Add, Subtract, Multiply, Divide };

    Operation OperationType = Operation::Get;
    SharedVector2 Velocity;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnReset() override { OperationType = Operation::Get; }

private:
    Ref<AI::FireOutAutoMove> _fireOutAutoMove;
};

/// Recycles `Target` when the tree ends, whether this task has run or not.
class AutoRecycle : public ActionTask {
public:
    SharedGameObject Target;

    void OnBehaviorComplete() override;
};

/// Fails without a target.
class VFXRecycle : public ActionTask {
public:
    SharedGameObject Target;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
