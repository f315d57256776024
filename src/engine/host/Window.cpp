// The window, its graphics context and its events, through SDL.
#include "engine/host/Window.h"

#include <SDL.h>

#include "engine/host/Application.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

namespace Engine {
namespace {

// Carries desktop events inward to the input and application state, and built frames outward to an
// SDL window. The parts open in a fixed order: video system, window, graphics context, then the
// device that draws. Polling empties the event queue, then brings the screen size, text input and
// screen saver in line with the current state. Presenting batches the world, draws the batches and
// swaps the buffers, while a screenshot draws the same kind of frame to a texture instead.
constexpr int MinWidth = 216;
constexpr int MinHeight = 384;
constexpr int DesktopHeightPercent = 92;

struct VideoSystem {
    explicit VideoSystem(WindowMode mode) {
        // Hints come before the subsystem starts, because SDL reads the video driver and signal
        // choices during start-up. This one keeps SDL from installing its own handlers for
        // interrupt and terminate signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Lets the click that focuses the window also arrive as a press; SDL drops it by default.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (mode == WindowMode::Offscreen) {
            // Override priority beats an SDL_VIDEODRIVER variable in the environment. The desktop
            // branch uses default priority, so there the variable still wins.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw Error("there is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
        } else {
            // Left to itself, SDL falls back to a driver that shows nothing.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11",
                                    SDL_HINT_DEFAULT);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error(std::string("cannot open the display: ") + SDL_GetError());
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

template <class T>
T* Checked(T* made) {
    if (!made) throw Error(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
    return made;
}

SDL_Window* OpenWindow(WindowMode mode, const std::string& title) {
    // The attributes must be set before the window is made, since its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto size : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(size, 8);
    // A hidden window of one pixel is enough to carry a context, because screenshots go to a
    // texture.
    if (mode == WindowMode::Offscreen)
        return Checked(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));

    SDL_Rect desktop{0, 0, Screen::DefaultWidth, Screen::DefaultHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Multiplies before dividing to keep integer precision: 1000 usable rows give a height of 920.
    // The width then follows from the default proportions.
    const int height = desktop.h * DesktopHeightPercent / 100;
    SDL_Window* window = Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  height * Screen::DefaultWidth / Screen::DefaultHeight, height,
                                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(window, MinWidth, MinHeight);
    return window;
}

void OnKeyDown(const SDL_Keysym& key) {
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};
    for (const auto& [code, meaning] : Keys) {
        if (key.sym == code) Input::PressKey(meaning);
    }
    // The paste shortcut does not arrive as typed text, so the clipboard is fed in here, and only
    // while something wants text.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && Input::WantsText()) Input::TypeText(Application::Clipboard());
}

void OnWindowEvent(Uint8 what) {
    switch (what) {
        // A pause stops frames but not polling in `Program::Run`, so the event that ends the pause
        // is still received.
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetPaused(false); return Application::SetFocused(true);
        // The release of a held button may never reach a window without focus, so the press is
        // cancelled first.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::PointerCancel(); return Application::SetFocused(false);
        default: return;
    }
}

}  // namespace

struct Window::Parts {
    Parts(WindowMode mode, const std::string& title)
        : Video(mode), Surface(OpenWindow(mode, title), SDL_DestroyWindow) {}

    void FitScreen() const {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(Surface.get(), &width, &height);
        Screen::FitWindow(width, height);
    }

    // Mouse positions come in window units, which can differ from drawable pixels on dense
    // displays. Dividing by the window size gives a fraction that holds for both: 270 in a width
    // of 540 is 0.5.
    Vector2 ToScreen(int x, int y) const {
        Vector2Int size;
        SDL_GetWindowSize(Surface.get(), &size.x, &size.y);
        return Screen::FromWindowPoint(Vector2(Vector2Int(x, y)) / size);
    }

    void OnEvent(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT: return Application::Quit();
            case SDL_WINDOWEVENT: return OnWindowEvent(event.window.event);
            case SDL_MOUSEMOTION: return Input::PointerMove(ToScreen(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return OnButton(event.button);
            case SDL_MOUSEWHEEL: return Input::Wheel({event.wheel.preciseX, event.wheel.preciseY});
            case SDL_KEYDOWN: return OnKeyDown(event.key.keysym);
            case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
            default: return;
        }
    }

    void OnButton(const SDL_MouseButtonEvent& button) const {
        if (button.button != SDL_BUTTON_LEFT) return;
        const Vector2 at = ToScreen(button.x, button.y);
        // A press counts only inside the safe area, but a release counts anywhere, so a drag that
        // ends in the margin still finishes.
        if (button.state == SDL_RELEASED)
            Input::PointerUp(at);
        else if (Screen::SafeArea().Contains(at))
            Input::PointerDown(at);
    }

    // The order of these members matters. Each is built from or needs those above it, and
    // destruction runs in reverse, so the device goes while its context exists, the context before
    // the window, and the video system last.
    VideoSystem Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Surface;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context{Checked(SDL_GL_CreateContext(Surface.get())),
                                                                   SDL_GL_DeleteContext};
    GlDevice Device;
    Batcher Frame;
};

Window::Window(WindowMode mode, const std::string& title) : _parts(std::make_unique<Parts>(mode, title)) {
    if (mode == WindowMode::Offscreen) return;
    // Needs the context that the parts have just made current; swaps then wait for the display's
    // refresh.
    SDL_GL_SetSwapInterval(1);
    _parts->FitScreen();
}

// Defined here because the header only declares `Parts`, and deleting it needs the complete type.
Window::~Window() = default;

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) _parts->OnEvent(event);
    // Fitting on every poll picks up a resize without handling its event.
    _parts->FitScreen();
    // Compares first, so that SDL is told to start or stop only when the wish has changed.
    if (Input::WantsText() != bool(SDL_IsTextInputActive()))
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    Application::KeepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Present() {
    _parts->Frame.BuildFrame();
    _parts->Device.Draw(_parts->Frame);
    SDL_GL_SwapWindow(_parts->Surface.get());
}

Ref<Texture> Window::Screenshot() {
    _parts->Frame.BuildFrame();
    return _parts->Device.DrawToTexture(_parts->Frame);
}

int Window::DrawCalls() const {
    return static_cast<int>(_parts->Frame.Batches.size());
}

Vector2 Window::ToWindowPoint(Vector2 screenPoint) const {
    Vector2Int size;
    SDL_GetWindowSize(_parts->Surface.get(), &size.x, &size.y);
    const Vector2Int drawn = Screen::WindowSize();
    // Adds the margin, scales pixels to window units and flips y, since screen points count from
    // the bottom. With 1080 by 1920 pixels, a 540 by 960 window and no margin, (270, 480) becomes
    // (135, 720).
    return {(screenPoint.x + float(Screen::Margin())) / float(drawn.x) * float(size.x),
            (1 - screenPoint.y / float(drawn.y)) * float(size.y)};
}

}  // namespace Engine
