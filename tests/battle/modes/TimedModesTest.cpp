// The daily challenge and the trials, which are open for a time that the server gives.
#include "base/Clock.h"
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/GameResultEvents.h"
#include "battle/LevelCreator.h"
#include "battle/LevelMode.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "config/ConfigManager.h"
#include "config/tables/ModeTables.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventSubscriber.h"
#include "foundation/time/TimeManager.h"
#include "foundation/widgets/Button.h"
#include "script/LuaManager.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"
#include "ui/home/trials/ActivityLevelEntry.h"

using namespace App::Activity;
using App::Activity::ActivityChapter::ActivityChapterManager;
using App::Activity::DailyChallenge::DailyChallengeChapterManager;
using App::GamePlay::GameManager;
using App::GamePlay::LevelCreator;

namespace {

// Serves both as the id in the arranged windows and as the row number in the trial configuration
// table.
constexpr int Trial = 1;

// The tests move the clock themselves instead of waiting in real time. A reply can be replaced
// once to set a window, after which the server's own answers return.
class TimedModesTest : public ServerTest {
public:
    TimedModesTest() {
        Arrange(R"({"chapter": 3, "items": {"2": 100}})");
        LogIn();
    }
    ~TimedModesTest() override { GameManager::Instance()->ExitGameBefore(); }

    /// The next reply to `command` carries `data`; later ones come from the server again.
    void AnswerOnce(const std::string& command, const Json& data) {
        const JsonObject envelope{{"code", 0}, {"msg", ""}, {"data", data}};
        Fault(Json(JsonObject{{"only", command}, {"times", 1}, {"body", envelope}}).Write());
    }

