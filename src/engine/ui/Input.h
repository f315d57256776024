// The pointer, wheel and keyboard, as the window or the test driver reports them.
#pragma once

#include <string>

#include "base/List.h"
#include "base/Vector.h"

namespace Engine {

using namespace Base;

enum class Key { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

struct InputEvent {
    enum class Type { PointerMove, PointerDown, PointerUp, PointerCancel, Wheel, Key, Text };

    Type Kind = Type::PointerMove;
    Vector2 Position;
    Vector2 Notches;
    Engine::Key PressedKey = Key::None;
    std::string Text;
};

/// Events are queued, and reach their handlers in order at the start of the next frame. There is one pointer.
/// Positions are screen pixels from the lower left.
class Input {
public:
    static void PointerMove(Vector2 position);
    static void PointerDown(Vector2 position);
    static void PointerUp(Vector2 position);
    /// Ends a press without a click, as when the window loses the focus.
    static void PointerCancel();
    /// At the pointer's last position. Positive y is away from the user and scrolls towards the top.
    static void Wheel(Vector2 notches);
    static void PressKey(Key key);
    /// Typed or pasted UTF-8.
    static void TypeText(std::string text);

    static Vector2 PointerPosition();
    static bool IsPointerHeld();
    /// True throughout the frame in which the event was delivered.
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static bool WasKeyPressed(Key key);

    /// True while an input field has the focus, so that the window can offer the input method.
    static bool WantsText();

    /// For the event system: empties the queue and makes its events this frame's.
    static List<InputEvent> BeginFrame();
    static void Reset();
};

}  // namespace Engine
