/*
 * Runs whole battles frame by frame and checks what happens between them: days, scene changes,
 * pauses, saving, results and leaving. Most tests first shape the test chapter, then start the
 * battle, then subscribe, and then play days or stop within a fight. Events are gathered as words
 * in one string, so a single comparison covers both their order and their number. Tests of
 * counters and result documents build a battle through LevelCreator alone and call it directly.
 * Saved battles pass through the player preferences, where tests read the record or replace it
 * with a damaged one.
 */
#include "base/Text.h"
#include "battle/FightGround.h"
#include "battle/GameData.h"
#include "battle/LevelCreator.h"
#include "battle/PropertyCollectionCenter.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/tower/Tower.h"
#include "battle/view/SceneBackground.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/DailyChallengeTables.h"
#include "data/DB.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "startup/pools/GameObjectPool.h"
#include "startup/pools/RecyclePooledObjectOnPostFight.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Tables.h"
#include "ui/common/TransitionLayer.h"

using namespace App::GamePlay;
using App::UI::Common::TransitionLayer;

namespace {

constexpr int Goblin = 1002;

// The idle fighters leave the course of a day to the test's own calls. The chapter is read as the
// battle goes on, so it is set up before StartBattle.
class BattleCore : public BattleTest {
public:
    BattleCore() : BattleTest(IdleFighters()) {}
    // The handlers write to this fixture. This body runs before the members and the base class are
    // destroyed, so no event sent during the teardown can reach a string that is gone.
    ~BattleCore() override { listener.Dispose(); }

    // Subscribes to the battle held in game at the time of the call, so it must follow StartBattle
    // or CreateBase. Each word ends with a space, which the expected texts repeat.
    template <class E>
    void Note(const char* word) {
        listener.Subscribe<E>([this, word] { heard += std::string(word) + " "; }, game);
    }

    /// The day cycle's announcements, each heard as a word: started, real, end, finished, day and stopped.
    void NoteTheDayCycle() {
        Note<GameFightStartedEvent>("started");
        Note<GameFightRealStartedEvent>("real");
        Note<GameFightEndEvent>("end");
        Note<GameFightFinishedEvent>("finished");
        Note<GameDayPassedEvent>("day");
        Note<GameStoppedEvent>("stopped");
    }

    static std::string Record() { return PlayerPrefsOperator::GetString(LevelCreator::RecordKey); }

