// Start-up, the real-time frame loop and shutting down.
#include "engine/host/Program.h"

#include <chrono>
#include <thread>

#include "base/Random.h"
#include "engine/host/Application.h"
#include "engine/host/Guard.h"
#include "engine/host/Settings.h"
#include "engine/host/Window.h"
#include "engine/scene/World.h"

namespace Engine {

// Sets verbosity, settings and seed before the application starts, so that start-up already runs
// under them. The loop then polls events, steps the world by the measured time, presents it and
// sleeps. A paused pass only polls and sleeps.
Program::Program(const ProgramOptions& options) {
    Log::SetVerbose(options.Verbose);
    if (!options.SettingsFile.empty()) Settings::Current().Load(options.SettingsFile);
    if (options.Seed) Random::Pin(*options.Seed);
    Application::Start(options.DataFolder);
    Application::QuitOnSignals();
}

Program::~Program() {
    Guard(Application::Stop);
}

void Program::Run(Window& window) {
    using Steady = std::chrono::steady_clock;
    auto last = Steady::now(), due = last;
    while (!Application::IsQuitRequested()) {
        window.PollEvents();
        const auto now = Steady::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
        if (!Application::IsPaused()) {
            World::Step(elapsed.count());
            window.Present();
        }
        const auto period = Steady::duration(std::chrono::seconds(1)) / std::max(Application::TargetFrameRate, 1);
        // At 50 frames a second the period is 20 ms. After a stall the due time lags by one period
        // at most, so the loop does not rush through every missed frame.
        due = std::max(due + period, Steady::now() - period);
        std::this_thread::sleep_until(due);
    }
}

}  // namespace Engine
