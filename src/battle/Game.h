// One battle: its parts, its days and steps, and the record of what happened in it.
#pragma once

#include "base/LazySequence.h"

#include "base/Json.h"
#include "base/Marks.h"
#include "battle/AsyncOperator.h"
#include "battle/GameEvents.h"
#include "battle/LevelMode.h"
#include "battle/modes/ChapterSources.h"
#include "config/indexes/SkillRef.h"

namespace App::GamePlay {

/// Built by `LevelCreator`, held by `GameManager`. Its parts point back at it weakly; a running operation keeps it.
/// The `SAVED` members make up the record of an unfinished level.
class Game : public Object, public IEventSender {
public:
    using Token = Engine::CancellationToken;
    using PostLoadJob = Callback<Task<>(Token)>;
    using SkillGroups = List<Ref<Config::Ref::SkillRef::SkillGroup>>;

    static constexpr int ItemInfoOffset = 4;

    struct HeroMergeData {
        int id = 0;
        /// The grade reached.
        int level = 0;
        int count = 0;
    };

    enum class CheckItem {
        Days,
        PassTime,
        TotalStep,
        SkillCount,
        LvUpCount,
        BoxCount,
        TowerMaxHp,
        GlobalAttackAddRatio,
        GlobalSpeedAddRatio,
        GlobalAttackAddCount,
        GlobalSpeedAddCount,
        HeroLevel,
        GuardianHeroes,
        HeroGradeInfo,
        BattleLord,
    };

    struct HeroGradeInfo {
        int Grade = 0;
        int MaxDmg = 0;
    };

    struct LordStatisticsInfo {
        int Id = 0;
        int Attack = 0;
        float Crit = 0;
        int MaxDmg = 0;
    };

    Game();

    /// The manager's dispatcher for this side.
    Ref<EventDispatcher> Dispatcher() const override;

    // Parts

    const Ref<GamePlay::Board>& Board() const { return _board; }
    const Ref<TileItemHighlighter>& Highlighter() const { return _highlighter; }
    const Ref<GamePlay::MergeTip>& MergeTip() const { return _mergeTip; }
    const Ref<GamePlay::EnemyRefresher>& EnemyRefresher() const { return _enemyRefresher; }
    const Ref<EnemySearch::EnemyQuerySystem>& EnemyQuerySystem() const { return _enemyQuerySystem; }
    const Ref<GamePlay::FireOutFactory>& FireOutFactory() const { return _fireOutFactory; }
    /// Empty unless the level opens the automatic merge.
    const Ref<GamePlay::AutoMerge::AutoMergeCore>& AutoMergeCore() const { return _autoMergeCore; }
    const Ref<GamePlay::SkillSet>& SkillSet() const { return _skillSet; }
    const Ref<Buff::GameBuffSet>& GameBuffSet() const { return _gameBuffSet; }
    const Ref<GamePlay::Tower>& Tower() const { return _tower; }
    const Ref<GamePlay::LordItem>& LordItem() const { return _lordItem; }
    const Ref<Rules::RuleCenter>& RuleCenter() const { return _ruleCenter; }
    const Ref<GamePlay::GoalCenter>& GoalCenter() const { return _goalCenter; }
    const Ref<GamePlay::PropertyCollectionCenter>& PropertyCollectionCenter() const {
        return _propertyCollectionCenter;
    }
    const Ref<BoardFiller>& Filler() const { return _filler; }
    const Ref<MergeSolver>& Solver() const { return _solver; }
    const Ref<ItemMover>& Mover() const { return _mover; }
    const Ref<ItemDestroyer>& Destroyer() const { return _destroyer; }
    const Ref<GamePlay::FightGround>& FightGround() const { return _fightGround; }
    const Ref<Tween::ItemCreateAsyncJob>& CreateAsyncJob() const { return _createAsyncJob; }
    const Ref<Tween::ItemDestroyAsyncJob>& DestroyAsyncJob() const { return _destroyAsyncJob; }

