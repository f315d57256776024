// Tasks that move, turn and scale scene objects over time.
#pragma once

#include "battle/behaviours/SharedVariables.h"
#include "engine/behaviour/TreeTask.h"
#include "engine/tween/Tweens.h"

namespace App::GamePlay::Behaviors {

/// What a tween changes. Tree files may give these by number.
enum class TweenAnimationType { None, Move, LocalMove, Rotate, LocalRotate, Scale };

/// Plays the tweens that a subclass adds at its start, all with the same settings.
class TweenAnimationBase : public ActionTask {
public:
    TweenAnimationType animationType = TweenAnimationType::None;
    SharedFloat delay;
    SharedFloat duration = 1.0f;
    bool isRelative = false;
    /// Runs from the given value to the present one.
    bool isFrom = false;
    /// Runs on real time.
    bool isIndependentUpdate = false;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;
    Ease easeType = Ease::OutQuad;
    SharedCurve customEase;
    RotateMode optionalRotationMode = RotateMode::Fast;
    SharedInt loops = 1;
    bool isSpeedBased = false;
    /// Waits for the tweens, and stops them when interrupted. Otherwise they run on by themselves.
    bool ReturnUntilFound = false;

    /// Adds the tweens of the run.
    void OnStart() override = 0;
    TreeStatus OnUpdate() override;
    void OnEnd() override;
    void OnPause(bool paused) override;
    void OnBehaviorComplete() override { ClearTweens(); }
    void OnReset() override { ClearTweens(); }

protected:
    /// Ignores an empty handle.
    void AddTween(const TweenRef& tween);
    /// Counts one tween less, when the tween is listed.
    void RemoveTween(const Tween* tween);
    void OnTweenComplete() { ++_completedTweens; }
    void Play();
    void ClearTweens();

private:
    List<TweenRef> _tweens;
    int _completedTweens = 0;
    int _totalTweens = 0;
};

class TweenTransform : public TweenAnimationBase {
public:
    /// When empty, the tree's own object.
    SharedGameObject target;
    SharedVector3 endValueV3;

    void OnStart() override;
};

/// Succeeds at once. Its tween pauses and ends with the tree, and gives way to that of the next start.
class BackgroundTweenTask : public ActionTask {
public:
    void OnPause(bool paused) override;
    void OnBehaviorComplete() override { Replace(nullptr); }

protected:
    void Replace(TweenRef tween);

private:
    TweenRef _tween;
};

/// Animates the active objects of `targets` together. Without any, `target` gets a tween that the tree does not keep.
class TweenTransformGroup : public BackgroundTweenTask {
public:
    /// The axes that change.
    enum class ValueChangeType { XYZ, XY, XZ, YZ, X, Y, Z };

    TweenAnimationType animationType = TweenAnimationType::None;
    SharedGameObjectList targets;
    SharedGameObject target;
    SharedFloat duration;
    RotateMode optionalRotationMode = RotateMode::Fast;
    SharedVector3 endValueV3;
    ValueChangeType ChangeType = ValueChangeType::XYZ;

    void OnStart() override;

private:
    TweenRef CreateTween(const Ref<GameObject>& object) const;
    Vector3 EndValue(Vector3 present) const;
};

/// From where the object stands through points in the world.
class TweenPath : public BackgroundTweenTask {
public:
    SharedGameObject target;
    List<SharedVector3> path;
    SharedFloat duration;
    PathType pathType = PathType::Linear;

    void OnStart() override;
};

}  // namespace App::GamePlay::Behaviors
