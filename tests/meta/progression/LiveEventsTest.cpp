// What the week's popup shows of its chests, and how the event replies are read.
#include "config/ConfigBase.h"
#include "config/tables/GiftTables.h"
#include "engine/host/Log.h"
#include "foundation/time/TimeManager.h"
#include "foundation/widgets/Button.h"
#include "meta/progression/events/PatrolRevenue.h"
#include "meta/progression/events/SevenDaysActivityManager.h"
#include "meta/progression/events/SevenDaysScreens.h"
#include "script/LuaManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screens.h"
#include "tests/support/Tables.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/home/chapter/ChapterBox.h"

namespace GameModule::SevenDaysActivity {
namespace {

// In seconds, like the server time it is added to: 604800, so a week that starts now has its
// `expireAt` 604800 seconds ahead.
constexpr int64_t Week = 7 * 86400;

class LiveEvents : public GameTest {
protected:
    // `Arrange` takes both ends of the week from the server time, so that time is set before a
    // test body runs. The clock gives milliseconds and the server time takes seconds, hence the
    // division.
    LiveEvents() { TimeManager::SetServerTime(Clock::UtcMilliseconds() / 1000); }

    /// The sample's chests need 30, 70, 120, 170 and, the last, 210.
    static void Arrange(int score) {
        const int64_t now = TimeManager::ServerTimeUTC();
        // The week starts now and has no task progress, which leaves the score as the one thing
        // that differs between the tests.
        SevenDaysActivityManager::Instance()->ParseData(
            JsonObject{{"expireAt", now + Week}, {"score", score}, {"createAt", now}, {"taskProcess", JsonObject()}});
    }

    /// Of a popup opened now.
    static Ref<GameObject> Chest(const std::string& name) {
        // Each call opens one more popup instead of reusing an open one, and the steps let it
        // start before its chest is looked up. A test that wants to watch an open popup must
        // therefore keep the chest it got.
        SevenDaysLayer::Create();
        Step(2);
        return Screens::Find(name);
    }
    static bool IsLit(const Ref<GameObject>& chest) {
        return chest->GetTransform()->Find("RedDot")->GetGameObject()->ActiveSelf();
    }
};

// The reply carries `taskIds` alone. The warnings are compared as a whole list, so their order
// counts too: `expireAt`, `score`, `createAt`. A `createAt` read as 0 puts the start of the week
// in 1970, yet the current day stops at 7.
TEST_F(LiveEvents, MissingScalarsOfTheWeekAreReportedAndReadAsNothing) {
    List<std::string> warnings;
    const auto listener = Log::AddListener([&](LogType type, const std::string& message) {
        if (type == LogType::Warning) warnings.Add(message);
    });
    SevenDaysActivityManager::Instance()->ParseData(JsonObject{{"taskIds", JsonArray{3}}});
    // The listener writes to the local list by reference, so it has to go before the test ends.
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings, (List<std::string>{"Can't get data by key:expireAt", "Can't get data by key:score",
                                           "Can't get data by key:createAt"}));
    EXPECT_EQ(SevenDaysActivityManager::Instance()->CurrentDay(), 7);
    EXPECT_EQ(SevenDaysActivityManager::Instance()->ExpireTime(), 0);
}

TEST_F(LiveEvents, MissingScalarsOfTheFastPatrolAreReportedAndReadAsNone) {
    const auto popup = App::UI::PatrolRevenue::FastPatrolLayer::Create();
    Step(2);
    List<std::string> warnings;
    // Listening starts once the popup stands, so that only what `Initialize` reports is collected.
    const auto listener = Log::AddListener([&](LogType type, const std::string& message) {
        if (type == LogType::Warning) warnings.Add(message);
    });
    popup->Initialize(JsonObject{{"items", JsonObject()}});
    Log::RemoveListener(listener);
    // Unlike the week's test, this one asks only that each key is among the warnings; their order
    // and further warnings are left open.
    for (const char* key : {"time", "adFastTimes", "fastTimes"})
        EXPECT_TRUE(warnings.Contains(std::string("Can't get data by key:") + key)) << key;
    for (const char* button : {"ButtonAds", "ButtonBuy"})
        EXPECT_FALSE(Screens::Find(button)->GetComponent<Oxbow::UI::Button>()->Interactable()) << button;
}

// The lack dialog takes the cost item itself: 0 is gold, and any other item shows its own sign.
TEST_F(LiveEvents, AFastPatrolShortOfItsCostNamesTheCostItemInTheLackDialog) {
    InstallTable<GiftTriggerConfigTable>({});  // no gift takes the place of the dialog
    const auto popup = App::UI::PatrolRevenue::FastPatrolLayer::Create();
    Step(2);
    // The cost to look for is 5 of item 8, and the dialog's `Type` must come out as that same 8.
    popup->Initialize(JsonObject{{"time", 3600},
                                 {"fastTimes", 1},
                                 {"adFastTimes", 0},
                                 {"items", JsonObject()},
                                 {"lastFastCost", JsonObject{{"id", 8}, {"count", 5}}}});
    popup->ClickButtonEnergy();
    Step(2);
    const auto lack = Screens::Find("MessageLackLayer");
    ASSERT_TRUE(lack);
    EXPECT_EQ(lack->GetComponent<App::UI::Common::MessageLackLayer>()->Type, 8);
}

TEST_F(LiveEvents, AScoreThatReachesTheLastChestLightsItOnlyWhenThePopupOpensAgain) {
    // 200 lies between the last two needs: it passes the 170 of the fourth chest and falls short
    // of the 210 of the last.
    Arrange(200);
    const auto last = Chest("Last");
    EXPECT_TRUE(IsLit(last->GetTransform()->Parent()->Find("Chest4")->GetGameObject()));
    EXPECT_FALSE(IsLit(last));
    // The score is now 220, over the 210 needed, but the popup that is already open leaves its
    // last chest dark.
    SevenDaysActivityManager::Instance()->AddScore(20);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsLit(last));

