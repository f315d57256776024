// The sources that scripts fill, and the controllers of matches on two boards.
#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/GameData.h"
#include "battle/GameResultEvents.h"
#include "battle/LevelCreator.h"
#include "battle/LevelMode.h"
#include "battle/modes/RandomWaves.h"
#include "battle/modes/WaveSources.h"
#include "battle/modes/scripted/AnonymousChapterController.h"
#include "battle/modes/scripted/AnonymousChapterDataSource.h"
#include "battle/modes/scripted/TwoBoardControllers.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "config/ConfigManager.h"
#include "config/tables/RandomWaveTables.h"
#include "data/store/PlayerPrefsOperator.h"
#include "foundation/events/EventSubscriber.h"
#include "net/UpdateData.h"
#include "script/LuaManager.h"
#include "tests/support/BattleTest.h"

using namespace App::GamePlay;
using namespace App::GamePlay::ChapterSource;

namespace {

// Plays battles whose rules come from callbacks or Lua, and matches in which one controller ties
// two boards together. The first fixture hands a scripted controller to single battles, the second
// starts both boards with a controller that reports to a shared referee, and both collect the
// reported results in a list. Other tests read the script's data source, the random waves and the
// level script's getters directly. Callbacks that act at the start of a battle have to be set
// before it starts, and results normally arrive only after the end has been shown for a while.
constexpr float PresentationSeconds = 4;

// The controller is scripted while the fixture's chapter fills the other three slots. Only the
// result callback is set here, so the rest of the controller shows its defaults until a test
// replaces them.
class ScriptedModeTest : public BattleTest {
public:
    ScriptedModeTest() : BattleTest(IdleFighters()) {
        controller->OnProcessGameResult = [this](Ref<Game>, bool victory) { results.Add(victory); };
        LevelCreator::OverrideChapterSources(
            [this](int, int, ListRef<int>) { return ChapterSources{controller, chapter, chapter, chapter}; });
    }

