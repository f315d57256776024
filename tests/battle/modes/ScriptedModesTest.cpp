// The sources that scripts fill, and the controllers of matches on two boards.
#include "battle/FightGround.h"
#include "battle/GameData.h"
#include "battle/LevelCreator.h"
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

}  // namespace
