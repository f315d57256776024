// The sources that scripts fill, and the controllers of matches on two boards.
#include "battle/FightGround.h"
#include "battle/GameData.h"
#include "battle/LevelCreator.h"
#include "battle/modes/RandomWaves.h"
#include "battle/modes/WaveSources.h"
#include "battle/modes/scripted/AnonymousChapterController.h"
#include "battle/modes/scripted/AnonymousChapterDataSource.h"
#include "battle/modes/scripted/TwoBoardControllers.h"
#include "config/ConfigManager.h"
#include "config/tables/RandomWaveTables.h"
#include "data/store/PlayerPrefsOperator.h"
#include "tests/support/BattleTest.h"

using namespace App::GamePlay;
using namespace App::GamePlay::ChapterSource;

namespace {

constexpr float PresentationSeconds = 4;

class ScriptedModeTest : public BattleTest {
public:
    ScriptedModeTest() : BattleTest(IdleFighters()) {
        controller->OnProcessGameResult = [this](Ref<Game>, bool victory) { results.Add(victory); };
        LevelCreator::OverrideChapterSources(
            [this](int, int, ListRef<int>) { return ChapterSources{controller, chapter, chapter, chapter}; });
    }

    Ref<AnonymousChapterController> controller = New<AnonymousChapterController>();
    List<bool> results;
};

TEST_F(ScriptedModeTest, DefaultsSaveTheLevelAndPlayItToItsEnd) {
    chapter->LastDay = 2;
    StartBattle();
    EXPECT_TRUE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
    EXPECT_FALSE(controller->CheckRevivable(game));
    PlayDay();
    PlayDay();
    EXPECT_EQ(results, List<bool>{true});
}

TEST_F(ScriptedModeTest, DefeatIsReportedAfterItsPresentation) {
    StartBattle();
    game->Defeat();
    EXPECT_TRUE(results.IsEmpty());
    StepSeconds(PresentationSeconds);
    EXPECT_EQ(results, List<bool>{false});
}

TEST_F(ScriptedModeTest, CallbacksAndRecordsReplaceTheDefaults) {
    controller->OnTrySaveGame = [](Ref<Game>) {};
    controller->OnCheckRevivable = [](Ref<Game>) { return true; };
    StartBattle();
    EXPECT_FALSE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
    EXPECT_TRUE(controller->CheckRevivable(game));
    game->SetGameIntRecord("SkipGameLose", 1);
    game->Defeat();
    EXPECT_EQ(results, List<bool>{false});
}

TEST_F(ScriptedModeTest, DataSourceGuardsItsSlots) {
    const auto data = New<AnonymousChapterDataSource>();
    EXPECT_EQ(data->GetSceneId(nullptr), -1);
    EXPECT_EQ(data->GetComboStepIncrease(nullptr, 3), 3);
    EXPECT_EQ(data->GamePlayLayerPath(), "ui/gameplay/GamePlayLayer");

    for (const int index : {-1, 3, 4}) data->SetHero(index, {100 + index, 1});
    EXPECT_EQ(data->AppearHeroes().Select([](const HeroData& hero) { return hero.ID; }), (List<int>{0, 0, 0, 103}));

    data->ClearGuardianHeroes();
    EXPECT_TRUE(data->GuardianHeroes().IsEmpty());
    data->SetGuardianHero(9, {101, 1});
    EXPECT_EQ(data->GuardianHeroes().Count(), 4);

    data->AddExtraHero(1, {101, 1});
    EXPECT_ANY_THROW(data->AddExtraHero(1, {102, 1}));
    EXPECT_EQ(data->ExtraHeroes()[1].ID, 101);
}

/// Full, and without a line that would merge.
Ref<GameData> QuietBoard() {
    constexpr int cells = 36;
    const auto board = New<GameData>();
    for (int i = 0; i < cells; ++i) board->BoardItems.Add(GameData::HeroCell(i % 4, 1));
    return board;
}

class MatchTest : public BattleTest {
public:
    MatchTest() : BattleTest(IdleFighters()) {
        referee->OnProcessGameResult = [this](bool victory) { results.Add(victory); };
    }

    template <class Controller>
    void StartMatch() {
        controller = New<Controller>(referee);
        const auto manager = GameManager::Instance();
        manager->StartPVP(chapter, chapter, controller, chapter, controller, QuietBoard(), QuietBoard());
        game = manager->SelfGame();
        rival = manager->RivalGame();
    }

