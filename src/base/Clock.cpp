#include "base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace Base {

namespace {

const auto processStart = std::chrono::steady_clock::now();

/// Milliseconds since the device started, from the system's coarse monotonic clock: a read costs a few
/// nanoseconds and moves in steps of a few milliseconds, as a platform tick count does.
std::int64_t BootMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

bool manual = false;
double advanced = 0;
std::int64_t utcOffset = 0;

}  // namespace

double Clock::Seconds() {
    if (manual) return advanced;
    return advanced + std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

std::int32_t Clock::TickMilliseconds() {
    const auto shift = static_cast<std::int64_t>(advanced * 1000);
    const std::int64_t count = manual ? shift : shift + BootMilliseconds();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count));
}

std::int64_t Clock::UtcMilliseconds() {
    const std::int64_t shift = utcOffset + std::llround(advanced * 1000);
    if (manual) return shift;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return shift + std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void Clock::UseManual(std::int64_t utcMilliseconds) {
    manual = true;
    advanced = 0;
    utcOffset = utcMilliseconds;
}

void Clock::UseMachine() {
    manual = false;
    advanced = 0;
    utcOffset = 0;
}

bool Clock::IsManual() {
    return manual;
}

void Clock::Advance(double seconds) {
    advanced += seconds;
}

void Clock::SetUtcMilliseconds(std::int64_t utcMilliseconds) {
    utcOffset += utcMilliseconds - UtcMilliseconds();
}

}  // namespace Base
