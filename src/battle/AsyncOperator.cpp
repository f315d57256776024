// The bases of a battle's long sequences.
#include "battle/AsyncOperator.h"

#include "battle/Game.h"

namespace App::GamePlay {

namespace {

// Runs jobs in ordered groups and ties an operation to its battle: the coroutine frame here holds
// the game reference until the awaited operation ends.
Task<> KeepUntilDone([[maybe_unused]] Ref<Game> game, Task<> operation) {
    co_await operation;
}

}  // namespace

Task<> AsyncJobsExecutor::ExecuteJobsAsync(List<Ref<AsyncJob>> jobs, CancellationToken cancellationToken) {
    // Sorting puts equal orders side by side, which the grouping below relies on: 2, 1, 1 runs as
    // {1, 1}, then {2}.
    jobs.SortBy([](const Ref<AsyncJob>& job) { return job->ExecutionOrder(); });
    for (int next = 0; next < jobs.Count();) {
        const int order = jobs[next]->ExecutionOrder();
        List<Task<>> group;
        while (next < jobs.Count() && jobs[next]->ExecutionOrder() == order) {
            group.Add(jobs[next++]->ExecuteAsync(cancellationToken));
        }
        co_await WhenAll(group);
    }
}

void AsyncOperator::Adopt(Task<> operation) {
    // An operation that has already finished needs no wrapper to keep the game alive.
    _task = operation.IsPending() ? KeepUntilDone(Game(), operation) : operation;
}

}  // namespace App::GamePlay
