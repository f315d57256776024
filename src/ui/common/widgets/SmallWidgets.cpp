/*
 * Gives small template components their behaviour: a button's pressed look, a skeleton that plays
 * when enabled, text bubbles that follow their text, and a way into the settings. The components
 * don't call one another. The two bubble fitters differ in when they work: one measures anew on
 * every update, the other keeps the last text and offsets and returns early when neither has
 * changed.
 */
#include "ui/common/widgets/SmallWidgets.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "foundation/extend/TweenShortcuts.h"
#include "ui/home/settings/SettingLayer.h"

namespace App::UI::Widgets {

void AnimatedButton::DoStateTransition(SelectionState state, bool instant) {
    const bool pressed = state == SelectionState::Pressed;
    if (_selectedSprite) GetImage()->SetOverrideSprite(pressed ? _selectedSprite : nullptr);
    if (_selectedZoom == Vector3::One) return;

    const Vector3 scale = pressed ? _selectedZoom : Vector3::One;
    if (instant || _zoomDuration <= 0) return GetTransform()->SetLocalScale(scale);
    Tweens::Scale(GetTransform(), scale, _zoomDuration);
}

void AnimatedButton::InstantClearState() {
    if (const auto image = GetImage()) image->SetOverrideSprite(nullptr);
    // The running zoom has to end before the scale is reset, or it would go on writing its own
    // scale afterwards.
    Tweens::Kill(GetTransform(), true);
    GetTransform()->SetLocalScale(Vector3::One);
}

void SkeletonEnablePlay::Awake() {
    // The graphic wins when both are set; without it the skeleton animation must be there.
    _animationState = _skeletonGraphic ? _skeletonGraphic->State() : _skeletonAnimation->State();
    _animationState->Complete += BindWeak(this, &SkeletonEnablePlay::OnAnimationComplete);
}

void SkeletonEnablePlay::OnEnable() {
    if (!_animationState) return;
    _animationState->ClearTracks();
    // The animations queue on one track and only the last may loop. Of three with `_loop` set, the
    // first two play once and the third repeats.
    for (int i = 0; i < _animations.Count(); ++i)
        _animationState->AddAnimation(0, _animations[i], _loop && i == _animations.Count() - 1);
    if (_operate == CompleteOperate::DelayHide)
        TweenShortcuts::Delay(GetTransform(), _delayHide)->OnComplete(BindWeak(this, &SkeletonEnablePlay::Hide));
}

void SkeletonEnablePlay::OnAnimationComplete(Ref<TrackEntry>) {
    if (_operate == CompleteOperate::Destroy) Destroy(GetGameObject());
    if (_operate == CompleteOperate::Hide) Hide();
}

void SkeletonEnablePlay::OnDestroy() {
    Tweens::Kill(GetTransform());
}

}  // namespace App::UI::Widgets

namespace App::UI::Chat {

namespace {

constexpr float OffsetTolerance = 0.01f;

}  // namespace

void SyncRichTextSize::AdjustTextWidth() {
    if (!_targetText) return;
    const Vector2 rendered = _targetText->RenderedSize();
    // Text rendered 420 wide with a maximum of 300 gets a label of 300, and a bubble of 300 plus
    // the horizontal offset.
    const float width = std::min(rendered.x, _maxWidth);
    _targetText->GetRectTransform()->SetSizeAlong(RectTransform::Axis::Horizontal, width);
    _bgRectTransform->SetSizeDelta({width + _offsetX, rendered.y + _offsetY});
}

void SyncTextSize::AdjustTextWidth(float offsetX, float offsetY) {
    // Compares with the offsets last applied, not those last passed in, so small steps add up
    // until they pass the tolerance.
    const bool moved =
        std::abs(offsetX - _cachedOffsetX) > OffsetTolerance || std::abs(offsetY - _cachedOffsetY) > OffsetTolerance;
    if (!_targetText || (!moved && _targetText->GetText() == _cachedText)) return;
    _cachedOffsetX = offsetX;
    _cachedOffsetY = offsetY;
    _cachedText = _targetText->GetText();
    UpdateSize();
}

void SyncTextSize::UpdateSize() const {
    Vector2 size{_minWidth, _minHeight};
    if (!_cachedText.empty()) {
        // The maximum covers the whole bubble, so the text gets what the offset leaves. With 300
        // and an offset of 20, text measuring 400 is set 280 wide, its height is measured at that
        // width, and the bubble is 300 wide again. Empty text keeps the minimum size.
        const float room = _maxWidth - _cachedOffsetX;
        size.x = std::max(size.x, std::min(_targetText->Measure(_cachedText).x, room));
        size.y = std::max(size.y, _targetText->Measure(_cachedText, room).y);
    }
    const auto rect = _targetText->GetRectTransform();
    rect->SetSizeAlong(RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeAlong(RectTransform::Axis::Vertical, size.y);
    LayoutRebuilder::MarkLayoutForRebuild(rect);
    if (!_bgRectTransform) return;
    _bgRectTransform->SetSizeDelta(size + Vector2{_cachedOffsetX, _cachedOffsetY});
    LayoutRebuilder::MarkLayoutForRebuild(_bgRectTransform);
}

}  // namespace App::UI::Chat

void SettingEntrance::ClickSetting() {
    App::UI::SettingLayer::Create();
}
