// The interfaces through which components receive pointer and key events, and the system that delivers them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Input.h"

namespace Engine {

class Camera;

/// Positions are screen pixels from the lower left.
struct PointerEvent {
    int PointerId = 0;
    Vector2 Position;
    /// The movement since the last event.
    Vector2 Delta;
    Vector2 PressPosition;
    /// Wheel notches.
    Vector2 ScrollDelta;
    bool Dragging = false;
    /// What lies under the pointer now; may be empty.
    Ref<GameObject> Hit;
    /// The camera through which the pressed object is seen; empty for the overlay.
    Ref<Camera> PressCamera;
};

// An event goes to the enabled handlers of the object that was hit, or else of its nearest ancestor that has any.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Reaches the pressed object wherever the pointer is, and also when another object takes the press over as a drag.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Follows the pointer-up event when press and release lay on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Unlike the others, reaches every object that the pointer enters or leaves, ancestors included.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// False leaves a drag that starts in this direction to an ancestor, if one wants it.
    virtual bool AcceptsDrag(Vector2 direction) const { return true; }
    /// The pointer went down and may become a drag.
    virtual void OnPrepareDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    /// False leaves the wheel to an ancestor, if one wants it.
    virtual bool AcceptsScroll(Vector2 notches) const { return true; }
    virtual void OnScroll(const PointerEvent& event) = 0;
};

/// A press selects the nearest object that has one of these; keys and text go to the selected object.
class ISelectionHandler {
public:
    virtual ~ISelectionHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// The escape key.
    virtual void OnCancel() {}
    virtual void OnKey(Key key) {}
    virtual void OnText(const std::string& text) {}
};

struct PointerHit {
    Ref<GameObject> Target;
    /// Empty for the overlay.
    Ref<Camera> SeenBy;
};

/// Turns `Input`'s events into handler calls at the start of each frame. Needs no object in the scene.
class PointerSystem {
public:
    /// The topmost hit target of the canvases, or else of the world.
    static PointerHit HitTest(Vector2 screenPoint);
    /// For physics: `test` gives the object whose collider lies under a screen point of the main camera.
    /// Returns true, so that it can be set while initialising a static.
    static bool SetWorldHitTest(Ref<GameObject> (*test)(Vector2 screenPoint));

    /// How many pixels a press must move to become a drag.
    static float DragThreshold();

    static Ref<GameObject> Selected();
    static void SetSelected(const Ref<GameObject>& object);
};

}  // namespace Engine
