// Vectors and rectangles.
#include "base/Vector.h"

#include "base/Format.h"
#include "base/Quaternion.h"

namespace Base {

namespace {

// Keeps the division by the smoothing time in `SmoothDamp` finite when a caller passes 0.
constexpr float ShortestSmoothTime = 0.0001f;

// Gives a unit vector. The full rotation supplies just the axis; for parallel directions that axis
// is zero, `AngleAxis` gives the identity, and the direction stays as it is.
Vector3 Turn(Vector3 direction, Vector3 towards, float degrees) {
    const Quaternion whole = Quaternion::FromToRotation(direction, towards);
    return Quaternion::AngleAxis(degrees, {whole.x, whole.y, whole.z}) * direction.Normalized();
}

}  // namespace

Vector2 Vector2::Normalized() const {
    return Vector3(*this).Normalized();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return Vector3::MoveTowards(current, target, maxDistance);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return Vector3::ClampMagnitude(vector, maxLength);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // Measured about z, so from (1, 0) to (0, 1) is 90 and the way back is -90.
    return Vector3::SignedAngle(from, to, Vector3::Forward);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    Vector3 carried = velocity;
    const Vector3 next = Vector3::SmoothDamp(current, target, carried, smoothTime, maxSpeed, deltaTime);
    // The 3D version updates a vector of its own type, so the new velocity has to be copied back
    // for the next step.
    velocity = carried;
    return next;
}

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    // Too short a vector has no dependable direction and gives `Zero` instead of magnified noise.
    return length > VectorTolerance ? *this / length : Zero;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 way = target - current;
    const float distance = way.Magnitude();
    // Testing for 0 prevents a division by zero when `maxDistance` is negative; away from the
    // target, a negative distance moves further off.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + way / distance * maxDistance;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    // Comparing squares saves the root for vectors that are short enough.
    return vector.SqrMagnitude() > maxLength * maxLength ? vector / vector.Magnitude() * maxLength : vector;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float lengths = Math::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where the arc cosine has no value.
    return Math::Acos(Math::Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * Math::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
    // `onto` may have any length, hence the division by its square: (3, 4, 0) onto (2, 0, 0) gives
    // (3, 0, 0).
    return onto == Zero ? Zero : onto * Dot(vector, onto) / onto.SqrMagnitude();
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    // A zero vector has no direction to turn, so the blend is a straight line.
    if (from == Zero || to == Zero) return Lerp(from, to, t);
    // Direction and length are blended apart: halfway from (1, 0, 0) to (0, 3, 0) points at 45
    // degrees with length 2.
    return Turn(from, to, Angle(from, to) * Math::Clamp01(t)) * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthDelta) {
    if (current == Zero || target == Zero) return MoveTowards(current, target, maxLengthDelta);
    // The smaller angle stops the turn at the target. The limit comes in radians, while `Turn`
    // takes degrees.
    const float degrees = Math::Min(Angle(current, target), maxRadians * Math::Rad2Deg);
    return Turn(current, target, degrees) * Math::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthDelta);
}

// Moves like a critically damped spring, solved with the exponential rather than in small steps.
// The caller keeps `velocity` between calls. From 0 to 10 at rest, with a smoothing time of 1 and
// a step of 0.5, it gives about 2.64 and a velocity of 7.36.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = Math::Max(smoothTime, ShortestSmoothTime);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);
    // Limits the speed by treating a distant target as if it were no further than `maxSpeed *
    // smoothTime`.
    const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vector3 next = current - offset + (offset + drift) * decay;
    // True once the step has gone past the real target; it then stops there at rest instead of
    // swinging back.
    if (Dot(target - current, next - target) > 0) {
        velocity = Zero;
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return next;
}

Rect Rect::Intersection(Rect other) const {
    const Vector2 low = Vector2::Max(Min(), other.Min());
    // The outer `Max` keeps the size from going negative. Spans 0 to 2 and 5 to 7 do not meet and
    // give an empty one at 5.
    return MinMax(low, Vector2::Max(low, Vector2::Min(Max(), other.Max())));
}

std::string Vector2::ToString() const {
    return Format("({0:F2}, {1:F2})", x, y);
}

std::string Vector3::ToString() const {
    return Format("({0:F2}, {1:F2}, {2:F2})", x, y, z);
}

std::string Vector4::ToString() const {
    return Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", x, y, z, w);
}

std::string Vector2Int::ToString() const {
    return Format("({0}, {1})", x, y);
}

std::string Rect::ToString() const {
    return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
}

}  // namespace Base
