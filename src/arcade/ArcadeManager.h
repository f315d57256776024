// Runs one arcade game at a time, from leaving the home screen to coming back. Scripts start it.
#pragma once

#include "foundation/Events.h"
#include "foundation/MonoSingleton.h"
#include "startup/pools/GameObjectPool.h"

namespace App::Arcade {

class ArcadeBase : public Object {
public:
    virtual Task<> LoadGameAsync(CancellationToken token) = 0;
    /// True when the player has won.
    virtual Task<bool> RunGameAsync(CancellationToken token) = 0;
    /// Shows the result, and waits until the player has closed it.
    virtual Task<> ExitGameAsync(CancellationToken token) = 0;
};

/// Says which game is played, and what its result means.
class IArcadeDelegator {
public:
    virtual ~IArcadeDelegator() = default;
    virtual Ref<ArcadeBase> CreateGame() = 0;
    /// After the run and before the exit.
    virtual void ProcessGameResult(Ref<ArcadeBase> game, bool won) = 0;
};

class ArcadeManager : public MonoSingleton<ArcadeManager>, public GlobalEventSender {
public:
    /// Cleared after every run.
    Ref<Pool::GameObjectPool> GameObjectPool = New<Pool::GameObjectPool>();

    /// Refused while a game runs.
    void StartGame(Ref<IArcadeDelegator> arcadeDelegator);
    /// Ends the run where it stands: there is no result, and the caller decides where the player goes.
    void StopGame();

private:
    Task<> PlayGameAsync(CancellationToken token);
    Task<> Play(CancellationToken token);
    Task<> ReturnHome(CancellationToken token);

    Ref<IArcadeDelegator> _arcadeDelegator;
    Ref<ArcadeBase> _arcade;
    Ref<CancellationTokenSource> _gameCts;
};

}  // namespace App::Arcade