    // A second popup is created here and reads the 220 afresh. `last` still belongs to the first
    // one.
    EXPECT_TRUE(IsLit(Chest("Last")));
}

TEST_F(LiveEvents, AScoreShortOfTheFirstChestFillsTheBarWithoutAReport) {
    List<std::string> reports;
    // The logger is shared by the whole program and holds `reports` by reference, so it must be
    // cleared before the test returns. The check in between is an EXPECT for that reason: a failed
    // ASSERT would leave at once and skip the clearing.
    ConfigManager::ConfigBase::ErrorLogger = [&](std::string report) { reports.Add(std::move(report)); };
    Arrange(20);
    EXPECT_TRUE(Chest("Last"));
    ConfigManager::ConfigBase::ErrorLogger = nullptr;
    EXPECT_EQ(reports, List<std::string>{});
}

TEST_F(LiveEvents, ALockedHeroChestShowsItsCardAndAnyOtherItsContents) {
    // The tips are a script, which uses the helpers of the script environment.
    RunBundleScript("env_init.lua", "LiveEvents");
    // With a score of 0 even the first chest, which needs 30, stays locked.
    Arrange(0);
    const auto chests = Chest("Chest1")->GetTransform()->Parent();
    // The third chest's first reward is a hero card.
    chests->Find("Chest3")->GetComponent<Oxbow::UI::Button>()->UnClickSelf();
    // The absence of `ChapterBoxDetail` has to be checked before the first chest is clicked, since
    // that click opens one.
    Step(2);
    EXPECT_TRUE(Screens::Find("CommonItemTipsPopup"));
    EXPECT_FALSE(GameObject::FindComponent<App::UI::Home::ChapterBoxDetail>());
    chests->Find("Chest1")->GetComponent<Oxbow::UI::Button>()->UnClickSelf();
    Step(2);
    EXPECT_TRUE(GameObject::FindComponent<App::UI::Home::ChapterBoxDetail>());
}

}  // namespace
}  // namespace GameModule::SevenDaysActivity
