// A main chapter against the server: its paid redraws, its settlement, and what becomes of its saved level.
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/GameResultEvents.h"
#include "battle/LevelCreator.h"
#include "battle/LevelMode.h"
#include "data/DB.h"
#include "data/store/PlayerPrefsOperator.h"
#include "foundation/events/EventSubscriber.h"
#include "foundation/widgets/Button.h"
#include "script/LuaManager.h"
#include "standins/device/Device.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"
#include "ui/battle/skills/SkillSelectLayer.h"

using namespace App::GamePlay;

namespace {

// The constructor's arrangement repeats this number as a literal inside its JSON, so the two have
// to be changed together.
constexpr int Chapter = 2;

// GoogleTest builds a new fixture for each test, so every test begins with its own arranged
// account and a fresh login; a battle exists only once a test calls Start.
class SettlementTest : public ServerTest {
public:
    SettlementTest() {
        RunBundleScript("env_init.lua", "SettlementTest");
        Arrange(R"({"chapter": 2})");
        LogIn();
    }
    // The manager is a singleton that outlives the fixture, so a battle left in it would reach the
    // next test. The destructor also runs when an ASSERT has ended a test early.
    ~SettlementTest() override { GameManager::Instance()->ExitGameBefore(); }

    /// Runs until the first merge phase of a new main chapter.
    Ref<Game> Start() {
        GameManager::Instance()->StartLevel(Chapter, LevelMode::Main);
        const auto game = GameManager::Instance()->SelfGame();
        // Polling has a side effect: each check first declines a skill choice, so one that opens
        // during loading does not need handling by the caller.
        const auto settled = [&] {
            DeclineSkillChoice();
            return game->Loaded() && game->OperationFinished();
        };
        // GoogleTest's ASSERT macros need a function that returns void, and this one returns the
        // game, so a timeout is thrown instead, with the state that was reached.
        if (!StepUntil(settled, 60))
            throw InvalidOperationError(
                Format("the chapter did not load: loaded {0}, finished {1}, paused {2}, over {3}", game->Loaded(),
                       game->OperationFinished(), game->Pause(), game->GameOver));
        return game;
    }

