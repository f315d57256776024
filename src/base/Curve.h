// A value over time, drawn through keys with slopes.
#pragma once

#include "base/List.h"

namespace Base {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    /// Slopes on either side. An infinite one makes a step.
    float InTangent = 0;
    float OutTangent = 0;
};

/// Cubic between its keys, which are in order of time; level before the first and after the last; 0 without any.
struct Curve {
    List<Keyframe> Keys;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    /// Keeps the order.
    void AddKey(Keyframe key);
    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return Keys.IsEmpty() ? 0 : Keys.Last().Time; }
};

}  // namespace Base