    template <class T>
    Ref<T> CreateAsyncOperator() {
        Ref<T> created = New<T>();
        static_cast<AsyncOperator&>(*created)._game = this;
        _asyncOperations.Add(created);
        return created;
    }

    // The level

    int Mode() const { return _mode; }
    int ChapterID() const { return _chapterID; }
    const Ref<::ChapterConfig>& ChapterConfig() const;
    const Ref<GamePlayConst>& GetGamePlayConst() const;
    const Ref<ChapterSource::IChapterController>& ChapterController() const { return _chapterController; }
    const Ref<ChapterSource::IChapterDataSource>& ChapterDataSource() const { return _chapterDataSource; }
    const Ref<ChapterSource::IChapterWaveSource>& ChapterWaveSource() const { return _chapterWaveSource; }
    const Ref<ChapterSource::IChapterRewardSource>& ChapterRewardSource() const { return _chapterRewardSource; }
    /// Of the current day.
    const Ref<ChapterSource::IChapterWave>& ChapterWave() const { return _chapterWave; }
    bool OpenAutoMerge() const { return _chapterDataSource->OpenAutoMerge(); }
    /// The board row at which enemies enter.
    float EnemyAppearPositionY() const;

    /// Hero id to level, and to skin.
    const Map<int, int>& AppearHeroes() const { return _appearHeroes; }
    const Map<int, int>& AppearHeroesSkin() const { return _appearHeroesSkin; }
    /// Camp id to points.
    const Map<int, int>& HeroCampPoints() const { return _heroCampPoints; }
    const Map<int, int>& LordCampPoints() const { return _lordCampPoints; }
    /// By `GainType`.
    const Map<int, float>& Gain() const { return _gain; }
    /// The enemy looks that have been introduced to the player.
    Set<int>& ShownEnemyHash() { return _shownEnemyHash; }

    bool PlayWithAd() const { return _playWithAd; }
    void SetPlayWithAd(bool value) { _playWithAd = value; }
    bool PassReward() const { return _passReward; }
    void SetPassReward(bool value) { _passReward = value; }
    bool IsRival() const { return _isRival; }
    /// Also picks the physics layers. Only before `Setup`.
    void SetIsRival(bool value);
    int EnemyLayer() const { return _enemyLayer; }
    int HeroLayer() const { return _heroLayer; }

    // Setting up, loading and unloading

    void Setup(const Ref<ChapterSource::IChapterController>& chapterController,
               const Ref<ChapterSource::IChapterDataSource>& chapterDataSource,
               const Ref<ChapterSource::IChapterWaveSource>& chapterWaveSource,
               const Ref<ChapterSource::IChapterRewardSource>& chapterRewardSource, int boardWidth, int boardHeight);
    void InitHeroes();
    void InitHeroData(const List<ChapterSource::HeroData>& heroes);
    void InitGlobalTalentSkills();
    void InitGain();
    /// Takes the place of the set-up once the saved members have been read. Throws for a record that makes no sense.
    void Restore();
    void FixSkinData();

    Task<> LoadLevel(std::string gameName, Vector3 position, Token cancellationToken);
    Task<> LoadScene(Token cancellationToken);
    void RegisterPostLevelLoadBeforeBoardFillingAsyncJob(PostLoadJob job);
    void RegisterPostLevelLoadAfterBoardFillingAsyncJob(PostLoadJob job);
    /// Fills the board and lets the battle run.
    Task<> PostLoadLevel(Token cancellationToken);
    void LoadAutoMerge(Token cancellationToken);
    /// Safe to repeat, and for a battle that never loaded.
    void Unload();

