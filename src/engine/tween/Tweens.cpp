// The tweens of plain values and of transforms.
#include "engine/tween/Tweens.h"

#include "base/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

namespace {

class IdleTween final : public Tween {
public:
    explicit IdleTween(float duration) : Tween(duration, Ease::Linear) {}

private:
    void Apply(float) override {}
};

/// Moves a vector along a line of points that are worked out from its value when the tween begins.
class PolylineTween final : public Tween {
public:
    struct Point {
        /// The share of the whole way, from 0 to 1.
        float Progress;
        Vector3 Value;
    };
    using Points = std::vector<Point>;
    using Getter = Vector3 (Transform::*)() const;
    using Setter = void (Transform::*)(Vector3);

    PolylineTween(const Ref<Transform>& target, Getter get, Setter set, std::function<Points(Vector3)> plan,
                  float duration, Ease ease, Ease segmentEase)
        : Tween(duration, ease),
          _moved(&*target),
          _get(get),
          _set(set),
          _plan(std::move(plan)),
          _segmentEase(segmentEase) {}

private:
    void Begin() override { _points = _plan((*_moved.*_get)()); }
    void Apply(float progress) override {
        const auto next = std::ranges::upper_bound(_points, Math::Clamp01(progress), {}, &Point::Progress);
        if (next == _points.end()) return (*_moved.*_set)(_points.back().Value);
        const Point& last = *(next - 1);
        const float share = Eased(_segmentEase, Math::InverseLerp(last.Progress, next->Progress, progress));
        (*_moved.*_set)(Vector3::Lerp(last.Value, next->Value, share));
    }
    float Distance() const override {
        float length = 0;
        for (std::size_t i = 1; i < _points.size(); ++i)
            length += (_points[i].Value - _points[i - 1].Value).Magnitude();
        return length;
    }

    Weak<Transform> _moved;
    Getter _get;
    Setter _set;
    std::function<Points(Vector3)> _plan;
    Ease _segmentEase;
    Points _points;
};

class RotationTween final : public Tween {
public:
    RotationTween(const Ref<Transform>& target, Vector3 degrees, float duration, RotateMode mode, bool local)
        : Tween(duration, Ease::OutQuad), _turned(&*target), _given(degrees), _mode(mode), _local(local) {}

private:
    bool AddsAboutAxes() const { return _mode == RotateMode::WorldAxisAdd || _mode == RotateMode::LocalAxisAdd; }

    void Measure() {
        _base = _local ? _turned->LocalRotation() : _turned->Rotation();
        _start = AddsAboutAxes() ? Vector3::Zero : _base.EulerAngles();
        _change = _relative ? _given : _given - _start;
        if (_mode != RotateMode::Fast || _relative) return;
        for (int axis = 0; axis < 3; ++axis) _change[axis] = Math::DeltaAngle(0, _change[axis]);
    }
    void Begin() override {
        if (!_reversed) Measure();
    }
    void MakeFrom() override {
        Measure();
        _start += _change;
        _change = -_change;
        _reversed = true;
        Apply(0);
    }
    void Apply(float progress) override {
        Quaternion rotation = Quaternion::Euler(_start + _change * progress);
        if (_mode == RotateMode::WorldAxisAdd) rotation = rotation * _base;
        if (_mode == RotateMode::LocalAxisAdd) rotation = _base * rotation;
        _local ? _turned->SetLocalRotation(rotation) : _turned->SetRotation(rotation);
    }
    float Distance() const override { return _change.Magnitude(); }

    Weak<Transform> _turned;
    Vector3 _given, _start, _change;
    Quaternion _base;
    RotateMode _mode;
    bool _local;
    bool _reversed = false;
};

Vector3 Bezier(Vector3 from, Vector3 first, Vector3 second, Vector3 to, float t) {
    const float u = 1 - t;
    return from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t);
}

