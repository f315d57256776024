// Frame time, game time and real time.
#pragma once

#include "base/Clock.h"
#include "engine/Core.h"

namespace Engine {

class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    /// A longer frame counts as this long for the game.
    static constexpr float MaxDeltaTime = 1.0f / 3;

    /// The length of this frame, scaled.
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    /// Scaled seconds at the start of this frame.
    static float GameSeconds() { return static_cast<float>(_gameSeconds); }
    static float UnscaledSeconds() { return static_cast<float>(_unscaledSeconds); }
    static int FrameCount() { return _frameCount; }

    /// Takes effect with the next frame.
    static void SetTimeScale(float scale) { _timeScale = scale > 0 ? scale : 0; }
    static float TimeScale() { return _timeScale; }

    /// Unscaled seconds since the start, read live: it also advances inside a frame.
    static float RealSeconds() { return static_cast<float>(Clock::Seconds()); }
    static double RealSecondsAsDouble() { return Clock::Seconds(); }
    /// Milliseconds since the start, as a tick count that also moves within a frame; wraps.
    static int TickCount() { return Clock::TickMilliseconds(); }
    /// The same count, taken once at the start of the frame, and therefore cheap.
    static int FrameTickCount() { return static_cast<int>(static_cast<std::int64_t>(_unscaledSeconds * 1000)); }

private:
    friend class World;

    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _timeScale = 1;
    static inline double _gameSeconds = 0;
    static inline double _unscaledSeconds = 0;
    static inline int _frameCount = 0;
};

}  // namespace Engine