    Base::JsonArray Settlements() { return Requests("settleChapter"); }
};

/// An advert holds touches for a while after it opens, and so does the battle's entry.
void TapUnmasked(const std::string& name) {
    if (!EngineTest::StepUntil([] { return !Screens::Find("HttpWaitingTip"); }, 5))
        throw InvalidOperationError("the waiting mask stays");
    Screens::Tap(name);
}

/// Which of the skill choice's redraw buttons are shown.
std::string RedrawsOffered() {
    // Names are joined in a fixed order, each with a trailing space, so a comparison with "free "
    // also demands that the other two buttons are hidden; free and advert together would read
    // "free advert ".
    std::string offered;
    for (const auto& [button, way] : {std::pair{"BtnRefreshFree", "free "}, std::pair{"BtnRefresh", "advert "},
                                      std::pair{"BtnRefreshDiamond", "diamonds "}}) {
        if (Screens::Find(button)) offered += way;
    }
    return offered;
}

TEST_F(SettlementTest, RedrawsAreFreeFirstThenForAnAdvertThatIsWatchedThenForDiamonds) {
    Device::InstallAdverts();
    const auto game = Start();
    // One free redraw is granted, so the first tap uses it up and the offer has to move on to the
    // advert.
    game->SetSkillRefreshFreeTimes(1);
    GameManager::Instance()->ShowSkillSelect(game, 1, [](Ref<SkillValueConfig>, float) {});
    StepSeconds(1);
    EXPECT_EQ(RedrawsOffered(), "free ");
    TapUnmasked("BtnRefreshFree");
    EXPECT_EQ(RedrawsOffered(), "advert ");

    // The platform answers an advert a few frames after it is closed.
    const auto watch = [&](const std::string& ending) {
        // The half second has to come before the wait for replies: the request to the server can
        // follow only once the platform has answered the closed advert.
        TapUnmasked("BtnRefresh");
        TapUnmasked(ending);
        StepSeconds(0.5f);
        AwaitReplies();
    };
    // One that is skipped redraws nothing and leaves the offer as it was.
    watch("SkipAdvert");
    EXPECT_EQ(game->SkillRefreshAdPlayTimes(), 0);
    EXPECT_EQ(RedrawsOffered(), "advert ");
    EXPECT_TRUE(Requests("finishAdTask").IsEmpty());

    watch("FinishAdvert");
    EXPECT_EQ(game->SkillRefreshAdPlayTimes(), 1);
    EXPECT_EQ(RedrawsOffered(), "diamonds ");
    EXPECT_EQ(Requests("finishAdTask").Count(), 1);
    // The redraws replace what is on offer without choosing a skill, so the dialog is still open.
    EXPECT_TRUE(Screens::Find("SkillSelectLayer"));
}

TEST_F(SettlementTest, AWinShowsItsScreenAndThenPostsTheNineMembersInOrder) {
    const auto game = Start();
    game->Win();
    // Fatal, because the lines below index the first settlement. The screen is looked for before
    // the reply is awaited, which shows that it was already up when the request went out.
    ASSERT_TRUE(StepUntil([&] { return Settlements().Count() == 1; }, 10));
    EXPECT_TRUE(Screens::Find("GameVictoryLayer"));

    const Base::JsonArray settlements = Settlements();
    List<std::string> members;
    // The list comparison depends on order, so a member that is added, dropped or moved fails the
    // test, even with all values right.
    for (const auto& [name, value] : settlements[0]["body"].AsObject()) members.Add(name);
    EXPECT_EQ(members, (List<std::string>{"chapterId", "day", "cost", "taskCount", "isEnhance", "statistics", "success",
                                          "battleHeroes", "gameId"}));
    AwaitReplies();
    EXPECT_FALSE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
}

TEST_F(SettlementTest, ALossIsPresentedBeforeItIsPosted) {
    const auto game = Start();
    game->Defeat();
    // One second after the defeat neither the request nor the failure screen may exist; both must
    // be there by the time the longer wait below ends.
    StepSeconds(1);
    EXPECT_TRUE(Settlements().IsEmpty());
    EXPECT_FALSE(Screens::Find("GameFailureLayer"));
    ASSERT_TRUE(StepUntil([&] { return Settlements().Count() == 1; }, 10));
    EXPECT_FALSE(Settlements()[0]["body"]["success"].AsBool());
    EXPECT_TRUE(Screens::Find("GameFailureLayer"));
}

TEST_F(SettlementTest, ARefusedSettlementClearsTheSavedLevel) {
    const auto game = Start();
    // Without a record here, the check at the end that it is gone would pass without proving
    // anything.
    ASSERT_TRUE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
    Fault(R"({"only": "settleChapter", "code": 2022009})");
    // The count shows that the handler ran exactly once. Its expectations alone would pass
    // silently if the event were never raised.
    int refusals = 0;
    EventSubscriber subscriber;
    subscriber.Subscribe<GamePlayResultReceivedEvent>([&](const GamePlayResultReceivedEvent& event) {
        EXPECT_FALSE(event.ResultSucceed());
        EXPECT_FALSE(event.UpdatedHeroes() || event.UpdatedItems() || event.AdItems()) << "a failure carries nothing";
        ++refusals;
    });
    game->Win();
    ASSERT_TRUE(StepUntil([&] { return Settlements().Count() == 1; }, 10));
    AwaitReplies();
    Step(2);
    subscriber.Dispose();
    EXPECT_FALSE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
    EXPECT_EQ(refusals, 1);
}

TEST_F(SettlementTest, ANullExpansionOrUserIsReadAsNone) {
    const auto game = Start();
    // A marker value: finding 4 again at the end shows that the null user did not overwrite the
    // count.
    DB::User->SetChapterEnhanceCount(4);
    Fault(R"({"only": "settleChapter", "body": {"code": 0, "msg": "", "data": {"Expand": null, "User": null}}})");
    List<std::pair<bool, int>> announced;
    EventSubscriber subscriber;
    subscriber.Subscribe<GamePlayResultReceivedEvent>([&](const GamePlayResultReceivedEvent& event) {
        // The advert list is dereferenced, so a successful main chapter has to announce one even
        // when it is empty. The expected {true, 0} stands for a success with no entries.
        announced.Add({event.ResultSucceed(), event.AdItems()->Count()});
        EXPECT_FALSE(event.UpdatedHeroes() || event.UpdatedItems()) << "a reply without update data has no lists";
    });
    game->Win();
    ASSERT_TRUE(StepUntil([&] { return Settlements().Count() == 1; }, 10));
    AwaitReplies();
    Step(2);
    subscriber.Dispose();
    EXPECT_EQ(announced, (List<std::pair<bool, int>>{{true, 0}}));
    EXPECT_EQ(DB::User->ChapterEnhanceCount(), 4);
    EXPECT_FALSE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
}

TEST_F(SettlementTest, AWinClearsOnlyARunOfLossesAndALossExtendsIt) {
    // A win resets only a positive counter: 3 becomes 0, while -2 stays. A loss adds one whatever
    // the sign: -2 becomes -1 and 3 becomes 4.
    const struct {
        int before;
        bool won;
        int after;
    } cases[] = {{3, true, 0}, {-2, true, -2}, {0, true, 0}, {-2, false, -1}, {3, false, 4}};
    for (const auto& [before, won, after] : cases) {
        const auto game = Start();
        // Requests pile up over the cases, so each one waits for more than it found: the second
        // starts at 1 and waits for 2.
        const int posted = Settlements().Count();
        // Seeded after the chapter has loaded, so that nothing done on the way in can alter the
        // starting value.
        DB::User->SetConsecutiveFailedTimes(before);
        won ? game->Win() : game->Defeat();
        ASSERT_TRUE(StepUntil([&] { return Settlements().Count() > posted; }, 10));
        EXPECT_EQ(DB::User->ConsecutiveFailedTimes(), after) << before << (won ? " won" : " lost");
        AwaitReplies();
        GameManager::Instance()->ExitGameBefore();
        Step(2);
    }
}

TEST_F(SettlementTest, AReconnectionThatIsGivenUpKeepsTheSavedLevel) {
    const auto game = Start();
    // The fault has no "times" limit, so a settlement that is posted again meets the same 502.
    Fault(R"({"only": "settleChapter", "status": 502})");
    game->Win();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Screens::Find("ReconnectObj")); }, 20));
    // The button is looked up beneath the reconnection dialog, so a CloseBtn on another screen
    // cannot be clicked by mistake.
    Screens::Find("ReconnectObj")->GetTransform()->Find("CloseBtn")->GetComponent<Oxbow::UI::Button>()->ClickSelf();
    Step(2);
    // Here no verdict came from the server, so the level must survive; a refusal with an error
    // code, by contrast, clears it.
    EXPECT_TRUE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
}

}  // namespace
