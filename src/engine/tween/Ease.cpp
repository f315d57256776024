// Each family is one ease-in function; its out and in-out forms are reflections of it.
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;
constexpr float FlashSpeed = 1.7f;

float BounceIn(float t) {
    constexpr float Span = 2.75f;
    const float x = (1 - t) * Span;
    const auto arc = [x](float centre, float height) { return height - (x - centre) * (x - centre); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.25f);
    if (x < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

/// In the order of `Ease`, from `InSine`.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((1 - t) * 2 * Pi / ElasticPeriod); },
    BounceIn,
};

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear) return progress;
    if (ease == Ease::Step) return 0;
    if (ease == Ease::Flash) return std::min(progress * FlashSpeed, 1.0f);
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    constexpr int FormsPerFamily = 3;
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = Families[index / FormsPerFamily];
    switch (index % FormsPerFamily) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace Engine
