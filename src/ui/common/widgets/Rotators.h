// Widgets that turn.
#pragma once

#include "engine/tween/Tweens.h"
#include "foundation/Prelude.h"

namespace App::UI::Utility {

/// Two lottery wheels that turn against each other and settle, one after the other, on a result. A roll needs the
/// clockwise wheel.
class DoubleWheelRotate : public Component {
public:
    /// Ignored while a roll runs. With `skip` the result shows at once.
    void StartRoll(float targetAngle, Action<> callback, bool skip = false);
    /// Lets both wheels idle.
    void TurnDefaultAnim();
    void SkipToResult();
    void AnimEnd() { _callBack.Invoke(); }

protected:
    void Awake() override { TurnDefaultAnim(); }
    void Update() override;

private:
    void SlowDown();
    TweenRef Settle(const Ref<Transform>& wheel) const;

    // Idle speeds, in degrees a second.
    float _clockRad = 10;
    float _antiClockRad = 20;
    float _rollRatio = 20;
    float _rollDuration = 3;
    float _antiWiseWaitTime = 1;
    Ref<Transform> _clockWiseTarget;
    Ref<Transform> _antiClockWiseTarget;

    float _currentClockRad = 0;
    float _currentAntiClockRad = 0;
    Action<> _callBack;
    float _targetAngle = 0;
    bool _startRoll = false;
    float _timer = 0;
    TweenRef _clockWiseTweener;
    TweenRef _antiClockWiseTweener;
};

class UIAutoRotate : public Component {
public:
    /// Degrees a second.
    float Rad = 0;

protected:
    void Update() override;
};

/// Keeps its rotation in the world, whatever its parents do.
class UIStaticRotation : public Component {
public:
    Vector3 Angle;

protected:
    void Update() override { GetTransform()->SetEulerAngles(Angle); }
};

}  // namespace App::UI::Utility
