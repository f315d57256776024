// Counters, delayed calls and fades that run as tweens.
#pragma once

#include "engine/tween/Tweens.h"
#include "foundation/Prelude.h"

namespace Engine {
class Text;
}  // namespace Engine

/// A tween with a target is killed with that object's tweens.
class TweenShortcuts {
public:
    using IntFormat = Callback<std::string(int)>;
    using FloatFormat = Callback<std::string(float)>;

    // Counters run linearly, on plain and rich texts alike. An integer counter delivers each value once.
    static TweenRef Counter(Ref<Engine::Text> target, int start, int end, float duration, IntFormat format = {});
    static TweenRef Counter(Ref<Engine::Text> target, float start, float end, float duration, FloatFormat format = {});
    static TweenRef Counter(Ref<Component> target, int start, int end, float duration, Action<int> callback);
    static TweenRef Counter(Ref<Component> target, float start, float end, float duration, Action<float> callback);
    static TweenRef Counter(int start, int end, float duration, Action<int> callback);
    static TweenRef Counter(float start, float end, float duration, Action<float> callback);
    /// Settles that a function which gives a text is a label's format, and no value callback.
    template <class Label, class Number, std::convertible_to<Callback<std::string(Number)>> Formatter>
        requires(!std::is_same_v<Formatter, Callback<std::string(Number)>>)
    static TweenRef Counter(const Ref<Label>& target, Number start, Number end, float duration, Formatter format) {
        return Counter(Ref<Engine::Text>(target), start, end, duration, Callback<std::string(Number)>(format));
    }

    // Delays run on scaled time, and never complete before the next tween update.
    static TweenRef DelayCall(Ref<Component> target, float delay, Action<> callback);
    static TweenRef DelayCall(float delay, Action<> callback);
    static TweenRef Delay(Ref<Component> target, float delay);
    static TweenRef Delay(float delay);

    /// Sets the alpha to `startValue` at once.
    static TweenRef Fade(Ref<Engine::Graphic> target, float startValue, float endValue, float duration);
    /// Changes nothing by itself.
    static TweenRef Color(Ref<Component> target, Base::Color startValue, Base::Color endValue, float duration,
                          Action<Base::Color> callback = {});
};