    Ref<PVPController> referee = New<PVPController>();
    Ref<TwoBoardController> controller;
    Ref<Game> rival;
    List<bool> results;
};

TEST_F(MatchTest, ArenaDaysWaitForBothBoardsAndThenOneSecond) {
    StartMatch<PVPChapterController>();
    ASSERT_TRUE(StepUntil([&] { return game->FightGround()->CanStart; }));
    EXPECT_TRUE(rival->Loaded());
    EXPECT_TRUE(rival->FightGround()->CanStart);

    ASSERT_TRUE(StepUntil([&] { return !game->FightGround()->CanStart && !rival->FightGround()->CanStart; }));
    StepSeconds(0.9f);
    EXPECT_FALSE(game->FightGround()->CanEnd || rival->FightGround()->CanEnd);
    StepSeconds(0.2f);
    EXPECT_TRUE(game->FightGround()->CanEnd && rival->FightGround()->CanEnd);
}

TEST_F(MatchTest, LegionWarDaysEndWithTheLaterFight) {
    StartMatch<LegionWarController>();
    ASSERT_TRUE(StepUntil([&] { return game->FightGround()->CanStart; }));
    ASSERT_TRUE(StepUntil([&] { return !game->FightGround()->CanStart && !rival->FightGround()->CanStart; }));
    EXPECT_TRUE(game->FightGround()->CanEnd && rival->FightGround()->CanEnd);
}

TEST_F(MatchTest, WhicheverBoardEndsFirstDecidesTheOtherOnce) {
    for (const bool rivalFirst : {false, true}) {
        for (const bool wins : {false, true}) {
            results.Clear();
            StartMatch<PVPChapterController>();
            ASSERT_TRUE(StepUntil([&] { return game->FightGround()->CanStart; }));
            const Ref<Game> first = rivalFirst ? rival : game;
            wins ? first->Win() : first->Defeat();
            StepSeconds(PresentationSeconds);

            const bool victory = wins != rivalFirst;
            EXPECT_EQ(results, List<bool>{victory});
            EXPECT_TRUE(game->GameOver && rival->GameOver);
            EXPECT_EQ(rival->Victory(), !victory);
        }
    }
}

TEST_F(MatchTest, ArenaWavesGoOnAtRandomWithALoneBossEachPeriod) {
    constexpr int arenaChapter = 304;
    constexpr int fixedDays = 3;
    const int period =
        ConfigManager::GetConfig<EliteChapterRandomWaveConfigTable>()->GetRowData(arenaChapter)->WaveBossAppear;
    const auto waves = New<PVPChapterWaveSource>(arenaChapter);
    EXPECT_FALSE(waves->GetChapterWave(fixedDays + 1)->AppearBoss());

    const auto boss = waves->GetChapterWave(fixedDays + period);
    EXPECT_TRUE(boss->AppearBoss());
    ASSERT_EQ(boss->EnemyGroupInfos().Count(), 1);
    EXPECT_EQ(boss->EnemyGroupInfos()[0].Count, 1);
}

TEST(RandomWaves, CountBossesAndRatiosFromTheFirstRandomDayAndTheRestFromTheFirstDay) {
    const auto recipe = New<ChapterRandomWaveConfig>();
    recipe->WaveBossAppear = 5;
    recipe->ShowSkillSelect = 3;
    recipe->SkillBoxes = {{1, 1}};
    recipe->StepRange = {3, 6};
    recipe->HpRatio = {0.5f, 1, 2};
    recipe->AttackRatio = 0.1f;
    recipe->TotalExp = 10;
    recipe->EnemyDelay = {0, 2};
    recipe->EnemyCount = {{2, 2}, {1, 3}};
    recipe->EnemyId = {1001, 1002};
    recipe->BossId = {2001};
    const struct {
        int Day;
        float HpRatio;
        bool Boss, Skills;
    } days[] = {{11, 1, false, false}, {12, 2, false, true}, {13, 0.5f, false, false}, {15, 2, true, true}};
    const auto wave = New<RandomWave>(recipe, 10);
    for (const auto& day : days) {
        SCOPED_TRACE(day.Day);
        wave->SetDay(day.Day);
        EXPECT_EQ(wave->EnemyHpRatio(), day.HpRatio);
        EXPECT_EQ(wave->AppearBoss(), day.Boss);
        EXPECT_EQ(wave->WaveSkillBoxes().IsEmpty(), !day.Skills);
        EXPECT_FLOAT_EQ(wave->EnemyAttackRatio(), 0.1f * static_cast<float>(day.Day) + 1);
        EXPECT_EQ(wave->TotalExp(), 10 * day.Day);
        EXPECT_EQ(wave->MinStep(), 3);
        EXPECT_EQ(wave->MaxStep(), 6);

        const List<EnemyGroupInfo> groups = wave->EnemyGroupInfos();
        if (day.Boss) {
            // The boss comes alone.
            EXPECT_EQ(groups, (List<EnemyGroupInfo>{{.ID = 2001, .Delay = 0, .Count = 1}}));
            continue;
        }
        ASSERT_EQ(groups.Count(), 2);
        EXPECT_EQ(groups[0].Count, 2);
        EXPECT_EQ(groups[1].Delay, 2);
        EXPECT_TRUE(groups[1].Count >= 1 && groups[1].Count <= 3);
    }

    // A recipe of the arena without hero attack ratios leaves the heroes alone.
    const auto arena = New<EliteChapterRandomWaveConfig>();
    arena->StepRange = {1, 1};
    arena->HpRatio = {1};
    EXPECT_EQ(EliteChapterRandomWave(arena, 10).EnemyAttackHeroRatio(), 0);
    arena->AttackHeroRatio = {0.2f, 0.4f};
    EliteChapterRandomWave elite(arena, 10);
    elite.SetDay(11);
    EXPECT_FLOAT_EQ(elite.EnemyAttackHeroRatio(), 0.4f);
    EXPECT_EQ(RandomWave(recipe, 10).EnemyAttackHeroRatio(), 0);
}

}  // namespace
