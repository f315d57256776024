// The easing functions of tweens and animation keys.
#pragma once

namespace Engine {

/// Data files may give these by number, so the order is fixed.
enum class Ease {
    Default,  ///< `OutQuad`.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,        ///< Rushes to the end value at an even pace and holds it.
    Step,         ///< Holds the start value, then jumps.
    Custom = 37,  ///< Stands for a curve that is given separately.
};

/// Maps progress in 0..1 to eased progress, which is exactly 0 and 1 at the ends and may overshoot between them.
float Eased(Ease ease, float progress);

}  // namespace Engine
