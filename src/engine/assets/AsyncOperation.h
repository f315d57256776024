// Work that the engine finishes in a later frame.
#pragma once

#include "engine/tasks/Task.h"

namespace Engine {

/// A routine can yield it; a task awaits `GetTask()`. It also ends when its work fails, which is logged.
class AsyncOperation : public Object {
public:
    explicit AsyncOperation(Action<> work) : _work(std::move(work)) {}

    /// An operation that runs at the start of the next frame.
    static Ref<AsyncOperation> Start(Action<> work);

    bool IsDone() const { return GetTask().IsCompleted(); }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    Task<> GetTask() const { return _completion.GetTask(); }

    /// Does the work now, unless it has been done.
    void Finish();
    /// Ends the operation without doing the work.
    void Abandon();

private:
    Action<> _work;
    TaskSource<> _completion;
};

}  // namespace Engine
