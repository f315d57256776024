// The desktop window: shows frames, and turns the desktop's events into input and notices.
#pragma once

#include <memory>
#include <string>

#include "base/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class WindowMode {
    /// Upright, resizable and fitted to the desktop; sets the size of `Screen`.
    Desktop,
    /// Needs no display, and only takes screenshots.
    Offscreen
};

/// The only owner of a graphics context. There is at most one at a time.
class Window {
public:
    /// Throws `Error` with one line when there is no display or no OpenGL ES 3.
    explicit Window(WindowMode mode, const std::string& title = "");
    Window(const Window&) = delete;
    ~Window();

    /// Passes the waiting events on to `Input`, `Screen` and `Application`.
    void PollEvents();
    /// Draws the world as it stands and shows it.
    void Present();
    Ref<Texture> Screenshot();
    /// Of the frame that was drawn last.
    int DrawCalls() const;

    /// Where a screen point lies in the desktop's coordinates of the window, from its top left: the inverse of the
    /// pointer's transform.
    Vector2 ToWindowPoint(Vector2 screenPoint) const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
