// The cost of a screen on which nothing changes.
#include <benchmark/benchmark.h>

#include "engine/render/Batcher.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

constexpr int CellCount = 200;
constexpr float FrameSeconds = 1.0f / 60;

void BuildScreen() {
    const auto screen = GameObject::CreateUi("Screen");
    screen->AddComponent<CanvasScaler>();
    screen->AddComponent<HitTester>();
    screen->AddComponent<Canvas>();
    screen->AddComponent<GridLayoutGroup>()->CellSize = {100, 100};
    for (int i = 0; i < CellCount; ++i) {
        const auto cell = GameObject::CreateUi("Cell", screen->GetTransform());
        cell->AddComponent<Image>();
        GameObject::CreateUi("Count", cell->GetTransform())->AddComponent<Text>()->SetText(std::to_string(i));
    }
    // Runs one frame so that the layout and other first-time work of a new screen are done before
    // a caller starts its loop.
    World::Step(FrameSeconds);
}

void UnchangedScreen(benchmark::State& state) {
    BuildScreen();
    Batcher frame;
    // The first frame is built before the counters are read, so meshes that are made for it do not
    // count as rebuilt.
    frame.BuildFrame();
    // The counters keep running across benchmarks, so only the difference from these starting
    // values says something about this one.
    const int meshes = Graphic::RebuildCount();
    const int layouts = LayoutRebuilder::RebuildCount();
    for (auto _ : state) {
        World::Step(FrameSeconds);
        frame.BuildFrame();
    }
    // Both figures are totals over all iterations. A screen that is left alone should show 0, and
    // a single graphic rebuilt in each frame would show the iteration count.
    state.counters["meshes rebuilt"] = Graphic::RebuildCount() - meshes;
    state.counters["layouts rebuilt"] = LayoutRebuilder::RebuildCount() - layouts;
    // Removes the screen, so that the next benchmark does not step or draw a second one.
    World::Reset();
}
BENCHMARK(UnchangedScreen);

void HitTestThatMisses(benchmark::State& state) {
    BuildScreen();
    // The result is handed to `DoNotOptimize` so that the search cannot be dropped as unused.
    for (auto _ : state) benchmark::DoNotOptimize(PointerSystem::HitTest({0, 0}));
    World::Reset();
}
BENCHMARK(HitTestThatMisses);

}  // namespace