    EventSubscriber listener;
    std::string heard;
};

// The last day ends with "stopped" where the first has "day". The defeat that follows comes too
// late: the win stands, and the chapter hears of one result.
TEST_F(BattleCore, RunsItsDaysToOneWin) {
    chapter->LastDay = 2;
    StartBattle();
    NoteTheDayCycle();

    PlayDay();
    EXPECT_GE(game->Step(), 5);
    PlayDay();
    game->Defeat();

    EXPECT_EQ(heard, "started real end finished day started real end finished stopped ");
    EXPECT_TRUE(game->Victory());
    EXPECT_EQ(chapter->ResultCount, 1);
    EXPECT_EQ(game->GetGameCheckData()["days"].AsInt(), 2);
}

TEST_F(BattleCore, CountsStepsAndTheDailyBonus) {
    game = LevelCreator::CreateBase(1, LevelMode::Main, nullptr);
    Note<AutoMergeCloseEvent>("close");
    Note<GameLeftStepChangedEvent>("steps");
    Note<GameAdditionStepEvent>("bonus");
    // A negative number of steps is kept as 0.
    game->SetStep(-3);
    EXPECT_EQ(game->Step(), 0);
    EXPECT_EQ(game->TotalConsumeStep(), 8);

    // The daily bonus is cut to whole steps: 2.9 adds 2, so a refill of 7 gives 9, of which 2 are
    // extra.
    game->SkillSet()->AddGlobalFieldValue(SkillField::AddDailySteps, 2.9f);
    game->RefillStep(7);
    EXPECT_EQ(game->Step(), 9);
    EXPECT_EQ(game->StepExtra(), 2);
    EXPECT_EQ(heard, "close steps steps steps bonus ");
}

// Gear 9 runs the fight at a time scale of 3. The scale is global and outlives the battle, so it
// has to return to 1 both after a fight and when the battle is left in the middle of one.
TEST_F(BattleCore, UsesTheSpeedGearOnlyWhileFighting) {
    StartBattle();
    DB::User->SetBattleSpeedGear(9);
    EXPECT_EQ(Time::TimeScale(), 1);
    StartFight();
    EXPECT_EQ(Time::TimeScale(), 3);
    Settle();
    EXPECT_EQ(Time::TimeScale(), 1);
    StartFight();
    GameManager::Instance()->ExitGame();
    Step(3);
    EXPECT_EQ(Time::TimeScale(), 1);
}

// The second enemy is due 3 s after the first, and the pause lasts 5 s, so a wave that ignored it
// would show two enemies. The tween belongs to the battle through its target and must stand still
// as well.
TEST_F(BattleCore, APauseHoldsBackTheWaveAndEveryTweenOfTheBattle) {
    chapter->Wave.Groups = {{.ID = Goblin, .Count = 1}, {.ID = Goblin, .Delay = 3, .Count = 1}};
    StartBattle();
    StartFight();
    const auto enemies = [this] { return game->EnemyRefresher()->AliveEnemyList().Count(); };
    ASSERT_TRUE(StepUntil([&] { return enemies() == 1; }, 3));
    float swept = 0;
    Tweens::Float(0, 1, 1, [&swept](float value) { swept = value; })->SetTarget(game->Root());

    GameManager::Instance()->GamePause();
    StepSeconds(5);
    EXPECT_EQ(enemies(), 1);
    EXPECT_EQ(swept, 0);

    GameManager::Instance()->GameResume();
    EXPECT_TRUE(StepUntil([&] { return enemies() == 2; }, 4));
    // The rest of the 3 s delay is longer than the tween's one second, so the tween is through
    // when the second enemy arrives.
    EXPECT_EQ(swept, 1);
}

/// A replayed day transfers the scene as a new one would: day 1 leaves 1 after any period but 1, and stands for
/// itself without a period.
class ReplayedDay : public BattleCore, public testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(ReplayedDay, ReplaysABossDayAfterARevive) {
    const auto [sceneDays, transfers] = GetParam();
    chapter->Wave.Boss = true;
    chapter->SceneDays = sceneDays;
    StartBattle();
    Note<GameSceneTransferEvent>("transfer");
    StartFight();
    // Marks the tower as revived during the fight. A boss day won that way is played again: the
    // day stays 1 and the chapter gets no report after the fight.
    game->Tower()->SetResurrected(true);
    Settle();
    EXPECT_EQ(game->Day(), 1);
    EXPECT_EQ(chapter->PostFightCount, 0);
    EXPECT_EQ(heard, transfers ? "transfer " : "");
    heard.clear();
    // The second time without a revive the day counts. Day 2 brings no transfer for any of the
    // periods: it leaves 2 after 3, 0 after 1, and without a period it is not day 1.
    PlayDay();
    EXPECT_EQ(game->Day(), 2);
    EXPECT_EQ(heard, "");
}

INSTANTIATE_TEST_SUITE_P(BattleCore, ReplayedDay,
                         testing::Values(std::pair{3, true}, std::pair{0, true}, std::pair{1, false}));

/// A day whose third enemy cannot be made.
class UnmadeWave : public TestWave {
public:
    // Copies the chapter's wave, so the groups set by the test stay in force.
    explicit UnmadeWave(const TestWave& day) : TestWave(day) {}
    // Asked once for each enemy that is made, which makes it a counter of attempts. The third is
    // counted before it throws, so Made reaches 3 although only two enemies exist.
    float EnemyHpRatio() const override {
        if (++Made == 3) throw InvalidOperationError("the wave has no strength");
        return 1;
    }

