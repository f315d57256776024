// Rotations.
#include "base/Quaternion.h"

namespace Base {

namespace {

// The cosine above which two directions count as one. As the cosine of a half angle it stands for
// a turn of about 0.16 degrees; closer than that, the arc functions give little but rounding
// noise.
constexpr float NearlyOne = 0.999999f;

// The weights need not add up to one, since the sum is brought to unit length. A sum that cancels
// out gives `Identity`.
Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
    return Quaternion(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB)
        .Normalized();
}

/// Rounding noise just below zero must read 0, not 360.
float ToPositiveDegrees(float radians) {
    const float degrees = radians * Math::Rad2Deg;
    return degrees < -1e-4f ? degrees + 360 : Math::Max(degrees, 0.0f);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Quaternion roll = AngleAxis(degrees.z, Vector3::Forward);
    // Without x and y turns the other two factors are the identity, so the roll is already the
    // whole product.
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return AngleAxis(degrees.y, Vector3::Up) * AngleAxis(degrees.x, Vector3::Right) * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (axis == Vector3::Zero) return Identity;
    // Half the angle, because turning a vector applies the quaternion on both sides. 90 degrees
    // about z gives z and w of about 0.7071.
    const float half = degrees * Math::Deg2Rad / 2;
    const Vector3 part = axis.Normalized() * Math::Sin(half);
    return {part.x, part.y, part.z, Math::Cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from.Normalize();
    to.Normalize();
    const Vector3 axis = Vector3::Cross(from, to);
    const float cosine = Vector3::Dot(from, to);
    // The arc tangent of sine and cosine stays exact for tiny turns, where an arc cosine would
    // lose most digits.
    if (axis != Vector3::Zero) return AngleAxis(Math::Atan2(axis.Magnitude(), cosine) * Math::Rad2Deg, axis);
    // Parallel directions need no turn, and a zero vector ends here too because its cosine is 0.
    if (cosine >= 0) return Identity;
    // Opposite directions leave the axis open. The part of `Forward` square to `from` serves, or
    // `Up` when `from` lies along `Forward` itself.
    const Vector3 across = Vector3::Forward - Vector3::Project(Vector3::Forward, from);
    return AngleAxis(180, across == Vector3::Zero ? Vector3::Up : across);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Quaternion aim = FromToRotation(Vector3::Forward, forward);
    const Vector3 wantedUp = up - Vector3::Project(up, forward);
    if (wantedUp == Vector3::Zero) return aim;
    // The second turn is about `forward`, so it rolls the aimed frame upright without spoiling the
    // aim. It must be the left factor to be applied last.
    return AngleAxis(Vector3::SignedAngle(aim * Vector3::Up, wantedUp, forward), forward) * aim;
}

Vector3 Quaternion::EulerAngles() const {
    const float sinPitch = 2 * (w * x - y * z);
    // Looking straight up or down, the y and z turns share one axis and cannot be told apart. The
    // whole turn is given to y, and z reads 0.
    if (Math::Abs(sinPitch) > NearlyOne) {
        const float yaw = Math::Atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z));
        return {sinPitch > 0 ? 90.0f : 270.0f, ToPositiveDegrees(yaw), 0};
    }
    // The arc sine gives x within 90 degrees of level, so `Euler(100, 0, 0)` reads back as the
    // equal rotation (80, 180, 180).
    return {ToPositiveDegrees(Math::Asin(sinPitch)),
            ToPositiveDegrees(Math::Atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y))),
            ToPositiveDegrees(Math::Atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)))};
}

Quaternion Quaternion::Normalized() const {
    const float length = Math::Sqrt(Dot(*this, *this));
    return length < VectorTolerance ? Identity : Quaternion(x / length, y / length, z / length, w / length);
}

Quaternion Quaternion::operator*(Quaternion other) const {
    const Vector3 left(x, y, z);
    const Vector3 right(other.x, other.y, other.z);
    const Vector3 part = right * w + left * other.w + Vector3::Cross(left, right);
    return {part.x, part.y, part.z, w * other.w - Vector3::Dot(left, right)};
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    const Vector3 axis(x, y, z);
    const Vector3 twist = Vector3::Cross(axis, vector) * 2;
    // Equals the product of quaternion, vector and inverse with fewer multiplications, but holds
    // just for unit length.
    return vector + twist * w + Vector3::Cross(axis, twist);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, so the sign of the product is dropped.
    const float cosine = Math::Abs(Dot(a, b));
    return cosine > NearlyOne ? 0 : 2 * Math::Acos(cosine) * Math::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    t = Math::Clamp01(t);
    return Blend(from, 1 - t, to, t * Math::Sign(Dot(from, to)));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const float cosine = Math::Abs(Dot(from, to));
    const float side = Math::Sign(Dot(from, to));
    if (cosine > NearlyOne) return Blend(from, 1 - t, to, t * side);
    const float arc = Math::Acos(cosine);
    // The usual division by the sine of the arc is left out because `Blend` normalizes. Turning
    // `to` onto the side of `from` takes the shorter way round.
    return Blend(from, Math::Sin((1 - t) * arc), to, Math::Sin(t * arc) * side);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Within reach the result is exactly `to`; testing for 0 also keeps the division valid. With
    // 90 degrees to go and 30 allowed, the fraction is 1/3.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace Base
