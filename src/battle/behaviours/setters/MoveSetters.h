// Tasks that steer a projectile or an enemy through one of its movers.
#pragma once

#include "battle/behaviours/ElementTasks.h"

namespace App::GamePlay::AI {
class CloseToTargetEnemy;
class EnemyMovePosToPos;
}  // namespace App::GamePlay::AI

namespace App::GamePlay::Behaviors::Setter {

/// Fails when the projectile lacks the mover that the task sets.
class TREE_CATEGORY("GameCore/Setter") FireOutSetter : public ActionTask {
public:
    /// When empty, the tree's own projectile.
    SharedFireOut FireOut;

    TreeStatus OnUpdate() override = 0;

protected:
    template <class Mover, class Change>
    TreeStatus WithMover(Change change) const;
};

/// Without `FireOut`, sets the projectile whose tree it is on, as found when the tree starts.
class TREE_CATEGORY("GameCore/Setter") SetFireOutAutoMove : public ElementAction {
public:
    SharedFireOut FireOut;
    SharedBool SetVelocity;
    SharedVector2 Velocity;
    SharedBool SetMaxDistance;
    SharedFloat MaxDistance;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") SetFireOutAutoMoveDistance : public FireOutSetter {
public:
    SharedFloat MaxDistance;

    TreeStatus OnUpdate() override;
};

/// Also turns the projectile's up axis that way.
class TREE_CATEGORY("GameCore/Setter") SetFireOutVelocity : public FireOutSetter {
public:
    SharedVector2 Velocity;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") SetFireOutFollowTarget : public FireOutSetter {
public:
    SharedGameObject Target;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") SetFireOutLinearFollowTarget : public FireOutSetter {
public:
    SharedGameObject Target;

    TreeStatus OnUpdate() override;
};

/// A new target also restarts the homing speeds.
class TREE_CATEGORY("GameCore/Setter") SetFireOutMoveToTarget : public FireOutSetter {
public:
    SharedGameObject Target;

    TreeStatus OnUpdate() override;
};

/// Sets only the values whose switch is on.
class TREE_CATEGORY("GameCore/Setter") SetFireOutMoveToTargetValue : public SetFireOutMoveToTarget {
public:
    SharedBool SetTarget;
    SharedFloat InitalMoveSpeed;
    SharedBool SetInitalMoveSpeed;
    SharedFloat FinalMoveSpeed;
    SharedBool SetFinalMoveSpeed;
    SharedFloat MoveSpeedAccelerateDuration;
    SharedBool SetMoveSpeedAccelerateDuration;
    SharedFloat InitalAngularSpeed;
    SharedBool SetInitalAngularSpeed;
    SharedFloat AngularAccelerationSpeed;
    SharedBool SetAngularAccelerationSpeed;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Setter") SetFireOutPingPongMove : public FireOutSetter {
public:
    SharedVector2 Velocity;
    SharedFloat BackDistance;

    TreeStatus OnUpdate() override;
};

/// Starts the arc towards where `Target` is now. Fails without one.
class TREE_CATEGORY("GameCore/Setter") SetFireOutProjecticalTarget : public FireOutSetter {
public:
    SharedGameObject Target;

    TreeStatus OnUpdate() override;
};

/// Succeeds also without the mover.
class TREE_CATEGORY("GameCore/Setter") SetFireOutCircleMove : public ElementAction {
public:
    SharedGameObject Target;
    SharedFloat AngleSpeed;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// Sends the tree's projectile after an enemy. Fails once that enemy is dead.
class TREE_CATEGORY("GameCore/Setter") SetCloseToTargetEnemy : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedFloat Speed;
    SharedFloat Distance;
    /// Runs until the projectile is there.
    SharedBool UtilArrived;

    void OnStart() override;
    TreeStatus OnUpdate() override;

private:
    void OnArrived() { _waiting = false; }

    bool _waiting = false;
    Ref<AI::CloseToTargetEnemy> _move;
};

/// Puts an enemy at the start and lets it walk to the end.
class TREE_CATEGORY("GameCore/Setter") SetEnemyMovePosToPos : public ActionTask {
public:
    SharedGameObject EnemyGameObject;
    SharedEnemy Enemy;
    SharedVector2 StartPosition;
    SharedVector2 EndPosition;
    SharedFloat Distance;
    /// Runs until the enemy is there.
    SharedBool UtilArrived;
    /// When positive, the task runs that much longer and then puts the enemy at the end.
    SharedFloat MaxReturnTime;

    void OnStart() override;
    TreeStatus OnUpdate() override;

private:
    void OnArrived() { _waiting = false; }

    bool _waiting = false;
    Ref<AI::EnemyMovePosToPos> _move;
    float _timer = 0;
};

}  // namespace App::GamePlay::Behaviors::Setter
