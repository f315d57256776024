// A value over time, drawn through keys with slopes.
#include "base/Curve.h"

#include <cmath>

namespace Base {

// Builds curves and reads their value at a time. `Evaluate` finds the two keys around the time and
// blends them with their slopes; it relies on the order of time that `AddKey` keeps.
Curve Curve::Constant(float value) {
    return {{Keyframe{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

void Curve::AddKey(Keyframe key) {
    // A key with an equal time goes after the existing ones.
    Keys.Insert(Keys.CountIf([&](const Keyframe& other) { return other.Time <= key.Time; }), key);
}

float Curve::Evaluate(float time) const {
    if (Keys.IsEmpty()) return 0;
    // Strictly later, so among equal times the last key counts and `span` is above zero.
    const int next = Keys.FindIndex([&](const Keyframe& key) { return key.Time > time; });
    if (next <= 0) return next == 0 ? Keys.First().Value : Keys.Last().Value;

    const Keyframe& from = Keys[next - 1];
    const Keyframe& to = Keys[next];
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) return from.Value;
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1 - t;
    // The slopes bend the eased blend: from 0 to 10 over one second with slopes of 10, t = 0.25
    // gives 1.5625 + 0.9375 = 2.5.
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.OutTangent * rest - to.InTangent * t);
}

}  // namespace Base
