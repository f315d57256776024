// The modes that are fought beside a rival's board: the arena and the legion war.
#pragma once

#include "battle/GameManager.h"
#include "battle/modes/ChapterSources.h"
#include "net/UpdateData.h"

namespace App::GamePlay::ChapterSource {

/// Hands the turning points of a match to a script.
class PVPController : public Object, public IPVPController, public GlobalEventSender {
public:
    void OnPlayerExit(const Ref<Game>& game) override;
    void OnPlayerResult(bool victory) override;
    void OnPlayerFightStart(const Ref<Game>& game) override;
    void OnPlayerGameLoaded(const Ref<Game>& game) override;

    /// Tells the result screen what the settlement gave. `update` may be empty.
    void SendGamePlayResultReceivedEvent(int mode, const Ref<UpdateDataResponseData>& update);

    Action<Ref<Game>> OnProcessGameExit;
    Action<bool> OnProcessGameResult;
    Action<Ref<Game>> OnProcessFightStart;
    /// Runs for each of the two boards.
    Action<Ref<Game>> OnProcessGameLoaded;
};

/// Shared by both boards. Keeps their fights in step, and ends one when the other has ended. A match has no revives,
/// no saves and no rewards of its own.
class TwoBoardController : public Object, public IChapterController, public IChapterRewardSource {
public:
    void ProcessGameStart(const Ref<Game>& game) override;
    void ProcessGameLoaded(const Ref<Game>& game) override;
    void ProcessGameRestore(const Ref<Game>&) override {}
    void ProcessGameExit(const Ref<Game>& game) override;
    void ProcessGameResult(const Ref<Game>& game) override;
    void ProcessFightStart(const Ref<Game>& game) override;
    void ProcessFightEnd(const Ref<Game>& game) override;
    bool CheckRevivable(const Ref<Game>&) override { return false; }
    void TrySaveGame(const Ref<Game>&) override {}
    std::pair<int, Map<int, int>> GetChapterRewards(int, bool) override { return {}; }

protected:
    explicit TwoBoardController(const Ref<IPVPController>& pvpController) : _pvpController(pvpController) {}

    /// Both days stay open until this has led to `ReleaseDayEnd`.
    virtual void OnBothFightsEnded(const Ref<Game>& self, const Ref<Game>& rival) = 0;
    static void ReleaseDayEnd(const Ref<Game>& self, const Ref<Game>& rival);

private:
    void ProcessResult(bool victory);

    Ref<IPVPController> _pvpController;
    bool _selfFightStart = false;
    bool _rivalFightStart = false;
    bool _selfFightEnd = false;
    bool _rivalFightEnd = false;
};

/// The arena: skills are drawn for both sides between the fights, and the pause screen pauses nothing.
class PVPChapterController : public TwoBoardController {
public:
    explicit PVPChapterController(const Ref<IPVPController>& pvpController) : TwoBoardController(pvpController) {}

    Task<> GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) override;
    Ref<LayerContent> ProcessGamePauseLayerShow(const Ref<Game>& game) override;
    void ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) override;

    /// Gives the text key of the question that is asked before the player leaves.
    Callback<std::optional<std::string>()> GetTipMessage;

protected:
    void OnBothFightsEnded(const Ref<Game>& self, const Ref<Game>& rival) override;

private:
    static Task<> RollSkills(Ref<Game> self, Ref<Game> rival);
};

/// Offers skills and pauses as a main chapter does.
class LegionWarController : public TwoBoardController {
public:
    explicit LegionWarController(const Ref<IPVPController>& pvpController) : TwoBoardController(pvpController) {}

    Task<> GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) override;
    Ref<LayerContent> ProcessGamePauseLayerShow(const Ref<Game>& game) override;
    void ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) override;

protected:
    void OnBothFightsEnded(const Ref<Game>& self, const Ref<Game>& rival) override;

private:
    Ref<AutoPauseLayerProcess> _autoPauseLayerProcess = New<AutoPauseLayerProcess>();
};

}  // namespace App::GamePlay::ChapterSource
