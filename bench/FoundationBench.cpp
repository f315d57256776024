// What a dispatch costs against a bare virtual call, and what timelines and badges cost.
#include <benchmark/benchmark.h>

#include "foundation/Events.h"
#include "foundation/reddot/RedDotManager.h"
#include "foundation/time/DelayCallBack.h"

namespace {

class HitEvent : public EventBase<int, int> {
public:
    // The second value given to `DispatchEvent`; the benchmark below passes 1 for both.
    int Damage() const { return Field2(); }
};

class Tower : public Object, public GlobalEventSender {
public:
    // Kept out of line so that the baseline pays for a real call, not just for an addition.
    [[gnu::noinline]] virtual void Hit(int damage) { Taken += damage; }
    void OnHit(const HitEvent& event) { Taken += event.Damage(); }

    int Taken = 0;
};

void BareVirtualCall(benchmark::State& state) {
    const auto owner = New<Tower>();
    Tower* tower = owner.Get();
    for (auto _ : state) {
        // Makes the compiler treat the pointer as unknown in each round. Otherwise it could see
        // that it points to a `Tower` and replace the virtual call with a direct one.
        benchmark::DoNotOptimize(tower);
        tower->Hit(1);
    }
}
BENCHMARK(BareVirtualCall);

void DispatchToOneHandler(benchmark::State& state) {
    const auto tower = New<Tower>();
    EventSubscriber subscriber;
    subscriber.Subscribe<HitEvent>(Bind(tower, &Tower::OnHit));
    for (auto _ : state) tower->DispatchEvent<HitEvent>(1, 1);
    // Ends the subscription while the tower that it is bound to still exists.
    subscriber.Dispose();
}
BENCHMARK(DispatchToOneHandler);

void ScheduleAndCancel(benchmark::State& state) {
    Oxbow::Time::DelayCallBack timeline;
    // Made once outside the loop, so that wrapping the lambda is not part of the measured time.
    const Action<> nothing = [] {};
    // Each round removes the entry that it has just added, so the timeline does not grow with the
    // number of iterations.
    for (auto _ : state) timeline.Remove(timeline.Add(60, nothing));
}
BENCHMARK(ScheduleAndCancel);

void ReadBadgeTotal(benchmark::State& state) {
    Oxbow::RedDot::RedDotManager dots;
    for (int hero = 0; hero < 20; ++hero) dots.RegisterNode(Format("home/heroes/{0}/level", hero), [] { return 1; });
    // The path is the parent of the twenty registered nodes. Building the string here keeps its
    // cost out of the loop.
    const std::string path = "home/heroes";
    for (auto _ : state) benchmark::DoNotOptimize(dots.GetValue(path));
}
BENCHMARK(ReadBadgeTotal);

}  // namespace
