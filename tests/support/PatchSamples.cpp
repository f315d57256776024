/*
 * Gives the gate's methods bodies of many C++ shapes: an early return from a constructor, lambdas,
 * coroutines, a function-try-block and a throw that never returns. Results depend only on the
 * arguments and the gate's own fields, so a test can tell which body ran.
 */
#include "tests/support/PatchSamples.h"

namespace App::Utility {

SampleGate::SampleGate(int width, bool leaveEarly) : _width(width), _marks{1, 2} {
    if (leaveEarly) return;
    // One of the marks 1 and 2 exceeds 1, so a width of 3 becomes 4; leaving early keeps it at 3.
    _width += _marks.CountIf([](int mark) { return mark > 1; });
}

const std::string& SampleGate::Label() const {
    return _label;
}

std::string SampleGate::Sound() const {
    return R"(clang })";
}

int SampleGate::Open(const std::string&, Callback<int(int, int)>) {
    return -2;
}

int SampleGate::Open(int turns) {
    return turns;
}

int SampleGate::Toll(Map<int, int> carts) {
    return carts.Count();
}

Task<int> SampleGate::Swing(int frames) {
    co_await DelayFrames(frames);
    co_return frames;
}

Task<int> SampleGate::SwingTwice() {
    // The gate is a parameter, not a capture: the lambda object dies when this method returns,
    // while the coroutine's frame keeps its own copy of its parameters.
    const auto twice = [](Ref<SampleGate> gate) -> Task<int> { co_return 2 * co_await gate->Swing(1); };
    return twice(this);
}

int SampleGate::Latch(int (*pick)(int), const int (&bolts)[2]) const {
    return pick(bolts[1]);
}

// The handler belongs to the whole body, so `Paint(3)` gives 3 and `Paint(0)` throws, catches and
// gives 0.
int SampleGate::Paint(int coats) try {
    return coats > 0 ? coats : throw ArgumentError("no coat");
} catch (const ArgumentError&) {
    return 0;
}

void SampleGate::Jam() {
    throw InvalidOperationError("jammed");
}

Routine SampleGate::Rattle() {
    co_yield 1.0f;
}

}  // namespace App::Utility
