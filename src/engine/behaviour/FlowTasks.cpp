// The stock tasks that decide which children run, and when.
#include "engine/behaviour/FlowTasks.h"

#include "base/Random.h"
#include "engine/host/Time.h"

namespace Engine::Trees::Stock {

using enum TreeStatus;

// `_current` outlives the tick, so a running child is resumed and those before it are not ticked
// again. With no children the result is `goOn`: an empty `Sequence` succeeds, an empty `Selector`
// fails.
TreeStatus OrderedTask::RunWhile(TreeStatus goOn) {
    for (; _current < ChildCount(); ++_current) {
        const TreeStatus status = Child(_current).Tick();
        if (status != goOn) return status;
    }
    return goOn;
}

TreeStatus Guard::OnUpdate() {
    // Only conditions already passed are asked again. With two conditions and an action running at
    // `_current` 2, both are ticked; on the first tick there are none, and `RunWhile` asks them.
    for (int i = 0; i < _current && Child(i).IsCondition(); ++i) {
        if (Child(i).Tick() != Failure) continue;
        InterruptChildren();
        return Failure;
    }
    return RunWhile(Success);
}

TreeStatus Priority::OnUpdate() {
    for (int i = 0; i < ChildCount(); ++i) {
        const TreeStatus status = Child(i).Tick();
        if (status == Failure) continue;
        // A halted tick decides nothing between the children, so the later ones are left
        // uninterrupted.
        if (status == Running && IsHalted()) return Running;
        for (int later = i + 1; later < ChildCount(); ++later) Child(later).Interrupt();
        return status;
    }
    return Failure;
}

TreeStatus Parallel::OnUpdate() {
    TreeStatus outcome = Success;
    for (int i = 0; i < ChildCount(); ++i) {
        // A child that has succeeded is not started again while the others still run.
        if (_done[i]) continue;
        const TreeStatus status = Child(i).Tick();
        if (status == Failure) {
            InterruptChildren();
            return Failure;
        }
        _done[i] = status != Running;
        if (status == Running) outcome = Running;
    }
    return outcome;
}

TreeStatus Race::OnUpdate() {
    for (int i = 0; i < ChildCount(); ++i) {
        const TreeStatus status = Child(i).Tick();
        if (status == Running) continue;
        // When two children would end in the same tick, the earlier one decides, and the later is
        // not ticked.
        InterruptChildren();
        return status;
    }
    return Running;
}

void OneOf::OnStart() {
    _chosen = Random::Range(0, ChildCount());
}

TreeStatus Repeat::OnUpdate() {
    for (; _pass < Count; ++_pass) {
        // Written only as a pass begins, not on each tick of a long pass.
        if (!Child(0).IsRunning()) Index = _pass;
        const TreeStatus status = Child(0).Tick();
        if (status == Running || (status == Failure && EndOnFailure)) return status;
    }
    // `Count` is read anew each time and may drop while a pass is running, which leaves the child
    // to be interrupted here.
    InterruptChildren();
    return Success;
}

TreeStatus Forever::OnUpdate() {
    Child(0).Tick();
    return Running;
}

TreeStatus UntilSuccess::OnUpdate() {
    return Child(0).Tick() == Success ? Success : Running;
}

TreeStatus UntilFailure::OnUpdate() {
    return Child(0).Tick() == Failure ? Success : Running;
}

TreeStatus Not::OnUpdate() {
    const TreeStatus status = Child(0).Tick();
    return status == Running ? Running : SuccessIf(status == Failure);
}

TreeStatus Try::OnUpdate() {
    return Child(0).Tick() == Running ? Running : Success;
}

TreeStatus Wait::OnUpdate() {
    constexpr double Tolerance = 1e-6;
    // With `Seconds` 1 and frames of 0.25, the updates give 0, 0.25, 0.5, 0.75 and 1, so the fifth
    // succeeds. The tolerance keeps a sum rounded just below the goal from costing another frame.
    _waited = _waited < 0 ? 0 : _waited + Time::DeltaTime();
    return _waited + Tolerance >= Seconds.Value() ? Success : Running;
}

}  // namespace Engine::Trees::Stock
