// Starts, resumes, ticks and leaves battles.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Events.h"
#include "foundation/MonoSingleton.h"
#include "foundation/layers/LayerContent.h"
#include "startup/pools/GameObjectPool.h"

class TacticalOrderConfig;

namespace App::GamePlay {

namespace UI {
class IGamePlayLayer;
}

/// Every start unloads the battle still held, and returns once the new one is built; the scene then loads by itself.
class GameManager : public MonoSingleton<GameManager>, public GlobalEventSender {
public:
    using DataSource = Ref<ChapterSource::IChapterDataSource>;

    /// Empty outside a battle.
    const Ref<Game>& SelfGame() const { return _gameList[SelfSlot]; }
    /// Empty unless the mode has two boards.
    const Ref<Game>& RivalGame() const { return _gameList[RivalSlot]; }
    /// The rival of the player's battle; for any other, the player's battle.
    Ref<Game> GetRivalGame(const Ref<Game>& self) const;
    /// 0 for the player's battle, 1 for the rival's, else -1.
    int GetGameIndex(const Ref<Game>& game) const;

    // These outlive the battles, so whoever subscribes must also dispose.
    const Ref<EventDispatcher>& SelfGameEventDispatcher() const { return _gameEventDispatchers[SelfSlot]; }
    const Ref<EventDispatcher>& RivalGameEventDispatcher() const { return _gameEventDispatchers[RivalSlot]; }

    const Ref<GamePlay::DamageShowSystem>& DamageShowSystem() const { return _damageShowSystem; }
    const Ref<App::Pool::GameObjectPool>& GameObjectPool() const { return _gameObjectPool; }
    // Empty until a battle has been entered.
    const Ref<GameViewConst>& ViewConst() const { return _viewConst; }
    const Ref<GamePlayConst>& PlayConst() const { return _playConst; }

    /// Scaled seconds for which the battle has run unpaused, and of those the last day's fight.
    float FullTime() const { return _fullTime; }
    float BossBattleTime() const { return _bossBattleTime; }
    /// On either board.
    bool Fighting() const;

    bool StartLevel(int chapterID, int mode, const ListRef<int>& param = nullptr);
    void StartLineup(int chapterID, int mode, const ListRef<int>& param = nullptr);
    bool StartGuildBossLevel(int chapterID, int mode, const ListRef<int>& param, const Ref<GameData>& gameData,
                             const Ref<GameSkillData>& gameSkillData);
    bool StartExpeditionLevel(int chapterID, int mode, const ListRef<int>& param, const Ref<GameData>& gameData,
                              const Ref<GameSkillData>& gameSkillData);
    void StartPVP(const DataSource& selfDataSource, const DataSource& rivalDataSource,
                  const Ref<ChapterSource::IChapterController>& controller,
                  const Ref<ChapterSource::IChapterWaveSource>& waveSource,
                  const Ref<ChapterSource::IChapterRewardSource>& rewardSource, const Ref<GameData>& selfGameData,
                  const Ref<GameData>& rivalGameData);
    /// Holds a battle read from the saved record, which `RestoreLevel` then enters.
    void RestoreGame(const Ref<Game>& game);
    void RestoreLevel();

    void GamePause();
    void GameResume();
    void ClearGame();
    /// Ends the battle and closes its screens, but loads no other scene.
    void ExitGameBefore();
    /// Goes back to the home screen.
    void ExitGame();

    static Vector3 GetSelfGamePosition(int gameModel);
    static Vector3 GetRivalGamePosition(int gameModel);

    void ShowSkillSelect(const Ref<Game>& game, int boxID, Action<Ref<SkillValueConfig>, float> finishCallback);
    void ShowRetainSkills(List<std::pair<Ref<SkillValueConfig>, float>>& skills, Action<> finishCallback,
                          const Ref<Game>& game);
    void ShowOrderSkills(const Ref<Game>& game, const Ref<TacticalOrderConfig>& orderConfig, int progress,
                         Action<> finishCallback);

    /// Skill value ids that the next selection offers in place of its box.
    ListRef<int> CustomSkillSelect;
    bool BossBattleTimeFlag = false;
    /// Runs once, when the home screen is back.
    Action<> OnGameExit;

protected:
    void Init() override;
    void Update() override;

private:
    static constexpr int SelfSlot = 0;
    static constexpr int RivalSlot = 1;

    void Begin(const Ref<Game>& game, const Ref<Game>& rival = nullptr);
    void EnterGame();
    Task<> EnterGameAsync();
    Task<> LoadGames(Ref<Game> game, Ref<Game> rival, bool& covered);
    void Preload(const Ref<Game>& game);
    static Ref<LayerContent> ShowScreen(Ref<LayerContent>& held, const std::string& path);

    List<Ref<Game>> _gameList = List<Ref<Game>>(2);
    List<Ref<EventDispatcher>> _gameEventDispatchers = {New<EventDispatcher>(), New<EventDispatcher>()};
    Ref<UI::IGamePlayLayer> _gamePlayLayer;
    Ref<GamePlay::DamageShowSystem> _damageShowSystem;
    Ref<App::Pool::GameObjectPool> _gameObjectPool = New<App::Pool::GameObjectPool>();
    Ref<GameViewConst> _viewConst;
    Ref<GamePlayConst> _playConst;
    float _fullTime = 0;
    float _bossBattleTime = 0;
    Ref<LayerContent> _skillSelectLayer;
    Ref<LayerContent> _orderSkillLayer;
};

/// The pause dialog as most modes want it: the battle stands still while it is open.
class AutoPauseLayerProcess : public Object {
public:
    Ref<LayerContent> ProcessGamePauseLayerShow(const Ref<Game>& game);
    void ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting);

private:
    bool _gamePause = false;
};

/// Announces on the global dispatcher.
class PVPUtility : public GlobalEventSender {
public:
    /// Tells the HUD who plays one side.
    static void SendPlayerInfo(const Ref<Game>& game, bool isSelf, int avatar, int frame, const std::string& name);
};

}  // namespace App::GamePlay
