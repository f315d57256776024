// The movers that step a projectile each frame. They stand still while its battle is paused.
#pragma once

#include "battle/units/projectiles/FireOutBehaviours.h"

namespace App::GamePlay::AI {

class IFireOutMoveStatistics {
public:
    virtual ~IFireOutMoveStatistics() = default;

    virtual float MoveDistance() const = 0;
    virtual Vector2 Velocity() const = 0;
};

/// Flies straight, and returns to the pool after `MaxDistance`.
class FireOutAutoMove : public FireOutBehaviourBase, public IFireOutMoveStatistics {
public:
    Vector2 Velocity() const override { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    float MoveDistance() const override { return _distance; }

protected:
    void OnEnable() override { _distance = 0; }
    void Update() override;

private:
    Vector2 _velocity;
    float _maxDistance = 10;
    float _distance = 0;
};

/// Flies `BackDistance` out and as far back, then returns to the pool. It turns by reversing its velocity, which it
/// keeps into its next life: unless a tree sets the velocity again, a reused shot starts out the way it came back.
class FireOutPingPongMove : public FireOutBehaviourBase {
public:
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    float BackDistance() const { return _backDistance; }
    void SetBackDistance(float distance) { _backDistance = distance; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    Vector2 _velocity;
    float _backDistance = 0;
    float _moveDistance = 0;
    bool _isBack = false;
};

/// Takes a new random heading after each stretch.
class FireOutRandomMove : public FireOutBehaviourBase {
protected:
    void OnEnable() override { DrawVelocity(); }
    void Update() override;

private:
    void DrawVelocity();

    float _moveSpeed = 0;
    /// Both as (min, max).
    Vector2 _xDirectionRandomRange;
    Vector2 _yDirectionRandomRange;
    float _moveDistanceSwitchDirection = 0;
    Vector2 _velocity;
    float _currentMoveDistance = 0;
};

/// Steers its right axis towards the target and flies along it, until it is within `_radius`.
class FireOutFollowTarget : public FireOutBehaviourBase {
public:
    const Ref<GameObject>& Target() const { return _target; }
    void SetTarget(const Ref<GameObject>& target) { _target = target; }

protected:
    void Update() override;

private:
    Ref<GameObject> _target;
    float _moveSpeed = 5;
    float _radius = 0;
};

/// Flies straight at the target without turning, until it is within `_radius`.
class FireOutLinearFollowTarget : public FireOutBehaviourBase {
public:
    const Ref<GameObject>& Target() const { return _target; }
    void SetTarget(const Ref<GameObject>& target) { _target = target; }

protected:
    void Update() override;

private:
    Ref<GameObject> _target;
    float _moveSpeed = 5;
    float _radius = 0;
    /// Has no effect.
    [[maybe_unused]] bool _closeRotation = false;
};

/// Sets off away from its target and curves in on it. Angular speeds are in degrees a second.
class FireOutMoveToTarget : public FireOutBehaviourBase {
public:
    const Ref<GameObject>& Target() const { return _target; }
    /// Also goes back to the initial speeds. Only a shot without a heading takes one from the target: a reused shot
    /// keeps the heading of its last life.
    void SetTarget(const Ref<GameObject>& target);

    float InitalMoveSpeed() const { return _initalMoveSpeed; }
    void SetInitalMoveSpeed(float speed) { _initalMoveSpeed = speed; }
    float FinalMoveSpeed() const { return _finalMoveSpeed; }
    void SetFinalMoveSpeed(float speed) { _finalMoveSpeed = speed; }
    float MoveSpeedAccelerateDuration() const { return _moveSpeedAccelerateDuration; }
    void SetMoveSpeedAccelerateDuration(float seconds) { _moveSpeedAccelerateDuration = seconds; }
    float InitalAngularSpeed() const { return _initalAngularSpeed; }
    void SetInitalAngularSpeed(float speed) { _initalAngularSpeed = speed; }
    float AngularAccelerationSpeed() const { return _angularAccelerationSpeed; }
    void SetAngularAccelerationSpeed(float acceleration) { _angularAccelerationSpeed = acceleration; }

protected:
    void Update() override;

private:
    void Steer(Vector2 toTarget, float deltaTime);

    Ref<GameObject> _target;
    float _initalMoveSpeed = 0;
    float _finalMoveSpeed = 0;
    float _moveSpeedAccelerateDuration = 0;
    float _initalAngularSpeed = 0;
    float _angularAccelerationSpeed = 0;
    /// The highest angular speed, when the flag below is set.
    float _maxAngularAccelerationSpeed = 0;
    bool _enableMaxforAngularSpeed = false;
    Vector2 _currentDirection;
    float _currentMoveSpeed = 0;
    float _currentMoveAcceleration = 0;
    float _currentAngularSpeed = 0;
};

/// Spirals out to `Radius`, circles clockwise, and after `Duration` spirals back in and returns to the pool. Only
/// `Recycle` ends an orbit: a shot that the pool takes back otherwise goes on with it in its next life.
class FireOutCircleMove : public FireOutBehaviourBase {
public:
    /// Starts the orbit from the public fields.
    void Setup();
    /// `angle` is in degrees, clockwise from straight up.
    void InitializePosition(Vector2 center, float angle);
    /// Also zeroes the public fields.
    void Recycle();

    /// In degrees a second.
    float AngularSpeed = 0;
    float Radius = 0;
    /// With 0 the orbit begins and ends at its full radius.
    float RadiusVarietySpeed = 5;
    float StartAngle = 0;
    float Duration = 0;
    Vector2 Center;

protected:
    void Update() override;

private:
    static constexpr float MinRadius = 0.01f;

    /// False once the orbit has shrunk away.
    bool UpdateRadius(float deltaTime);

    float _curDuration = 0;
    Vector2 _localDiraction;
    bool _initialized = false;
    /// The radius is growing.
    bool _start = false;
    bool _end = false;
    float _currentRadius = MinRadius;
    Vector2 _center;
    bool _begin = false;
};

}  // namespace App::GamePlay::AI