    // Mutable because the count rises within a const method.
    mutable int Made = 0;
};

class UnmadeWaveChapter : public TestChapter {
public:
    // Makes a new wave for each request, so the count starts afresh, and keeps it so that the test
    // can watch the enemies being made.
    Ref<ChapterSource::IChapterWave> GetChapterWave(int day) override {
        LastWave = New<UnmadeWave>(Wave);
        LastWave->Number = day;
        return LastWave;
    }

    Ref<UnmadeWave> LastWave;
};

// The failing enemy comes alone after 2 s, between two good ones at the start and one at 20 s. The
// failure must end neither the fight nor the rest of the schedule, and the day must finish as
// usual with the error in the log.
TEST_F(BattleCore, AnEnemyThatCannotBeMadeIsLoggedAndTheRestOfTheWaveStillComes) {
    const auto unmade = New<UnmadeWaveChapter>();
    chapter = unmade;
    chapter->Wave.Groups = {
        {.ID = Goblin, .Count = 2}, {.ID = Goblin, .Delay = 2, .Count = 1}, {.ID = Goblin, .Delay = 20, .Count = 1}};
    StartBattle();
    NoteTheDayCycle();
    // The fast gear shortens the wait for the batch at 20 s.
    DB::User->SetBattleSpeedGear(9);
    StartFight();
    // The wave is made when the chapter is first asked for it, so there may be none in the first
    // frames.
    ASSERT_TRUE(StepUntil([&] { return unmade->LastWave && unmade->LastWave->Made == 3; }, 10));
    EXPECT_TRUE(game->FightGround()->Fighting());

    // The batch 20 s later still comes, and the fight ends only after it.
    ASSERT_TRUE(StepUntil([&] { return unmade->LastWave->Made == 4; }, 30));
    EXPECT_TRUE(game->FightGround()->Fighting());
    Settle();
    EXPECT_EQ(heard, "started real end finished day ");
    EXPECT_EQ(game->Day(), 2);
    EXPECT_FALSE(game->FightGround()->Fighting());
    EXPECT_EQ(chapter->PostFightCount, 1);
    const auto errors = TakeErrors();
    EXPECT_TRUE(errors.Any(
        [](const std::string& error) { return error.find("the wave has no strength") != std::string::npos; }));
}

// Clearing the ground leaves the waiting action in place. The first fight runs it and uses it up,
// so after two days it has run once.
TEST_F(BattleCore, ClearingTheGroundKeepsTheActionsForTheNextFight) {
    StartBattle();
    int ran = 0;
    game->FightGround()->AddBeforeFightStartAsyncJobs([&ran](CancellationToken) -> Task<> {
        ++ran;
        co_return;
    });
    game->FightGround()->Clear();
    PlayDay();
    PlayDay();
    EXPECT_EQ(ran, 1);
}

// With two days to a scene, the end of day 2 leads into scene 2. The board is set at the moment of
// the transfer, so the test knows which heroes there are to choose from.
TEST_F(BattleCore, TakesTheBestHeroesIntoTheNextScene) {
    chapter->SceneDays = 2;
    chapter->LastDay = 9;
    StartBattle();
    game->GetGamePlayConst()->SceneTransferHeroCount = 4;
    PlayDay();
    listener.Subscribe<GameSceneTransferEvent>([this] { SetBoard({"A4 A4 B4 C3 C3 $", "D1 D1 . D1"}); }, game);
    game->ClearStep();
    ASSERT_TRUE(StepUntil([this] { return game->CurrentScene()->Id == 2 && !game->Board()->Item(0, 0)->Vacant(); }));
    // Four places go by grade, and within a grade different heroes come before a second copy: A4,
    // B4, then the other A4, then one C3. The box and the heroes of grade 1 stay behind.
    EXPECT_EQ(RowText(0), "A4 B4 A4 C3 . .");
    EXPECT_EQ(RowText(1), ". . . . . .");
    Settle();

    // The old handler has to go, or it would fill the board again. A board without heroes must not
    // hold up the next change, which comes after days 3 and 4.
    listener.Dispose();
    listener.Subscribe<GameSceneTransferEvent>([this] { SetBoard({"$"}); }, game);
    PlayDay();
    PlayDay();
    EXPECT_EQ(game->CurrentScene()->Id, 3);
}

TEST_F(BattleCore, UncoversTheNewSceneOnceBeforeTheHeroesArrive) {
    chapter->SceneDays = 2;
    chapter->LastDay = 9;
    StartBattle();
    PlayDay();
    listener.Subscribe<GameSceneTransferEvent>([this] { SetBoard({"A4"}); }, game);
    game->ClearStep();
    ASSERT_TRUE(StepUntil([this] { return game->CurrentScene()->Id == 2; }));
    // The heroes should arrive just when the cover has finished its exit. Uncovering twice would
    // take about double that time.
    const float changed = Time::GameSeconds();
    const auto cover = LayerManager::Instance()->RootCanvas()->GetComponentInChildren<TransitionLayer>();
    ASSERT_TRUE(cover);
    // The comparison below allows 0.1 s, so a shorter exit could hide that there was no wait at
    // all.
    ASSERT_GT(cover->GetExitDuration(), 0.1f);

    ASSERT_TRUE(StepUntil([this] { return !game->Board()->Item(0, 0)->Vacant(); }));
    EXPECT_NEAR(Time::GameSeconds() - changed, cover->GetExitDuration(), 0.1f);
}

// Three days to a scene put days 1 to 3 into the first, 4 to 6 into the second and 7 into the
// third. The day has already advanced when the transfer is announced, hence the days 4 and 7.
TEST_F(BattleCore, ChangesSceneIntoTheFourthAndSeventhDayAfterTheFanfare) {
    chapter->SceneDays = 3;
    chapter->LastDay = 8;
    StartBattle();
    List<int> transferDays;
    listener.Subscribe<GameSceneTransferEvent>([&] { transferDays.Add(game->Day()); }, game);
    PlayDay();
    PlayDay();
    StartFight();
    ASSERT_TRUE(StepUntil([&] { return !transferDays.IsEmpty(); }));
    // The announcement comes before the change: 1.25 s later the fanfare still plays over the old
    // scene.
    StepSeconds(1.25f);
    EXPECT_EQ(game->CurrentScene()->Id, 1);
    Settle();
    EXPECT_EQ(game->CurrentScene()->Id, 2);
    for (int day = 4; day <= 6; ++day) PlayDay();
    EXPECT_EQ(game->Day(), 7);
    EXPECT_EQ(game->CurrentScene()->Id, 3);
    EXPECT_EQ(transferDays, (List<int>{4, 7}));
}

TEST_F(BattleCore, TheWallShowsItsShieldOnlyWhileItsOwnTowerHasOne) {
    StartBattle();
    const Ref<Transform> glow = game->SceneBackground()->GetTransform()->Find("ShieldEffect");
    ASSERT_TRUE(glow);
    EXPECT_FALSE(glow->GetGameObject()->ActiveSelf());
    game->Tower()->SetShield(30);
    EXPECT_TRUE(glow->GetGameObject()->ActiveSelf());
    game->Tower()->SetShield(0);
    EXPECT_FALSE(glow->GetGameObject()->ActiveSelf());
}

// The groups carry no share of the wave's 100 points, so there is nothing to scale by. Of the
// calls with 2 and 5 only the 2 arrives, as flat points.
TEST_F(BattleCore, AWaveWithoutExperienceSharesGivesOnlyTheFlatBonus) {
    chapter->Wave.Experience = 100;
    StartBattle();
    ASSERT_EQ(game->CurrentExp(), 0);
    game->AddExpAddedRatio(2);
    game->AddExperience(5);
    EXPECT_EQ(game->CurrentExp(), 2);
}

// Sets values that differ from those of a new battle, saves, leaves and resumes. The record after
// resuming is compared as a whole with the saved one, so a member lost on either way shows up,
// apart from the three daily counters that are edited below.
TEST_F(BattleCore, ResumesWhereItWasSaved) {
    chapter->PropertyList = {PropertyData::Parse("1:101:3:0.25")};
    StartBattle();
    PlayDay();
    SetBoard({"A2 B1 $ C1 A1 D1"});
    game->Filler()->Refill(true, 0, {});
    Settle();
    game->ConsumeStep(2);
    game->TodayMergeCount = 3;
    game->Tower()->SetHp(40);
    game->Tower()->SetTodayDamaged(true);
    game->LogDamage(101, 77);
    // Saves by hand, because the hit points, the damage and the counters were changed directly.
    LevelCreator::SaveGame(game, 0);
    const std::string saved = Record();
    GameManager::Instance()->ExitGame();

    ResumeBattle();
    // Setting the day again starts the day's counters afresh; the rest comes back as it was.
    Json expected = Json::Parse(saved);
    expected.Set("_consumedStep", 0);
    expected.Set("TodayMergeCount", 0);
    // The tower is changed as a copy and then put back, since setting a member replaces it whole.
    Json tower = expected["_tower"];
    tower.Set("TodayDamaged", false);
    expected.Set("_tower", tower);
    EXPECT_EQ(Record(), expected.Write());
    EXPECT_EQ(game->Day(), 2);
    EXPECT_EQ(game->ConsumedStep(), 0);
    EXPECT_EQ(game->TodayMergeCount, 0);
    EXPECT_FALSE(game->Tower()->TodayDamaged());
    EXPECT_EQ(game->Tower()->Hp(), 40);
    EXPECT_EQ(game->PropertyCollectionCenter()->GetFieldValueForHero(PropertyField::HpAddRatio, 101, 0), 0.25f);
    EXPECT_TRUE(Strings::Contains(saved, R"("_gameBuffSet":{"Buffs":{}},"_tower")"));

    // The record left by a started fight has no steps to play, so resuming goes straight through
    // the fight of day 2.
    StartFight();
    GameManager::Instance()->ExitGame();
    ResumeBattle();
    EXPECT_EQ(game->Day(), 3) << "saved at zero steps, it fights at once";
}

// A record that has expired or comes from another game version is dropped without a word. A
// damaged one is dropped with a single error. Either way it is removed, so the next start does not
// stumble over it again.
TEST_F(BattleCore, DiscardsARecordThatIsOldOrDamaged) {
    TimeManager::SetServerTime(1000);
    StartBattle();
    const std::string good = Record();
    GameManager::Instance()->ExitGame();
    // Takes the good record and replaces one member, so each case differs from it in a single
    // point.
    const auto with = [&](const char* member, Json value) {
        Json record = Json::Parse(good);
        record.Set(member, std::move(value));
        return record.Write();
    };
    const Json empty = JsonObject{{"Type", 0}, {"HeroID", 0}, {"Grade", 0}, {"Level", 0}};
    const Json guardian = JsonObject{{"Type", 3}, {"HeroID", 101}, {"Grade", 2}, {"Level", 1}};
    const auto withGuardians = [&](JsonArray slots) {
        Json board = Json::Parse(good)["_board"];
        board.Set("_boardGuardian", JsonObject{{"_tileSlot", std::move(slots)}});
        return with("_board", std::move(board));
    };
    const auto withTowerHp = [&](int hp) {
        Json tower = Json::Parse(good)["_tower"];
        tower.Set("_hp", hp);
        return with("_tower", std::move(tower));
    };
    const int now = static_cast<int>(TimeManager::ServerTimeUTC());
    // Each case gives the text, its expiry, whether it loads and how many errors it logs. An
    // expiry of 0 sets no limit, and a record whose time is exactly now has already expired. A day
    // of -4 still loads, while 99 lies beyond the chapter. Four guardian slots are accepted and a
    // fifth is refused.
    const struct {
        std::string Text;
        int Expiry;
        bool Loads;
        int Errors;
    } cases[] = {{good, now + 1, true, 0},
                 {good, now, false, 0},
                 {with("_gameVersion", "0.0"), 0, false, 0},
                 {with("_gameBuffSet", Json::Parse(R"({"Buffs":{"1":{}}})")), 0, false, 1},
                 {good.substr(0, good.size() / 2), 0, false, 1},
                 {"[]", 0, false, 1},
                 {with("_board", nullptr), 0, false, 1},
                 {with("_board", Json::Parse(R"({"_terrainSystem":null})")), 0, false, 1},
                 {with("_board", Json::Parse(R"({"_slots":[[{}],[]]})")), 0, false, 1},
                 {with("_board", Json::Parse(R"({"_slots":[[],[]]})")), 0, false, 1},
                 {with("_appearHeroes", JsonObject{{"5", 1}}), 0, false, 1},
                 {with("_day", -4), 0, true, 0},
                 {with("_playLevel", 0), 0, false, 1},
                 {with("_step", -1), 0, false, 1},
                 {withGuardians({empty, empty, empty, empty}), 0, true, 0},
                 {withGuardians({guardian, empty, empty, empty}), 0, true, 0},
                 {withGuardians({empty, empty, empty, empty, empty}), 0, false, 1},
                 {with("ChapterID", 999), 0, false, 1},
                 {with("_day", 99), 0, false, 1},
                 {withTowerHp(0), 0, false, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Both keys are written anew for every case, because a refused record is deleted.
        PlayerPrefsOperator::SetString(LevelCreator::RecordKey, test.Text);
        PlayerPrefsOperator::SetInt(LevelCreator::RecordExpireKey, test.Expiry);
        EXPECT_EQ(LevelCreator::LoadSavedGame().first, test.Loads);
        EXPECT_EQ(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey), test.Loads);
        // Taking the errors also empties the list, so each case is counted for itself.
        EXPECT_EQ(TakeErrors().Count(), test.Errors);
    }
}

TEST_F(BattleCore, CanBeLeftAtAnyMoment) {
    chapter->SceneDays = 2;
    // Pooled events keep what they last carried, the battle among them, until their class is sent again: a battle
    // that went as far lets the one before it go.
    Weak<Game> before;
    // The numbers of frames rise, so each battle gets at least as far as the one before it and
    // sends the same events again.
    for (const int frames : {0, 1, 10, 40, 70, 130, 200, 330, 400, 500, 600}) {
        SCOPED_TRACE(frames);
        GameManager::Instance()->StartLevel(1, LevelMode::Main);
        // A weak handle, so that the test itself does not keep the battle alive.
        const Weak<Game> left = GameManager::Instance()->SelfGame();
        for (int frame = 0; frame < frames; ++frame) {
            // Uses up the steps as soon as the battle allows it. Without this it would wait for
            // moves, and the longer runs would never be left during a fight or a scene change.
            if (left->Loaded() && left->OperationFinished()) left->ClearStep();
            Step();
        }
        GameManager::Instance()->ExitGame();
        // Leaving is completed within the next few frames, so the check waits for them.
        Step(3);
        EXPECT_FALSE(before);
        before = left;
    }
    // No later battle replaces what the last one left in the pooled events, so the pool is emptied
    // by hand.
    EventDispatcher::Pool().Clear();
    EXPECT_FALSE(before);
}

// The chapter row 999 makes the entry fail after the battle has taken its slot. The error is
// logged, and the player must not be left behind a closed cover.
TEST_F(BattleCore, OnlyLogsWhenEnteringFails) {
    chapter->ChapterRow = 999;
    GameManager::Instance()->StartLevel(999, LevelMode::Main);
    const Ref<Game> held = GameManager::Instance()->SelfGame();
    Step(120);
    EXPECT_EQ(GameManager::Instance()->SelfGame(), held) << "the battle stays in its slot";
    EXPECT_FALSE(TakeErrors().IsEmpty());
    const Ref<Transform> cover = LayerManager::Instance()->GetLayer(LayerId::Transition)->Root;
    ASSERT_GT(cover->ChildCount(), 0) << "the entry covered the screen";
    for (int i = 0; i < cover->ChildCount(); ++i) {
        EXPECT_FALSE(cover->GetChild(i)->GetGameObject()->ActiveSelf()) << "the transition screen is lifted again";
    }
}

// The lineup is started while the level is still there, so the stamp must come from each start
// itself and not from the way out of the battle before.
TEST_F(BattleCore, EveryStartStampsItsStartTimeAndAPositiveId) {
    const auto manager = GameManager::Instance();
    manager->StartLevel(1, LevelMode::Main);
    EXPECT_EQ(manager->SelfGame()->GameStartTimeStamp, TimeManager::ServerTimeUTC());
    EXPECT_GE(manager->SelfGame()->GetGameUniqueID(), 0);
    manager->StartLineup(1, LevelMode::PVPLineup);
    EXPECT_EQ(manager->SelfGame()->GameStartTimeStamp, TimeManager::ServerTimeUTC());
    manager->ExitGame();
    Step(3);
}

// The callback waits for a camera movement, which needs a main camera. Killing all tweens stops
// that movement before its end, and the waiting must finish all the same and call back once.
TEST_F(BattleCore, ADefeatClosesTheHudAndCallsBackAlsoWhenItsPanIsStopped) {
    StartBattle();
    GameObject::Create("Main Camera")->AddComponent<Camera>()->IsMain = true;
    int called = 0;
    GameResultUtility::ShowGameLose(game, [&] { ++called; });
    StepSeconds(0.5f);
    EXPECT_EQ(called, 0);
    Tweens::KillAll();
    Step(2);
    EXPECT_EQ(called, 1);
}

// Both sides are built from the same chapter and board, so only their own state can tell them
// apart. Steps changed on the rival are not heard on the own side, and the goals of the chapter do
// not reach the rival.
TEST_F(BattleCore, KeepsTwoBoardsApart) {
    chapter->GoalList = {{1, 0}};
    const auto board = GameData::Deserialize(R"({"BoardItems":[49,128,7,145]})");
    const auto [own, rival] = LevelCreator::CreatePVP(chapter, chapter, chapter, chapter, chapter, board, board);
    game = own;
    Note<GameLeftStepChangedEvent>("steps");
    rival->SetStep(1);
    EXPECT_EQ(heard, "");
    EXPECT_NE(own->EnemyLayer(), rival->EnemyLayer());
    EXPECT_TRUE(rival->GoalCenter()->Goals.IsEmpty());
    // The first two saved items become tiles. The other two leave their cells empty and are
    // written back as 0.
    EXPECT_EQ(RowText(0), "C1 $ . . . .");
    EXPECT_TRUE(own->SaveGameData()->Serialize().starts_with(R"({"BoardItems":[49,128,0,0,)"));
    // Text that cannot be read gives no data instead of an exception.
    EXPECT_FALSE(GameData::Deserialize("{"));
}

// The documents are compared as exact text, so names, order and number formats all count. Two
// revivals at 30 make the cost 60. The hits of 7 and 5 add up to 12 in one document, while the
// other keeps the largest, 7. The share of 0.125 appears as the whole percentage 12.
TEST_F(BattleCore, WritesTheSettlementDocuments) {
    chapter->Heroes = {{101, 5}, {102, 3}};
    game = LevelCreator::CreateBase(1, LevelMode::Main, nullptr);
    // Moves the start back by 9 s, which the check data reports as the time passed.
    game->GameStartTimeStamp = TimeManager::ServerTimeUTC() - 9;
    game->GetGamePlayConst()->ResurgenceDiamondCost = 30;
    game->SetResurrectionDiamondTimes(2);
    game->AddExtraItemCost(8, 1);
    game->LogDamage(102, 7);
    game->LogDamage(102, 5);
    game->SkillSet()->AddGlobalFieldValue(SkillField::GlobalAttackDamageAddedRatio, 0.125f);
    game->Defeat();

    EXPECT_EQ(game->GetGameCostToJson(), R"({"1":60,"8":1})");
    EXPECT_EQ(game->GetGameResultTaskParamToJson(),
              R"({"CombeTime":0,"KillBosses":0,"KillMonster":0,"MergeTime":0,"PassMergeBox":0,)"
              R"("HeroDamage":{"102":12,"101":0}})");
    EXPECT_EQ(game->GetGameResultCheckDataToJson(),
              R"({"days":0,"passTime":9,"totalStep":0,"skillCount":0,"lvUpCount":1,"boxCount":0,"towerMaxHp":100,)"
              R"("globalAttackAddRatio":12,"globalSpeedAddRatio":0,"globalAttackAddCount":0,"globalSpeedAddCount":0,)"
              R"("heroLevel":"101:5|102:3","guardianHeroes":"",)"
              R"("heroGradeInfo":{"101":{"Grade":1,"MaxDmg":0},"102":{"Grade":1,"MaxDmg":7}}})");
}

// Idle heroes are added when the number of entries differs from the number of heroes, not by
// looking at who is missing. Two entries for a lineup of two leave 101 out, though one of them is
// 103. The third entry breaks the balance, and 101 appears with 0.
TEST_F(BattleCore, FillsInIdleHeroesOnlyWhenTheEntriesAreFewerOrMore) {
    chapter->Heroes = {{101, 1}, {102, 1}};
    game = LevelCreator::CreateBase(1, LevelMode::Main, nullptr);
    game->LogDamage(102, 4);
    game->LogDamage(103, 6);  // a hero beside the lineup, as a guardian is
    EXPECT_EQ(game->HeroHitStatistics().Count(), 2);
    EXPECT_FALSE(game->HeroHitStatistics().ContainsKey(101)) << "as many entries as heroes add none";
    game->LogDamage(104, 1);
    EXPECT_TRUE(game->HeroHitStatistics().ContainsKey(101));
    EXPECT_EQ(game->HeroHitStatistics()[101], 0);
    EXPECT_EQ(game->HeroMaxHitStatistics().Count(), 4);
}

TEST_F(BattleCore, ReportsGoalsOnlyOfAWinExceptGradeMerges) {
    InstallTable<DailyChallengeGoalConfigTable>({"Id=1 TaskType=1", "Id=2 TaskType=7 TagetParam=2 TargetCount=2",
                                                 "Id=3 TaskType=4 TagetParam=101 TargetCount=0.8",
                                                 "Id=4 TaskType=20 TagetParam=5 TargetCount=6", "Id=5 TaskType=1"});
    // Goals 1 and 5 have the same task, but 5 is entered with 1 where the others have 0, and it is
    // not reported even after the win.
    chapter->GoalList = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}};
    game = LevelCreator::CreateBase(1, LevelMode::Main, nullptr);
    for (const int grade : {2, 3, 3}) game->LogNewHeroMerged(101, grade);
    // Hero 101 dealt 3 of 4, a share of 0.75, which misses the 0.8 that goal 3 asks for.
    game->LogDamage(101, 3);
    game->LogDamage(102, 1);
    // Counts add up: twice 3 reaches the 6 of goal 4, which still has to wait for the win.
    game->GoalCenter()->SetCountStatisticsByTypeParam(5, 3);
    game->GoalCenter()->SetCountStatisticsByTypeParam(5, 3);

    EXPECT_EQ(game->GoalCenter()->GetFinishGoals(), List<int>{2});
    game->Win();
    EXPECT_EQ(game->GoalCenter()->GetFinishGoals(), (List<int>{1, 2, 4}));
}

// Without a rival battle the effect has no second dispatcher to listen to and hears the global
// one, where any battle may announce its end. It must compare the battle sent along with its own
// before it goes back to the pool.
TEST_F(BattleCore, APooledEffectHearsTheFightEndOfAMissingBoardOnTheGlobalDispatcher) {
    StartBattle();
    ASSERT_FALSE(GameManager::Instance()->RivalGame());
    const auto pool = New<App::Pool::GameObjectPool>();
    const Ref<GameObject> effect = pool->Get(GameObject::CreateDormant("Spark"));
    effect->GetOrAddComponent<App::Pool::RecyclePooledObjectOnPostFight>()->Init(game);
    effect->SetActive(true);
    Step();

    GlobalEventSender().DispatchEvent<GameFightEndEvent>(Ref<Game>(New<Game>()));
    EXPECT_TRUE(effect->ActiveSelf()) << "another battle's end";
    GlobalEventSender().DispatchEvent<GameFightEndEvent>(game);
    EXPECT_FALSE(effect->ActiveSelf());
}

}  // namespace
