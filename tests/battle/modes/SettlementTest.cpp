// How a main chapter is settled with the server, and what becomes of its saved level.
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
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"
#include "ui/battle/skills/SkillSelectLayer.h"

using namespace App::GamePlay;

namespace {

constexpr int Chapter = 2;

/// A refill can merge coins into a chest, whose choice would wait for a player.
void DeclineSkillChoice() {
    const auto screen = GameObject::FindComponent<SkillSelectLayer>();
    if (!screen || !screen->GetGameObject()->ActiveSelf() || !screen->FinishedCallback) return;
    std::exchange(screen->FinishedCallback, {}).Invoke(nullptr, 0);
    screen->Close();
}

class SettlementTest : public ServerTest {
public:
    SettlementTest() {
        LuaManager::RunScript("env_init.lua", "SettlementTest");
        Arrange(R"({"chapter": 2})");
        LogIn();
    }
    ~SettlementTest() override { GameManager::Instance()->ExitGameBefore(); }

    /// Runs until the first merge phase of a new main chapter.
    Ref<Game> Start() {
        GameManager::Instance()->StartLevel(Chapter, LevelMode::Main);
        const auto game = GameManager::Instance()->SelfGame();
        const auto settled = [&] {
            DeclineSkillChoice();
            return game->Loaded() && game->OperationFinished();
        };
        if (!StepUntil(settled, 60))
            throw InvalidOperationError(
                Format("the chapter did not load: loaded {0}, finished {1}, paused {2}, over {3}", game->Loaded(),
                       game->OperationFinished(), game->Pause(), game->GameOver));
        return game;
    }

    Base::JsonArray Settlements() { return Requests("settleChapter"); }
};

TEST_F(SettlementTest, AWinShowsItsScreenAndThenPostsTheNineMembersInOrder) {
    const auto game = Start();
    game->Win();
    ASSERT_TRUE(StepUntil([&] { return Settlements().Count() == 1; }, 10));
    EXPECT_TRUE(Screens::Find("GameVictoryLayer"));

    const Base::JsonArray settlements = Settlements();
    List<std::string> members;
    for (const auto& [name, value] : settlements[0]["body"].AsObject()) members.Add(name);
    EXPECT_EQ(members, (List<std::string>{"chapterId", "day", "cost", "taskCount", "isEnhance", "statistics", "success",
                                          "battleHeroes", "gameId"}));
    AwaitReplies();
    EXPECT_FALSE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
}

TEST_F(SettlementTest, ALossIsPresentedBeforeItIsPosted) {
    const auto game = Start();
    game->Defeat();
    StepSeconds(1);
    EXPECT_TRUE(Settlements().IsEmpty());
    EXPECT_FALSE(Screens::Find("GameFailureLayer"));
    ASSERT_TRUE(StepUntil([&] { return Settlements().Count() == 1; }, 10));
    EXPECT_FALSE(Settlements()[0]["body"]["success"].AsBool());
    EXPECT_TRUE(Screens::Find("GameFailureLayer"));
}

TEST_F(SettlementTest, ARefusedSettlementClearsTheSavedLevel) {
    const auto game = Start();
    ASSERT_TRUE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
    Fault(R"({"only": "settleChapter", "code": 2022009})");
    game->Win();
    ASSERT_TRUE(StepUntil([&] { return Settlements().Count() == 1; }, 10));
    AwaitReplies();
    Step(2);
    EXPECT_FALSE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
}

TEST_F(SettlementTest, ANullExpansionOrUserIsReadAsNone) {
    const auto game = Start();
    DB::User->SetChapterEnhanceCount(4);
    Fault(R"({"only": "settleChapter", "body": {"code": 0, "msg": "", "data": {"Expand": null, "User": null}}})");
    List<std::pair<bool, int>> announced;
    EventSubscriber subscriber;
    subscriber.Subscribe<GamePlayResultReceivedEvent>([&](const GamePlayResultReceivedEvent& event) {
        announced.Add({event.ResultSucceed(), event.AdItems().Count()});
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

TEST_F(SettlementTest, AReconnectionThatIsGivenUpKeepsTheSavedLevel) {
    const auto game = Start();
    Fault(R"({"only": "settleChapter", "status": 502})");
    game->Win();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Screens::Find("ReconnectObj")); }, 20));
    Screens::Find("ReconnectObj")->GetTransform()->Find("CloseBtn")->GetComponent<Oxbow::UI::Button>()->ClickSelf();
    Step(2);
    EXPECT_TRUE(PlayerPrefsOperator::IsHave(LevelCreator::RecordKey));
}

}  // namespace