    bool Loaded() const { return _loaded; }
    /// The parent of the battle's objects; empty before loading and after unloading.
    const Ref<Transform>& Root() const { return _root; }
    const Ref<SceneConfig>& CurrentScene() const { return _currentScene; }
    const Ref<GamePlay::SceneBackground>& SceneBackground() const { return _sceneBackground; }
    /// Cancelled by a defeat, by most wins, and by unloading.
    Token CancellationToken() const { return _cancellationToken->Token(); }

    SkillGroups GetValidSkillGroups(const Map<int, int>& heroes, int maxChapter) const;
    SkillGroups GetGuardianSkillGroups() const;

    // Steps and days

    int Step() const { return _step; }
    void SetStep(int value);
    /// Gained since the last refill.
    int StepExtra() const { return _stepExtra; }
    int TotalConsumeStep() const { return _totalConsumeStep; }
    /// Spent today.
    int ConsumedStep() const { return _consumedStep; }
    /// Below 1, adds the wave's steps to those left; otherwise sets exactly `customStep`.
    void RefillStep(int customStep);
    void AddComboStep(int stepCount, Vector2Int causedTileIndex);
    void ConsumeStep(int count);
    /// When no steps are left, saves and fights.
    Task<> EndStep(Token cancellationToken);
    Task<> Fight(Token cancellationToken);
    /// Wins the battle, or prepares the next merge phase.
    Task<> PostFight(Token cancellationToken);

    int Day() const { return _day; }
    void SetDay(int value);
    int PassedDay() const { return _day - 1 + (_victory ? 1 : 0); }
    void RefreshCurrentDay();

    int PlayLevel() const { return _playLevel; }
    int CurrentExp() const { return _currentExp; }
    int MaxExp() const { return _maxExp; }
    /// `proportion` is the dead enemy's share of the day's experience.
    void AddExperience(int proportion);
    /// Despite its name, a flat addition to every grant.
    void AddExpAddedRatio(float value) { _expAddedRatio += value; }

    bool Pause() const { return _pause; }
    void SetPause(bool value);
    /// Once a frame: ticks the battle's own buffs unless it is paused.
    void Update(float deltaTime);
    bool Victory() const { return _victory; }
    // Only the first of these calls counts.
    void Win();
    void Defeat();

    // During a fight

    /// To the tower.
    void Damage(int damage, const Ref<IAttacker>& attacker);
    void SendEnemyDeadEvents(const Ref<Enemy>& enemy, const Ref<IAttacker>& killer);
    void AddPVPRageBuff(const Ref<Enemy>& enemy);
    void OpenFinalBattle() { GameInFinalBattle = true; }
    void DoFinalBattle();

    // The board. An operation without a token starts its `Async` form and does not wait for it.

    /// Nothing is moving, merging, fighting or being picked, so the player may act.
    bool OperationFinished() const;
    void MoveTile(Vector2Int source, Vector2Int target);
    Task<> MoveTileAsync(Vector2Int source, Vector2Int target, Token cancellationToken);
    void DestroyTile(Vector2Int index);
    Task<> DestroyTileAsync(Vector2Int index, Token cancellationToken);
    /// Skips the rest of the merge phase.
    void ClearStep();
    Task<> ClearStepAsync(Token cancellationToken);
    bool IsAutoMergeEnabled() const;
    void AutoMerge(int state);
    Task<> AutoMergeAsync(int state, Token cancellationToken);
    void CloseAutoMerge();
    void CloseMergeTip();

    /// Plays what the two view jobs have queued.
    Task<> DestroyAndCreateViewAsync(Token cancellationToken);
    Task<> DestroyAndCreateViewAndSolveAsync(Token cancellationToken);
    /// Starts the destruction job and then, when it has items, the creation job, as the sequence is walked.
    LazySequence<Task<>> DoAsyncJobsPostSolved(Token cancellationToken);

    void SwapTilesInstantly(Vector2Int source, Vector2Int target);
    /// False for a slot that is not vacant, or a hero outside the line-up.
    bool CreateHero(Vector2Int index, int heroId, int heroGrade);
    bool RemoveHero(Vector2Int index, bool removeFromFightGround);
    /// False while an operation runs.
    bool AddSkillManually(const Ref<SkillValueConfig>& valueConfig, float value);
    void PlaySkillRefreshAd(Action<> success);

