// The modes that are fought beside a rival's board: the arena and the legion war.
#include "battle/modes/scripted/TwoBoardControllers.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/modes/ChapterSteps.h"
#include "battle/view/SceneBackground.h"
#include "foundation/extend/ListExtend.h"
#include "foundation/layers/LayerManager.h"
#include "ui/battle/GamePauseLayer.h"
#include "ui/battle/skills/SkillSlotMachines.h"
#include "ui/common/messages/MessageLayers.h"

namespace App::GamePlay::ChapterSource {

namespace {

// Keeps two boards in step through a match by means of two gates on each fight ground, CanStart
// and CanEnd. A board that reaches the start or the end of a fight marks its arrival, and the
// second arrival opens the gates of both, so neither can run ahead. The arena holds the end gate
// until skills have been drawn or a short rest has passed, while the legion war opens it at once.
// When one board is decided, the other is given the opposite result, and the script hears the
// player's side only.
constexpr float RestWithoutSkillsSeconds = 1;

void Arrive(const Game& game, bool& selfArrived, bool& rivalArrived) {
    (game.IsRival() ? rivalArrived : selfArrived) = true;
}

/// True once both boards have arrived, which also readies the flags for the next day.
bool BothArrived(bool& selfArrived, bool& rivalArrived) {
    // If the player's board arrives first, the flags are true and false and nothing happens; the
    // rival's arrival makes both true, clears them and returns true. That way just one of the two
    // calls in a day goes on.
    if (!selfArrived || !rivalArrived) return false;
    selfArrived = rivalArrived = false;
    return true;
}

bool OffersSkills(const Game& game) {
    return ArrayExtend::IsNotNull(game.ChapterWave()->WaveSkillBoxes());
}

}  // namespace

void PVPController::OnPlayerExit(const Ref<Game>& game) {
    OnProcessGameExit.Invoke(game);
}

void PVPController::OnPlayerResult(bool victory) {
    OnProcessGameResult.Invoke(victory);
}

void PVPController::OnPlayerFightStart(const Ref<Game>& game) {
    OnProcessFightStart.Invoke(game);
}

void PVPController::OnPlayerGameLoaded(const Ref<Game>& game) {
    OnProcessGameLoaded.Invoke(game);
}

void PVPController::SendGamePlayResultReceivedEvent(int mode, const Ref<UpdateDataResponseData>& update) {
    ChapterSteps::AnnounceSettlement(mode, true, update);
}

void TwoBoardController::ProcessGameStart(const Ref<Game>& game) {
    // The gate is closed from the outset, so the first day also waits for both boards.
    game->FightGround()->CanStart = false;
}

void TwoBoardController::ProcessGameLoaded(const Ref<Game>& game) {
    _pvpController->OnPlayerGameLoaded(game);
}

void TwoBoardController::ProcessGameExit(const Ref<Game>& game) {
    // Both boards share this controller, so the rival's exit is dropped to keep the script from
    // taking it for the player's.
    if (!game->IsRival()) _pvpController->OnPlayerExit(game);
}

void TwoBoardController::ProcessFightStart(const Ref<Game>& game) {
    // Closed again at each start, because the release of the day before left it open.
    game->FightGround()->CanEnd = false;
    Arrive(*game, _selfFightStart, _rivalFightStart);
    if (!game->IsRival()) _pvpController->OnPlayerFightStart(game);
    if (!BothArrived(_selfFightStart, _rivalFightStart)) return;
    game->FightGround()->CanStart = true;
    // The call comes from whichever board was last, so the other one, already waiting, has to be
    // released from here too.
    GameManager::Instance()->GetRivalGame(game)->FightGround()->CanStart = true;
}

void TwoBoardController::ProcessFightEnd(const Ref<Game>& game) {
    // Closed before the next day can begin; ProcessFightStart opens it once both boards are there
    // again.
    game->FightGround()->CanStart = false;
    Arrive(*game, _selfFightEnd, _rivalFightEnd);
    if (!BothArrived(_selfFightEnd, _rivalFightEnd)) return;
    // Returns the game to normal speed once both fights are over, before the skill draw or the
    // rest.
    Time::SetTimeScale(1);
    const auto manager = GameManager::Instance();
    OnBothFightsEnded(manager->SelfGame(), manager->RivalGame());
}

void TwoBoardController::ReleaseDayEnd(const Ref<Game>& self, const Ref<Game>& rival) {
    self->FightGround()->CanEnd = true;
    rival->FightGround()->CanEnd = true;
}

void TwoBoardController::ProcessGameResult(const Ref<Game>& game) {
    const Ref<Game> other = GameManager::Instance()->GetRivalGame(game);
    if (!game->IsRival()) ProcessResult(game->Victory());
    // Ending the other board comes back here, and then finds this one over.
    if (other->GameOver) return;
    // Example: the rival loses first. Nothing is reported for it, but the player's board is told
    // to win, which calls ProcessGameResult again. That call reports the victory, finds the rival
    // over and stops, so the two boards do not go on ending each other.
    game->Victory() ? other->Defeat() : other->Win();
}

void TwoBoardController::ProcessResult(bool victory) {
    const auto manager = GameManager::Instance();
    // The presentation is given the losing board, whichever side that is, and the script gets the
    // result through the callback.
    GameResultUtility::ShowGameLose(victory ? manager->RivalGame() : manager->SelfGame(),
                                    Bind(this, [this, victory] { _pvpController->OnPlayerResult(victory); }));
}

Task<> PVPChapterController::GetPostFightTask(Ref<Game>, CancellationToken cancellationToken) {
    return NextFrame(cancellationToken);
}

void PVPChapterController::OnBothFightsEnded(const Ref<Game>& self, const Ref<Game>& rival) {
    // Nobody awaits the draw, so RollSkills has to deal with its own errors.
    RollSkills(self, rival).Forget();
}

// The games are taken by value, since a coroutine outlives its caller's references once it is
// suspended.
Task<> PVPChapterController::RollSkills(Ref<Game> self, Ref<Game> rival) {
    try {
        // The draw serves both sides, so it takes place only when both waves offer skill boxes;
        // otherwise the day gets the short rest.
        if (OffersSkills(*self) && OffersSkills(*rival)) {
            const auto machine = LayerManager::Instance()->LoadContent<UI::ArenaSkillSlotMachineLayer>(
                LayerId::Popup, "ui/gameplay_pvp/SkillSlotMachine_Arena");
            co_await machine->Roll();
        } else {
            co_await Delay(RestWithoutSkillsSeconds, self->CancellationToken());
        }
    } catch (const CancelledError&) {
        // The match has been decided or left.
    } catch (const std::exception& error) {
        Log::Error("The match goes on without the day's skills: {0}", error.what());
    }
    // Reached after a draw, a rest, a cancellation or an error alike. Without it both boards would
    // stay in the finished day.
    ReleaseDayEnd(self, rival);
}

Ref<LayerContent> PVPChapterController::ProcessGamePauseLayerShow(const Ref<Game>&) {
    return UI::GamePauseLayer::Create("ui/gameplay/PvpGamePauseLayer");
}

void PVPChapterController::ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) {
    if (!isExiting) return layer->Close();
    const std::string question = GetTipMessage ? GetTipMessage().value_or("") : "";
    MessageLayer::ShowMessage(question, "Tip_Title", true, [layer](bool confirmed) {
        const Ref<Game> game = GameManager::Instance()->SelfGame();
        // The match runs on while the question is open, so it may be decided before the player
        // answers; a finished game must not be lost a second time. On a refusal the pause layer
        // stays open.
        if (!confirmed || game->GameOver) return;
        // The defeat comes before the exit, so the match has its result by the time the script
        // hears that the player left.
        game->Defeat();
        game->ChapterController()->ProcessGameExit(game);
        layer->Close();
    });
}

Task<> LegionWarController::GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) {
    return ChapterSteps::TryAddSkill(game, cancellationToken);
}

void LegionWarController::OnBothFightsEnded(const Ref<Game>& self, const Ref<Game>& rival) {
    // There is no shared draw to wait for; each board offers its skills in its own post-fight
    // task.
    ReleaseDayEnd(self, rival);
}

Ref<LayerContent> LegionWarController::ProcessGamePauseLayerShow(const Ref<Game>& game) {
    return _autoPauseLayerProcess->ProcessGamePauseLayerShow(game);
}

void LegionWarController::ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) {
    _autoPauseLayerProcess->ProcessGamePauseLayerHide(layer, isExiting);
}

}  // namespace App::GamePlay::ChapterSource
