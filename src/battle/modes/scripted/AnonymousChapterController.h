// The controller of a mode that a script defines.
#pragma once

#include "battle/GameManager.h"
#include "battle/modes/ChapterSources.h"
#include "net/UpdateData.h"

namespace App::GamePlay::ChapterSource {

/// A callback that is set takes the place of its operation's default. Result screens and settlements are the script's.
class AnonymousChapterController : public Object, public IChapterController, public GlobalEventSender {
public:
    /// The game record that, when 1, spares a lost battle its defeat presentation.
    static constexpr const char* SkipGameLoseKey = "SkipGameLose";

    void ProcessGameStart(const Ref<Game>& game) override;
    void ProcessGameLoaded(const Ref<Game>& game) override;
    void ProcessGameRestore(const Ref<Game>& game) override;
    void ProcessGameExit(const Ref<Game>& game) override;
    void ProcessGameResult(const Ref<Game>& game) override;
    void ProcessFightStart(const Ref<Game>& game) override;
    void ProcessFightEnd(const Ref<Game>& game) override;
    Task<> GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) override;
    bool CheckRevivable(const Ref<Game>& game) override;
    void TrySaveGame(const Ref<Game>& game) override;
    Ref<LayerContent> ProcessGamePauseLayerShow(const Ref<Game>& game) override;
    void ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) override;

    /// Tells the result screen what the settlement gave. `update` may be empty.
    void SendGamePlayResultReceivedEvent(int mode, const Ref<UpdateDataResponseData>& update);

    Action<Ref<Game>> OnProcessGameStart;
    Action<Ref<Game>> OnProcessGameLoaded;
    Action<Ref<Game>> OnProcessGameRestore;
    Action<Ref<Game>> OnProcessGameExit;
    /// With whether it was won.
    Action<Ref<Game>, bool> OnProcessGameResult;
    Action<Ref<Game>> OnProcessFightStart;
    Action<Ref<Game>> OnProcessFightEnd;
    Callback<Task<>(Ref<Game>, CancellationToken)> PostFightTask;
    Callback<bool(Ref<Game>)> OnCheckRevivable;
    Action<Ref<Game>> OnTrySaveGame;
    Callback<Ref<LayerContent>(Ref<Game>)> OnProcessGamePauseLayerShow;
    Action<Ref<LayerContent>, bool> OnProcessGamePauseLayerHide;

private:
    Ref<AutoPauseLayerProcess> _autoPauseLayerProcess = New<AutoPauseLayerProcess>();
};

}  // namespace App::GamePlay::ChapterSource
