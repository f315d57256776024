/*
 * Drives the game's own login, advert, event and market-link calls against the installed device
 * and checks what comes back. The fixture clears the log folder and installs the device; a login
 * or advert test then passes in a callback, steps the game so that the answer can arrive, and
 * compares what the callback noted. Events are read back from the analytics sink, and an opened
 * link is caught by a function placed in Application::UrlOpener.
 */
#include "standins/device/Device.h"

#include "base/Files.h"
#include "data/DB.h"
#include "engine/host/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEvents.h"
#include "net/login/LoginHelpers.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "platform/device/Links.h"
#include "standins/device/Sink.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"

using namespace App::Authentication;

namespace {

class DeviceTest : public ServerTest {
public:
    DeviceTest() {
        // The folder goes before Install, so files an earlier test left there are gone when the
        // device starts.
        Files::DeleteFolder(Application::LogPath());
        Device::Install();
    }
};

TEST_F(DeviceTest, EveryPlatformLogsInToTheOneLocalAccount) {
    LogIn();
    const std::string own = DB::User->Id();
    for (const auto click : {&AppleHelper::ClickLoginApple, &GoogleHelper::ClickLoginGoogle,
                             &TencentHelper::ClickLoginTencent, &WechatHelper::ClickLoginWechat}) {
        std::string user;
        // An answer that never comes leaves user empty and a refusal makes it "nobody", so both
        // fail the comparison with the real id.
        click([&](bool success, Ref<AuthenticationServerData> record) { user = success ? record->uid : "nobody"; });
        Step(5);
        EXPECT_EQ(user, own);
    }
}

TEST_F(DeviceTest, ALaterTapIsAnsweredThroughItsOwnCallback) {
    LogIn();
    std::string answers;
    for (const char* tap : {"first ", "second "}) {
        // Each callback keeps its own tap by value. If the second answer went to the first
        // callback, the result would be "first first ".
        WechatHelper::ClickLoginWechat([&answers, tap](bool success, Ref<AuthenticationServerData>) {
            if (success) answers += tap;
        });
        Step(5);
    }
    EXPECT_EQ(answers, "first second ");
    EXPECT_EQ(World::Roots().CountIf([](const Ref<GameObject>& root) { return root->Name() == "WechatHelper"; }), 2)
        << "an object for each tap, the newest answered";
}

TEST_F(DeviceTest, AQQAnswerWithoutItsSecondPartFailsAndLeavesTheMaskToCloseByItself) {
    LogIn();
    PlatformBridge::Class("com.oxbow.framework.GameActivity")
        ->Get("instance")
        .Instance->DefineAction("TencentLogin", [](const PlatformArguments&) {
            // The answer carries one part only, which is what makes this login fail.
            PlatformBridge::SendMessage("TencentHelper", "LoginSuccess", "code-alone");
        });
    const auto events = [] {
        std::string names;
        for (const Json& line : Device::Sink("analytics").Read()) {
            if (line["event"].AsString().starts_with("Account_")) names += line["event"].AsString() + " ";
        }
        return names;
    };
    std::string outcome;
    TencentHelper::ClickLoginTencent([&](bool success, Ref<AuthenticationServerData> record) {
        // "failed" needs both a false flag and no record; an outcome still empty would mean that
        // the callback never ran.
        outcome = success || record ? "answered" : "failed";
    });
    Step(2);
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(events(), "Account_Login_Click Account_Login_Verified ");
    EXPECT_EQ(Requests("login").Count(), 1) << "only the token login of the fixture";
    // Whatever takes a pointer at the centre of the screen counts as blocking, so the mask is
    // found without its name.
    const auto blocks = [] { return PointerSystem::HitTest(Screen::SafeArea().Center()).Target != nullptr; };
    EXPECT_TRUE(blocks());
    // The mask outlasts the failed answer: it still blocks after 31.5 seconds and is gone one
    // second later, with no tap in between.
    StepSeconds(31.5f);
    EXPECT_TRUE(blocks());
    StepSeconds(1);
    EXPECT_FALSE(blocks());
}

TEST_F(DeviceTest, OnlyAFinishedAdvertRewards) {
    std::string outcomes;
    for (const char* button : {"SkipAdvert", "FinishAdvert"}) {
        AdManager::Instance()->ShowRewardedVideo([&] { outcomes += "reward "; },
                                                 [&](std::string status) { outcomes += status + " "; },
                                                 REWARD_PLACE::AdPower);
        Screens::Tap(button);
        Step(2);
        EXPECT_FALSE(Screens::Find(button));
    }
    EXPECT_EQ(outcomes, "fail reward ");
    EXPECT_EQ(DB::Track->TotalRewardVideoSucNum(), 2) << "both were shown";
}

TEST_F(DeviceTest, EventsKeepTheirTypesInTheSinkAndLinksReachTheOpener) {
    LogEvent::I()->Track("Sample")->Add("count", 3)->Add("name", "3")->Send();
    const Json line = Device::Sink("analytics").Read().Last();
    // Comparing Json values rather than text keeps the number 3 apart from the string "3".
    EXPECT_EQ(line["event"], Json("Sample"));
    EXPECT_EQ(line["properties"], Json::Parse(R"({"count": 3, "name": "3"})"));

    std::string opened;
    Application::UrlOpener = [&](const std::string& url) { opened = url; };
    AppUpdateUtility::JumpToMarket("game", "market");
    // The opener refers to the local string, so it must be removed before the test returns.
    Application::UrlOpener = nullptr;
    EXPECT_EQ(opened, "market://details?id=game");
}

}  // namespace
