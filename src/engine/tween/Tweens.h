// Makes tweens, and controls them by target:  Tweens::Scale(root, 1, 0.2f)->SetEase(Ease::OutBack)->OnComplete(...)
#pragma once

#include "base/Color.h"
#include "base/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class SpriteRenderer;
class Transform;

enum class RotateMode {
    Fast,           ///< The shortest way to the end angles.
    FastBeyond360,  ///< To the end angles as they are written, whole turns included.
    WorldAxisAdd,   ///< By the given angles, about the world's axes.
    LocalAxisAdd,   ///< By the given angles, about the object's own axes.
};

/// A `CubicBezier` path lists three points for each segment: its end, then its two control points.
enum class PathType { Linear, CatmullRom, CubicBezier };

/// A tween made for a component has that component as its target.
class Tweens {
public:
    static SequenceRef Sequence();
    /// Does nothing for `seconds`, then completes.
    static TweenRef Delay(float seconds, Action<> onComplete = {});

    static TweenRef Float(float from, float to, float duration, Action<float> set);
    /// Rounds to the nearest integer, and ends exactly on `to`.
    static TweenRef Int(int from, int to, float duration, Action<int> set);
    static TweenRef Int64(std::int64_t from, std::int64_t to, float duration, Action<std::int64_t> set);
    static TweenRef Vector(Vector3 from, Vector3 to, float duration, Action<Vector3> set);
    static TweenRef Blend(Color from, Color to, float duration, Action<Color> set);
    /// Starts from what `get` gives when the tween begins.
    static TweenRef To(Callback<float()> get, Action<float> set, float to, float duration);

    static TweenRef Move(Ref<Transform> target, Vector3 to, float duration);
    static TweenRef MoveX(Ref<Transform> target, float to, float duration);
    static TweenRef MoveY(Ref<Transform> target, float to, float duration);
    static TweenRef LocalMove(Ref<Transform> target, Vector3 to, float duration);
    static TweenRef LocalMoveX(Ref<Transform> target, float to, float duration);
    static TweenRef LocalMoveY(Ref<Transform> target, float to, float duration);
    static TweenRef AnchorMove(Ref<RectTransform> target, Vector2 to, float duration);
    static TweenRef SizeDelta(Ref<RectTransform> target, Vector2 to, float duration);
    static TweenRef Rotate(Ref<Transform> target, Vector3 degrees, float duration, RotateMode mode = RotateMode::Fast);
    static TweenRef LocalRotate(Ref<Transform> target, Vector3 degrees, float duration,
                                RotateMode mode = RotateMode::Fast);
    static TweenRef Scale(Ref<Transform> target, Vector3 to, float duration);
    static TweenRef Scale(Ref<Transform> target, float to, float duration);
    static TweenRef ScaleX(Ref<Transform> target, float to, float duration);
    static TweenRef ScaleY(Ref<Transform> target, float to, float duration);
    /// Adds to the scale, on top of whatever else changes it meanwhile.
    static TweenRef ScaleBy(Ref<Transform> target, Vector3 amount, float duration);
    /// Swings `vibrato` times a second and settles where it began; `elasticity` is the share that swings back.
    static TweenRef PunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    /// `randomness` is in degrees. Draws nothing from the game's random source.
    static TweenRef ShakeScale(Ref<Transform> target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    /// From where the target stands through world `points`, at constant speed before easing.
    static TweenRef Path(Ref<Transform> target, List<Vector3> points, float duration, PathType type = PathType::Linear,
                         int resolution = 10);

    static TweenRef Fade(Ref<Graphic> target, float alpha, float duration);
    static TweenRef FadeGroup(Ref<CanvasGroup> target, float alpha, float duration);
    static TweenRef FadeSprite(Ref<SpriteRenderer> target, float alpha, float duration);
    static TweenRef Tint(Ref<Graphic> target, Color to, float duration);
    static TweenRef TintSprite(Ref<SpriteRenderer> target, Color to, float duration);
    static TweenRef Fill(Ref<Image> target, float amount, float duration);
    static TweenRef SliderValue(Ref<Slider> target, float value, float duration);

    // These reach the tweens that exist now, outside sequences. An empty target has none.
    static void Kill(const Ref<Object>& target, bool complete = false);
    static void Complete(const Ref<Object>& target, bool withCallbacks = false);
    static void Pause(const Ref<Object>& target);
    static void Play(const Ref<Object>& target);
    static bool IsTweening(const Ref<Object>& target);
    static void KillById(const std::string& id);
    static void KillAll();
    static int ActiveCount();

    /// Starts a tween of a class of one's own. `subject` is what it changes, and becomes its target.
    static TweenRef Start(TweenRef tween, const Ref<Object>& subject = {});
    /// The frame loop calls this.
    static void Update(float deltaTime, float unscaledDeltaTime);

private:
    static List<TweenRef> BoundTo(const Ref<Object>& target);
};

}  // namespace Engine
