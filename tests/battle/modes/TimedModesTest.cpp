// The daily challenge and the trials, which are open for a time that the server gives.
#include "battle/GameManager.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/ServerTest.h"

using namespace App::Activity;
using App::Activity::ActivityChapter::ActivityChapterManager;
using App::Activity::DailyChallenge::DailyChallengeChapterManager;

namespace {

constexpr int Trial = 1;

class TimedModesTest : public ServerTest {
public:
    TimedModesTest() {
        Arrange(R"({"chapter": 3, "items": {"2": 100}})");
        LogIn();
    }
};

TEST_F(TimedModesTest, BeforeTheFirstFetchAnUnfinishedLevelLapsesWithItsStoredWindow) {
    const int64_t now = TimeManager::ServerTimeUTC();
    TimeWindow{now - 60, now + 600}.Save(DailyChallengeChapterManager::CacheKey);
    TimeWindow{now - 60, now + 120}.Save(ActivityChapterManager::CacheKey);

    // Nothing has been fetched yet: the challenge costs nothing and cannot start.
    const auto challenge = DailyChallengeChapterManager::Instance();
    EXPECT_TRUE(challenge->GetDailyChallengeCurrentCost().IsEmpty());
    challenge->StartLevel();
    EXPECT_FALSE(App::GamePlay::GameManager::Instance()->SelfGame());

    EXPECT_EQ(challenge->GetLevelExpiry(), now + 600);
    EXPECT_EQ(ActivityChapterManager::Instance()->GetLevelExpiry(Trial), now + 120);
}

TEST_F(TimedModesTest, AQuickClearPostsMopWithoutTaskCounts) {
    bool fetched = false;
    ActivityChapterManager::Instance()->SyncActivityData([&](const auto&) { fetched = true; });
    AwaitReplies();
    ASSERT_TRUE(fetched);
    ActivityChapterManager::Instance()->MopUpActivity(Trial, 0);
    AwaitReplies();
    const Base::JsonArray clears = Requests("settleTrial");
    ASSERT_EQ(clears.Count(), 1);
    EXPECT_EQ(clears[0]["body"]["type"].AsString(), "mop");
    EXPECT_TRUE(clears[0]["body"].AsObject().ContainsKey("taskCount"));
    EXPECT_TRUE(clears[0]["body"]["taskCount"].IsNull());
}

}  // namespace
