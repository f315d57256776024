/*
 * Turns the queued input events of a frame into calls on component handlers, with one Pointer that
 * remembers between events what is hovered, pressed, dragged and selected. Moves, presses,
 * releases and wheel turns first go through MoveTo, which hit-tests, updates the hover chain and
 * continues a drag. A press then fixes its receivers by walking up from the hit object, and a
 * release or cancel ends what the press began. Calls go out through Send, where a null receiver
 * means that nothing happens.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/host/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

constexpr float DragThresholdPerScreenHeight = 10.0f / Screen::DefaultHeight;
constexpr float MinDragThreshold = 6;

// Constant-initialised, so a static in another file can set it during start-up without its value
// being overwritten later.
Ref<GameObject> (*worldHitTest)(Vector2) = nullptr;

// The handler interfaces are not derived from Component, so this needs a dynamic cast across the
// object's bases.
template <class Handler>
Handler* AsHandler(const Ref<Component>& component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
}

// `object` must not be null. The null returned at the root is what ends the upward walks.
Ref<GameObject> ParentOf(const Ref<GameObject>& object) {
    const Ref<Transform> parent = object->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

/// The nearest object, from `object` upwards, with an enabled handler that passes `test`.
template <class Handler, class Test>
Ref<GameObject> FindReceiver(Ref<GameObject> object, Test test) {
    for (; object; object = ParentOf(object)) {
        for (const Ref<Component>& component : object->Components()) {
            const Handler* handler = AsHandler<Handler>(component);
            if (handler && test(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
Ref<GameObject> FindReceiver(const Ref<GameObject>& object) {
    return FindReceiver<Handler>(object, [](const Handler&) { return true; });
}

template <class Handler, class... Parameters, class... Args>
void Send(const Ref<GameObject>& object, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!object) return;
    // A copy, because a handler may add or remove components, or change the very field that
    // `object` refers to. Whether a component is enabled is checked just before its own call, so
    // one handler can still switch off the next.
    const List<Ref<Component>> components = object->Components();
    for (const Ref<Component>& component : components) {
        if (Handler* handler = AsHandler<Handler>(component)) Guard([&] { (handler->*method)(args...); });
    }
}

/// The one pointer: what it hovers over, presses and drags.
class Pointer {
public:
    Ref<GameObject> Selected;

    void Handle(const InputEvent& input) {
        switch (input.Kind) {
            case InputEvent::Type::PointerMove: return MoveTo(input.Position);
            case InputEvent::Type::PointerDown: return Press(input.Position);
            // Moving first brings the hit up to date, which Release needs to decide about the
            // click.
            case InputEvent::Type::PointerUp: MoveTo(input.Position); return Release();
            case InputEvent::Type::PointerCancel: return Cancel();
            case InputEvent::Type::Wheel: return Scroll(input.Notches);
            case InputEvent::Type::Key: return PressKey(input.PressedKey);
            case InputEvent::Type::Text: return Send(Selected, &ISelectionHandler::OnText, input.Text);
        }
    }

private:
    void MoveTo(Vector2 position) {
        _event.Delta = position - _event.Position;
        _event.Position = position;
        PointerHit hit = PointerSystem::HitTest(position);
        _event.Hit = std::move(hit.Target);
        // While the button is held the camera of the press stays, so that a drag converts its
        // positions through one camera even when the pointer passes over something seen by
        // another.
        if (!_held) _event.PressCamera = std::move(hit.SeenBy);
        Hover(_event.Hit);

        // A zero movement, as Scroll and a press at the same place produce, refreshes the hover
        // but sends no drag event.
        if (!_dragged || _event.Delta == Vector2::Zero) return;
        if (!_event.Dragging && Travel().Magnitude() >= PointerSystem::DragThreshold()) BeginDrag();
        if (_event.Dragging) Send(_dragged, &IDragHandler::OnDrag, _event);
    }

    // Compares the old and new chains, so ancestors common to both hear nothing. Moving from a
    // child A to its sibling B sends an exit to A and an enter to B, but nothing to their parent.
    // The new chain is stored before the handlers run.
    void Hover(const Ref<GameObject>& hit) {
        List<Ref<GameObject>> chain;
        for (Ref<GameObject> object = hit; object; object = ParentOf(object)) chain.Add(object);
        const List<Ref<GameObject>> before = std::exchange(_hovered, chain);
        for (const Ref<GameObject>& object : before) {
            if (!chain.Contains(object)) Send(object, &IPointerHoverHandler::OnPointerExit, _event);
        }
        for (const Ref<GameObject>& object : chain) {
            if (!before.Contains(object)) Send(object, &IPointerHoverHandler::OnPointerEnter, _event);
        }
    }

    void Press(Vector2 position) {
        if (_held) Cancel();
        // Must come before `_held` is set, or PressCamera would keep the camera of an earlier hit.
        MoveTo(position);
        _held = true;
        _event.Delta = {};
        _event.PressPosition = position;

        _pressHit = _event.Hit;
        _clicked = FindReceiver<IPointerClickHandler>(_pressHit);
        _pressed = FindReceiver<IPointerDownHandler>(_pressHit);
        // Without a down handler the click receiver counts as pressed, so BeginDrag can tell
        // whether the drag stays on the same object or takes the press away.
        if (!_pressed) _pressed = _clicked;
        _dragged = FindReceiver<IDragHandler>(_pressHit);

        // Pressing where no ancestor handles selection passes null and so clears the selection.
        PointerSystem::SetSelected(FindReceiver<ISelectionHandler>(_pressHit));
        Send(_pressed, &IPointerDownHandler::OnPointerDown, _event);
        Send(_dragged, &IDragHandler::OnPrepareDrag, _event);
    }

    // Searches again from the object first hit, now that the direction is known. If no handler
    // accepts it, the drag stays with the nearest one found at the press. A drag that moves to
    // another object costs the pressed one its click and sends it the pointer-up early; if both
    // are the same object, a click can still follow.
    void BeginDrag() {
        const auto accepts = [this](const IDragHandler& handler) { return handler.AcceptsDrag(Travel()); };
        if (const Ref<GameObject> willing = FindReceiver<IDragHandler>(_pressHit, accepts)) _dragged = willing;
        if (_pressed != _dragged) {
            _clicked = nullptr;
            Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp, _event);
        }
        _event.Dragging = true;
        Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    }

    // Sends up, click and end of drag in that order. Each receiver is taken out of its field
    // before its call, so the field is already empty when the handler runs. Dragging stays true
    // until the end, which lets the up and click handlers see that a drag took place.
    void Release() {
        _held = false;
        _pressHit = nullptr;
        Send(std::exchange(_pressed, nullptr), &IPointerUpHandler::OnPointerUp, _event);
        const Ref<GameObject> clicked = std::exchange(_clicked, nullptr);
        if (clicked && clicked == FindReceiver<IPointerClickHandler>(_event.Hit)) {
            Send(clicked, &IPointerClickHandler::OnPointerClick, _event);
        }
        const Ref<GameObject> dragged = std::exchange(_dragged, nullptr);
        if (_event.Dragging) Send(dragged, &IDragHandler::OnEndDrag, _event);
        _event.Dragging = false;
    }

    void Cancel() {
        // Cleared first so that Release sends no click.
        _clicked = nullptr;
        Release();
        Hover(nullptr);
    }

    void Scroll(Vector2 notches) {
        // Hit-tests again at the same position, because content may have moved under a resting
        // pointer.
        MoveTo(_event.Position);
        const auto accepts = [&](const IScrollHandler& handler) { return handler.AcceptsScroll(notches); };
        Ref<GameObject> receiver = FindReceiver<IScrollHandler>(_event.Hit, accepts);
        // If all decline, the nearest handler gets the wheel anyway.
        if (!receiver) receiver = FindReceiver<IScrollHandler>(_event.Hit);
        // The notches go into a copy, so later pointer events do not carry them.
        PointerEvent event = _event;
        event.ScrollDelta = notches;
        Send(receiver, &IScrollHandler::OnScroll, event);
    }

    void PressKey(Key key) const {
        if (key == Key::Escape) {
            Send(Selected, &ISelectionHandler::OnCancel);
        } else {
            Send(Selected, &ISelectionHandler::OnKey, key);
        }
    }

    Vector2 Travel() const { return _event.Position - _event.PressPosition; }

    PointerEvent _event;
    bool _held = false;
    /// The object under the pointer, then its ancestors.
    List<Ref<GameObject>> _hovered;
    // The innermost object hit, kept for BeginDrag's second search.
    Ref<GameObject> _pressHit;
    Ref<GameObject> _pressed;
    Ref<GameObject> _clicked;
    Ref<GameObject> _dragged;
};

// Never freed, like the world whose objects it holds.
Pointer& ThePointer() {
    static Pointer& pointer = *new Pointer;
    return pointer;
}

void DeliverInput() {
    for (const InputEvent& event : Input::BeginFrame()) ThePointer().Handle(event);
}

// Drops all pointer state without sending exit, up or deselect calls.
void ResetInput() {
    ThePointer() = {};
    Input::Reset();
}

[[maybe_unused]] const bool joined =
    World::AddStep(FramePhase::Input, DeliverInput) && World::AddStep(FramePhase::Reset, ResetInput);

}  // namespace

// With a world test and a main camera, SeenBy holds that camera even if the test finds no object.
PointerHit PointerSystem::HitTest(Vector2 screenPoint) {
    PointerHit hit = Canvas::HitTestAll(screenPoint);
    if (hit.Target || !worldHitTest) return hit;
    const Ref<Camera> camera = Camera::Main();
    return camera ? PointerHit{worldHitTest(screenPoint), camera} : PointerHit{};
}

bool PointerSystem::SetWorldHitTest(Ref<GameObject> (*test)(Vector2)) {
    worldHitTest = test;
    return true;
}

// Grows with the screen: 10 pixels at the default height and 20 at twice that. At half of it the 5
// pixels are raised to 6.
float PointerSystem::DragThreshold() {
    return Math::Max(MinDragThreshold, DragThresholdPerScreenHeight * static_cast<float>(Screen::Height()));
}

Ref<GameObject> PointerSystem::Selected() {
    return ThePointer().Selected;
}

void PointerSystem::SetSelected(const Ref<GameObject>& object) {
    Ref<GameObject>& selected = ThePointer().Selected;
    if (selected == object) return;
    // The new object is stored before OnDeselect runs. That handler may select something else, in
    // which case the check below skips an OnSelect that would be out of date.
    Send(std::exchange(selected, object), &ISelectionHandler::OnDeselect);
    if (selected == object) Send(object, &ISelectionHandler::OnSelect);
}

}  // namespace Engine
