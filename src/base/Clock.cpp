#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace Base {

namespace {

const auto processStart = std::chrono::steady_clock::now();

std::int64_t ElapsedMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - processStart)
        .count();
}

/// The tick count, as a thread of its own renews it every millisecond: a read is one load, not a clock reading.
std::atomic<std::int64_t> tick{0};

void StartTicking() {
    tick.store(ElapsedMilliseconds(), std::memory_order_relaxed);
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            tick.store(ElapsedMilliseconds(), std::memory_order_relaxed);
        }
    }).detach();
}

bool manual = false;
double advanced = 0;
std::int64_t utcOffset = 0;

}  // namespace

double Clock::Seconds() {
    if (manual) return advanced;
    return advanced + std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

std::int64_t Clock::TickMilliseconds() {
    const auto shift = static_cast<std::int64_t>(advanced * 1000);
    if (manual) return shift;
    [[maybe_unused]] static const bool ticking = (StartTicking(), true);
    return shift + tick.load(std::memory_order_relaxed);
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
