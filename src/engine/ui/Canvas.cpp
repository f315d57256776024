/*
 * Keeps a list of the enabled canvases and, in the layout phase of each frame, fits the root ones
 * to the screen or to their camera before the pending layouts are rebuilt. Mode, camera and scale
 * are asked of the topmost canvas, so nested canvases follow it. Pointer tests go through the
 * listed canvases from the front to the back, turn the screen point into a world point on each
 * canvas's plane, and leave the search below it to `CanvasTree`, which also does the drawing. The
 * remaining functions convert between screen, world and local space, where an empty camera means
 * that world units are pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

/// In the order of enabling. Never freed, because objects may be released after `main`.
List<Canvas*>& EnabledCanvases() {
    static auto& canvases = *new List<Canvas*>;
    return canvases;
}

Vector2 ScreenSize() {
    return Vector2Int{Screen::Width(), Screen::Height()};
}

// Compared member by member: camera depth first, then sorting layer, then order. Overlays have no
// camera and get infinity, which puts them in front of all others. A canvas seen by a camera of
// depth 1 thus beats one at depth 0, whatever their sorting orders.
auto DrawingOrder(const Canvas* canvas) {
    const Ref<Camera> camera = canvas->EventCamera();
    return std::tuple(camera ? camera->Depth : Math::Infinity, SortingLayer::ValueOf(canvas->SortingLayerName()),
                      canvas->SortingOrder());
}

/// Leaves an unchanged placement alone, so that the transforms below keep their caches.
void PlaceAt(Transform& transform, Vector3 position) {
    if (transform.Position() != position) transform.SetPosition(position);
}

void ScaleTo(Transform& transform, float scale) {
    if (transform.LocalScale().x != scale) transform.SetLocalScale(Vector3::One * scale);
}

// The variable exists only so that its initializer registers the step while statics are set up.
[[maybe_unused]] const bool joined = World::AddStep(FramePhase::Layout, Canvas::ForceUpdateCanvases);

}  // namespace

// Each canvas met on the way up replaces the one before, so the last, topmost one remains. Whether
// it is enabled is not looked at here; `HitTestAll` and `IsDrawnBy` ask that themselves.
Ref<Canvas> Canvas::RootCanvas() const {
    Ref<Canvas> root = GetComponent<Canvas>();
    for (Ref<Transform> above = GetTransform()->Parent(); above; above = above->Parent()) {
        if (Ref<Canvas> canvas = above->GetComponent<Canvas>()) root = std::move(canvas);
    }
    return root;
}

// An overlay ignores `WorldCamera` even when it is set. Without one, only a world canvas falls
// back to the main camera; in camera mode the empty result makes the canvas behave as an overlay.
Ref<Camera> Canvas::EventCamera() const {
    const Ref<Canvas> root = RootCanvas();
    if (root->Mode == CanvasMode::Overlay) return nullptr;
    if (root->WorldCamera) return root->WorldCamera;
    return root->Mode == CanvasMode::World ? Camera::Main() : nullptr;
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas()->GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFor(ScreenSize()) : 1;
}

void Canvas::ForceUpdateCanvases() {
    // Sizes come first, because layouts are computed from them. The count is read again at each
    // step, so a canvas enabled during the loop is fitted too.
    for (int i = 0; i < EnabledCanvases().Count(); ++i) EnabledCanvases()[i]->FitToScreen();
    LayoutRebuilder::RebuildPending();
}

PointerHit Canvas::HitTestAll(Vector2 screenPoint) {
    // A nested canvas that does not override sorting is left out, since the walk from its root
    // already covers it.
    List<Canvas*> sorted = EnabledCanvases().Where([](const Canvas* canvas) {
        const Ref<Canvas> root = canvas->RootCanvas();
        return root->Enabled() && (canvas->_overrideSorting || root.Get() == canvas);
    });
    sorted.SortBy(DrawingOrder);
    // The sort puts the front canvas last, so the list is turned round and the first hit is the
    // topmost.
    sorted.Reverse();
    for (const Canvas* canvas : sorted) {
        const Ref<Camera> camera = canvas->EventCamera();
        // A canvas that its camera does not draw, or whose camera is switched off, must not catch
        // the pointer.
        if (!canvas->IsDrawnBy(camera.Get()) || (camera && !camera->IsActiveAndEnabled())) continue;
        const Vector3 point = RectUtility::ScreenToWorldPoint(canvas->GetTransform(), screenPoint, camera);
        if (Ref<GameObject> hit = CanvasTree::HitTest(*canvas, point)) return {hit, camera};
    }
    return {};
}

void Canvas::Submit(DrawList& list) {
    CanvasTree::Draw(*this, list);
}

bool Canvas::IsDrawnBy(const Camera* camera) const {
    const Ref<Canvas> root = RootCanvas();
    if (!root->Enabled()) return false;
    // Outside world mode a canvas belongs to exactly one camera, and a null `camera` matches
    // overlays. World canvases follow the ordinary rule for renderers.
    return root->Mode == CanvasMode::World ? Renderer::IsDrawnBy(camera) : EventCamera().Get() == camera;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    EnabledCanvases().Add(this);
    // Fitted at once, so that its size is right before the next layout step.
    FitToScreen();
}

void Canvas::OnDisable() {
    // The list holds raw pointers, so a canvas has to leave it before it is destroyed.
    EnabledCanvases().Remove(this);
    Renderer::OnDisable();
}

void Canvas::FitToScreen() {
    if (Mode == CanvasMode::World || !GetTransform()->AsRect() || RootCanvas().Get() != this) return;
    const Ref<RectTransform> rect = GetRectTransform();
    const float scale = ScaleFactor();
    rect->SetPivot({0.5f, 0.5f});
    // With both anchors at one point, the size delta is the whole size and not an addition to a
    // stretched one.
    rect->SetAnchorMax(rect->AnchorMin());
    // At a scale of 0.5, a screen of 1080 by 1920 gives a canvas of 2160 by 3840 units.
    // `FitToCamera` reads this size, so it has to be set first.
    rect->SetSizeDelta(ScreenSize() / scale);
    if (const Ref<Camera> camera = EventCamera()) {
        FitToCamera(*camera);
    } else {
        ScaleTo(*rect, scale);
        // The pivot is in the middle, so half the screen size makes the canvas run from 0 to the
        // screen's width and height.
        PlaceAt(*rect, ScreenSize() / 2);
    }
}

void Canvas::FitToCamera(Camera& camera) {
    const Ref<RectTransform> rect = GetRectTransform();
    const Ref<Transform> eye = camera.GetTransform();
    const float halfHeight = camera.Orthographic ? camera.OrthographicSize
                                                 : PlaneDistance * Math::Tan(camera.FieldOfView / 2 * Math::Deg2Rad);
    // Makes the canvas as high as the view at `PlaneDistance`. With a field of view of 60 degrees
    // and a distance of 100, half the height is about 57.7, so a canvas 2340 units high gets a
    // scale of about 0.049.
    ScaleTo(*rect, 2 * halfHeight / rect->Size().y);

    const Vector3 offset = eye->Rotation() * (Vector3::Forward * PlaneDistance);
    // Moving the canvas would carry a camera below it along, and the two would never settle. Here
    // the camera moves instead.
    if (eye->IsChildOf(rect)) {
        PlaceAt(*eye, rect->Position() - offset);
    } else {
        if (rect->Rotation() != eye->Rotation()) rect->SetRotation(eye->Rotation());
        PlaceAt(*rect, eye->Position() + offset);
    }
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // At least one pixel each way keeps the scale above zero for an empty window, as `FitToScreen`
    // divides by it.
    const Vector2 ratio = Vector2::Max(screenSize, Vector2::One) / ReferenceResolution;
    if (MatchMode == ScreenMatchMode::Expand) return Math::Min(ratio.x, ratio.y);
    if (MatchMode == ScreenMatchMode::Shrink) return Math::Max(ratio.x, ratio.y);
    // A weighted geometric mean, so that doubling one side and halving the other cancel out:
    // ratios of 2 and 0.5 with a `Match` of 0.5 give 1, where a plain mean would give 1.25.
    return Math::Pow(ratio.x, 1 - Match) * Math::Pow(ratio.y, Match);
}

void CanvasGroup::SetInteractable(bool interactable) {
    // The new value is stored before the controls refresh, so they see it. Nothing is refreshed
    // when the value stays the same or the group is not active.
    if (std::exchange(_interactable, interactable) == interactable || !IsActiveAndEnabled()) return;
    for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) control->RefreshState();
}

Ref<Camera> RectUtility::CameraOf(const Ref<Transform>& transform) {
    const Ref<Canvas> canvas = transform->GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 RectUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 point) {
    return camera ? camera->WorldToScreenPoint(point) : point;
}

Vector3 RectUtility::ScreenToWorldPoint(const Ref<Transform>& transform, Vector2 point, const Ref<Camera>& camera) {
    if (!camera) return {point, transform->Position().z};
    const Ray ray = camera->ScreenPointToRay(point);
    const Plane plane{transform->Rotation() * Vector3::Back, transform->Position()};
    // A ray that does not meet the plane, such as one parallel to it, gives the ray's own start.
    return ray.GetPoint(plane.Raycast(ray).value_or(0));
}

Vector2 RectUtility::ScreenToLocalPoint(const Ref<Transform>& transform, Vector2 point, const Ref<Camera>& camera) {
    return transform->InverseTransformPoint(ScreenToWorldPoint(transform, point, camera));
}

bool RectUtility::ContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 point, const Ref<Camera>& camera) {
    return rect->GetRect().Contains(ScreenToLocalPoint(rect, point, camera));
}

Rect RectUtility::BoundsIn(const Ref<RectTransform>& rect, const Ref<Transform>& space) {
    // A child is placed without a trip through the world, whose rounding would show as movement.
    const bool isChild = space && rect->Parent() == space;
    const Matrix4 matrix = isChild ? Matrix4::TRS(rect->LocalPosition(), rect->LocalRotation(), rect->LocalScale())
                           : space ? space->LocalToWorld().Inverse() * rect->LocalToWorld()
                                   : rect->LocalToWorld();
    const Rect local = rect->GetRect();
    // Starting inside out, the first corner sets both ends. All four corners count, because
    // rotation can make any of them the outermost: a 2 by 2 square turned by 45 degrees gets a box
    // about 2.83 wide.
    Vector2 min = Vector2::One * Math::Infinity;
    Vector2 max = -min;
    for (const float x : {local.XMin(), local.XMax()}) {
        for (const float y : {local.YMin(), local.YMax()}) {
            const Vector2 corner = matrix.MultiplyPoint({x, y});
            min = Vector2::Min(min, corner);
            max = Vector2::Max(max, corner);
        }
    }
    return Rect::MinMax(min, max);
}

}  // namespace Engine
