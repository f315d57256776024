// The four objects through which a game mode reaches a battle, which knows nothing of modes itself.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/GoalCenter.h"
#include "battle/modes/IChapterWave.h"
#include "battle/modes/LineupData.h"
#include "battle/modes/PropertyData.h"
#include "foundation/layers/LayerContent.h"

namespace App::GamePlay::ChapterSource {

/// Told the turning points of a battle. One may serve both boards of a match; it holds a battle weakly, if at all.
class IChapterController {
public:
    virtual ~IChapterController() = default;

    /// Before the scene is entered.
    virtual void ProcessGameStart(const Ref<Game>& game) = 0;
    virtual void ProcessGameLoaded(const Ref<Game>& game) = 0;
    virtual void ProcessGameRestore(const Ref<Game>& game) = 0;
    /// The player gave up; the battle has been ended as lost.
    virtual void ProcessGameExit(const Ref<Game>& game) = 0;
    /// Once, on a win or a defeat. The result screen and the settlement are the controller's.
    virtual void ProcessGameResult(const Ref<Game>& game) = 0;
    virtual void ProcessFightStart(const Ref<Game>& game) = 0;
    virtual void ProcessFightEnd(const Ref<Game>& game) = 0;
    /// Awaited before the day advances.
    virtual Task<> GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) = 0;
    /// The tower has fallen: true offers a revive, false loses the battle.
    virtual bool CheckRevivable(const Ref<Game>& game) = 0;
    virtual void TrySaveGame(const Ref<Game>& game) = 0;
    /// Opens the pause screen and gives it.
    virtual Ref<LayerContent> ProcessGamePauseLayerShow(const Ref<Game>& game) = 0;
    virtual void ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) = 0;
};

/// The facts of a level. Its lists are its own and handed out as they are, so a reader sees later changes. A list
/// that may be absent is an empty handle when the level has none, which every reader takes as no items.
class IChapterDataSource {
public:
    virtual ~IChapterDataSource() = default;

    virtual int Mode() const = 0;
    virtual int ChapterID() const = 0;
    virtual ListRef<HeroData> AppearHeroes() const = 0;
    /// May be absent.
    virtual ListRef<GuardianHeroData> GuardianHeroes() const = 0;
    virtual LordData Lord() const = 0;
    virtual Ref<AssetRef> EnemyDeathEffect() const = 0;
    /// Box id and weight for a chest of grade 1 to 3; absent for any other grade.
    virtual ListRef<IntPair> GetSkillBox(int tier) const = 0;
    /// True keeps the day's enemies from being spread over the columns.
    virtual bool CheckRestrictEnemySpawnPosition(int day) const = 0;
    virtual bool OpenAutoMerge() const = 0;
    virtual bool IgnorePauseLayer() const = 0;
    virtual int EndDay() const = 0;
    virtual int TowerHp() const = 0;
    /// How many days one scene lasts.
    virtual int TransferDay() const = 0;
    virtual int GetSceneId(const Ref<Game>& game) const = 0;
    virtual int GetComboStepIncrease(const Ref<Game>& game, int comboCount) const = 0;
    /// The skills that the battle starts with, each with its value.
    virtual ListRef<std::pair<Ref<SkillValueConfig>, float>> RetainSkills() const = 0;
    virtual int ResurrectionCount() const = 0;
    /// May be absent.
    virtual ListRef<int> Rules() const = 0;
    /// May be absent.
    virtual ListRef<GoalData> Goals() const = 0;
    /// The HUD.
    virtual std::string GamePlayLayerPath() const = 0;
    /// Talent value ids.
    virtual ListRef<int> GlobalTalents() const = 0;
    /// May be absent.
    virtual ListRef<Ref<ChapterSource::PropertyData>> PropertyData() const = 0;
    /// By slot index. May be absent.
    virtual MapRef<int, HeroData> ExtraHeroes() const = 0;
};

class IChapterWaveSource {
public:
    virtual ~IChapterWaveSource() = default;

    /// Empty for a day without a wave.
    virtual Ref<IChapterWave> GetChapterWave(int day) = 0;
    /// 0 for none.
    virtual int GetChapterTerrainID(int day) = 0;
};

class IChapterRewardSource {
public:
    virtual ~IChapterRewardSource() = default;

    /// The hero cards, and the items by id, earned up to `day`.
    virtual std::pair<int, Map<int, int>> GetChapterRewards(int day, bool victory) = 0;
};

/// Runs a match of two boards; their chapter controller forwards to it.
class IPVPController {
public:
    virtual ~IPVPController() = default;

    virtual void OnPlayerExit(const Ref<Game>& game) = 0;
    virtual void OnPlayerResult(bool victory) = 0;
    virtual void OnPlayerFightStart(const Ref<Game>& game) = 0;
    virtual void OnPlayerGameLoaded(const Ref<Game>& game) = 0;
};

struct ChapterSources {
    bool IsComplete() const { return Controller && DataSource && WaveSource && RewardSource; }

    Ref<IChapterController> Controller;
    Ref<IChapterDataSource> DataSource;
    Ref<IChapterWaveSource> WaveSource;
    Ref<IChapterRewardSource> RewardSource;
};

}  // namespace App::GamePlay::ChapterSource
