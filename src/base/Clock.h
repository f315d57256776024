// The one source of real time, which tests replace by a clock that they move themselves.
#pragma once

#include <cstdint>

namespace Base {

class Clock {
public:
    /// Seconds since the process started; never goes back.
    static double Seconds();
    /// Milliseconds since the device started, as a signed 32-bit count that wraps to negative after 2,147,483,647;
    /// it moves in steps of a few milliseconds, also within a frame. Under the manual clock, the time advanced.
    static std::int32_t TickMilliseconds();
    /// The device's clock, as milliseconds since the Unix epoch.
    static std::int64_t UtcMilliseconds();

    /// Stops following the machine: `Seconds` restarts at 0, and time passes only through `Advance`.
    static void UseManual(std::int64_t utcMilliseconds);
    /// Follows the machine again, from where its clock stands.
    static void UseMachine();
    static bool IsManual();
    static void Advance(double seconds);
    /// Sets the device's clock, as a user can, leaving `Seconds` alone.
    static void SetUtcMilliseconds(std::int64_t utcMilliseconds);
};

}  // namespace Base
