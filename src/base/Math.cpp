// Scalar maths in 32-bit floats.
#include "base/Math.h"

#include "base/Errors.h"
#include "base/Vector.h"

namespace Base::Math {

int Divide(int value, int divisor) {
    if (divisor == 0) throw ArgumentError("division by zero");
    return divisor == -1 ? -value : value / divisor;
}

// The sign follows `value`: -7 and 3 give -1. A zero divisor throws in `Divide`.
int Remainder(int value, int divisor) {
    return value - Divide(value, divisor) * divisor;
}

int Modulo(int value, int divisor) {
    const int rest = Remainder(value, divisor);
    // For -7 and 3 the remainder -1 becomes 2.
    return rest < 0 ? rest + Abs(divisor) : rest;
}

bool Approximately(float a, float b) {
    // The second bound is for values at or near zero: for two zeros the relative bound is 0, and
    // the strict comparison would fail.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8);
}

float Repeat(float value, float length) {
    // Rounding down wraps negatives upwards: -30 with length 360 gives 330. The clamp catches
    // rounding errors at the ends.
    return Clamp(value - Floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 has passed the top by 1 and comes back as 2.
    return length - Abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, so the turn is -20.
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach it gives `target` as passed, which may be whole turns away from `current` plus
    // `delta`.
    return Abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Runs the vector version along x alone; the new speed is copied back for the next call.
    Vector3 carried(velocity, 0);
    const Vector3 next = Vector3::SmoothDamp({current, 0}, {target, 0}, carried, smoothTime, maxSpeed, deltaTime);
    velocity = carried.x;
    return next.x;
}

}  // namespace Base::Math
