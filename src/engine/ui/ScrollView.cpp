/*
 * Moves a content rectangle behind a viewport by dragging, by the wheel and by its own speed. Drag
 * events place the content at once, whereas wheel events just add to a distance still to travel.
 * LateUpdate then works off that distance and the speed or, during a drag, measures the speed that
 * the content will coast with afterwards. Correction gives these paths their common limits, and
 * ReportMovement tells listeners at the end of the frame if anything changed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

/// Smaller distances, in canvas units, are rounding.
constexpr float NegligibleDistance = 0.01f;
// Once the remainder is smaller than this, the wheel and the spring finish in one step instead of
// creeping towards their goal.
constexpr float SettledDistance = 0.1f;
constexpr float RestingSpeed = 1;
constexpr float RubberStiffness = 0.55f;
/// Per second: how fast the velocity follows the finger, and the content the wheel.
constexpr float DragResponse = 20;
constexpr float WheelResponse = 18;

/// How far the content gives when it is pulled `distance` beyond its end; never as far as the view is long.
float RubberBand(float distance, float viewLength) {
    if (viewLength <= 0) return 0;
    // Small pulls give about 0.55 of their distance, longer ones ever less. In a view of 100, a
    // pull of 100 gives 100 * (1 - 1 / 1.55), about 35.
    return Math::Sign(distance) * viewLength * (1 - 1 / (Math::Abs(distance) * RubberStiffness / viewLength + 1));
}

int DominantAxis(Vector2 direction) {
    // A tie, a zero direction included, counts as vertical.
    return Math::Abs(direction.x) > Math::Abs(direction.y) ? 0 : 1;
}

bool IsNear(Rect a, Rect b) {
    return Vector2::Distance(a.Min(), b.Min()) + Vector2::Distance(a.Max(), b.Max()) < NegligibleDistance;
}

}  // namespace

void ScrollView::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollView::StopMovement() {
    _velocity = _wheelDistance = {};
}

bool ScrollView::AcceptsDrag(Vector2 direction) const {
    return Scrolls(DominantAxis(direction));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_content) return;
    _dragging = true;
    // Measured in the viewport, which does not move along with the content.
    _dragPointerStart = RectUtility::ScreenToLocalPoint(Viewport(), event.Position, event.PressCamera);
    // The last position is set too, so that the first speed measured covers just this drag.
    _dragContentStart = _lastPosition = _content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging || !_content) return;
    const Vector2 pointer = RectUtility::ScreenToLocalPoint(Viewport(), event.Position, event.PressCamera);
    // Worked out from the start of the drag, not from the last event, so the rubber band's give
    // does not build up from event to event.
    const Vector2 shift = _dragContentStart + (pointer - _dragPointerStart) - _content->AnchoredPosition();
    const Vector2 correction = Correction(shift);
    Vector2 give;
    if (Movement == ScrollMovement::Elastic) {
        for (const int axis : {0, 1}) give[axis] = RubberBand(-correction[axis], Viewport()->Size()[axis]);
    }
    // Shift and correction together end exactly at the limit, and the give goes beyond it. Pulled
    // 100 too far in a view of 100, the correction is -100 and the give about 35, so the content
    // rests about 35 past its end.
    MoveContentBy(shift + correction + give);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    _dragging = false;
}

bool ScrollView::AcceptsScroll(Vector2 notches) const {
    return WheelStep != 0 && Scrolls(DominantAxis(notches));
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (_dragging || WheelStep == 0) return;
    const Vector2 notches = event.ScrollDelta;
    // A view that scrolls only sideways declines upright notches in AcceptsScroll, but still
    // receives them if no other handler wants them. They then move it along x.
    const bool turnsSideways = Horizontal && !Vertical && DominantAxis(notches) == 1;
    _velocity = {};
    _wheelDistance += (turnsSideways ? Vector2{notches.y, 0} : -notches) * WheelStep;
}

void ScrollView::OnEnable() {
    Viewport()->GetGameObject()->GetOrAddComponent<RectMask>();
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!_content) return;
    // Capped so that a long frame does not make the content leap.
    const float seconds = Math::Min(Time::UnscaledDeltaTime(), Time::MaxDeltaTime);
    if (seconds > 0 && !_dragging) {
        FollowWheel(seconds);
        Coast(seconds);
    } else if (seconds > 0 && Inertia) {
        // Moves the speed part of the way to the latest measurement, 40% in a frame of 0.02
        // seconds. Holding the pointer still therefore lets the speed fade before the release.
        _velocity =
            Vector2::Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * DragResponse);
    }
    ReportMovement();
}

Rect ScrollView::ContentBounds() const {
    const Ref<RectTransform> view = Viewport();
    const Rect bounds = RectUtility::BoundsIn(_content, view);
    // Content shorter than the view is treated as filling it, with the missing length placed
    // according to the pivot. Content of 60 in a view of 100 with its pivot at the top gets all 40
    // below, so it is held at the top edge.
    const Vector2 missing = Vector2::Max(view->Size() - bounds.Size(), Vector2::Zero);
    return {bounds.Min() - missing * _content->Pivot(), bounds.Size() + missing};
}

// Returns the further movement needed after `shift` to leave no gap at either end. If the
// content's start would lie 5 inside the view, the result is -5. Gaps at both ends cannot occur
// together, because ContentBounds is at least as large as the view.
Vector2 ScrollView::Correction(Vector2 shift) const {
    Vector2 correction;
    if (Movement == ScrollMovement::Unrestricted) return correction;
    const Rect view = Viewport()->GetRect();
    const Rect bounds = ContentBounds();
    const Vector2 beforeStart = view.Min() - (bounds.Min() + shift);
    const Vector2 afterEnd = view.Max() - (bounds.Max() + shift);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        if (beforeStart[axis] < -NegligibleDistance) correction[axis] = beforeStart[axis];
        if (afterEnd[axis] > NegligibleDistance) correction[axis] = afterEnd[axis];
    }
    return correction;
}

float ScrollView::NormalizedAlong(int axis) const {
    if (!_content) return 0;
    const Rect view = Viewport()->GetRect();
    const Rect bounds = ContentBounds();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    const float scrolled = view.Min()[axis] - bounds.Min()[axis];
    // Content of 300 in a view of 100 hides 200; with 50 of it before the view's start this gives
    // 0.25. If nothing is hidden, the division is avoided and the answer is 0 or 1.
    if (hidden > NegligibleDistance) return scrolled / hidden;
    return scrolled > NegligibleDistance ? 1 : 0;
}

void ScrollView::SetNormalizedAlong(int axis, float position) {
    if (!_content || !std::isfinite(position)) return;
    // Pending layout could still change the content's size, on which the target position depends.
    LayoutRebuilder::RebuildPending();
    const Rect view = Viewport()->GetRect();
    const Rect bounds = ContentBounds();
    Vector2 shift;
    shift[axis] = view.Min()[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.Min()[axis];
    if (Math::Abs(shift[axis]) <= NegligibleDistance) return;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
    // Otherwise leftover speed or wheel distance would carry the content away from the position
    // just set.
    _velocity[axis] = _wheelDistance[axis] = 0;
}

void ScrollView::MoveContentBy(Vector2 shift) {
    _content->SetAnchoredPosition(_content->AnchoredPosition() +
                                  Vector2{Horizontal ? shift.x : 0, Vertical ? shift.y : 0});
}

void ScrollView::FollowWheel(float seconds) {
    if (_wheelDistance == Vector2::Zero) return;
    // Cuts the distance off at the content's end, so wheel turns beyond it do not pile up.
    _wheelDistance += Correction(_wheelDistance);
    const bool arrives = _wheelDistance.Magnitude() < SettledDistance;
    // Takes a share of the remainder that depends on the time passed, about 26% in a sixtieth of a
    // second, so the movement looks alike at different frame rates.
    const Vector2 step = arrives ? _wheelDistance : _wheelDistance * (1 - std::exp(-WheelResponse * seconds));
    MoveContentBy(step);
    _wheelDistance -= step;
}

void ScrollView::Coast(float seconds) {
    const Vector2 correction = Correction();
    Vector2 shift;
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (Movement == ScrollMovement::Elastic && correction[axis] != 0) {
            // Springs back towards the limit from beyond it. SmoothDamp also updates `speed`,
            // which carries the motion into the next frame.
            shift[axis] = Math::SmoothDamp(0, correction[axis], speed, Elasticity, Math::Infinity, seconds);
            if (Math::Abs(correction[axis] - shift[axis]) >= SettledDistance) continue;
            shift[axis] = correction[axis];
            speed = 0;
        } else {
            // A power of the time, so two half frames slow the content as much as one whole frame.
            // Without inertia the speed drops to zero at once.
            speed *= Inertia && Scrolls(axis) ? Math::Pow(DecelerationRate, seconds) : 0;
            if (Math::Abs(speed) < RestingSpeed) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (Movement == ScrollMovement::Clamped) {
        const Vector2 excess = Correction(shift);
        shift += excess;
        // Just the axis that ran into its limit loses its speed; the other coasts on.
        _velocity = {excess.x == 0 ? _velocity.x : 0, excess.y == 0 ? _velocity.y : 0};
    }
    MoveContentBy(shift);
}

void ScrollView::ReportMovement() {
    _lastPosition = _content->AnchoredPosition();
    const Rect view = Viewport()->GetRect();
    const Rect bounds = ContentBounds();
    // The stored rectangles change only when a report goes out, so movements too small to report
    // add up until they count.
    if (IsNear(bounds, _lastBounds) && IsNear(view, _lastView)) return;
    _lastBounds = bounds;
    _lastView = view;
    OnValueChanged.Invoke(NormalizedPosition());
}

}  // namespace Engine
