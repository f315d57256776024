// The fixture of tests that play a real battle.
#pragma once

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "tests/support/GameTest.h"

/// A day with a fixed number of steps and, unless a test adds some, no enemies.
class NOT_REFLECTED TestWave : public Object, public App::GamePlay::ChapterSource::IChapterWave {
public:
    int Day() const override { return Number; }
    int MinStep() const override { return Steps; }
    int MaxStep() const override { return Steps; }
    float EnemyHpRatio() const override { return 1; }
    float EnemyHpIncreaseRatioPerStep() const override { return 0; }
    float EnemyAttackRatio() const override { return 1; }
    float EnemyAttackHeroRatio() const override { return 0; }
    float EnemyAttackIncreaseRatioPerStep() const override { return 0; }
    MapRef<int, float> EnemyResistanceRatio() const override { return nullptr; }
    MapRef<int, float> EnemyWeaknessRatio() const override { return nullptr; }
    bool AppearBoss() const override { return Boss; }
    int TotalExp() const override { return Experience; }
    ListRef<IntPair> WaveSkillBoxes() const override { return NewList(SkillBoxes); }
    LazySequence<App::GamePlay::EnemyGroupInfo> EnemyGroupInfos() const override {
        return LazySequence<App::GamePlay::EnemyGroupInfo>::Of(Groups);
    }
    List<App::GamePlay::FixedEnemyInfo> FixedEnemyGroupInfos() const override { return FixedEnemies; }

    int Number = 1;
    int Steps = 5;
    int Experience = 0;
    bool Boss = false;
    /// (box, weight)
    List<IntPair> SkillBoxes;
    List<App::GamePlay::EnemyGroupInfo> Groups;
    List<App::GamePlay::FixedEnemyInfo> FixedEnemies;
};

/// A guardian of the line-up with the given skills to offer and no passive ones.
inline App::GamePlay::ChapterSource::GuardianHeroData MakeGuardian(int id, int level, List<int> skills = {}) {
    return App::GamePlay::ChapterSource::GuardianHeroData::Create(id, level, 0, NewList(std::move(skills)),
                                                                  NewMap<int, float>());
}

