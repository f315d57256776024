// The movers that step a projectile each frame.
#include "battle/units/projectiles/FireOutMovers.h"

#include "base/Random.h"

namespace App::GamePlay::AI {

namespace {

/// Within this distance a follower's heading snaps onto its target.
constexpr float SnapDistance = 0.5f;

// A homing projectile that points straight away from its target would never begin to turn.
constexpr float StraightAwayCross = 0.001f;
// Tells pointing away from pointing straight at the target, since the cross product is near 0 in
// both cases.
constexpr float StraightAwayDot = -0.95f;
// Stands in for the cross product in Steer, so a positive angular speed turns the shot
// counterclockwise at a tenth of its rate.
constexpr float StraightAwayNudge = -0.1f;

/// Gives the length of the step.
float Advance(Transform& transform, Vector3 velocity) {
    // The length has no sign, so the distance that callers add up also grows on the way back.
    const Vector3 step = velocity * Time::DeltaTime();
    transform.SetPosition(transform.Position() + step);
    return step.Magnitude();
}

Vector3 WayTo(const GameObject& target, const Transform& from) {
    return target.GetTransform()->Position() - from.Position();
}

// A positive angle takes (1, 0) towards (0, 1); callers negate it to turn clockwise.
Vector2 TurnedCounterClockwise(Vector2 vector, float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Forward) * Vector3(vector);
}

}  // namespace

void FireOutAutoMove::Update() {
    if (GamePaused()) return;
    _distance += Advance(*GetTransform(), _velocity);
    // The step is already taken, so the shot can end up to one step beyond the limit.
    if (_distance >= _maxDistance) ReturnToPool();
}

void FireOutPingPongMove::Update() {
    if (GamePaused()) return;
    _moveDistance += Advance(*GetTransform(), _velocity);
    if (_moveDistance <= _backDistance) return;
    if (_isBack) return ReturnToPool();

    _isBack = true;
    // The overshoot is dropped, not carried over. With steps of 0.4 and a distance of 5, each leg
    // takes 13 steps, or 5.2, so the shot ends where it began.
    _moveDistance = 0;
    _velocity = -_velocity;
}

void FireOutPingPongMove::OnEnable() {
    _moveDistance = 0;
    _isBack = false;
}

void FireOutRandomMove::DrawVelocity() {
    const float x = Random::Range(_xDirectionRandomRange.x, _xDirectionRandomRange.y);
    const float y = Random::Range(_yDirectionRandomRange.x, _yDirectionRandomRange.y);
    // The ranges shape only the heading, never the speed: a draw of (3, 4) at speed 10 gives (6,
    // 8).
    _velocity = Vector2(x, y).Normalized() * _moveSpeed;
}

void FireOutRandomMove::Update() {
    if (GamePaused()) return;
    _currentMoveDistance += Advance(*GetTransform(), _velocity);
    if (_currentMoveDistance < _moveDistanceSwitchDirection) return;
    // Subtracting keeps the overshoot: after 2.3 of a stretch of 2, the next one starts at 0.3.
    _currentMoveDistance -= _moveDistanceSwitchDirection;
    DrawVelocity();
}

void FireOutFollowTarget::Update() {
    if (GamePaused() || !_target) return;

    Transform& transform = *GetTransform();
    const Vector3 way = WayTo(*_target, transform);
    const float distance = way.Magnitude();
    // Mends a follower right on its target turning its right axis onto a zero way, which gives no rotation at all.
    if (distance == 0) return;
    // The share of the turn made in a frame grows as the target nears: a tenth at distance 5, all
    // of it at 0.5 or less.
    transform.SetRight(Vector3::Slerp(transform.Right(), way, Math::Min(SnapDistance / distance, 1.0f)));
    // Within the radius only the flight stops; the turning above goes on.
    if (distance > _radius) Advance(transform, transform.Right() * _moveSpeed);
}

void FireOutLinearFollowTarget::Update() {
    if (GamePaused() || !_target) return;
    const Vector3 way = WayTo(*_target, *GetTransform());
    // At the target itself this test fails even with a radius of 0, so a zero way is never
    // normalised.
    if (way.SqrMagnitude() > _radius * _radius) Advance(*GetTransform(), way.Normalized() * _moveSpeed);
}

void FireOutMoveToTarget::SetTarget(const Ref<GameObject>& target) {
    _target = target;
    _currentMoveSpeed = _initalMoveSpeed;
    _currentAngularSpeed = _initalAngularSpeed;
    _currentMoveAcceleration = 0;
    // A zero heading means that none has been taken yet.
    if (!target || _currentDirection != Vector2::Zero) return;

    const Vector2 away = -WayTo(*target, *GetTransform());
    // Right on the target there is no direction away from it, and a zero heading could never be
    // turned, so up takes its place.
    _currentDirection = away == Vector2::Zero ? Vector2::Up : away.Normalized();
}

