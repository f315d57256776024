// Content that is dragged, flung and wheeled behind a viewport.
#pragma once

#include "engine/scene/ListenerList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

/// Clips its viewport. A subclass that overrides `OnEnable`, `OnDisable` or `LateUpdate` calls the base.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    /// Roughly the seconds that springing back takes.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The part of the velocity that is left after a second.
    float DecelerationRate = 0.135f;
    /// Canvas units per wheel notch; 0 leaves the wheel to the scroll view above.
    float WheelStep = 220;

    /// Raised late in each frame in which the content moved or a size changed, with the normalised position.
    ListenerList<Vector2> OnValueChanged;

    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    /// The view's own rectangle when none is set.
    Ref<RectTransform> Viewport() const { return _viewport ? _viewport : GetRectTransform(); }
    void SetViewport(Ref<RectTransform> viewport) { _viewport = std::move(viewport); }

    /// (0, 0) shows the lower left of the content and (1, 1) the upper right; beyond that while overscrolled.
    Vector2 NormalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    /// Of the content, in units a second: a positive one lowers the normalised position.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement();
    bool IsDragging() const { return _dragging; }

    bool AcceptsDrag(Vector2 direction) const override;
    void OnPrepareDrag(const PointerEvent& event) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool AcceptsScroll(Vector2 notches) const override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    /// In the viewport's space, grown about its pivot to at least the viewport's size.
    Rect ContentBounds() const;
    /// What would bring the content back into range after it had moved by `shift`.
    Vector2 Correction(Vector2 shift = {}) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float position);
    void MoveContentBy(Vector2 shift);
    void FollowWheel(float seconds);
    void Coast(float seconds);
    void ReportMovement();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;

    Vector2 _velocity;
    Vector2 _wheelDistance;
    bool _dragging = false;
    Vector2 _dragPointerStart;
    Vector2 _dragContentStart;
    Vector2 _lastPosition;
    Rect _lastBounds;
    Rect _lastView;
};

}  // namespace Engine
