/*
 * Checks the rules for young players: the identity number and the age read from it, the hour in
 * which they may play, their spending limits and the notice that ends their time. The number
 * checks are plain functions run over tables. The other tests first set the age, holiday flag or
 * server time that the manager reads from shared state, then call `VerifyTime` or `CheckPurchase`.
 * For the notice, `VerifyTime` must have passed before time is stepped over 21:00, and the login
 * token decides whether the notice comes back.
 */
#include <gtest/gtest.h>

#include "data/DB.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "net/http/NetConfigs.h"
#include "platform/identity/AntiAddictionManager.h"
#include "platform/identity/IdentityVerify.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"

using App::AntiAddiction::IdentityVerify::IdentityVerifyHelper;

namespace {

TEST(IdentityNumber, IsChecked) {
    // Result 0 accepts the number. A changed last character or a leading 99 gives 3, and sixteen
    // digits give 2. Month 13, the year 1749, an X before the last place, fifteen digits and an
    // empty text give 1.
    const std::pair<const char*, int> cases[] = {
        {"11010519491231002X", 0}, {"110105194912310021", 3}, {"99010519491231002X", 3},
        {"1101054912310021", 2},   {"110105491231002", 1},    {"11010519491331002X", 1},
        {"11010517491231002X", 1}, {"1101051949123100XX", 1}, {"", 1},
    };
    for (const auto& [number, result] : cases) EXPECT_EQ(IdentityVerifyHelper::Verify(number), result) << number;
}

// The birth date inside the number is 15 July 2006, so the age is still 17 on 14 July 2024 and
// becomes 18 on the day itself.
TEST(IdentityNumber, GivesAnAgeThatRisesOnTheBirthday) {
    EXPECT_EQ(IdentityVerifyHelper::AgeOn("110105200607150010", DateTime(2024, 7, 14)), 17);
    EXPECT_EQ(IdentityVerifyHelper::AgeOn("110105200607150010", DateTime(2024, 7, 15)), 18);
}

using MinorTest = GameTest;

TEST_F(MinorTest, PlaysOnlyInTheEveningHourOfFreeDays) {
    // 9 and 11 January 2026 are a Friday and a Sunday, 8 January is a Thursday and needs the
    // holiday flag. The hour starts at 20:00 sharp with 3600 seconds left, and at 21:00 sharp it
    // is over; 20:30 leaves 1800.
    const struct {
        DateTime Local;
        bool IsHoliday;
        double Seconds;
    } cases[] = {
        {{2026, 1, 9, 20, 30}, false, 1800}, {{2026, 1, 8, 20, 30}, false, 0}, {{2026, 1, 8, 20, 30}, true, 1800},
        {{2026, 1, 11, 20}, false, 3600},    {{2026, 1, 10, 21}, true, 0},     {{2026, 1, 10, 19, 59, 59}, true, 0},
    };
    for (const auto& each : cases) {
        TimeManager::SetServerTime(each.Local.ToUnixSeconds());
        DB::User->SetIsHoliday(each.IsHoliday);
        EXPECT_EQ(AntiAddictionManager::Instance()->VerifyTime(), each.Seconds > 0) << each.Local.ToString();
        EXPECT_EQ(AntiAddictionManager::Instance()->GameDuration(), each.Seconds) << each.Local.ToString();
    }
}

TEST_F(MinorTest, IsToldWhichSpendingLimitStopsAPurchase) {
    const auto root = LayerManager::Instance();
    // A refusal is read from the last text below the layer root, where the newest tip stands.
    const auto refusal = [&](float price) {
        const bool passes = AntiAddictionManager::Instance()->CheckPurchase(price);
        return passes ? "" : root->GetComponentsInChildren<Text>().Last()->GetText();
    };
    DB::User->SetAge(12);
    // With 190 already spent, 10 more reaches 200 exactly and passes, while 30 would make 220. A
    // price of 60 breaks both limits of a twelve-year-old, and the limit for a single purchase is
    // the one named.
    AntiAddictionManager::Instance()->ModifyRechargeAmount(190);
    EXPECT_EQ(refusal(10), "");
    EXPECT_TRUE(refusal(30).ends_with("200 in all"));
    EXPECT_TRUE(refusal(60).ends_with("50 at once"));
    DB::User->SetAge(16);
    EXPECT_EQ(refusal(60), "");
    DB::User->SetAge(18);
    EXPECT_EQ(refusal(5000), "");
}

// The clock starts two seconds before 21:00, so play goes on after one second and has ended after
// 2.5. Clearing the token plays the logout; it does not stop the countdown, but it keeps a closed
// notice from coming back.
TEST_F(MinorTest, TheHourRunsOutAfterALogoutTooAndItsNoticeReturnsOnlyWhileLoggedIn) {
    DB::User->SetAge(14);
    HttpLibrary::NetConfigs::Token = "minor";
    TimeManager::SetServerTime(DateTime(2026, 1, 9, 20, 59, 58).ToUnixSeconds());
    ASSERT_TRUE(AntiAddictionManager::Instance()->VerifyTime());
    HttpLibrary::NetConfigs::Token = "";
    StepSeconds(1);
    EXPECT_TRUE(AntiAddictionManager::Instance()->IsPlaying());
    StepSeconds(1.5f);
    EXPECT_FALSE(AntiAddictionManager::Instance()->IsPlaying());
    const auto notice = Screens::Find("GameTimeEndLayer");
    ASSERT_TRUE(notice);

    CloseLayerContents({LayerId::Popup});
    StepSeconds(1);
    EXPECT_FALSE(Screens::Find("GameTimeEndLayer")) << "once for a player who has left";
    HttpLibrary::NetConfigs::Token = "minor";
    StepSeconds(0.1f);
    EXPECT_TRUE(Screens::Find("GameTimeEndLayer")) << "again for one who plays on";
}

// Replaces the intro scene by one with a `Restarted` object, so that a test can see when the game
// has gone back to its start.
class MinorOnServerTest : public ServerTest {
public:
    MinorOnServerTest() : ServerTest({{"builtin/Intro.scene.yaml", "/Restarted: {}"}}) {}
};

TEST_F(MinorOnServerTest, TheNoticeReturnsAfterAFailedLogoutButNotWhileALogoutIsUnderWay) {
    LogIn();
    DB::User->SetAge(14);
    TimeManager::SetServerTime(DateTime(2026, 1, 9, 20, 59, 59).ToUnixSeconds());
    ASSERT_TRUE(AntiAddictionManager::Instance()->VerifyTime());
    StepSeconds(1.5f);
    ASSERT_TRUE(Screens::Find("GameTimeEndLayer"));

    // The first logout is refused once by the server. The player remains logged in, so the notice
    // that the tap closed must return.
    Fault(R"({"only": "logout", "code": 2022006, "times": 1})");
    Screens::Tap("LogoutButton");
    StepSeconds(1);
    EXPECT_TRUE(Screens::Find("GameTimeEndLayer")) << "the session is kept, and so is the limit";

    // The second logout is answered after two seconds. One second in, the token may still be
    // there, yet the notice must stay away until the reply has led to the restart.
    Fault(R"({"only": "logout", "delay": 2, "times": 1})");
    Screens::Tap("LogoutButton");
    StepSeconds(1);
    EXPECT_FALSE(Screens::Find("GameTimeEndLayer")) << "shown once while the logout is on its way";
    AwaitReplies();
    StepSeconds(1);
    EXPECT_TRUE(Screens::Find("Restarted"));
    EXPECT_FALSE(Screens::Find("GameTimeEndLayer"));
}

}  // namespace