void FireOutMoveToTarget::Update() {
    if (GamePaused() || !_target) return;

    const float deltaTime = Time::DeltaTime();
    const Vector3 way = WayTo(*_target, *GetTransform());
    // SmoothDamp keeps its rate of change in _currentMoveAcceleration between frames, which is why
    // SetTarget zeroes it for a new run.
    _currentMoveSpeed = Math::SmoothDamp(_currentMoveSpeed, _finalMoveSpeed, _currentMoveAcceleration,
                                         _moveSpeedAccelerateDuration, Math::Infinity, deltaTime);
    Steer(way.x == 0 && way.y == 0 ? Vector2::Up : way.Normalized().XY(), deltaTime);
    // Arrival is not tested: the shot flies on and keeps curving until it is disabled or its
    // target is cleared.
    Advance(*GetTransform(), _currentDirection * _currentMoveSpeed);
}

void FireOutMoveToTarget::Steer(Vector2 toTarget, float deltaTime) {
    // For unit vectors this is the sine of the angle between them, and its sign tells the side.
    // Heading up with the target to the right gives 1: at 180 degrees a second and a frame of 0.02
    // seconds, the turn is 3.6 degrees clockwise. At 30 degrees off it is half that, so the turn
    // fades as the heading lines up.
    float cross = toTarget.x * _currentDirection.y - toTarget.y * _currentDirection.x;
    if (Math::Abs(cross) < StraightAwayCross && Vector2::Dot(toTarget, _currentDirection) < StraightAwayDot) {
        cross = StraightAwayNudge;
    }
    _currentDirection = TurnedCounterClockwise(_currentDirection, _currentAngularSpeed * -cross * deltaTime);

    // Without a positive acceleration the angular speed stays at its initial value, and the cap
    // below is not applied either.
    if (_angularAccelerationSpeed <= 0) return;
    _currentAngularSpeed = Math::Max(_currentAngularSpeed + _angularAccelerationSpeed * deltaTime, 0.0f);
    if (_enableMaxforAngularSpeed) _currentAngularSpeed = Math::Min(_currentAngularSpeed, _maxAngularAccelerationSpeed);
}

void FireOutCircleMove::Setup() {
    _curDuration = 0;
    _end = false;
    _initialized = _begin = true;
    _start = RadiusVarietySpeed > 0;
    // Must be set before InitializePosition, which scales the offset by it.
    _currentRadius = _start ? MinRadius : Radius;
    InitializePosition(Center, StartAngle);
}

void FireOutCircleMove::InitializePosition(Vector2 center, float angle) {
    const float radians = angle * Math::Deg2Rad;
    _center = center;
    // Sine goes to x and cosine to y, so 0 degrees is up and 90 is right: at radius 2, an angle of
    // 90 gives (2, 0).
    _localDiraction = Vector2(Math::Sin(radians), Math::Cos(radians)) * _currentRadius;
    GetTransform()->SetPosition(_center + _localDiraction);
}

bool FireOutCircleMove::UpdateRadius(float deltaTime) {
    const float change = RadiusVarietySpeed * deltaTime;
    if (_start) {
        _currentRadius = Math::Min(_currentRadius + change, Radius);
        _start = _currentRadius < Radius;
    }
    if (!_end) return true;
    _currentRadius -= change;
    // With a speed of 0 there is nothing to shrink, so the orbit is over in the first frame after
    // its end is set.
    return RadiusVarietySpeed > 0 && _currentRadius > MinRadius;
}

void FireOutCircleMove::Update() {
    if (GamePaused() || !_begin || !_initialized) return;

    const float deltaTime = Time::DeltaTime();
    if (!UpdateRadius(deltaTime)) return Recycle();
    // The current angle is kept only in this vector, so the radius starts from MinRadius instead
    // of 0: a zero vector would have lost the angle.
    _localDiraction = TurnedCounterClockwise(_localDiraction.Normalized(), -AngularSpeed * deltaTime) * _currentRadius;
    GetTransform()->SetPosition(_center + _localDiraction);

    if (_end) return;
    _curDuration += deltaTime;
    // Takes effect in the next frame's UpdateRadius.
    _end = _curDuration >= Duration;
}

void FireOutCircleMove::Recycle() {
    // Update now does nothing until Setup is called again.
    _initialized = _begin = _start = _end = false;
    // RadiusVarietySpeed becomes 0, not its default of 5, so a reused shot spirals only if the
    // field is set again before Setup.
    _curDuration = AngularSpeed = Radius = RadiusVarietySpeed = StartAngle = Duration = 0;
    Center = _center = _localDiraction = Vector2::Zero;
    _currentRadius = MinRadius;
    ReturnToPool();
}

}  // namespace App::GamePlay::AI
