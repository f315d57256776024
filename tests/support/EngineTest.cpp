/*
 * Runs a test on simulated time: the clock moves only when a step advances it by one frame and
 * then steps the world by the same amount. A listener gathers logged failures for as long as the
 * fixture lives, and those not taken by then become test failures.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

#include "base/Clock.h"
#include "engine/host/Log.h"
#include "engine/scene/World.h"

using namespace Engine;

EngineTest::EngineTest() {
    Clock::UseManual(StartUtcMilliseconds);
    Log::SetConsoleEnabled(false);
    _listener = Log::AddListener([this](LogType type, const std::string& message) {
        if (Log::IsFailure(type)) _errors.Add(message);
    });
}

EngineTest::~EngineTest() {
    World::Reset();
    Log::RemoveListener(_listener);
    for (const auto& error : _errors) ADD_FAILURE() << "logged: " << error;
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock::Advance(FrameSeconds);
        World::Step(FrameSeconds);
    }
}

void EngineTest::StepSeconds(float seconds) {
    // Rounded, not cut off, so float error cannot lose a frame: 0.1 seconds gives 6 frames.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::StepUntil(const Callback<bool()>& condition, float limitSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (float waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= limitSeconds) return false;
        Step();
    }
    return true;
}

List<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}
