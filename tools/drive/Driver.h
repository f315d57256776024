// One run of the game under a script's control.
#pragma once

#include <memory>

#include "engine/host/Program.h"
#include "engine/host/Window.h"
#include "engine/lua/LuaEnv.h"
#include "engine/scene/GameObject.h"
#include "tools/drive/TestServer.h"

namespace Drive {

using namespace Engine;

/// What one run of the game leaves to the next.
struct Handover {
    /// Monday, 2026-01-05 12:00 UTC.
    static constexpr std::int64_t StartUtcMilliseconds = 1'767'614'400'000;

    /// Which of the script's `Drive.Launch` blocks is due, from 1.
    int Launch = 1;
    std::int64_t UtcMilliseconds = StartUtcMilliseconds;
    /// `Drive.Kept`, as Lua source.
    std::string Kept = "{}";
};

struct DriverOptions {
    ProgramOptions Game;
    std::string Script;
    std::string ShotsFolder = ".";
    /// Empty for none.
    std::string Scene = Program::FirstScene;
    std::string Template;
    bool Dump = false;
    /// Plays in a window on the display, whose events it polls each frame, instead of without one.
    bool DesktopWindow = false;
    /// Each is "name=number", for `Drive.Parameter`.
    std::vector<std::string> Parameters;
};

class Driver {
public:
    Driver(DriverOptions options, Handover handover);
    Driver(const Driver&) = delete;
    ~Driver();

    /// Gives the next run's start when the script has another launch. Throws when the journey fails.
    std::optional<Handover> Run();

private:
    void RunScript();
    LuaTable MakeHost();
    void BindTime(const LuaTable& host);
    void BindInput(const LuaTable& host);
    void BindScene(const LuaTable& host);
    void BindMeasures(const LuaTable& host);
    void BindStandIns(const LuaTable& host);
    void MoveClock(double seconds);
    void Step();
    Ref<GameObject> Show(const std::string& path);
    /// Gives the number of draw calls.
    int Shoot(const std::string& name);
    /// Runs xdotool on the display with these words, after a search that makes "%1" the game's window.
    void WorkDesktop(const std::string& words) const;

    DriverOptions _options;
    Handover _handover;
    List<std::string> _errors;
    int _logListener;
    std::optional<TestServer> _server;
    std::optional<Program> _program;
    std::unique_ptr<Window> _window;
    List<std::string> _openedUrls;
    Ref<LuaEnv> _lua;
    bool _hasStarted = false;
};

}  // namespace Drive