    /// The seconds, to within one, after which the managers next fetch `command` on their own; -1 when they do not
    /// within `limit`.
    float SecondsToRefetch(const std::string& command, int limit) {
        const int fetched = Requests(command).Count();
        for (int waited = 1; waited <= limit; ++waited) {
            // The clock jumps one second less a frame and the step supplies that frame, so a turn
            // of the loop is one second. Frames spent on awaiting replies come on top, hence the
            // tolerance of one.
            Base::Clock::Advance(1 - FrameSeconds);
            Step();
            AwaitReplies();
            // Any new request for the command counts, so callers have to await the replies to
            // their own fetches first.
            if (Requests(command).Count() > fetched) return static_cast<float>(waited);
        }
        return -1;
    }
};

// Offsets are in seconds from the server's present time, and negative ones lie in the past: -60
// and 120 give a window that opened a minute ago and closes in two. The times are fixed at the
// call, so build a window just before it is used.
JsonObject Window(int id, int64_t opensIn, int64_t closesIn) {
    const int64_t now = TimeManager::ServerTimeUTC();
    return {{"id", id}, {"maxLv", 0}, {"count", 0}, {"startAt", now + opensIn}, {"endAt", now + closesIn}};
}

TEST_F(TimedModesTest, TheChallengeIsFetchedAgainWhenItsWindowOpensAndWhenItCloses) {
    struct Case {
        int64_t opensIn, closesIn;
        // The nearest edge still ahead decides: 600 and 900 give 600, -60 and 120 give 120. With
        // both edges past the value is -1, which is what SecondsToRefetch returns when nothing was
        // fetched.
        float refetchAfter;
    };
    // A window long closed is never fetched again.
    for (const Case& window : {Case{600, 900, 600}, Case{-60, 120, 120}, Case{-600, -60, -1}}) {
        JsonObject challenge = Window(0, window.opensIn, window.closesIn);
        challenge.Set("chapter", 101);
        AnswerOnce("getDailyChallenge", JsonObject{{"challenge", challenge}});
        DailyChallengeChapterManager::Instance()->SyncActivityData();
        AwaitReplies();
        // Makes sure that the arranged window was taken over; otherwise the wait below would be
        // measured against another one.
        ASSERT_EQ(DailyChallengeChapterManager::Instance()->GetDailyChallengeTime().second,
                  challenge["endAt"].AsInt64());
        // The limit of 700 lies beyond the longest expected wait of 600. Each case moves the clock
        // by minutes, which does no harm because the next window is built from the time then
        // reached.
        EXPECT_NEAR(SecondsToRefetch("getDailyChallenge", 700), window.refetchAfter, 1) << window.opensIn;
    }
}

TEST_F(TimedModesTest, TrialsAreFetchedAgainWhenTheFirstOfTheirWindowsOpensOrCloses) {
    // The first trial opens in 600 seconds and the second closes in 120, so one shared fetch is
    // due at 120, the earlier of the two edges.
    AnswerOnce("getDailyActivity", JsonObject{{"trials", JsonArray{Window(Trial, 600, 900), Window(2, -60, 120)}}});
    ActivityChapterManager::Instance()->SyncActivityData();
    AwaitReplies();
    ASSERT_EQ(ActivityChapterManager::Instance()->GetActivityTime(2).second, TimeManager::ServerTimeUTC() + 120);
    EXPECT_FALSE(ActivityChapterManager::Instance()->InActivityTime(Trial));
    EXPECT_NEAR(SecondsToRefetch("getDailyActivity", 200), 120, 1);
    // The server's own answer: both open all day, so the next fetch is at midnight.
    EXPECT_TRUE(ActivityChapterManager::Instance()->InActivityTime(Trial));
}

// With every difficulty won the dialog opens on the last one; the right arrow follows the difficulties won, and only
// the step past the last difficulty is taken back.
TEST_F(TimedModesTest, WithEveryDifficultyWonTheRightArrowStaysUsableBelowTheLast) {
    JsonObject trial = Window(Trial, -60, 600);
    // Three is the last difficulty, so this marks all of them as won.
    trial.Set("maxLv", 3);
    AnswerOnce("getDailyActivity", JsonObject{{"trials", JsonArray{trial}}});
    ActivityChapterManager::Instance()->SyncActivityData();
    AwaitReplies();
    // Created only after the reply has been handled, so that the dialog opens from the arranged
    // progress.
    const auto entry = App::UI::ActivityLevelEntry::Create(
        App::Config::ConfigManager::GetConfig<ActivityChapterConfigTable>()->GetRowData(Trial));
    Step(2);
    // Both helpers look the object up again at every call, so they read the screen as it is after
    // the latest click.
    const auto shown = [] { return Screens::Find("TextLevel")->GetComponent<Text>()->GetText(); };
    const auto rightUsable = [] {
        return Screens::Find("ButtonRight")->GetComponent<Oxbow::UI::Button>()->Interactable();
    };
    EXPECT_EQ(shown(), "3");
    EXPECT_FALSE(rightUsable());
    entry->ClickLeft();
    entry->ClickLeft();
    EXPECT_EQ(shown(), "1");
    EXPECT_TRUE(rightUsable());
    entry->ClickRight();
    EXPECT_EQ(shown(), "2");
    EXPECT_TRUE(rightUsable());
    entry->ClickRight();
    EXPECT_EQ(shown(), "3");
    EXPECT_TRUE(rightUsable()) << "the last difficulty, reached by paging, keeps its arrow";
    // The arrow was still usable on 3, so this click is accepted; the step is undone, the text
    // stays at 3, and only now is the arrow disabled.
    entry->ClickRight();
    EXPECT_EQ(shown(), "3");
    EXPECT_FALSE(rightUsable());
}

/// Until the battle rests in its first merge phase.
void Settle(const Ref<App::GamePlay::Game>& game) {
    // A failed ASSERT leaves only this function, not the test that called it, although the test is
    // still marked as failed.
    ASSERT_TRUE(game);
    ASSERT_TRUE(EngineTest::StepUntil(
        [&] {
            DeclineSkillChoice();
            return game->Loaded() && game->OperationFinished();
        },
        60));
}

TEST_F(TimedModesTest, AnUnfinishedChallengeOrTrialResumesAfterARestartAndOnlyTheChallengeLapsesWithItsWindow) {
    RunBundleScript("env_init.lua", "TimedModesTest");
    const auto challenges = DailyChallengeChapterManager::Instance();
    const auto trials = ActivityChapterManager::Instance();
    // The callbacks let one test body drive both modes. They capture the two managers by
    // reference, so a case must not outlive the test's locals.
    struct Case {
        int Mode;
        Callback<void()> Start;
        // A callback and not a stored number, because the window is unknown until the fetch, which
        // happens after the table is built.
        Callback<int64_t()> End;
        Callback<void()> Forget;
        Callback<bool()> InStoredWindow;
        /// The server is told that a challenge, but not a trial, was entered.
        bool Entered;
        /// A trial's controller made before the first fetch knows no end, so its level, saved again, never lapses.
        bool LapsesAfterRestart;
    };
    const Case cases[] = {
        {App::GamePlay::LevelMode::DailyChallenge, [&] { challenges->StartLevel(); },
         [&] { return challenges->GetDailyChallengeTime().second; }, [&] { challenges->ClearData(); },
         [&] { return challenges->InActivityTimeByCache(); }, true, true},
        {App::GamePlay::LevelMode::Activity, [&] { trials->StartLevel(Trial, 0); },
         [&] { return trials->GetActivityTime(Trial).second; }, [&] { trials->ClearData(); },
         [&] { return trials->InActivityTimeByCache(); }, false, false},
    };
    for (const Case& mode : cases) {
        SCOPED_TRACE(mode.Mode);
        // Fetched anew in each round: the previous one cleared a manager's data and moved the
        // clock past the end of a window.
        challenges->SyncActivityData();
        trials->SyncActivityData();
        AwaitReplies();
        const int64_t endAt = mode.End();
        // The end must lie ahead, since the level is played inside the window and the clock is
        // later advanced by the difference.
        ASSERT_GT(endAt, TimeManager::ServerTimeUTC());
        // The challenge's entry is still in the list when the trial's round begins, so the check
        // below compares with this count: one more for the challenge, none for the trial.
        const int entries = Requests("enterChapter").Count();
        mode.Start();
        Settle(GameManager::Instance()->SelfGame());
        // The saved level carries the end of its window as its expiry, in both modes.
        EXPECT_EQ(PlayerPrefsOperator::GetInt(LevelCreator::RecordExpireKey), endAt);
        EXPECT_TRUE(mode.InStoredWindow());
        AwaitReplies();
        const Base::JsonArray entered = Requests("enterChapter");
        ASSERT_EQ(entered.Count(), entries + (mode.Entered ? 1 : 0));
        if (mode.Entered) EXPECT_EQ(entered.Last()["body"], Json::Parse(R"({"chapterId": 101, "chapterType": 2})"));

        // A restart: the battle is gone, and nothing has been fetched yet.
        GameManager::Instance()->ExitGameBefore();
        Step(2);
        // Drops the fetched data from memory but leaves the stored preferences, which is all that
        // a new start would find.
        mode.Forget();
        const auto [loaded, game] = LevelCreator::LoadSavedGame();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(game->Mode(), mode.Mode);
        // The loaded game is handed to the manager first; restoring the level then has a game to
        // work on.
        GameManager::Instance()->RestoreGame(game);
        GameManager::Instance()->RestoreLevel();
        Settle(game);
        // Saved again with nothing fetched, the challenge writes the same end as before, taken
        // from its stored window, while the trial writes 0, which means no expiry.
        game->ChapterController()->TrySaveGame(game);
        EXPECT_EQ(PlayerPrefsOperator::GetInt(LevelCreator::RecordExpireKey), mode.LapsesAfterRestart ? endAt : 0);

        GameManager::Instance()->ExitGameBefore();
        Step(2);
        // Lands one second past the end. The difference is taken now because the battles above
        // have used up some of the window.
        Base::Clock::Advance(static_cast<double>(endAt - TimeManager::ServerTimeUTC()) + 1);
        EXPECT_EQ(LevelCreator::LoadSavedGame().first, !mode.LapsesAfterRestart);
        // A lapsed level is not just refused: the attempt to load it also removes the record. The
        // trial's stays, although its own window has closed too.
        EXPECT_EQ(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey), !mode.LapsesAfterRestart);
        EXPECT_FALSE(mode.InStoredWindow());
        // The trial's record is still stored at this point, so it is removed by hand.
        LevelCreator::ClearSavedGame();
    }
}