/// `points` begins with the start.
List<Vector3> Flatten(const List<Vector3>& points, PathType type, int resolution) {
    if (type == PathType::Linear) return points;
    List<Vector3> line{points.First()};
    const auto addCurve = [&](Vector3 first, Vector3 second, Vector3 to) {
        const Vector3 from = line.Last();
        for (int i = 1; i < resolution; ++i)
            line.Add(Bezier(from, first, second, to, static_cast<float>(i) / resolution));
        line.Add(to);
    };
    if (type == PathType::CubicBezier) {
        for (int i = 1; i < points.Count(); i += 3) addCurve(points[i + 1], points[i + 2], points[i]);
        return line;
    }
    const auto at = [&](int index) { return points[Math::Clamp(index, 0, points.Count() - 1)]; };
    for (int i = 1; i < points.Count(); ++i) {
        addCurve(at(i - 1) + (at(i) - at(i - 2)) / 6, at(i) - (at(i + 1) - at(i - 1)) / 6, at(i));
    }
    return line;
}

PolylineTween::Points SpacedByLength(const List<Vector3>& line) {
    PolylineTween::Points points{{0, line.First()}};
    for (int i = 1; i < line.Count(); ++i) {
        points.push_back({points.back().Progress + Vector3::Distance(line[i - 1], line[i]), line[i]});
    }
    const float length = points.back().Progress;
    for (auto& point : points) point.Progress = length > 0 ? point.Progress / length : 0;
    return points;
}

/// Swings the scale through `offset(swing, strength)`, with a strength that falls from 1, and back to its rest.
TweenRef SwingScale(const Ref<Transform>& target, float duration, int vibrato,
                    std::function<Vector3(int, float)> offset) {
    constexpr int MaxSwings = 1000;
    const int swings = Math::Clamp(Math::ToInt(static_cast<float>(vibrato) * duration), 2, MaxSwings);
    const auto plan = [=](Vector3 rest) {
        PolylineTween::Points points{{0, rest}};
        for (int i = 0; i + 1 < swings; ++i) {
            points.push_back(
                {static_cast<float>(i + 1) / swings, rest + offset(i, 1 - static_cast<float>(i) / swings)});
        }
        points.push_back({1, rest});
        return points;
    };
    return Tweens::Start(New<PolylineTween>(target, &Transform::LocalScale, &Transform::SetLocalScale, plan, duration,
                                            Ease::Linear, Ease::OutQuad),
                         target);
}

template <class T>
TweenRef Between(T from, T to, float duration, Action<T> set) {
    return TweenValue({}, [from] { return from; }, [set](T value) { set.InvokeSafe(value); }, to, duration);
}

/// A long double holds every 64-bit integer exactly.
template <class T>
TweenRef Count(T from, T to, float duration, Action<T> set) {
    const auto round = [set](long double value) { set.InvokeSafe(static_cast<T>(std::llrint(value))); };
    return Between<long double>(from, to, duration, round);
}

}  // namespace

SequenceRef Tweens::Sequence() {
    const SequenceRef sequence = New<TweenSequence>();
    Start(sequence);
    return sequence;
}

TweenRef Tweens::Delay(float seconds, Action<> onComplete) {
    return Start(New<IdleTween>(seconds))->OnComplete(std::move(onComplete));
}

TweenRef Tweens::Float(float from, float to, float duration, Action<float> set) {
    return Between(from, to, duration, std::move(set));
}

TweenRef Tweens::Int(int from, int to, float duration, Action<int> set) {
    return Count(from, to, duration, std::move(set));
}

TweenRef Tweens::Int64(std::int64_t from, std::int64_t to, float duration, Action<std::int64_t> set) {
    return Count(from, to, duration, std::move(set));
}

TweenRef Tweens::Vector(Vector3 from, Vector3 to, float duration, Action<Vector3> set) {
    return Between(from, to, duration, std::move(set));
}

TweenRef Tweens::Blend(Color from, Color to, float duration, Action<Color> set) {
    return Between(from, to, duration, std::move(set));
}

TweenRef Tweens::To(Callback<float()> get, Action<float> set, float to, float duration) {
    return TweenValue({}, std::move(get), [set](float value) { set.InvokeSafe(value); }, to, duration);
}

TweenRef Tweens::Move(Ref<Transform> target, Vector3 to, float duration) {
    return TweenProperty(target, &Transform::Position, &Transform::SetPosition, to, duration);
}

