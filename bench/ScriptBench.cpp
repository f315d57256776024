// What the patch hook costs, empty and filled.
#include <benchmark/benchmark.h>

#include "engine/lua/LuaEnv.h"
#include "meta/store/StorePurchaseEvents.h"

namespace {

/// `Success` is inline and patchable, so the loop holds little but its hook.
void CallPatchable(benchmark::State& state) {
    const auto event = New<App::Store::StorePurchaseEvent>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(event->Success());
        benchmark::ClobberMemory();
    }
}

void EmptyPatchSlot(benchmark::State& state) {
    CallPatchable(state);
}
BENCHMARK(EmptyPatchSlot);

void FilledPatchSlot(benchmark::State& state) {
    const auto env = New<LuaEnv>();
    env->DoString("Native.Patch(Native.StorePurchaseEvent, 'Success', function() return false end)");
    CallPatchable(state);
}
BENCHMARK(FilledPatchSlot);

}  // namespace
