// A tween of any value that can be added and scaled, read and written through two functions.
#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

namespace Detail {

template <class T, class Get, class Set>
class ValueTween final : public Tween {
public:
    ValueTween(Get get, Set set, T end, float duration)
        : Tween(duration, Ease::OutQuad), _access(std::in_place, std::move(get), std::move(set)), _end(end) {}

private:
    void Begin() override {
        // Released, its target is gone.
        if (_reversed || !_access) return;
        _start = _access->first();
        if (_relative) _end = _start + _end;
    }
    void MakeFrom() override {
        if (!_access) return;
        const T present = _access->first();
        _start = _relative ? present + _end : _end;
        _end = present;
        _reversed = true;
        Apply(0);
    }
    void Apply(float progress) override {
        if (!_access) return;
        // A copy, because the setter may kill this tween.
        Set set = _access->second;
        set(progress == 1 ? _end : _start + (_end - _start) * progress);
    }
    float Distance() const override {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<float>(std::abs(_end - _start));
        } else if constexpr (std::is_same_v<T, Color>) {
            const Color change = _end - _start;
            return std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b), std::abs(change.a)});
        } else {
            return (_end - _start).Magnitude();
        }
    }
    void Release() override { _access.reset(); }

    std::optional<std::pair<Get, Set>> _access;
    T _start{};
    T _end;
    bool _reversed = false;
};

}  // namespace Detail

template <class T, class Get, class Set>
TweenRef TweenValue(const Ref<Object>& subject, Get get, Set set, T end, float duration) {
    return Tweens::Start(New<Detail::ValueTween<T, Get, Set>>(std::move(get), std::move(set), end, duration), subject);
}

/// Tweens a property of `target`. Throws when that is empty.
template <class Target, class Getter, class Setter, class T>
TweenRef TweenProperty(const Ref<Target>& target, Getter get, Setter set, T end, float duration) {
    return TweenValue(
        &*target, [=] { return std::invoke(get, *target); }, [=](T value) { std::invoke(set, *target, value); }, end,
        duration);
}

/// Tweens one member of a property, such as the y of a position, and leaves the others to whoever else moves them.
template <class Target, class Getter, class Setter, class Whole>
TweenRef TweenPart(const Ref<Target>& target, Getter get, Setter set, float Whole::* part, float end, float duration) {
    const auto setPart = [=](Target& self, float value) {
        Whole whole = std::invoke(get, self);
        whole.*part = value;
        std::invoke(set, self, whole);
    };
    return TweenProperty(target, [=](Target& self) { return std::invoke(get, self).*part; }, setPart, end, duration);
}

}  // namespace Engine
