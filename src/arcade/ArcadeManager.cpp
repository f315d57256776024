#include "arcade/ArcadeManager.h"

#include "engine/assets/SceneManager.h"
#include "foundation/layers/LayerManager.h"
#include "ui/common/TransitionLayer.h"
#include "ui/home/Home.h"

namespace App::Arcade {

namespace {

/// Logs what ended the step early. False when that was a cancellation.
Task<bool> Attempt(Task<> step) {
    try {
        co_await step;
    } catch (const CancelledError&) {
        Log::Info("Arcade game execution canceled.");
        co_return false;
    } catch (const std::exception& error) {
        Log::Error("Error running subgame: {0}", error.what());
    }
    co_return true;
}

}  // namespace

void ArcadeManager::StartGame(Ref<IArcadeDelegator> arcadeDelegator) {
    if (_arcade) return Log::Error("A arcade game is already running!");
    _arcadeDelegator = std::move(arcadeDelegator);
    _arcade = _arcadeDelegator->CreateGame();
    _gameCts = New<CancellationTokenSource>();
    PlayGameAsync(_gameCts->Token()).Forget();
}

void ArcadeManager::StopGame() {
    if (const auto source = _gameCts) source->Cancel();
}

Task<> ArcadeManager::PlayGameAsync(CancellationToken token) {
    // Home after an error too, not only after a finished game: stopped where it failed, the run would leave the player
    // under the transition overlay with the home screen hidden, and nothing would lead back.
    if (co_await Attempt(Play(token))) co_await Attempt(ReturnHome(token));
    _arcade = nullptr;
    _arcadeDelegator = nullptr;
    _gameCts = nullptr;
}

Task<> ArcadeManager::Play(CancellationToken token) {
    co_await TransitionLayer::Enter(token);
    CloseLayerContents({LayerId::Screen, LayerId::Popup});
    UI::Home::Home::Instance()->ExitHome();
    co_await _arcade->LoadGameAsync(token);
    co_await TransitionLayer::Exit(token);
    const bool won = co_await _arcade->RunGameAsync(token);
    _arcadeDelegator->ProcessGameResult(_arcade, won);
    co_await _arcade->ExitGameAsync(token);
}

Task<> ArcadeManager::ReturnHome(CancellationToken token) {
    co_await TransitionLayer::Enter(token);
    CloseLayerContents({LayerId::Hud, LayerId::Screen, LayerId::Popup});
    const auto loading = SceneManager::LoadSceneAsync("Main");
    co_await WaitUntil([loading] { return loading->IsDone(); }, token);
    co_await loading->GetTask();
    GameObjectPool->Clear();
    UI::Home::Home::Instance()->EnterHome();
    co_await TransitionLayer::Exit(token);
}

}  // namespace App::Arcade
