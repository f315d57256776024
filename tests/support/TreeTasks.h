// Behaviour tasks that show what the runtime does to them.
#pragma once

#include "engine/behaviour/TreeTask.h"
#include "engine/physics/Collider2D.h"

namespace TreeTasks {

using namespace Engine;
using namespace Engine::Trees;

/// Writes each call as its name and a sign: w(ake), ( start, . update, ) end, p(ause), r(esume), c(omplete), t(rigger).
class Probe : public ActionTask, public IContactListener {
public:
    static inline std::string Trace;
    /// Runs inside the update of each probe, with its name.
    static inline Action<std::string> During;

    std::string Name;
    SharedInt Ticks = 1;

    void OnAwake() override { Note('w'); }
    void OnStart() override {
        _updates = 0;
        Note('(');
    }
    TreeStatus OnUpdate() override {
        Note('.');
        During.Invoke(Name);
        return ++_updates < Ticks ? TreeStatus::Running : TreeStatus::Success;
    }
    void OnEnd() override { Note(')'); }
    void OnPause(bool paused) override { Note(paused ? 'p' : 'r'); }
    void OnBehaviorComplete() override { Note('c'); }
    void OnTriggerEnter2D(Ref<Collider2D> other) override { Note('t'); }

private:
    void Note(char sign) { Trace += Name + sign; }

    int _updates = 0;
};

struct WeightedTerm {
    SharedInt Value;
    int Weight = 1;
};

/// Appends the sum of all its terms to `Sums`.
class AppendSum : public ActionTask {
public:
    SharedList<int> Sums;
    List<SharedInt> Terms;
    List<WeightedTerm> Weighted;
    SharedInt Bonus;

    TreeStatus OnUpdate() override {
        int sum = Bonus.IsSet() ? Bonus.Value() : Bonus.IsPresent() ? -1 : 0;
        for (const SharedInt& term : Terms) sum += term;
        for (const WeightedTerm& term : Weighted) sum += term.Value * term.Weight;
        Sums->Add(sum);
        return TreeStatus::Success;
    }
};

}  // namespace TreeTasks
