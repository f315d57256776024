// The engine's side of the `Drive` table; Drive.lua builds the rest on it.
#include "tools/drive/Driver.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <sstream>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "config/ConfigManager.h"
#include "data/DB.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/host/Application.h"
#include "engine/host/Guard.h"
#include "engine/host/Settings.h"
#include "engine/http/Http.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "script/LuaManager.h"
#include "standins/device/Device.h"
#include "standins/device/Sink.h"
#include "startup/assets/AssetBundleManager.h"
#include "tools/drive/Inspect.h"

namespace Drive {
namespace {

// The clock and the world both move by this much in a step, so 60 steps make one second of game
// time.
constexpr float FrameSeconds = 1.0f / 60;
constexpr float RequestLimitSeconds = 60;

// The included file has to expand to a string literal: it is the Lua source that Run loads under
// the name Drive.lua.
constexpr const char* Library =
#include "DriveLibrary.inc"
    ;

/// Since the kernel made this process, so that loading the program counts too.
double SecondsSinceStart() {
    // The start is the 22nd field, after the name in parentheses, which may hold blanks.
    const std::string stat = Files::Read("/proc/self/stat");
    // Searching from the back finds the parenthesis that closes the name even if the name holds
    // one itself. Two further on, past the blank, is field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // Reads fields 3 to 21 and drops them, which leaves field 22 next in the stream.
    for (int index = 3; index < 22; ++index) fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    timespec now{};
    // The start is counted in ticks since boot, so the present must be read from the boot clock
    // too. With 100 ticks a second, a start of 5000 and a clock at 52.5 give 2.5 seconds.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Signature is spelled out at each call because a lambda does not tell it; it fixes the argument
// and result types that Lua sees.
template <class Signature, class Body>
void Offer(const LuaTable& host, std::string_view name, Body body) {
    host.Set(name, Callback<Signature>(std::move(body)));
}

// Gives the parent for a template with a RectTransform. The canvases are updated before the
// transform is handed out, so the template joins a canvas that is already worked out.
Ref<Transform> MakePreviewCanvas() {
    const Ref<GameObject> root = GameObject::CreateUi("Preview");
    root->SetLayer(Layers::Ui);
    root->AddComponent<CanvasScaler>();
    root->AddComponent<HitTester>();
    root->AddComponent<Canvas>()->Mode = CanvasMode::Overlay;
    Canvas::ForceUpdateCanvases();
    return root->GetTransform();
}

// Show calls this only while there is no main camera.
void MakePreviewCamera() {
    const Ref<Camera> camera = GameObject::Create("Preview Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({0, 0, -10});
    camera->IsMain = true;
    camera->ClearsColor = true;
    camera->BackgroundColor = {0.35f, 0.45f, 0.5f};
}

/// The scripts' bundle is enciphered, so it opens only by a load over frames, as at start-up.
void LoadPreviewScripts() {
    // Steps the world directly and not through Driver::Step, so the manual clock stands still
    // while the bundle loads.
    const auto load = AssetBundleManager::Instance()->LoadAssetBundleAsync(LuaManager::LUA_SCRIPT_AB, true);
    while (!load->IsDone()) World::Step(FrameSeconds);
    if (!RunBundleScript("env_init.lua", "Preview")) throw Error("there is no script env_init.lua");
}

/// What a template takes for granted: the bundles and texts, the tables, the scripts' globals and a new player.
void LoadPreviewData() {
    // The order matters: the bundle manager gets its folder and key before LoadPreviewScripts asks
    // it for a bundle, and DB::Init comes before DB::Hero is used.
    AssetBundleManager::Instance()->Init("assetpack/vc", Settings::Current().BundleKey);
    DB::Init();
    ConfigManager::Instance()->LoadAllConfigs();
    LoadPreviewScripts();
    DB::Hero->InitialDataSetting();
}

}  // namespace

// The clock is set by hand before the program is made, so that whatever reads Clock during the
// program's start already sees the time handed over.
Driver::Driver(DriverOptions options, Handover handover)
    : _options(std::move(options)), _handover(std::move(handover)) {
    Clock::UseManual(_handover.UtcMilliseconds);
    _program.emplace(_options.Game);
    // Failures are only gathered here, in the order they come; the script's side fetches them one
    // by one through takeError. The listener holds this driver, so the destructor has to remove
    // it.
    _logListener = Log::AddListener([this](LogType type, const std::string& message) {
        if (Log::IsFailure(type)) _errors.Add(message);
    });
    if (Settings::Current().LocalServer) _server.emplace(_options.Game);
    Device::Install();
    // Addresses the game opens are noted for the script and go to no browser.
    Application::UrlOpener = [this](const std::string& url) { _openedUrls.Add(url); };
    if (_options.DesktopWindow) _window = std::make_unique<Window>(WindowMode::Desktop, Application::ProductName());
    _lua = New<LuaEnv>();
}

// The program goes first, while the window and the Lua state still exist; after a completed Run it
// is already gone and the reset does nothing. The log listener goes last, so failures logged on
// the way still find _errors alive.
Driver::~Driver() {
    _program.reset();
    _window.reset();
    Application::UrlOpener = {};
    _lua->Dispose();
    Log::RemoveListener(_logListener);
}

std::optional<Handover> Driver::Run() {
    const std::string folder = Path::FolderOf(_options.Script);
    _lua->AddJsonModule("json");
    // Lets the script require its neighbours: for journeys/shop.lua, the name common is read from
    // journeys/common.lua. A script without a folder looks in the current one.
    _lua->AddLoader([folder](const std::string& name) {
        return Files::TryRead((folder.empty() ? "." : folder) + "/" + name + ".lua");
    });
    // The library receives this table and adds its own functions to it; preview, printHierarchy
    // and finish, fetched below, are not set by MakeHost.
    const LuaTable host = MakeHost();
    _lua->LoadString(Library, "Drive.lua").Call(host);

    if (!_options.Template.empty()) host.Get<LuaFunction>("preview").Call(_options.Template);
    if (!_options.Script.empty()) RunScript();
    if (_options.Dump) host.Get<LuaFunction>("printHierarchy").Call();

    // The time is read before the program is torn down, and finish runs after it, so failures
    // logged during the teardown are already in _errors when finish is called. Lua must therefore
    // outlive the program.
    const std::int64_t utcMilliseconds = Clock::UtcMilliseconds();
    _program.reset();
    const auto kept = host.Get<LuaFunction>("finish").Call<std::string>();
    // An empty text means that no launch follows. Otherwise the next run gets the next number, the
    // clock's time and the kept values: after launch 1 comes launch 2.
    if (kept.empty()) return std::nullopt;
    return Handover{_handover.Launch + 1, utcMilliseconds, kept};
}

// An error in the script leaves a picture and, if asked for, a dump before it goes on to the
// caller. Both need the program, which is still alive here, and Run's own dump is not reached
// after the rethrow.
void Driver::RunScript() {
    try {
        _lua->LoadString(Files::Read(_options.Script), _options.Script).Call();
    } catch (const LuaError&) {
        Guard([this] { Shoot("failure"); });
        if (_options.Dump) std::fputs(DumpHierarchy(nullptr).c_str(), stdout);
        throw;
    }
}

// Many of these functions hold this driver, so they may be called only while it lives.
LuaTable Driver::MakeHost() {
    const LuaTable host = _lua->NewTable();
    host.Set("launch", _handover.Launch);
    host.Set("kept", _handover.Kept);
    host.Set("parameters", Strings::Join(" ", List<std::string>::From(_options.Parameters)));
    // Gives the oldest failure and removes it; an empty text means there is none. The prefix keeps
    // a failure with an empty message apart from that.
    Offer<std::string()>(host, "takeError",
                         [this] { return _errors.IsEmpty() ? "" : "logged: " + _errors.TakeFirst(); });
    Offer<void(std::string)>(host, "write", [](std::string text) { std::fputs(text.c_str(), stdout); });
    Offer<int(std::string)>(host, "shoot", [this](std::string name) { return Shoot(name); });
    Offer<void(int, int)>(host, "resize", [](int width, int height) { Screen::FitWindow(width, height); });
    BindTime(host);
    BindInput(host);
    BindScene(host);
    BindMeasures(host);
    BindStandIns(host);
    return host;
}

void Driver::BindTime(const LuaTable& host) {
    Offer<void()>(host, "step", [this] { Step(); });
    Offer<void(double)>(host, "moveClock", [this](double seconds) { MoveClock(seconds); });
    Offer<void(bool)>(host, "setPaused", [](bool paused) { Application::SetPaused(paused); });
    // Lets a script ask first, since Step throws once the game has asked to quit.
    Offer<bool()>(host, "hasQuit", [] { return Application::IsQuitRequested(); });
    Offer<bool()>(host, "isPaused", [] { return Application::IsPaused(); });
}

void Driver::BindInput(const LuaTable& host) {
    Offer<void(float, float)>(host, "move", [](float x, float y) { Input::PointerMove({x, y}); });
    Offer<void(float, float)>(host, "press", [](float x, float y) { Input::PointerDown({x, y}); });
    Offer<void(float, float)>(host, "release", [](float x, float y) { Input::PointerUp({x, y}); });
    Offer<void(float)>(host, "wheel", [](float notches) { Input::Wheel({0, notches}); });
    Offer<void(std::string)>(host, "typeText", [](std::string text) { Input::TypeText(std::move(text)); });
    Offer<void(Key)>(host, "pressKey", [](Key key) { Input::PressKey(key); });
    Offer<void(std::string)>(host, "desktop", [this](std::string words) { WorkDesktop(words); });
    Offer<Vector2(float, float)>(host, "windowPoint", [this](float x, float y) {
        // Asks the option and not _window, because Shoot may have made an offscreen window.
        if (!_options.DesktopWindow) throw Error("only a journey played with --window has a window on the display");
        return _window->ToWindowPoint({x, y});
    });
    Offer<Vector2()>(host, "windowSize", [] { return Vector2(Screen::WindowSize()); });
}

void Driver::BindScene(const LuaTable& host) {
    using Target = Ref<GameObject>;
    // Only notes the name: the next Step loads it, because the flag is cleared. Of two calls
    // without a step between them, the later one counts.
    Offer<void(std::string)>(host, "setScene", [this](std::string name) {
        _options.Scene = std::move(name);
        _hasStarted = false;
    });
    Offer<Target(std::string)>(host, "show", [this](std::string path) { return Show(path); });
    // Empty criteria match anything.
    Offer<void(Target, std::string, std::string, std::string, LuaFunction)>(
        host, "search", [](Target root, std::string name, std::string text, std::string part, LuaFunction found) {
            // The list is complete before the first call of found, so the callback may change the
            // scene without upsetting the loop.
            for (const Target& object : VisibleObjects(root)) {
                if (!name.empty() && !HasPathEnding(object, name)) continue;
                const std::string shown = TextOf(object);
                // For a label "Level 12", the text "Level" does not match but the part "Level"
                // does. An empty part is found in any string, so it needs no test of its own.
                if ((text.empty() || shown == text) && shown.find(part) != shown.npos) found.Call(object);
            }
        });
    // Gives the first text that is not empty, looking at the object itself before its children.
    Offer<std::string(Target)>(host, "textOf", [](Target object) {
        for (const Target& part : VisibleObjects(object)) {
            if (std::string text = TextOf(part); !text.empty()) return text;
        }
        return std::string();
    });
    Offer<Vector2(Target)>(host, "pointOf", [](Target object) { return ScreenPointOf(object); });
    Offer<Vector2(Target, std::string)>(host, "linkPointOf",
                                        [](Target object, std::string id) { return LinkPointOf(object, id); });
    Offer<std::string(Target)>(host, "obstacleTo", [](Target object) { return ObstacleTo(object); });
    Offer<std::string(Target)>(host, "dump", [](Target root) { return DumpHierarchy(root); });
}

void Driver::BindMeasures(const LuaTable& host) {
    // Counts processor time, so time spent waiting is missing here but present in wallSeconds.
    Offer<double()>(host, "processorSeconds", [] { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; });
    Offer<double()>(host, "wallSeconds", SecondsSinceStart);
    Offer<int()>(host, "liveObjects", [] { return static_cast<int>(Object::LiveCount()); });
    Offer<double()>(host, "peakMegabytes", [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives the peak in kilobytes, so 204800 becomes 200.
        return static_cast<double>(usage.ru_maxrss) / 1024;
    });
}

void Driver::BindStandIns(const LuaTable& host) {
    Offer<std::string(std::string, std::string)>(host, "server", [this](std::string operation, std::string arguments) {
        if (!_server) throw Error("the settings ask for no local server");
        if (operation == "stop") _server->Stop();
        if (operation == "start") _server->Start();
        // Stopping and starting have no answer of their own, so they give an empty object and
        // leave the arguments unparsed. Other operations take and give JSON.
        if (operation == "stop" || operation == "start") return std::string("{}");
        return _server->Operate(operation, Json::Parse(arguments)).Write();
    });
    // The list is not emptied, so each call gives all addresses since the driver was made.
    Offer<std::string()>(host, "openedUrls", [this] { return Strings::Join("\n", _openedUrls); });
    Offer<std::string(std::string)>(host, "reports",
                                    [](std::string sink) { return Json(Device::Sink(sink).Read()).Write(); });
}

// The server is told only after the clock has moved. Time should be moved through here and not by
// Clock::Advance alone, or the server would miss the change.
void Driver::MoveClock(double seconds) {
    Clock::Advance(seconds);
    if (_server) _server->TellTime();
}

// Runs one frame: the due scene, then the outstanding requests, then the clock, then the world.
// Requests are waited for before the clock moves, so a slow answer costs no game time.
void Driver::Step() {
    if (Application::IsQuitRequested()) throw Error("the game has quit");
    // The exchange sets the flag and gives its old value, so the scene is loaded on the first step
    // only, or on the first after setScene.
    if (!std::exchange(_hasStarted, true) && !_options.Scene.empty()) SceneManager::LoadScene(_options.Scene);
    if (!Http::WaitUntilIdle(RequestLimitSeconds)) throw Error("a request got no answer");
    MoveClock(FrameSeconds);
    if (!_options.DesktopWindow) return World::Step(FrameSeconds);
    // Polled before the pause is tested, so a change that these events bring counts for this
    // frame. The clock has moved by then even if no frame runs.
    _window->PollEvents();
    // As in the game, a minimised window runs no frames.
    if (Application::IsPaused()) return;
    World::Step(FrameSeconds);
    _window->Present();
}

// Loads the preview data only if nothing has started and there is no user yet. Setting the flag
// also keeps a later Step from loading the scene from the options over the template.
Ref<GameObject> Driver::Show(const std::string& path) {
    if (!std::exchange(_hasStarted, true) && !DB::User) LoadPreviewData();
    const Ref<GameObject> original = Resources::LoadShared<GameObject>(path);
    if (!original) throw Error("there is no template " + path);
    // A template with a RectTransform gets a new canvas at each call; any other is placed without
    // a parent.
    const Ref<GameObject> shown =
        Instantiate(original, original->GetTransform()->AsRect() ? MakePreviewCanvas() : nullptr);
    if (!Camera::Main()) MakePreviewCamera();
    return shown;
}

// Without a desktop window, the first shot makes an offscreen one and later shots use it again.
// The draw calls are read after the screenshot is taken.
int Driver::Shoot(const std::string& name) {
    if (!_window) _window = std::make_unique<Window>(WindowMode::Offscreen);
    Files::Write(Path::Combine(_options.ShotsFolder, name + ".png"), _window->Screenshot()->EncodeToPng());
    return _window->DrawCalls();
}

void Driver::WorkDesktop(const std::string& words) const {
    if (!_options.DesktopWindow) throw Error("only a journey played with --window has a window on the display");
    // The title is the search's pattern, so it comes last.
    List<std::string> arguments = Strings::Split("xdotool search --sync --all --limit 1 --pid", ' ');
    // With --all, a window must match both the process and the title, and --sync waits until one
    // does.
    arguments.AddRange(List<std::string>{std::to_string(getpid()), "--name", Application::ProductName()});
    // A line break parts the words, so that one argument may hold blanks: "type", a line break and
    // "hello world" make two arguments.
    arguments.AddRange(Strings::Split(words, '\n'));
    std::vector<char*> pointers;
    // The pointers lead into the strings of arguments, so that list must not change from here
    // until the process is started. The list of pointers has to end with a null.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, pointers.data(), environ) != 0)
        throw Error("cannot run xdotool, which works the window from outside");
    int status = 0;
    // Blocks until xdotool ends, so no frame runs meanwhile; the window's events are polled by the
    // next Step.
    waitpid(child, &status, 0);
    // The exit status means something only if the process ended by itself, so that is tested
    // first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error("xdotool failed on: " + Strings::Replace(words, "\n", " "));
}

}  // namespace Drive