/// All four sources of a level that a test sets up through the public members. It opens no screens.
class NOT_REFLECTED TestChapter : public Object,
                                  public App::GamePlay::ChapterSource::IChapterController,
                                  public App::GamePlay::ChapterSource::IChapterDataSource,
                                  public App::GamePlay::ChapterSource::IChapterWaveSource,
                                  public App::GamePlay::ChapterSource::IChapterRewardSource {
public:
    using Game = App::GamePlay::Game;
    using HeroData = App::GamePlay::ChapterSource::HeroData;
    using GuardianHeroData = App::GamePlay::ChapterSource::GuardianHeroData;
    using LordData = App::GamePlay::ChapterSource::LordData;
    using Properties = List<Ref<App::GamePlay::ChapterSource::PropertyData>>;
    using Skills = List<std::pair<Ref<SkillValueConfig>, float>>;

    void ProcessGameStart(const Ref<Game>&) override {}
    void ProcessGameLoaded(const Ref<Game>&) override {}
    void ProcessGameRestore(const Ref<Game>&) override {}
    void ProcessGameExit(const Ref<Game>&) override {}
    void ProcessGameResult(const Ref<Game>&) override { ++ResultCount; }
    void ProcessFightStart(const Ref<Game>&) override {}
    void ProcessFightEnd(const Ref<Game>&) override {}
    Task<> GetPostFightTask(Ref<Game> game, CancellationToken token) override;
    bool CheckRevivable(const Ref<Game>&) override { return false; }
    void TrySaveGame(const Ref<Game>& game) override;
    Ref<LayerContent> ProcessGamePauseLayerShow(const Ref<Game>&) override {
        ++PauseShows;
        return nullptr;
    }
    void ProcessGamePauseLayerHide(const Ref<LayerContent>&, bool home) override {
        PauseAnswers.Add(home);
        if (OnPauseAnswer) OnPauseAnswer(home);
    }

    int Mode() const override { return GameMode; }
    int ChapterID() const override { return ChapterRow; }
    ListRef<HeroData> AppearHeroes() const override { return NewList(Heroes); }
    /// Absent without guardians, as the lists below are without items.
    ListRef<GuardianHeroData> GuardianHeroes() const override { return OrAbsent(Guardians); }
    LordData Lord() const override { return BattleLord; }
    Ref<AssetRef> EnemyDeathEffect() const override;
    ListRef<IntPair> GetSkillBox(int tier) const override {
        if (OnSkillBoxAsked) OnSkillBoxAsked(tier);
        return NewList<IntPair>({{tier, 1}});
    }
    bool CheckRestrictEnemySpawnPosition(int) const override { return false; }
    bool OpenAutoMerge() const override { return AutoMerge; }
    bool IgnorePauseLayer() const override { return false; }
    int EndDay() const override { return LastDay; }
    int TowerHp() const override { return Hp; }
    int TransferDay() const override { return SceneDays; }
    /// Scene 1, then 2...
    int GetSceneId(const Ref<Game>& game) const override;
    int GetComboStepIncrease(const Ref<Game>&, int comboCount) const override { return comboCount; }
    ListRef<Skills::value_type> RetainSkills() const override { return NewList(StartSkills); }
    int ResurrectionCount() const override { return 0; }
    ListRef<int> Rules() const override { return OrAbsent(RuleIds); }
    ListRef<App::GamePlay::GoalData> Goals() const override { return OrAbsent(GoalList); }
    std::string GamePlayLayerPath() const override { return Hud; }
    ListRef<int> GlobalTalents() const override { return NewList<int>(); }
    ListRef<Properties::value_type> PropertyData() const override { return OrAbsent(PropertyList); }
    MapRef<int, HeroData> ExtraHeroes() const override { return nullptr; }

    Ref<App::GamePlay::ChapterSource::IChapterWave> GetChapterWave(int day) override;
    int GetChapterTerrainID(int) override { return 0; }
    std::pair<int, Map<int, int>> GetChapterRewards(int, bool) override { return {}; }

    int GameMode = App::GamePlay::LevelMode::Main;
    int ChapterRow = 1;
    List<HeroData> Heroes = {{101, 1}, {102, 1}, {103, 1}, {104, 1}};
    List<GuardianHeroData> Guardians;
    LordData BattleLord;
    bool AutoMerge = false;
    int LastDay = 3;
    int Hp = 100;
    int SceneDays = 0;
    Skills StartSkills;
    List<int> RuleIds;
    List<App::GamePlay::GoalData> GoalList;
    Properties PropertyList;
    std::string Hud = "test/BlankHud";
    /// Every day gets a copy.
    TestWave Wave;

    int ResultCount = 0;
    int PauseShows = 0;
    /// Whether each answer to the pause screen was to go home.
    List<bool> PauseAnswers;
    /// Runs after each answer is recorded, as a mode's own handling would.
    std::function<void(bool home)> OnPauseAnswer;
    /// Runs whenever a chest asks for the boxes of its grade.
    std::function<void(int tier)> OnSkillBoxAsked;
    int PostFightCount = 0;

private:
    template <class T>
    static ListRef<T> OrAbsent(const List<T>& items) {
        return items.IsEmpty() ? nullptr : NewList(items);
    }
};

/// Closes a skill choice that is shown, choosing nothing. Any refill can merge coins into a chest, whose choice would
/// wait for a player.
void DeclineSkillChoice();

/// Every level that is started or resumed is `chapter`. Set it up, then call `StartBattle`.
class NOT_REFLECTED BattleTest : public GameTest {
public:
    explicit BattleTest(const Sources& extraContent = {});
    ~BattleTest() override;

    /// Extra content in which the default line-up's fighters only stand there.
    static Sources IdleFighters();

    /// Runs until the first merge phase, and sets `game`.
    void StartBattle();
    /// The same for the saved record.
    void ResumeBattle();
    /// Runs until the battle has loaded and no operation is under way, or it is over. Skill choices are declined.
    void Settle();
    /// Skips the merge phase and runs until the fighters have started.
    void StartFight();
    /// Skips the merge phase and runs to the next one.
    void PlayDay();

    /// Replaces the board from row 0 down, and empties the rest; nothing merges by itself. Cells are separated by
    /// blanks: "A1" is the first hero of the line-up at grade 1, "$" a coin and "." a vacancy.
    void SetBoard(const List<std::string>& rows);
    /// In the same notation, with "?" for any other item.
    std::string RowText(int row) const;

    Ref<TestChapter> chapter = New<TestChapter>();
    Ref<App::GamePlay::Game> game;
};
