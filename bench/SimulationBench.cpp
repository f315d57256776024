// The cost of ticking and making behaviour trees, and of physics with a field full of enemies.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetKind.h"
#include "engine/assets/ContentReader.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

using namespace Engine;
using namespace Engine::Trees;

namespace {

constexpr int Leaves = 10;
constexpr int Units = 1000;

// Turns the time of one iteration into the time of one item. The rate flag gives items per second
// and the invert flag flips it: 10 leaves in an iteration of 50 ns are reported as 5 ns each.
void ReportTimeEach(benchmark::State& state, int count) {
    state.counters["each"] = {double(count),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

/// A sequence of ten leaves that runs once a tick.
Ref<ExternalBehaviorTree> TenLeaves() {
    // The tree's definition is put together in memory and handed to the loader as a parsed node.
    // The file name serves to pick the asset kind.
    DataNode file = DataNode::Empty(DataNode::Form::Map, {});
    file.Set("Forever", DataNode::Empty(DataNode::Form::List, file))
        .Items.assign(Leaves, DataNode::Scalar("Succeed", file));
    ContentReader reader("bench");
    return Cast<ExternalBehaviorTree>(AssetKind::OfFile("Ten.tree.yaml")->Load({"Ten", "bench", "", file, reader}));
}

// The definition is set before the tree is enabled, so enabling already finds something to run.
Ref<BehaviorTree> StartTree(const Ref<ExternalBehaviorTree>& file) {
    const auto tree = GameObject::Create("Unit")->AddComponent<BehaviorTree>();
    tree->SetExternalBehavior(file);
    tree->EnableBehavior();
    return tree;
}

/// The yardstick: a leaf of `TickLeaves` may cost ten of these.
void BareVirtualCalls(benchmark::State& state) {
    const auto task = New<ActionTask>();
    TreeTask* target = task.Get();
    for (auto _ : state) {
        for (int i = 0; i < Leaves; ++i) {
            // Hides the object's type from the compiler in every round, so that the call stays
            // virtual.
            benchmark::DoNotOptimize(target);
            benchmark::DoNotOptimize(target->OnUpdate());
        }
    }
    ReportTimeEach(state, Leaves);
}
BENCHMARK(BareVirtualCalls);

void TickLeaves(benchmark::State& state) {
    const auto file = TenLeaves();
    // The returned references are dropped on purpose: the world holds the trees until the reset at
    // the end.
    for (int i = 0; i < state.range(); ++i) StartTree(file);
    for (auto _ : state) BehaviorManager::Tick();
    // One tick covers all trees, so the divisor is leaves times trees: 10 for a single tree and
    // 10,000 for a thousand. Both cases can then be compared with the bare call.
    ReportTimeEach(state, Leaves * static_cast<int>(state.range()));
    World::Reset();
}
BENCHMARK(TickLeaves)->Arg(1)->Arg(Units);

void MakeAndRestartTree(benchmark::State& state) {
    const auto file = TenLeaves();
    const auto tree = StartTree(file);
    const bool makeAnew = state.range() != 0;
    for (auto _ : state) {
        tree->DisableBehavior();
        // With `anew` at 1 the definition is cleared first, so setting it again is a change from
        // nothing. At 0 the tree is given the definition that it already has.
        if (makeAnew) tree->SetExternalBehavior(nullptr);
        tree->SetExternalBehavior(file);
        tree->EnableBehavior();
        // The tick is part of the measurement, so work that a restart puts off until the first
        // tick is counted too.
        BehaviorManager::Tick();
    }
    World::Reset();
}
BENCHMARK(MakeAndRestartTree)->ArgName("anew")->Arg(0)->Arg(1);

// Overrides no callback, so a contact costs its delivery and nothing else.
class Bullet : public Component, public IContactListener {};

/// Every enemy moves, fifty heroes look for targets, and a hundred bullets wait for contacts.
void PhysicsFrame(benchmark::State& state) {
    constexpr int Searches = 50;
    constexpr int UnitsPerBullet = 10;
    List<Ref<Transform>> units;
    // Makes 1000 enemies and then 100 bullets; an index of `Units` or more means a bullet.
    for (int i = 0; i < Units + Units / UnitsPerBullet; ++i) {
        const auto collider = GameObject::Create("Unit")->AddComponent<CircleCollider2D>();
        collider->SetRadius(0.2f);
        collider->SetIsTrigger(true);
        if (i >= Units) collider->GetGameObject()->AddComponent<Bullet>();
        // Spreads the units over a field of about 7 by 12 without random numbers, so every run has
        // the same layout. Unit 20 gets 740 % 701 = 39 and 1060 % 1201 = 1060, which is (0.39,
        // 10.6). 701 and 1201 are prime, so no two units share a position.
        collider->GetTransform()->SetPosition({float(i * 37 % 701) / 100, float(i * 53 % 1201) / 100});
        units.Add(collider->GetTransform());
    }
    // One buffer serves all searches, so the loop does not pay for making it.
    List<Ref<Collider2D>> found(128);
    float stride = 0.02f;
    for (auto _ : state) {
        // The sign flips each frame, so enemies step down and up again by 0.02. They move in every
        // frame, yet the field keeps its density however long the benchmark runs.
        stride = -stride;
        // Stops at `Units`, so the bullets behind the enemies in the list stay where they are.
        for (int i = 0; i < Units; ++i) units[i]->SetPosition(units[i]->Position() + Vector3::Up * stride);
        for (int i = 0; i < Searches; ++i) {
            benchmark::DoNotOptimize(Physics2D::OverlapCircle({float(i % 7), float(i % 12)}, 1.5f, found));
        }
        Physics2D::Step(0.02f);
    }
    World::Reset();
}
BENCHMARK(PhysicsFrame);

}  // namespace
