// The controller of a mode that a script defines.
#include "battle/modes/scripted/AnonymousChapterController.h"

#include "battle/Game.h"
#include "battle/LevelCreator.h"
#include "battle/modes/ChapterSteps.h"
#include "battle/view/SceneBackground.h"

namespace App::GamePlay::ChapterSource {

// Passes the events of a battle on to callbacks that a script has set. Start, load, restore, exit
// and the fight events go straight through, while the post-fight task, the revive check, saving
// and the pause layer fall back to a built-in behaviour when their callback is unset. A result
// reaches the script last, after the defeat presentation where one is due.
void AnonymousChapterController::ProcessGameStart(const Ref<Game>& game) {
    OnProcessGameStart.Invoke(game);
}

void AnonymousChapterController::ProcessGameLoaded(const Ref<Game>& game) {
    OnProcessGameLoaded.Invoke(game);
}

void AnonymousChapterController::ProcessGameRestore(const Ref<Game>& game) {
    OnProcessGameRestore.Invoke(game);
}

void AnonymousChapterController::ProcessGameExit(const Ref<Game>& game) {
    OnProcessGameExit.Invoke(game);
}

void AnonymousChapterController::ProcessFightStart(const Ref<Game>& game) {
    OnProcessFightStart.Invoke(game);
}

void AnonymousChapterController::ProcessFightEnd(const Ref<Game>& game) {
    OnProcessFightEnd.Invoke(game);
}

void AnonymousChapterController::ProcessGameResult(const Ref<Game>& game) {
    // The report holds its own reference to the game, since it may run only after the defeat
    // presentation, when the caller has long returned.
    const Action<> report = Bind(this, [this, game] { OnProcessGameResult.Invoke(game, game->Victory()); });
    // A victory, or a defeat whose record is 1, is reported at once; with another record value a
    // defeat is shown first.
    if (game->Victory() || game->GetGameIntRecord(SkipGameLoseKey) == 1) return report();
    GameResultUtility::ShowGameLose(game, report);
}

Task<> AnonymousChapterController::GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) {
    // Without a script task the wait is a single frame, so the caller has a task to await either
    // way.
    return PostFightTask ? PostFightTask(game, cancellationToken) : NextFrame(cancellationToken);
}

bool AnonymousChapterController::CheckRevivable(const Ref<Game>& game) {
    return OnCheckRevivable ? OnCheckRevivable(game) : ChapterSteps::HasReviveLeft(game);
}

void AnonymousChapterController::TrySaveGame(const Ref<Game>& game) {
    OnTrySaveGame ? OnTrySaveGame(game) : LevelCreator::SaveGame(game, 0);
}

Ref<LayerContent> AnonymousChapterController::ProcessGamePauseLayerShow(const Ref<Game>& game) {
    if (OnProcessGamePauseLayerShow) return OnProcessGamePauseLayerShow(game);
    return _autoPauseLayerProcess->ProcessGamePauseLayerShow(game);
}

void AnonymousChapterController::ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) {
    // Show and hide are replaced independently. A script that sets only the show callback has its
    // own layer passed to the default hide, so a layer which that cannot handle needs both
    // callbacks.
    if (OnProcessGamePauseLayerHide) return OnProcessGamePauseLayerHide(layer, isExiting);
    _autoPauseLayerProcess->ProcessGamePauseLayerHide(layer, isExiting);
}

void AnonymousChapterController::SendGamePlayResultReceivedEvent(int mode, const Ref<UpdateDataResponseData>& update) {
    ChapterSteps::AnnounceSettlement(mode, true, update);
}

}  // namespace App::GamePlay::ChapterSource
