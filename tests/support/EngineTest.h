// The fixture of tests that need the frame loop.
#pragma once

#include <gtest/gtest.h>

#include "engine/Core.h"

/// Gives each test an empty world and a manual clock. A logged error fails the test unless `TakeErrors` took it.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 60;
    /// Monday, 2026-01-05 12:00 UTC.
    static constexpr std::int64_t StartUtcMilliseconds = 1'767'614'400'000;

    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    /// False when `condition` still does not hold after `limitSeconds`.
    static bool StepUntil(const Base::Callback<bool()>& condition, float limitSeconds = 30);

    /// The errors logged since the last call.
    Base::List<std::string> TakeErrors();

private:
    Base::List<std::string> _errors;
    int _listener = 0;
};
