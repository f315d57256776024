#include "base/Clock.h"

#include <chrono>
#include <cmath>

namespace Base {

namespace {

const auto processStart = std::chrono::steady_clock::now();
bool manual = false;
double advanced = 0;
std::int64_t utcOffset = 0;

}  // namespace

double Clock::Seconds() {
    if (manual) return advanced;
    return advanced + std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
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