    // Statistics

    void LogDamage(int heroId, int damage);
    void LogLordDamage(int damage);
    void LogLordReleaseSkill(int skillId) { ++_lordSkillReleaseStatistics.GetOrAdd(skillId); }
    void LogLordEnergyResume(const std::string& key, float value) {
        _lordEnergyResumeStatistics.GetOrAdd(key) += value;
    }
    void LogKillCount(const Ref<Enemy>& enemy);
    void LogBossDamageValue(int damage) { TotalBossDamageValue += damage; }
    void LogNewHeroMerged(int heroId, int level);
    /// Does nothing; a place for a script to listen.
    static void LogStatistics(const std::string& name, const Json& data);

    /// By hero id; a hero of the line-up that has not hit yet is there with 0.
    const Map<int, int64_t>& HeroHitStatistics();
    const Map<int, int>& HeroMaxHitStatistics();
    const Map<int, int64_t>& AttributeHitStatistics() const { return _attributeHitStatistics; }
    /// Of all heroes.
    int64_t TotalDamage() const;
    int LordHitStatistics() const { return _lordHitStatistics; }
    int LordMaxHitStatistics() const { return _lordMaxHitStatistics; }
    const Map<int, int>& LordSkillReleaseStatistics() const { return _lordSkillReleaseStatistics; }
    const Map<std::string, float>& LordEnergyResumeStatistics() const { return _lordEnergyResumeStatistics; }
    const List<HeroMergeData>& HeroMergeStatistics() const { return _heroMergeStatistics; }
    int GetMaxGradeHeroCount() const;

    /// 0 for a record that was never set.
    int GetGameIntRecord(const std::string& key) const { return _gameIntRecordMap.GetOrDefault(key); }
    void SetGameIntRecord(const std::string& key, int value);
    const Map<std::string, int>& GameIntRecordMap() const { return _gameIntRecordMap; }
    const std::string& GameVersion() const { return _gameVersion; }
    int64_t GetGameUniqueID() const { return _gameUniqueID; }

    // Costs, which are paid only at the settlement

    int SkillRefreshAdPlayTimes() const { return _skillRefreshAdPlayTimes; }
    /// Still available; the other counts are of uses.
    int SkillRefreshFreeTimes() const { return _skillRefreshFreeTimes; }
    void SetSkillRefreshFreeTimes(int value) { _skillRefreshFreeTimes = value; }
    int SkillRefreshDiamondTimes() const { return _skillRefreshDiamondTimes; }
    void SetSkillRefreshDiamondTimes(int value) { _skillRefreshDiamondTimes = value; }
    int ResurrectionDiamondTimes() const { return _resurrectionDiamondTimes; }
    void SetResurrectionDiamondTimes(int value) { _resurrectionDiamondTimes = value; }

    void AddExtraDiamondCost(const std::string& key, int count) { _extraDiamondCostMap.GetOrAdd(key) += count; }
    int GetExtraDiamondCost(const std::string& key) const { return _extraDiamondCostMap.GetOrDefault(key); }
    const Map<std::string, int>& ExtraDiamondCostMap() const { return _extraDiamondCostMap; }
    void AddExtraItemCost(int id, int count) { _extraItemCostMap.GetOrAdd(id) += count; }
    int GetExtraItemCost(int id) const { return _extraItemCostMap.GetOrDefault(id); }
    const Map<int, int>& ExtraItemCostMap() const { return _extraItemCostMap; }

    int GetDiamondCost() const;
    /// For refreshes and revives only.
    int GetInGameDiamondCost() const;
    JsonObject GetInGameCost() const;

    // The settlement's "cost", "taskCount" and "statistics"

