// The cost of describing a frame, and of laying text out.
#include <benchmark/benchmark.h>

#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"

using namespace Engine;

namespace {

void BatchThousandSprites(benchmark::State& state) {
    GameObject::Create("Camera")->AddComponent<Camera>()->GetTransform()->SetPosition({0, 0, -10});
    List<Ref<Sprite>> pictures;
    // Fifty separate sprites shared by a thousand renderers give each picture 20 users, and
    // neighbours in creation order never share one.
    for (int i = 0; i < 50; ++i) pictures.Add(Sprite::FromFile(R"(<svg width="128" height="128"/>)"));
    for (int i = 0; i < 1000; ++i) {
        const auto renderer = GameObject::Create("Unit")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(pictures[i % pictures.Count()]);
        // Positions repeat after 7 * 13 = 91 units, so the thousand sprites lie in piles of ten or
        // eleven.
        renderer->GetTransform()->SetPosition({float(i % 7), float(i % 13)});
    }
    Batcher frame;
    for (auto _ : state) frame.BuildFrame();
    // Read after the loop, so this is the number of batches in the last frame and not a sum.
    state.counters["draw calls"] = double(frame.Batches.size());
    // Clears the camera and the units, which would otherwise still be in the world when the next
    // benchmark runs.
    World::Reset();
}
BENCHMARK(BatchThousandSprites);

void LayOutParagraph(benchmark::State& state) {
    const char* text =
        "Archers shoot <color=#26d518>two more arrows</color> at the nearest enemy. 弓箭手额外射出两支箭。";
    // Passing the result to `DoNotOptimize` keeps the compiler from dropping a layout that nobody
    // reads.
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Build(text, {.MinFontSize = 18}, {0, 0, 400, 120}));
}
BENCHMARK(LayOutParagraph);

}  // namespace
