#include "ui/common/widgets/Rotators.h"

namespace App::UI::Utility {

namespace {

/// How far a wheel runs past its result before it settles back.
constexpr float Overshoot = 10;
constexpr float SettleSeconds = 1;
// The slowest roll, in idle speeds.
constexpr float ClockwiseFloor = 4;
constexpr float AntiClockwiseFloor = 8;

/// Tells whether the wheel reached or crossed `mark` on the way.
bool Turn(const Ref<Transform>& wheel, float degrees, float mark) {
    if (!wheel || degrees == 0) return false;
    const Vector3 before = wheel->LocalEulerAngles();
    wheel->SetLocalEulerAngles(before + Vector3{0, 0, degrees});
    return Math::Repeat(degrees > 0 ? mark - before.z : before.z - mark, 360) <= std::abs(degrees);
}

}  // namespace

void DoubleWheelRotate::TurnDefaultAnim() {
    _currentClockRad = _clockRad;
    _currentAntiClockRad = _antiClockRad;
}

void DoubleWheelRotate::StartRoll(float targetAngle, Action<> callback, bool skip) {
    if (_startRoll) return;
    for (const auto& tween : {_clockWiseTweener, _antiClockWiseTweener}) {
        if (tween) tween->Kill();
    }
    _callBack = std::move(callback);
    _targetAngle = targetAngle;
    if (skip) {
        SkipToResult();
        return AnimEnd();
    }
    _timer = 0;
    _startRoll = true;
    _currentClockRad = _clockRad * _rollRatio;
    _currentAntiClockRad = _antiClockRad * _rollRatio;
}

void DoubleWheelRotate::SkipToResult() {
    for (const auto& wheel : {_clockWiseTarget, _antiClockWiseTarget}) {
        if (wheel) wheel->SetLocalEulerAngles({0, 0, _targetAngle});
    }
}

void DoubleWheelRotate::Update() {
    const float step = Time::DeltaTime();
    const bool firstAtMark = Turn(_clockWiseTarget, -_currentClockRad * step, _targetAngle - Overshoot);
    const bool secondAtMark = Turn(_antiClockWiseTarget, _currentAntiClockRad * step, _targetAngle + Overshoot);
    if (!_startRoll) return;

    _timer += step;
    if (_timer >= _rollDuration / 2 && _timer < _rollDuration) SlowDown();
    if (firstAtMark && _timer >= _rollDuration) {
        _currentClockRad = 0;
        _clockWiseTweener = Settle(_clockWiseTarget);
        if (!_antiClockWiseTarget) {
            _clockWiseTweener->OnComplete(BindWeak(this, [this] {
                _startRoll = false;
                AnimEnd();
            }));
        }
    }
    if (secondAtMark && _timer >= _rollDuration + _antiWiseWaitTime && _currentClockRad <= 0) {
        _currentAntiClockRad = 0;
        _antiClockWiseTweener = Settle(_antiClockWiseTarget)->OnComplete(BindWeak(this, &DoubleWheelRotate::AnimEnd));
        _startRoll = false;
    }
}

void DoubleWheelRotate::SlowDown() {
    const auto slow = [this](float& speed, float idle, float floor) {
        if (speed > 0) speed = std::max(speed - idle * _rollRatio / 2 * Time::DeltaTime(), idle * floor);
    };
    slow(_currentClockRad, _clockRad, ClockwiseFloor);
    slow(_currentAntiClockRad, _antiClockRad, AntiClockwiseFloor);
}

TweenRef DoubleWheelRotate::Settle(const Ref<Transform>& wheel) const {
    return Tweens::LocalRotate(wheel, {0, 0, _targetAngle}, SettleSeconds)->SetEase(Ease::InQuad);
}

void UIAutoRotate::Update() {
    const auto transform = GetTransform();
    transform->SetLocalRotation(transform->LocalRotation() * Quaternion::Euler({0, 0, Rad * Time::DeltaTime()}));
}

}  // namespace App::UI::Utility
