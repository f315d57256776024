/*
 * Turns a pair of wheels in opposite directions and brings them to rest on a given angle. `Update`
 * moves them at their current speeds, which `StartRoll` raises, `SlowDown` lowers and the stop
 * sets to 0; a short tween then settles each wheel. The clockwise wheel stops first, and the other
 * waits for it. `UIAutoRotate` is a plain endless spin.
 */
#include "ui/common/widgets/Rotators.h"

namespace App::UI::Utility {

namespace {

/// How far a wheel runs past its result before it settles back.
constexpr float Overshoot = 10;
constexpr float SettleSeconds = 1;
// The slowest roll, in idle speeds.
constexpr float ClockwiseFloor = 4;
constexpr float AntiClockwiseFloor = 8;

/// How near a wheel must come to its mark to stop there; a frame that steps over the window turns once more.
constexpr float StopWindow = 1;

void Turn(const Ref<Transform>& wheel, float degrees) {
    if (wheel) wheel->SetLocalEulerAngles(wheel->LocalEulerAngles() + Vector3{0, 0, degrees});
}

/// Measured round the circle, so that a mark below 0 or above 360 is reached as well.
bool IsAtMark(const Ref<Transform>& wheel, float mark) {
    return std::abs(Math::DeltaAngle(wheel->LocalEulerAngles().z, mark)) <= StopWindow;
}

}  // namespace

void DoubleWheelRotate::TurnDefaultAnim() {
    // After a roll the speeds are 0, so the wheels stand still until this is called.
    _currentClockRad = _clockRad;
    _currentAntiClockRad = _antiClockRad;
}

void DoubleWheelRotate::StartRoll(float targetAngle, Action<> callback, bool skip) {
    // A call during a roll is dropped together with its callback.
    if (_startRoll) return;
    for (const auto& tween : {_clockWiseTweener, _antiClockWiseTweener}) {
        // A settle left from the last roll would set the angle against the turning in `Update`.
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
    Turn(_clockWiseTarget, -_currentClockRad * step);
    Turn(_antiClockWiseTarget, _currentAntiClockRad * step);
    if (!_startRoll) return;

    _timer += step;
    if (_timer >= _rollDuration / 2 && _timer < _rollDuration) SlowDown();
    // For a target of 90 this wheel, whose angle falls, runs on to 80 and the other to 100, before
    // both turn back to 90. The test for a speed above 0 keeps a stopped wheel from settling
    // again.
    if (_timer >= _rollDuration && _currentClockRad > 0 && IsAtMark(_clockWiseTarget, _targetAngle - Overshoot)) {
        _currentClockRad = 0;
        if (_clockWiseTweener) _clockWiseTweener->Kill();
        _clockWiseTweener = Settle(_clockWiseTarget);
        // With a single wheel, the end of its settle ends the roll.
        if (!_antiClockWiseTarget) {
            _clockWiseTweener->OnComplete(BindWeak(this, [this] {
                AnimEnd();
                _startRoll = false;
            }));
        }
    }
    if (_antiClockWiseTarget && _timer >= _rollDuration + _antiWiseWaitTime && _currentClockRad <= 0 &&
        IsAtMark(_antiClockWiseTarget, _targetAngle + Overshoot)) {
        _currentAntiClockRad = 0;
        if (_antiClockWiseTweener) _antiClockWiseTweener->Kill();
        _antiClockWiseTweener = Settle(_antiClockWiseTarget)->OnComplete(BindWeak(this, &DoubleWheelRotate::AnimEnd));
        _startRoll = false;
    }
}

void DoubleWheelRotate::SlowDown() {
    const auto slow = [this](float& speed, float idle, float floor) {
        // With an idle speed of 100 and a ratio of 20, a wheel starts at 2000 and loses 1000 per
        // second, down to 400 clockwise or 800 anticlockwise. A stopped wheel is left out, since
        // the floor would set it moving again.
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
    // `Rad` acts as degrees per second: 90 makes a full turn in four seconds.
    transform->SetLocalRotation(transform->LocalRotation() * Quaternion::Euler({0, 0, Rad * Time::DeltaTime()}));
}

}  // namespace App::UI::Utility
