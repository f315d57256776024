// Small components that templates put on their widgets.
#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace App::UI::Widgets {

/// Zooms and swaps its picture while it is pressed, in place of any tint.
class AnimatedButton : public StandardButton {
protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void InstantClearState() override;

private:
    Ref<Sprite> _selectedSprite;
    Vector3 _selectedZoom{1, 1, 1};
    float _zoomDuration = 0;
    Ref<Text> _label;
};

class RectTransformValueChange : public Component {
public:
    ListenerList<Ref<RectTransform>> DimensionsChange;

protected:
    void OnRectSizeChanged() override { DimensionsChange.Invoke(GetRectTransform()); }
};

/// Plays a skeleton's animations in turn whenever it is enabled.
class SkeletonEnablePlay : public Component {
public:
    /// `Destroy` and `Hide` act when the first animation ends.
    enum class CompleteOperate { None, DelayHide, Destroy, Hide };

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnAnimationComplete(Ref<TrackEntry> entry);
    void Hide() { GetGameObject()->SetActive(false); }

    Ref<SkeletonGraphic> _skeletonGraphic;
    Ref<SkeletonAnimation> _skeletonAnimation;
    List<std::string> _animations;
    /// Of the last animation.
    bool _loop = false;
    CompleteOperate _operate = CompleteOperate::None;
    float _delayHide = 0;

    Ref<AnimationState> _animationState;
};

}  // namespace App::UI::Widgets

namespace App::UI::Chat {

/// Fits a bubble to the rich text on its object, every frame.
class SyncRichTextSize : public Component {
public:
    void AdjustTextWidth();

protected:
    void Awake() override { _targetText = GetComponent<RichText>(); }
    void Update() override { AdjustTextWidth(); }

private:
    Ref<RectTransform> _bgRectTransform;
    float _offsetX = 0;
    float _offsetY = 0;
    float _maxWidth = 0;

    Ref<RichText> _targetText;
};

/// Fits a bubble to the text on its object, when asked.
class SyncTextSize : public Component {
public:
    /// The offsets are the bubble's size beyond the text.
    void AdjustTextWidth(float offsetX, float offsetY);

protected:
    void Awake() override { _targetText = GetComponent<Text>(); }

private:
    void UpdateSize() const;

    Ref<RectTransform> _bgRectTransform;
    float _maxWidth = 300;
    float _minWidth = 50;
    float _minHeight = 30;

    Ref<Text> _targetText;
    std::string _cachedText;
    float _cachedOffsetX = 0;
    float _cachedOffsetY = 0;
};

}  // namespace App::UI::Chat

class SettingEntrance : public Component {
public:
    void ClickSetting();
};
