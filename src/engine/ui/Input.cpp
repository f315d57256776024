/*
 * Gathers pointer, wheel, key and text events in one shared state and hands them over a frame at a
 * time. The reporting methods append to a queue, which `BeginFrame` turns into the delivered list.
 * The queries about presses search that list, so an event reported after `BeginFrame` stays unseen
 * until its next call.
 */
#include "engine/ui/Input.h"

#include "engine/ui/InputField.h"

namespace Engine {

namespace {

using EventType = InputEvent::Type;

struct InputState {
    List<InputEvent> Queued;
    List<InputEvent> Delivered;
    Vector2 Position;
    bool Held = false;
};

InputState& TheInput() {
    static InputState state;
    return state;
}

void Queue(InputEvent event) {
    TheInput().Queued.Add(std::move(event));
}

// The key is compared for pointer events too, which match because both sides default to
// `Key::None`.
bool WasDelivered(EventType kind, Key key = Key::None) {
    return TheInput().Delivered.Any(
        [&](const InputEvent& event) { return event.Kind == kind && event.PressedKey == key; });
}

}  // namespace

void Input::PointerMove(Vector2 position) {
    Queue({.Kind = EventType::PointerMove, .Position = position});
}

void Input::PointerDown(Vector2 position) {
    Queue({.Kind = EventType::PointerDown, .Position = position});
}

void Input::PointerUp(Vector2 position) {
    Queue({.Kind = EventType::PointerUp, .Position = position});
}

void Input::PointerCancel() {
    Queue({.Kind = EventType::PointerCancel});
}

void Input::Wheel(Vector2 notches) {
    Queue({.Kind = EventType::Wheel, .Notches = notches});
}

void Input::PressKey(Key key) {
    Queue({.Kind = EventType::Key, .PressedKey = key});
}

void Input::TypeText(std::string text) {
    Queue({.Kind = EventType::Text, .Text = std::move(text)});
}

Vector2 Input::PointerPosition() {
    return TheInput().Position;
}

bool Input::IsPointerHeld() {
    return TheInput().Held;
}

bool Input::WasPointerPressed() {
    return WasDelivered(EventType::PointerDown);
}

bool Input::WasPointerReleased() {
    return WasDelivered(EventType::PointerUp);
}

bool Input::WasKeyPressed(Key key) {
    return WasDelivered(EventType::Key, key);
}

bool Input::WantsText() {
    const Ref<GameObject> selected = PointerSystem::Selected();
    const Ref<InputField> field = selected ? selected->GetComponent<InputField>() : nullptr;
    return field && field->IsFocused();
}

List<InputEvent> Input::BeginFrame() {
    InputState& input = TheInput();
    // Replaces the last frame's events and leaves the queue empty, so each press is reported for
    // one frame.
    input.Delivered = std::exchange(input.Queued, {});
    for (const InputEvent& event : input.Delivered) {
        // Relies on the order of the enum: the kinds up to `PointerUp` carry a position. The
        // others would move the pointer to their default one.
        if (event.Kind <= EventType::PointerUp) input.Position = event.Position;
        // Events apply in order, so a press and release within one frame end as not held, though
        // both queries report them.
        if (event.Kind == EventType::PointerDown) input.Held = true;
        if (event.Kind == EventType::PointerUp || event.Kind == EventType::PointerCancel) input.Held = false;
    }
    return input.Delivered;
}

void Input::Reset() {
    TheInput() = {};
}

}  // namespace Engine
