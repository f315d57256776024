#include "foundation/extend/TweenShortcuts.h"

#include "engine/ui/Text.h"
#include "foundation/extend/EngineExtend.h"

namespace {

template <class Number>
Action<Number> WriteTo(const Ref<Text>& label, Callback<std::string(Number)> format) {
    return [label, format](Number value) { label->SetText(format ? format(value) : ToText(value)); };
}

}  // namespace

TweenRef TweenShortcuts::Counter(Ref<Text> target, int start, int end, float duration, IntFormat format) {
    return Counter(start, end, duration, WriteTo(target, format))->SetTarget(target);
}

TweenRef TweenShortcuts::Counter(Ref<Text> target, float start, float end, float duration, FloatFormat format) {
    return Counter(start, end, duration, WriteTo(target, format))->SetTarget(target);
}

TweenRef TweenShortcuts::Counter(Ref<Component> target, int start, int end, float duration, Action<int> callback) {
    return Counter(start, end, duration, callback)->SetTarget(target);
}

TweenRef TweenShortcuts::Counter(Ref<Component> target, float start, float end, float duration,
                                 Action<float> callback) {
    return Counter(start, end, duration, callback)->SetTarget(target);
}

TweenRef TweenShortcuts::Counter(int start, int end, float duration, Action<int> callback) {
    auto deliver = [callback, last = std::optional<int>()](int value) mutable {
        if (std::exchange(last, value) != value) callback.Invoke(value);
    };
    return Tweens::Int(start, end, duration, deliver)->SetEase(Ease::Linear);
}

TweenRef TweenShortcuts::Counter(float start, float end, float duration, Action<float> callback) {
    const auto deliver = [callback](float value) { callback.Invoke(value); };
    return Tweens::Float(start, end, duration, deliver)->SetEase(Ease::Linear);
}

TweenRef TweenShortcuts::DelayCall(Ref<Component> target, float delay, Action<> callback) {
    return DelayCall(delay, callback)->SetTarget(target);
}

TweenRef TweenShortcuts::DelayCall(float delay, Action<> callback) {
    // A dummy counter from 0 to 0 over no time, so that only its start waits.
    return Tweens::Int(0, 0, 0, {})->SetDelay(delay)->OnComplete(callback);
}

TweenRef TweenShortcuts::Delay(Ref<Component> target, float delay) {
    return DelayCall(target, delay, {});
}

TweenRef TweenShortcuts::Delay(float delay) {
    return DelayCall(delay, {});
}

TweenRef TweenShortcuts::Fade(Ref<Graphic> target, float startValue, float endValue, float duration) {
    EngineExtend::SetAlpha(target, startValue);
    return Tweens::Fade(target, endValue, duration);
}

TweenRef TweenShortcuts::Color(Ref<Component> target, Base::Color startValue, Base::Color endValue, float duration,
                               Action<Base::Color> callback) {
    const auto deliver = [callback](Base::Color color) { callback.Invoke(color); };
    return Tweens::Blend(startValue, endValue, duration, deliver)->SetTarget(target);
}