TEST_F(TimedModesTest, AWonChallengeOrTrialAnnouncesItsListsWithoutAdvertItems) {
    RunBundleScript("env_init.lua", "TimedModesTest");
    const auto challenges = DailyChallengeChapterManager::Instance();
    const auto trials = ActivityChapterManager::Instance();
    List<std::pair<int, bool>> announced;
    EventSubscriber subscriber;
    subscriber.Subscribe<App::GamePlay::GamePlayResultReceivedEvent>(
        [&](const App::GamePlay::GamePlayResultReceivedEvent& event) {
            EXPECT_TRUE(event.ResultSucceed());
            EXPECT_TRUE(event.UpdatedItems()) << "the settlements carry update data";
            // Records whether an advert list exists at all, not how long it is. A main chapter
            // that is won announces one even when it is empty; these modes announce none.
            announced.Add({event.LevelMode(), static_cast<bool>(event.AdItems())});
        });
    challenges->SyncActivityData();
    trials->SyncActivityData();
    AwaitReplies();
    const std::pair<std::string, Callback<void()>> modes[] = {{"settleChallenge", [&] { challenges->StartLevel(); }},
                                                              {"settleTrial", [&] { trials->StartLevel(Trial, 0); }}};
    for (const auto& [command, start] : modes) {
        start();
        Settle(GameManager::Instance()->SelfGame());
        GameManager::Instance()->SelfGame()->Win();
        // Each mode settles with its own command, so a plain count of one is enough and no earlier
        // count has to be kept.
        ASSERT_TRUE(StepUntil([&] { return Requests(command).Count() == 1; }, 10)) << command;
        AwaitReplies();
        Step(2);
        GameManager::Instance()->ExitGameBefore();
        Step(2);
    }
    subscriber.Dispose();
    using App::GamePlay::LevelMode;
    // Exact equality also shows that each win was announced once, in the order of play.
    EXPECT_EQ(announced,
              (List<std::pair<int, bool>>{{LevelMode::DailyChallenge, false}, {LevelMode::Activity, false}}));
}