    JsonObject GetGameCost() const;
    std::string GetGameCostToJson() const;
    JsonObject GetGameResultTaskParam();
    std::string GetGameResultTaskParamToJson();
    JsonObject GetGameCheckData() const;
    std::string GetGameResultCheckDataToJson() const;
    static std::string GetCheckItemName(CheckItem item);
    Map<int, HeroGradeInfo> GetHeroGradeInfos() const;
    /// "101:5|204:3"
    std::string AppearHeroesToString() const;
    std::string GuardianHeroesToString() const;

    // Snapshots

    Ref<GameData> SaveGameData() const;
    void LoadGameData(const Ref<GameData>& data);
    Ref<GameSkillData> SaveGameSkillData() const;
    void LoadGameSkillData(const Ref<GameSkillData>& data);

    bool IsRestore = false;
    /// The rival's board is drawn mirrored.
    bool ReverseY = false;
    /// Holds back the fight at zero steps.
    bool GameFightWaiting = false;
    /// Holds back the end of the fight.
    bool GameInFinalBattle = false;
    bool GameOver = false;

private:
    void CreateGameUniqueID();
    void AddChapterRules();
    List<Ref<SkillValueConfig>> GetSkillValueRows() const;
    Task<> RunPostLoadJobs(List<PostLoadJob>* jobs, Token token);
    Task<> AdvanceDay(Token token);
    Task<> TransferScene(Token token);
    Task<> PlayLevelUp(int boxId, Token token);
    void AnnounceExperience();
    void Stop(bool victory);

    Ref<TileItemHighlighter> _highlighter;
    Ref<GamePlay::MergeTip> _mergeTip;
    Ref<GamePlay::EnemyRefresher> _enemyRefresher;
    Ref<EnemySearch::EnemyQuerySystem> _enemyQuerySystem;
    Ref<GamePlay::FireOutFactory> _fireOutFactory;
    Ref<GamePlay::AutoMerge::AutoMergeCore> _autoMergeCore;
    Ref<BoardFiller> _filler;
    Ref<MergeSolver> _solver;
    Ref<ItemMover> _mover;
    Ref<ItemDestroyer> _destroyer;
    Ref<GamePlay::FightGround> _fightGround;
    Ref<SceneTransfer> _sceneTransfer;
    List<Ref<AsyncOperator>> _asyncOperations;
    Ref<Tween::ItemCreateAsyncJob> _createAsyncJob;
    Ref<Tween::ItemDestroyAsyncJob> _destroyAsyncJob;
    Ref<CancellationTokenSource> _cancellationToken = New<CancellationTokenSource>();

    Ref<ChapterSource::IChapterController> _chapterController;
    Ref<ChapterSource::IChapterDataSource> _chapterDataSource;
    Ref<ChapterSource::IChapterWaveSource> _chapterWaveSource;
    Ref<ChapterSource::IChapterRewardSource> _chapterRewardSource;
    Ref<ChapterSource::IChapterWave> _chapterWave;
    mutable Ref<::ChapterConfig> _chapterConfig;
    mutable Ref<GamePlayConst> _gamePlayConst;
    Map<int, Ref<HeroConfig>> _heroConfigs;

    Ref<Transform> _root;
    Ref<SceneConfig> _currentScene;
    Ref<GamePlay::SceneBackground> _sceneBackground;
    List<PostLoadJob> _postLevelLoadAsyncJobsBeforeBoardFilling;
    List<PostLoadJob> _postLevelLoadAsyncJobsAfterBoardFilling;
    int _enemyLayer = 0;
    int _heroLayer = 0;
    int _maxExp = 0;
    int _enemyTotalExpProportion = 0;
    bool _isRival = false;
    bool _loaded = false;
    bool _pause = true;
    bool _victory = false;