TweenRef Tweens::MoveX(Ref<Transform> target, float to, float duration) {
    return TweenPart(target, &Transform::Position, &Transform::SetPosition, &Vector3::x, to, duration);
}

TweenRef Tweens::MoveY(Ref<Transform> target, float to, float duration) {
    return TweenPart(target, &Transform::Position, &Transform::SetPosition, &Vector3::y, to, duration);
}

TweenRef Tweens::LocalMove(Ref<Transform> target, Vector3 to, float duration) {
    return TweenProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

TweenRef Tweens::LocalMoveX(Ref<Transform> target, float to, float duration) {
    return TweenPart(target, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, to, duration);
}

TweenRef Tweens::LocalMoveY(Ref<Transform> target, float to, float duration) {
    return TweenPart(target, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, to, duration);
}

TweenRef Tweens::Scale(Ref<Transform> target, Vector3 to, float duration) {
    return TweenProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

TweenRef Tweens::ScaleX(Ref<Transform> target, float to, float duration) {
    return TweenPart(target, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::x, to, duration);
}

TweenRef Tweens::ScaleY(Ref<Transform> target, float to, float duration) {
    return TweenPart(target, &Transform::LocalScale, &Transform::SetLocalScale, &Vector3::y, to, duration);
}

TweenRef Tweens::AnchorMove(Ref<RectTransform> target, Vector2 to, float duration) {
    return TweenProperty(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

TweenRef Tweens::SizeDelta(Ref<RectTransform> target, Vector2 to, float duration) {
    return TweenProperty(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, duration);
}

TweenRef Tweens::Scale(Ref<Transform> target, float to, float duration) {
    return Scale(std::move(target), Vector3::One * to, duration);
}

TweenRef Tweens::Rotate(Ref<Transform> target, Vector3 degrees, float duration, RotateMode mode) {
    return Start(New<RotationTween>(target, degrees, duration, mode, false), target);
}

TweenRef Tweens::LocalRotate(Ref<Transform> target, Vector3 degrees, float duration, RotateMode mode) {
    return Start(New<RotationTween>(target, degrees, duration, mode, true), target);
}

TweenRef Tweens::ScaleBy(Ref<Transform> target, Vector3 amount, float duration) {
    const auto add = [target, added = std::make_shared<Vector3>()](Vector3 total) {
        target->SetLocalScale(target->LocalScale() + (total - std::exchange(*added, total)));
    };
    return TweenValue(&*target, [] { return Vector3::Zero; }, add, amount, duration);
}

TweenRef Tweens::PunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return SwingScale(target, duration, vibrato, [=](int swing, float strength) {
        return punch * (swing % 2 == 0 ? strength : -strength * Math::Clamp01(elasticity));
    });
}

TweenRef Tweens::ShakeScale(Ref<Transform> target, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    // A generator of its own, so that a shake repeats with the game's seed and leaves the shared draws alone.
    return SwingScale(target, duration, vibrato, [=, noise = RandomGenerator()](int swing, float fade) mutable {
        const float stray = static_cast<float>(noise.NextDouble() - 0.5) * randomness;
        const float angle = (45 + 180 * static_cast<float>(swing) + stray) * Math::Deg2Rad;
        const Vector3 direction(Math::Cos(angle), Math::Sin(angle), Math::Cos(angle));
        return Vector3::Scale(direction, strength) * (fadeOut ? fade : 1);
    });
}

TweenRef Tweens::Path(Ref<Transform> target, List<Vector3> points, float duration, PathType type, int resolution) {
    if (type == PathType::CubicBezier && points.Count() % 3 != 0) {
        throw ArgumentError("a Bezier path needs three points for each segment");
    }
    auto plan = [points = std::move(points), type, resolution](Vector3 start) mutable {
        points.Insert(0, start);
        return SpacedByLength(Flatten(points, type, resolution));
    };
    return Start(New<PolylineTween>(target, &Transform::Position, &Transform::SetPosition, std::move(plan), duration,
                                    Ease::OutQuad, Ease::Linear),
                 target);
}

}  // namespace Engine