TEST_F(TimedModesTest, BeforeTheFirstFetchAChallengeLevelLapsesWithItsStoredWindowAndATrialsNever) {
    const int64_t now = TimeManager::ServerTimeUTC();
    // Writes the windows straight to storage, as an earlier run would have left them. They differ
    // in length, so a value read from the wrong key would show.
    TimeWindow{now - 60, now + 600}.Save(DailyChallengeChapterManager::CacheKey);
    TimeWindow{now - 60, now + 120}.Save(ActivityChapterManager::CacheKey);

    // Nothing has been fetched yet: the cost and the start both read the record, and fail.
    const auto challenge = DailyChallengeChapterManager::Instance();
    EXPECT_THROW(challenge->GetDailyChallengeCurrentCost(), NullReferenceError);
    EXPECT_THROW(challenge->StartLevel(), NullReferenceError);
    // The start that threw must not leave a half-made battle in the manager.
    EXPECT_FALSE(App::GamePlay::GameManager::Instance()->SelfGame());

    // Saving the level asks the server for nothing, where asking for the record would fetch it.
    AwaitReplies();
    const int fetches = Requests("getDailyChallenge").Count();
    EXPECT_EQ(challenge->GetLevelExpiry(), now + 600);
    // The trial's stored window ends in 120 seconds, yet its level gets 0: without fetched data
    // that window is not used as an expiry.
    EXPECT_EQ(ActivityChapterManager::Instance()->GetLevelExpiry(Trial), 0);
    AwaitReplies();
    EXPECT_EQ(Requests("getDailyChallenge").Count(), fetches);
    // Called only for its side effect. The one extra request shows that the unchanged count above
    // would have revealed a fetch.
    challenge->Data();
    AwaitReplies();
    EXPECT_EQ(Requests("getDailyChallenge").Count(), fetches + 1);
}

TEST_F(TimedModesTest, AQuickClearPostsMopWithoutTaskCounts) {
    bool fetched = false;
    ActivityChapterManager::Instance()->SyncActivityData([&](const auto&) { fetched = true; });
    AwaitReplies();
    // The flag is set from the completion callback, so the quick clear is known to start from
    // fetched data.
    ASSERT_TRUE(fetched);
    ActivityChapterManager::Instance()->MopUpActivity(Trial, 0);
    AwaitReplies();
    const Base::JsonArray clears = Requests("settleTrial");
    ASSERT_EQ(clears.Count(), 1);
    EXPECT_EQ(clears[0]["body"]["type"].AsString(), "mop");
    // Checking for the key separates a member sent as null from one left out, and here it has to
    // be sent.
    EXPECT_TRUE(clears[0]["body"].AsObject().ContainsKey("taskCount"));
    EXPECT_TRUE(clears[0]["body"]["taskCount"].IsNull());
}

TEST_F(TimedModesTest, ATrialWithoutARowHasNoRewardsAtAllAndANullChallengeKeepsTheRecord) {
    const auto manager = ActivityChapterManager::Instance();
    // No row has this id, and the answer is null instead of an empty list, so callers have to test
    // for null before they read the rewards.
    EXPECT_EQ(manager->GetActivityReward(9999, 0), nullptr);
    const auto rewards = manager->GetActivityReward(Trial, 0);
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(rewards->IsEmpty());

    const auto challenges = DailyChallengeChapterManager::Instance();
    challenges->SyncActivityData();
    AwaitReplies();
    const auto record = challenges->Data();
    ASSERT_NE(record, nullptr);
    int refreshed = 0;
    EventSubscriber subscriber;
    // Subscribed after the first fetch has been handled, so the refresh it caused is not counted
    // and the expected number is 0.
    subscriber.Subscribe<DailyChallenge::DailyChallengeDataRefreshedEvent>([&] { ++refreshed; });
    // The reply succeeds but carries no challenge. It must neither replace the record held since
    // the first fetch nor announce a refresh.
    AnswerOnce("getDailyChallenge", JsonObject{{"challenge", nullptr}});
    challenges->SyncActivityData();
    AwaitReplies();
    EXPECT_EQ(challenges->Data(), record);
    EXPECT_EQ(refreshed, 0);
    subscriber.Dispose();
}

}  // namespace