    // Made before the constructor's body runs, which already uses it. Tests and battles share this
    // one object, so a callback set on it reaches the battle.
    Ref<AnonymousChapterController> controller = New<AnonymousChapterController>();
    // Reported results in order; comparing the whole list also catches a result that is reported
    // twice.
    List<bool> results;
};

// With LastDay at 2, playing two days ends the battle as a victory without a call to Win.
TEST_F(ScriptedModeTest, DefaultsSaveTheLevelAndPlayItToItsEnd) {
    chapter->LastDay = 2;
    StartBattle();
    // No save callback is set, so this record comes from the controller's own saving at the start.
    EXPECT_TRUE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
    EXPECT_FALSE(controller->CheckRevivable(game));
    PlayDay();
    PlayDay();
    EXPECT_EQ(results, List<bool>{true});
}

TEST_F(ScriptedModeTest, DefeatIsReportedAfterItsPresentation) {
    StartBattle();
    game->Defeat();
    // Nothing is reported inside Defeat itself; the result needs the seconds stepped below.
    EXPECT_TRUE(results.IsEmpty());
    StepSeconds(PresentationSeconds);
    EXPECT_EQ(results, List<bool>{false});
}

TEST_F(ScriptedModeTest, CallbacksAndRecordsReplaceTheDefaults) {
    // An empty callback is enough to switch saving off, because it replaces the default and does
    // not add to it. It has to be set before StartBattle, which is when the record would be
    // written.
    controller->OnTrySaveGame = [](Ref<Game>) {};
    controller->OnCheckRevivable = [](Ref<Game>) { return true; };
    StartBattle();
    EXPECT_FALSE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
    EXPECT_TRUE(controller->CheckRevivable(game));
    // With this record set, the result is there as soon as Defeat returns, without a step in
    // between.
    game->SetGameIntRecord("SkipGameLose", 1);
    game->Defeat();
    EXPECT_EQ(results, List<bool>{false});
}

TEST_F(ScriptedModeTest, DataSourceGuardsItsSlots) {
    const auto data = New<AnonymousChapterDataSource>();
    // Without callbacks the source answers from defaults and needs no game: -1 for the scene, and
    // the step count handed back unchanged.
    EXPECT_EQ(data->GetSceneId(nullptr), -1);
    EXPECT_EQ(data->GetComboStepIncrease(nullptr, 3), 3);
    EXPECT_EQ(data->GamePlayLayerPath(), "ui/gameplay/GamePlayLayer");

    EXPECT_FALSE(data->GetSkillBox(1)) << "no boxes without the callback";

    // There are four hero slots, 0 to 3. The calls for -1 and 4 are ignored without an error, and
    // only 103 lands, in the last slot. An unset slot has id 0.
    for (const int index : {-1, 3, 4}) data->SetHero(index, {100 + index, 1});
    EXPECT_EQ(data->AppearHeroes()->Select([](const HeroData& hero) { return hero.ID; }), (List<int>{0, 0, 0, 103}));

    data->ClearGuardianHeroes();
    EXPECT_FALSE(data->GuardianHeroes()) << "clearing makes no guardians";
    // Index 9 lies outside the list, yet the call still makes the list with its four slots. From
    // then on the mode has guardians as far as a null check can tell.
    data->SetGuardianHero(9, {101, 1});
    ASSERT_TRUE(data->GuardianHeroes());
    EXPECT_EQ(data->GuardianHeroes()->Count(), 4);

    // An extra hero's key can be taken once. The second call throws and the first hero stays in
    // place.
    data->AddExtraHero(1, {101, 1});
    EXPECT_ANY_THROW(data->AddExtraHero(1, {102, 1}));
    EXPECT_EQ((*data->ExtraHeroes())[1].ID, 101);
}

// Lists are handed out by reference and stay tied to the source in both directions. Clearing
// therefore has to work on the existing list; putting a new one in its place would leave earlier
// holders with stale contents.
TEST_F(ScriptedModeTest, DataSourceHandsOutItsOwnLists) {
    const auto data = New<AnonymousChapterDataSource>();
    // Set before the lists are fetched, because without a guardian there would be only a null
    // reference to hold.
    data->SetGuardianHero(0, {201, 2});
    const auto heroes = data->AppearHeroes();
    const auto guardians = data->GuardianHeroes();
    const auto rules = data->Rules();
    const auto goals = data->Goals();
    const auto talents = data->GlobalTalents();
    const auto properties = data->PropertyData();
    const auto skills = data->RetainSkills();
    const auto extra = data->ExtraHeroes();

    // What the source is told later, a list handed out earlier shows.
    data->SetHero(2, {102, 1});
    data->AddRule(7);
    data->AddGoal(3, 0);
    data->AddGlobalTalents({9});
    data->AddPropertyData(PropertyFilterType::None, 0, PropertyField::HpAddRatio, 0.5f);
    data->SetRetainSkill(404, 1);
    data->AddExtraHero(0, {105, 1});
    EXPECT_EQ((*heroes)[2].ID, 102);
    EXPECT_EQ(*rules, List<int>{7});
    EXPECT_EQ(goals->Count(), 1);
    EXPECT_EQ(*talents, List<int>{9});
    EXPECT_EQ(properties->Count(), 1);
    EXPECT_EQ(skills->Count(), 1);
    EXPECT_TRUE(extra->ContainsKey(0));

    // What a holder changes, the source reads; clearing empties the list that was handed out.
    rules->Add(8);
    EXPECT_EQ(*data->Rules(), (List<int>{7, 8}));
    // Heroes and guardians have fixed slots, so clearing them resets the ids to 0 and keeps the
    // length. The lists checked with IsEmpty lose their entries.
    data->ClearHeroes();
    data->ClearGuardianHeroes();
    data->ClearRules();
    data->ClearPropertyData();
    data->ClearRetainSkills();
    data->ClearExtraHeroes();
    EXPECT_EQ((*heroes)[2].ID, 0);
    EXPECT_EQ(guardians->Count(), 4);
    EXPECT_EQ((*guardians)[0].ID, 0);
    EXPECT_TRUE(rules->IsEmpty() && properties->IsEmpty() && skills->IsEmpty() && extra->IsEmpty());
    // Still the same object after clearing, and not null again: only a source that never had
    // guardians reports none.
    EXPECT_EQ(data->GuardianHeroes(), guardians);
}

TEST_F(ScriptedModeTest, AScriptSeesWhatIsAbsentAsNilAndGivesPlainTables) {
    // The two leading nils are the absent guardians and the box without a callback. The 7 went
    // from a Lua table into a native pair list and back. Tier 2 falls through the function without
    // a return, which gives nil, and the 5 is the second rule, since Lua counts from 1. The
    // tostring calls are needed because table.concat does not accept nil.
    const Value result = LuaManager::GlobalEnv()->DoString(R"(
        local data = Native.AnonymousChapterDataSource()
        local seen = {tostring(data:GuardianHeroes()), tostring(data:GetSkillBox(1))}
        data.OnGetSkillBox = function(tier) if tier == 1 then return {{Field1 = 7, Field2 = 1}} end end
        data:AddRules({4, 5})
        seen[#seen + 1] = data:GetSkillBox(1)[1].Field1
        seen[#seen + 1] = tostring(data:GetSkillBox(2))
        seen[#seen + 1] = data:Rules()[2]
        return table.concat(seen, " ")
    )");
    EXPECT_EQ(result.ToText(), "nil nil 7 nil 5");
}

/// Full, and without a line that would merge.
Ref<GameData> QuietBoard() {
    // Hero slots repeat as 0, 1, 2, 3 over rows of six, so a cell differs from its right neighbour
    // by one step and from the cell below by two. Equal heroes never touch across or down.
    constexpr int cells = 36;
    const auto board = New<GameData>();
    for (int i = 0; i < cells; ++i) board->BoardItems.Add(GameData::HeroCell(i % 4, 1));
    return board;
}

// One controller object serves both boards, and the referee behind it receives the match's result.
// `results` thus holds one entry per report and not one per board.
class MatchTest : public BattleTest {
public:
    MatchTest() : BattleTest(IdleFighters()) {
        referee->OnProcessGameResult = [this](bool victory) { results.Add(victory); };
    }

    // Without a rival side both players use the fixture's chapter. The default board is made anew
    // at each call, so matches do not share one. `game` and `rival` are replaced each time, which
    // lets a test start several matches in a row.
    template <class Controller>
    void StartMatch(const Ref<TestChapter>& rivalSide = nullptr, const Ref<GameData>& rivalBoard = QuietBoard()) {
        controller = New<Controller>(referee);
        const auto manager = GameManager::Instance();
        manager->StartPVP(chapter, rivalSide ? rivalSide : chapter, controller, chapter, controller, QuietBoard(),
                          rivalBoard);
        game = manager->SelfGame();
        rival = manager->RivalGame();
    }

    // Made before the controllers, which are given it in StartMatch. Tests set their callbacks
    // here and not on the controller.
    Ref<PVPController> referee = New<PVPController>();
    Ref<TwoBoardController> controller;
    Ref<Game> rival;
    List<bool> results;
};

TEST_F(MatchTest, ArenaDaysWaitForBothBoardsAndThenOneSecond) {
    StartMatch<PVPChapterController>();
    // Only the player's flag is awaited; the checks below then show that the rival was loaded and
    // released by the same moment.
    ASSERT_TRUE(StepUntil([&] { return game->FightGround()->CanStart; }));
    EXPECT_TRUE(rival->Loaded());
    EXPECT_TRUE(rival->FightGround()->CanStart);

    // The pause runs from the moment when both flags are down. After 0.9 seconds neither day may
    // end, and after 1.1 both may.
    ASSERT_TRUE(StepUntil([&] { return !game->FightGround()->CanStart && !rival->FightGround()->CanStart; }));
    StepSeconds(0.9f);
    EXPECT_FALSE(game->FightGround()->CanEnd || rival->FightGround()->CanEnd);
    StepSeconds(0.2f);
    EXPECT_TRUE(game->FightGround()->CanEnd && rival->FightGround()->CanEnd);
}

TEST_F(MatchTest, APlayersFightStartThatFailsInTheScriptStillCountsAsArrived) {
    StartMatch<PVPChapterController>();
    ASSERT_TRUE(StepUntil([&] { return game->FightGround()->CanStart; }));
    // Both flags are lowered by hand so that the meeting of the two boards can be played again
    // with direct calls.
    game->FightGround()->CanStart = rival->FightGround()->CanStart = false;
    referee->OnProcessFightStart = [](Ref<Game>) { throw InvalidOperationError("a script error"); };

    // The script's error reaches the caller, but the player's arrival has been noted by then.
    // Otherwise the rival's call below would wait for the player and neither flag would rise.
    EXPECT_THROW(controller->ProcessFightStart(game), InvalidOperationError);
    EXPECT_FALSE(game->FightGround()->CanStart);
    // The throwing callback is still set and nothing catches an error here, so the rival's arrival
    // must not run it.
    controller->ProcessFightStart(rival);
    EXPECT_TRUE(game->FightGround()->CanStart && rival->FightGround()->CanStart);
}

TEST_F(MatchTest, TheArenasResultEventCarriesTheRecordsListsAndNoAdvertItems) {
    // Each entry tells whether heroes came, whether advert items came, whether the mode was PVP,
    // and the number of items, with -1 for no list.
    List<std::tuple<bool, bool, bool, int>> announced;
    ListRef<HttpLibrary::Response::ItemModel> items;
    ListRef<HttpLibrary::Response::HeroModel> heroes;
    EventSubscriber subscriber;
    subscriber.Subscribe<GamePlayResultReceivedEvent>([&](const GamePlayResultReceivedEvent& event) {
        EXPECT_TRUE(event.ResultSucceed());
        items = event.UpdatedItems();
        heroes = event.UpdatedHeroes();
        // This inner `items` is a count that hides the outer list of the same name, which was
        // assigned just above.
        const int items = event.UpdatedItems() ? event.UpdatedItems()->Count() : -1;
        announced.Add({static_cast<bool>(event.UpdatedHeroes()), static_cast<bool>(event.AdItems()),
                       event.LevelMode() == LevelMode::PVP, items});
    });
    // A null record still makes an event that reports success; it merely carries no lists.
    referee->SendGamePlayResultReceivedEvent(LevelMode::PVP, nullptr);
    const auto record = New<HttpLibrary::Response::UpdateDataResponseData>();
    *record->bag = {{.id = 3, .count = 5}};
    referee->SendGamePlayResultReceivedEvent(LevelMode::PVP, record);
    // The handler writes to local variables by reference, so it is disconnected before they go out
    // of scope.
    subscriber.Dispose();
    EXPECT_EQ(announced, (List<std::tuple<bool, bool, bool, int>>{{false, false, true, -1}, {true, false, true, 1}}));
    // The outer variables hold what the last event brought, which is the one with the record.
    EXPECT_EQ(items, record->bag) << "the record's own lists";
    EXPECT_EQ(heroes, record->hero);
}

// Unlike in the arena there is no pause: both days may end at the very step on which the later
// flag goes down.
TEST_F(MatchTest, LegionWarDaysEndWithTheLaterFight) {
    StartMatch<LegionWarController>();
    ASSERT_TRUE(StepUntil([&] { return game->FightGround()->CanStart; }));
    ASSERT_TRUE(StepUntil([&] { return !game->FightGround()->CanStart && !rival->FightGround()->CanStart; }));
    EXPECT_TRUE(game->FightGround()->CanEnd && rival->FightGround()->CanEnd);
}

// Four matches cover either board ending first, by victory or defeat. The other board gets the
// opposite result, and the single entry shows that its ending is not reported a second time.
TEST_F(MatchTest, WhicheverBoardEndsFirstDecidesTheOtherOnce) {
    for (const bool rivalFirst : {false, true}) {
        for (const bool wins : {false, true}) {
            // The four matches share one fixture, so the previous result has to go first.
            results.Clear();
            StartMatch<PVPChapterController>();
            ASSERT_TRUE(StepUntil([&] { return game->FightGround()->CanStart; }));
            const Ref<Game> first = rivalFirst ? rival : game;
            wins ? first->Win() : first->Defeat();
            StepSeconds(PresentationSeconds);

            // The result is told from the player's side. A win by the player or a defeat of the
            // rival is a victory; when the rival wins, both values are true and the result is
            // false.
            const bool victory = wins != rivalFirst;
            EXPECT_EQ(results, List<bool>{victory});
            EXPECT_TRUE(game->GameOver && rival->GameOver);
            EXPECT_EQ(rival->Victory(), !victory);
        }
    }
}

TEST_F(MatchTest, TheRivalsHeroFightsWithItsTreeOnTheRivalsBoardAndForTheRivalAlone) {
    constexpr int Sable = 105;
    constexpr int Goblin = 1002;
    constexpr int Goblins = 3;
    // The rival's board faces the player's. Nobody moves, so the days have no steps; the player's wall outlasts the
    // goblins that nobody fights there.
    chapter->GameMode = LevelMode::PVP;
    chapter->Wave.Steps = 0;
    chapter->Wave.Groups = {{.ID = Goblin, .Count = Goblins}};
    chapter->Hp = 100000;
    // The rival needs a side of its own because its heroes differ. The waves still come from
    // `chapter` for both boards.
    const auto rivalSide = New<TestChapter>();
    rivalSide->GameMode = LevelMode::PVP;
    rivalSide->Hp = chapter->Hp;
    rivalSide->Heroes = {{Sable, 5}, {102, 1}, {103, 1}, {104, 1}};
    // Sable lobs flasks that burst and poison; the rest of both boards only stand there.
    const auto rivalBoard = New<GameData>();
    constexpr int cells = 36;
    constexpr int columns = 6;
    // The formula gives slots 1 to 3 and never 0, Sable's slot. Each row of six is shifted by one,
    // so row 0 starts 1, 2, 3 and row 1 starts 2, 3, 1, and equal heroes do not meet across or
    // down.
    for (int i = 0; i < cells; ++i) rivalBoard->BoardItems.Add(GameData::HeroCell(1 + (i + i / columns) % 3, 1));
    // The one cell with slot 0 on the whole board, which is why exactly one fighter is looked for
    // later.
    rivalBoard->BoardItems[2] = GameData::HeroCell(0, 3);
    StartMatch<PVPChapterController>(rivalSide, rivalBoard);
    ASSERT_TRUE(rival->ReverseY);

    // What is seen on one board. The sets drop repeats, so a count of one means that a single
    // attacker, or a single game, was behind everything recorded.
    struct Side {
        Ref<App::GamePlay::Game> Game;
        int64_t Damage = 0;
        Set<Ref<IAttacker>> Attackers;
        Set<Ref<App::GamePlay::Game>> ShotsFor;
    };
    // The handlers below hold references to these elements, so the array has to stay in place
    // until the subscriber is disposed.
    Side sides[] = {{game}, {rival}};
    EventSubscriber subscriber;
    for (Side& side : sides) {
        // The game passed as the last argument ties the handler to one board, and the check inside
        // confirms that the enemy hit belongs to it.
        subscriber.Subscribe<EnemyDamageEvent>(
            [&side](const EnemyDamageEvent& event) {
                EXPECT_EQ(event.Enemy()->Game(), side.Game);
                side.Damage += event.Damage();
                side.Attackers.Add(event.Attacker());
            },
            side.Game);
    }
    // Passed as the condition to StepUntil, so it also runs as a probe: shots are listed only
    // while active and have to be collected along the way. It ends the wait once the rival's three
    // goblins are dead.
    const auto everyFrame = [&] {
        for (Side& side : sides) {
            for (const auto& shot : side.Game->FireOutFactory()->GetActiveFireOuts())
                side.ShotsFor.Add(shot->Caster()->Game());
        }
        return rival->TotalEnemyKillCount == Goblins;
    };
    EXPECT_TRUE(StepUntil(everyFrame, 60)) << "the rival's goblins are not all killed";
    subscriber.Dispose();

    const List<Ref<Hero>> fighters =
        HeroesOnBoard(*rival->Board()).Where([](const Ref<Hero>& hero) { return hero->ID() == Sable; });
    ASSERT_EQ(fighters.Count(), 1);
    EXPECT_EQ(sides[1].Attackers.Count(), 1);
    EXPECT_TRUE(sides[1].Attackers.Contains(fighters[0]));
    EXPECT_EQ(sides[1].ShotsFor.Count(), 1);
    EXPECT_TRUE(sides[1].ShotsFor.Contains(rival));
    EXPECT_GT(sides[1].Damage, 0);
    // The damage added up from the events has to agree with both of the game's own tallies, the
    // total and the one by hero.
    EXPECT_EQ(rival->TotalDamage(), sides[1].Damage);
    EXPECT_EQ(rival->HeroHitStatistics().GetOrDefault(Sable), sides[1].Damage);
    EXPECT_EQ(rival->EnemyKillMap.GetOrDefault(Goblin), Goblins);

    // The player's goblins are still on their way, untouched.
    EXPECT_EQ(game->EnemyRefresher()->AliveEnemyList().Count(), Goblins);
    EXPECT_TRUE(sides[0].Attackers.IsEmpty());
    EXPECT_TRUE(sides[0].ShotsFor.IsEmpty());
    EXPECT_EQ(game->TotalDamage(), 0);
    EXPECT_EQ(game->TotalEnemyKillCount, 0);
    EXPECT_FALSE(game->HeroHitStatistics().ContainsKey(Sable));
    // The player's idle heroes may have entries in the statistics, but only with zero damage.
    for (const auto& [hero, damage] : game->HeroHitStatistics()) EXPECT_EQ(damage, 0) << hero;
}

TEST_F(MatchTest, ArenaWavesGoOnAtRandomWithALoneBossEachPeriod) {
    constexpr int arenaChapter = 304;
    constexpr int fixedDays = 3;
    // The period is read from the configured row, so the test follows the table instead of
    // repeating its number.
    const int period =
        ConfigManager::GetConfig<EliteChapterRandomWaveConfigTable>()->GetRowData(arenaChapter)->WaveBossAppear;
    const auto waves = New<PVPChapterWaveSource>(arenaChapter);
    // The first random day has no boss; the boss comes when a full period has passed since the
    // last fixed day.
    EXPECT_FALSE(waves->GetChapterWave(fixedDays + 1)->AppearBoss());

    const auto boss = waves->GetChapterWave(fixedDays + period);
    EXPECT_TRUE(boss->AppearBoss());
    const List<EnemyGroupInfo> groups = boss->EnemyGroupInfos().ToList();
    ASSERT_EQ(groups.Count(), 1);
    EXPECT_EQ(groups[0].Count, 1);
}

// Ten fixed days precede the random ones. The health ratio's place is the day minus 10, wrapped at
// three entries: day 11 takes place 1, day 13 place 0, and day 15 place 2. A boss comes when that
// difference is a multiple of 5, so on day 15. Skills go by the day itself, at multiples of 3, so
// on days 12 and 15.
TEST(RandomWaves, CountBossesAndRatiosFromTheFirstRandomDayAndTheRestFromTheFirstDay) {
    const auto recipe = New<ChapterRandomWaveConfig>();
    recipe->WaveBossAppear = 5;
    recipe->ShowSkillSelect = 3;
    *recipe->SkillBoxes = {{1, 1}};
    recipe->StepRange = {3, 6};
    recipe->HpRatio = {0.5f, 1, 2};
    recipe->AttackRatio = 0.1f;
    recipe->TotalExp = 10;
    recipe->EnemyDelay = {0, 2};
    // Ranges of counts, matched with delays and ids by position. The first can only give 2, so it
    // is checked exactly, while the second is checked by its bounds.
    recipe->EnemyCount = {{2, 2}, {1, 3}};
    recipe->EnemyId = {1001, 1002};
    recipe->BossId = {2001};
    const struct {
        int Day;
        float HpRatio;
        bool Boss, Skills;
    } days[] = {{11, 1, false, false}, {12, 2, false, true}, {13, 0.5f, false, false}, {15, 2, true, true}};
    // One wave object is moved from day to day, so what it gives has to follow SetDay and not the
    // day before.
    const auto wave = New<RandomWave>(recipe, 10);
    for (const auto& day : days) {
        SCOPED_TRACE(day.Day);
        wave->SetDay(day.Day);
        EXPECT_EQ(wave->EnemyHpRatio(), day.HpRatio);
        EXPECT_EQ(wave->AppearBoss(), day.Boss);
        EXPECT_EQ(wave->WaveSkillBoxes(), day.Skills ? recipe->SkillBoxes : nullptr) << "the recipe's list itself";
        // Counted from the first day of the battle: on day 11 this is 0.1 * 11 + 1 = 2.1, and the
        // experience is 10 * 11 = 110.
        EXPECT_FLOAT_EQ(wave->EnemyAttackRatio(), 0.1f * static_cast<float>(day.Day) + 1);
        EXPECT_EQ(wave->TotalExp(), 10 * day.Day);
        EXPECT_EQ(wave->MinStep(), 3);
        EXPECT_EQ(wave->MaxStep(), 6);

        const List<EnemyGroupInfo> groups = wave->EnemyGroupInfos().ToList();
        if (day.Boss) {
            // The boss comes alone.
            EXPECT_EQ(groups, (List<EnemyGroupInfo>{{.ID = 2001, .Delay = 0, .Count = 1}}));
            // The checks below expect the recipe's two ordinary groups, which a boss day replaces.
            continue;
        }
        ASSERT_EQ(groups.Count(), 2);
        EXPECT_EQ(groups[0].Count, 2);
        EXPECT_EQ(groups[1].Delay, 2);
        EXPECT_TRUE(groups[1].Count >= 1 && groups[1].Count <= 3);
    }

    // Nothing is drawn before the walk, and each walk draws anew, one group at each step.
    recipe->EnemyCount = {{1, 1000}, {1, 1000}};
    // Day 11 has no boss, so the walk gives two groups. Their counts now have a wide range, which
    // lets a repeated draw be told from a new one.
    wave->SetDay(11);
    const LazySequence<EnemyGroupInfo> sequence = wave->EnemyGroupInfos();
    // Seeding comes after the sequence was obtained. Had the counts been drawn at that point, the
    // seed could not make the two walks agree.
    Random::Seed(7);
    const List<EnemyGroupInfo> first = sequence.ToList();
    Random::Seed(7);
    auto step = sequence.begin();
    const int firstCount = (*step).Count;
    // Seeding again between the two steps makes the second group repeat the first group's number,
    // as both have the same range. A walk that had drawn both groups at its start would not show
    // this.
    Random::Seed(7);
    ++step;
    EXPECT_EQ(firstCount, first[0].Count);
    EXPECT_EQ((*step).Count, first[0].Count) << "the second group is drawn only when the walk reaches it";
    const List<EnemyGroupInfo> second = sequence.ToList();
    // The two counts are joined into one number. The second lies between 1 and 1000, so different
    // pairs cannot give the same sum.
    EXPECT_NE(second[0].Count * 1000 + second[1].Count, first[0].Count * 1000 + first[1].Count);

    // A recipe of the arena without hero attack ratios leaves the heroes alone.
    const auto arena = New<EliteChapterRandomWaveConfig>();
    arena->StepRange = {1, 1};
    arena->HpRatio = {1};
    // An empty list gives 0.
    EXPECT_EQ(EliteChapterRandomWave(arena, 10).EnemyAttackHeroRatio(), 0);
    arena->AttackHeroRatio = {0.2f, 0.4f};
    EliteChapterRandomWave elite(arena, 10);
    // Day 11 is one past the fixed days and takes place 1 of two, which is 0.4. With the single
    // entry set below, the place wraps to 0.
    elite.SetDay(11);
    EXPECT_FLOAT_EQ(elite.EnemyAttackHeroRatio(), 0.4f);
    // The wave reads its row itself, so a later change of the row is seen.
    arena->AttackHeroRatio = {0.6f};
    EXPECT_FLOAT_EQ(elite.EnemyAttackHeroRatio(), 0.6f);
    // The plain wave has no such ratio and answers 0.
    EXPECT_EQ(RandomWave(recipe, 10).EnemyAttackHeroRatio(), 0);
}

/// The level's script answers for the modes that it defines, and is given the mode, the chapter and the parameters.
class LevelScriptTest : public GameTest {
public:
    // The extra sources go to the base class first, so a script that they supply is already in
    // place when env_init.lua runs.
    explicit LevelScriptTest(const Sources& extra = {}) : GameTest(extra) {
        RunBundleScript("env_init.lua", "LevelScriptTest");
    }

    // The cast gives null for another kind of controller, so true means that the sources were
    // built around a scripted controller.
    static bool ScriptAnswers(int mode, int chapterId, const List<int>& param) {
        return bool(As<AnonymousChapterController>(
            LevelCreator::GetChapterSources(mode, chapterId, NewList<int>(param)).Controller));
    }
};

TEST_F(LevelScriptTest, TheSampleDefinesThePracticeModes) {
    // Both chapters are asked without parameters, so the sample's answer must not depend on them.
    EXPECT_TRUE(ScriptAnswers(LevelMode::TowerChallenge, 301, {}));
    EXPECT_TRUE(ScriptAnswers(LevelMode::BossChallenge, 302, {}));
}

// Supplies its own level_creator.lua with four getters that share one filter: chapter 301, mode 5
// and a single parameter of 9. Other arguments make a getter return nothing, so an argument that
// is swapped or lost on the way from native code shows up as a missing answer.
class OwnLevelScriptTest : public LevelScriptTest {
public:
    OwnLevelScriptTest()
        : LevelScriptTest({{"common_language/level_creator.lua", R"(
            local function answer(make)
                return function(mode, chapterId, param)
                    if chapterId == 301 and mode == 5 and #param == 1 and param[1] == 9 then return make(chapterId) end
                end
            end
            ChapterControllerGetter = answer(function() return Native.AnonymousChapterController() end)
            ChapterDataSourceGetter = answer(function() return Native.AnonymousChapterDataSource() end)
            ChapterWaveSourceGetter = answer(Native.EliteChapterWaveSource)
            ChapterRewardSourceGetter = answer(Native.EliteChapterRewardSource))"}}) {}
};

TEST_F(OwnLevelScriptTest, GettersAreGivenTheModeTheChapterAndTheParameters) {
    // TowerChallenge has to reach the script as the number 5, and the list as a Lua value with a
    // length and a first element. ScriptAnswers looks at the controller alone, not at the other
    // three sources.
    EXPECT_TRUE(ScriptAnswers(LevelMode::TowerChallenge, 301, {9}));
}

}  // namespace