    // From here on, the order of declaration is the order of the record.
    SAVED Map<int, int> _appearHeroes;
    SAVED Map<int, int> _appearHeroesSkin;
    SAVED Map<int, int> _heroCampPoints;
    SAVED Ref<GamePlay::Board> _board;
    SAVED Ref<GamePlay::SkillSet> _skillSet;
    SAVED Ref<Buff::GameBuffSet> _gameBuffSet;
    SAVED Ref<GamePlay::Tower> _tower;
    SAVED Set<int> _shownEnemyHash;
    SAVED Ref<Rules::RuleCenter> _ruleCenter;
    SAVED Ref<GamePlay::GoalCenter> _goalCenter;
    SAVED Ref<GamePlay::PropertyCollectionCenter> _propertyCollectionCenter;
    SAVED Map<int, float> _gain;
    SAVED bool _playWithAd = false;
    SAVED bool _passReward = false;
    SAVED int _step = 0;
    SAVED int _stepExtra = 0;
    SAVED int _totalConsumeStep = 0;
    SAVED int _consumedStep = 0;
    SAVED int _day = 0;
    SAVED Ref<GamePlay::LordItem> _lordItem;
    SAVED Map<int, int> _lordCampPoints;
    SAVED int _playLevel = 0;
    SAVED int _currentExp = 0;
    SAVED float _expAddedRatio = 0;
    SAVED std::string _gameVersion;
    SAVED int _skillRefreshAdPlayTimes = 0;
    SAVED int _skillRefreshFreeTimes = 0;
    SAVED int _skillRefreshDiamondTimes = 0;
    SAVED int _resurrectionDiamondTimes = 0;
    SAVED int64_t _gameUniqueID = 0;
    SAVED Map<std::string, int> _extraDiamondCostMap;
    SAVED Map<int, int> _extraItemCostMap;
    SAVED Map<std::string, int> _gameIntRecordMap;
    SAVED Map<int, int64_t> _heroHitStatistics;
    SAVED Map<int, int64_t> _attributeHitStatistics;
    SAVED Map<int, int> _heroMaxHitStatistics;
    SAVED int _lordHitStatistics = 0;
    SAVED int _lordMaxHitStatistics = 0;
    SAVED Map<int, int> _lordSkillReleaseStatistics;
    SAVED Map<std::string, float> _lordEnergyResumeStatistics;

public:
    /// By enemy id.
    SAVED Map<int, int> EnemyKillMap;

private:
    SAVED List<HeroMergeData> _heroMergeStatistics;

public:
    SAVED int TotalMergeMaxHeroCount = 0;
    SAVED int TodayQuadMergeCount = 0;
    SAVED int TodayMergeCount = 0;
    SAVED int AddStepOnMergeMaxHeroTriggerCount = 0;

private:
    SAVED_AS("Mode") int _mode = 0;
    SAVED_AS("ChapterID") int _chapterID = 0;

public:
    /// What the mode needs to make its chapter sources again; may be absent.
    SAVED ListRef<int> Params;
    /// Without the bosses.
    SAVED int TotalEnemyKillCount = 0;
    SAVED int TotalBossKillCount = 0;
    SAVED int64_t TotalBossDamageValue = 0;
    /// Cascade rounds from the second on, and from the third on.
    SAVED int ComboCount = 0;
    SAVED int ThreeComboCount = 0;
    SAVED int MergeHeroCount = 0;
    /// Chests made, and the coins that went into them.
    SAVED int MergeCoinCount = 0;
    SAVED int ConsumeCoinCount = 0;
    SAVED int ThreeHeroMergeCount = 0;
    SAVED int FourHeroMergeCount = 0;
    SAVED int QuadMergeCount = 0;
    SAVED int FiveHeroMergeCount = 0;
    SAVED int ThreeCoinMergeCount = 0;
    SAVED int FourCoinMergeCount = 0;
    SAVED int FiveCoinMergeCount = 0;
    /// Unix seconds of server time.
    SAVED int64_t GameStartTimeStamp = 0;
};

}  // namespace App::GamePlay
