// The bases of a battle's long sequences: jobs of animated work, and workers that do one thing at a time.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

class AsyncJob : public Object {
public:
    explicit AsyncJob(int executionOrder) : _executionOrder(executionOrder) {}

    int ExecutionOrder() const { return _executionOrder; }
    virtual Task<> ExecuteAsync(CancellationToken cancellationToken) = 0;

private:
    int _executionOrder;
};

class AsyncJobsExecutor : public Object {
public:
    /// Jobs of equal order run together, lower orders first. A failure keeps the later ones from starting.
    Task<> ExecuteJobsAsync(List<Ref<AsyncJob>> jobs, CancellationToken cancellationToken);
};

/// Made by `Game::CreateAsyncOperator`. A battle is idle when all its operators are completed.
class AsyncOperator : public Object {
public:
    /// Empty inside the constructor.
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }

    /// A failed or cancelled operation counts as completed.
    bool IsCompleted() const { return _task.IsCompleted(); }
    Task<> CompleteAsync() const { return IsCompleted() ? Task<>() : _task; }

protected:
    /// Joins the running operation, or else starts one, which keeps the battle alive until it ends:
    ///
    ///     Task<> Solve(CancellationToken token) { return Run([&] { return SolveAsync(token); }); }
    template <class Start>
    Task<> Run(Start start) {
        if (IsCompleted()) Adopt(start());
        return _task;
    }

    Task<> _task;

private:
    friend class GamePlay::Game;

    void Adopt(Task<> operation);

    Weak<GamePlay::Game> _game;
};

}  // namespace App::GamePlay
