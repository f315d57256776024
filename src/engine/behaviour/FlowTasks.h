// The stock tasks that decide which children run, and when.
#pragma once

#include "engine/behaviour/TreeTask.h"

namespace Engine::Trees::Stock {

/// Runs its children in turn for as long as they end with one status.
class OrderedTask : public ParentTask {
public:
    void OnStart() override { _current = 0; }

protected:
    TreeStatus RunWhile(TreeStatus goOn);

    int _current = 0;
};

/// Fails with the first child that fails.
class Sequence : public OrderedTask {
public:
    TreeStatus OnUpdate() override { return RunWhile(TreeStatus::Success); }
};

/// Succeeds with the first child that succeeds.
class Selector : public OrderedTask {
public:
    TreeStatus OnUpdate() override { return RunWhile(TreeStatus::Failure); }
};

/// A sequence that asks its leading conditions again on each tick, and fails as soon as one no longer holds.
class Guard : public OrderedTask {
public:
    TreeStatus OnUpdate() override;
};

/// A selector that starts from its first child on each tick, so an earlier child takes over from a later one.
class Priority : public ParentTask {
public:
    TreeStatus OnUpdate() override;
};

/// Ticks all its children. Succeeds when all have; fails, and interrupts the others, when one fails.
class Parallel : public ParentTask {
public:
    void OnStart() override { _done.assign(ChildCount(), false); }
    TreeStatus OnUpdate() override;

private:
    std::vector<bool> _done;
};

/// Ticks all its children, and ends as the first of them ends.
class Race : public ParentTask {
public:
    TreeStatus OnUpdate() override;
};

/// Runs one child, drawn at random.
class OneOf : public ParentTask {
public:
    void OnStart() override;
    TreeStatus OnUpdate() override { return Child(_chosen).Tick(); }

private:
    int _chosen = 0;
};

/// Runs its child `Count` times, with no tick between two passes, and succeeds.
class Repeat : public DecoratorTask {
public:
    SharedInt Count = 1;
    /// Receives the number of the pass, from 0.
    SharedInt Index;
    SharedBool EndOnFailure;

    void OnStart() override { _pass = 0; }
    TreeStatus OnUpdate() override;

private:
    int _pass = 0;
};

/// Starts its child again on the tick after each end.
class Forever : public DecoratorTask {
public:
    TreeStatus OnUpdate() override;
};

/// Like `Forever`, but succeeds when the child does.
class UntilSuccess : public DecoratorTask {
public:
    TreeStatus OnUpdate() override;
};

/// Like `Forever`, but succeeds when the child fails.
class UntilFailure : public DecoratorTask {
public:
    TreeStatus OnUpdate() override;
};

/// Swaps success and failure.
class Not : public DecoratorTask {
public:
    TreeStatus OnUpdate() override;
};

/// Succeeds however its child ends.
class Try : public DecoratorTask {
public:
    TreeStatus OnUpdate() override;
};

/// Game time that passes while the tree is ticked, so a pause holds it.
class Wait : public ActionTask {
public:
    SharedFloat Seconds = 1.0f;

    void OnStart() override { _waited = -1; }
    TreeStatus OnUpdate() override;

private:
    /// Negative until the first update, whose frame has passed before the wait began.
    double _waited = -1;
};

/// Runs until it is interrupted.
class Idle : public ActionTask {
public:
    TreeStatus OnUpdate() override { return TreeStatus::Running; }
};

class Succeed : public ActionTask {};

class Fail : public ActionTask {
public:
    TreeStatus OnUpdate() override { return TreeStatus::Failure; }
};

}  // namespace Engine::Trees::Stock
