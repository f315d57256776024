/*
 * Follows requests from HttpManager through masks, timeouts, retries and answers. Send builds a
 * holder whose callbacks write to Outcomes; a test then steps time and looks at the server's
 * request log, the screen and whether touches are blocked. The delays set in the constructor
 * decide how far the tests step. Without a token a request first brings on a login, so tests of
 * the request alone call LogIn before it.
 */
#include "base/Text.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerEvents.h"
#include "net/http/HttpManager.h"
#include "net/http/HttpRequester.h"
#include "net/http/HttpWaitingTip.h"
#include "net/http/NetConfigs.h"
#include "script/LuaBridges.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"

namespace {

class RequestsTest : public ServerTest {
public:
    RequestsTest() {
        NetConfigs::Timeout = 10;
        NetConfigs::MaskShowDelay = 3;
        NetConfigs::PingTimer = 2;
    }

    /// Notes its callbacks in `Outcomes`.
    Ref<HttpHolder> Send(const std::string& command, bool masked = false, const JsonObject& body = {}) {
        // The callbacks are set before the request goes out; the holder is returned so that a test
        // can change it while it is open.
        const auto request = HttpManager::Instance()->Command(command, body)->SetMaskEnable(masked);
        request->OnSucceed = [this, command](const Json&) { Outcomes += command + " "; };
        request->OnFailure = [this](int code) { Outcomes += Format("failed:{0} ", code); };
        request->OnCloseReconnection = [this] { Outcomes += "closed "; };
        HttpHolderExtends::Send(request);
        return request;
    }

    // Holds for these tests because nothing but the waiting tip covers the centre; another screen
    // there would count as well.
    static bool BlocksTouches() { return PointerSystem::HitTest(Screen::SafeArea().Center()).Target != nullptr; }

    std::string Outcomes;
};

TEST_F(RequestsTest, RequestsWithoutATokenShareOneLoginAndKeepTheirOrder) {
    Send("getEnergy");
    Send("finishAdTask");
    AwaitReplies();
    const JsonArray seen = Requests();
    EXPECT_EQ(Strings::Replace(Strings::Join(" ", seen.Select([](const Json& one) { return one["path"].AsString(); })),
                               ServerConfig::UrlPrefix, ""),
              "login appGetUserData getEnergy finishAdTask");
    // Starts at 1 because the login itself goes out before there is a token.
    for (int i = 1; i < seen.Count(); ++i) EXPECT_EQ(seen[i]["headers"]["authorization"], Json(NetConfigs::Token));
    EXPECT_EQ(Outcomes, "getEnergy finishAdTask ");
}

TEST_F(RequestsTest, ALostReplyBlocksThenWaitsThenOffersARetryThatGrantsNothingTwice) {
    LogIn();
    Fault(R"({"only": "revivePlayer", "lost": true, "times": 1})");
    EXPECT_FALSE(BlocksTouches());
    Send("revivePlayer", true);
    EXPECT_TRUE(BlocksTouches());
    // The steps reach 2.9, 3.1, 9.9 and 10.1 seconds, just short of and just past the 3-second
    // delay of the waiting sign and the 10-second timeout.
    StepSeconds(2.9f);
    EXPECT_FALSE(Screens::Find("WaitObj"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Screens::Find("WaitObj"));
    StepSeconds(6.8f);
    EXPECT_FALSE(Screens::Find("ReconnectObj"));
    StepSeconds(0.2f);

    Screens::Tap("ReconnectBtn");
    AwaitReplies();
    const JsonArray tries = Requests("revivePlayer");
    ASSERT_EQ(tries.Count(), 2);
    EXPECT_EQ(tries[0]["headers"], tries[1]["headers"]);
    EXPECT_EQ(Outcomes, "revivePlayer ");
    // The server did the work the first time and only its reply was lost; the retry must not
    // change the count again.
    EXPECT_EQ(OnServer("Bag.contents.1"), Json(50));
    EXPECT_FALSE(BlocksTouches());
}

TEST_F(RequestsTest, ThePanelRetriesTheLatestFailureOnlyAndAnyOpenOrCloseEndsIt) {
    LogIn();
    Fault(R"({"only": "getEnergy", "status": 502, "times": 2})");
    Send("getEnergy", true);
    Send("getEnergy", true);
    AwaitReplies();
    ASSERT_TRUE(Screens::Find("ReconnectObj"));
    Screens::Tap("ReconnectBtn");
    AwaitReplies();
    // Two failures and one retry: the panel holds only the later request, and the earlier one is
    // never answered.
    EXPECT_EQ(Requests("getEnergy").Count(), 3);
    EXPECT_EQ(std::exchange(Outcomes, ""), "getEnergy ");
    EXPECT_FALSE(BlocksTouches());

    Fault(R"({"only": "getEnergy", "status": 502, "times": 1})");
    Send("getEnergy", true);
    AwaitReplies();
    ASSERT_TRUE(Screens::Find("ReconnectObj"));
    Send("finishAdTask", true);
    EXPECT_FALSE(Screens::Find("ReconnectObj")) << "a new mask starts the waiting again";
    AwaitReplies();
    EXPECT_EQ(Outcomes, "finishAdTask ") << "the failed request is dropped unanswered";
    EXPECT_FALSE(BlocksTouches());
    EXPECT_EQ(Requests("getEnergy").Count(), 4);
}

TEST_F(RequestsTest, TheCloseButtonAnswersBeforeTheTipCloses) {
    LogIn();
    Fault(R"({"only": "getEnergy", "status": 502, "times": 1})");
    const auto request = Send("getEnergy", true);
    request->OnCloseReconnection = [this] {
        Outcomes += "closed ";
        // This tip has no end of its own, so if the panel closed before the answer, touches would
        // stay blocked.
        HttpWaitingTip::Open(HttpWaitingTip::Never, HttpWaitingTip::Never);
    };
    AwaitReplies();
    Screens::Tap("CloseBtn");
    EXPECT_EQ(Outcomes, "closed ");
    EXPECT_FALSE(BlocksTouches()) << "the close that follows the answer ends what it opened";
}

TEST_F(RequestsTest, AReconnectWaitingTimeStopsTheWaitingSignAndBringsThePanelBack) {
    LogIn();
    const auto tip = HttpWaitingTip::Open(0.5f, HttpWaitingTip::Never);
    tip->SetReconnectWaitingTime(1);
    // By now the sign's delay of 0.5 has passed, yet it stays hidden; the panel comes at 1,
    // between the checks at 0.7 and 1.1.
    StepSeconds(0.7f);
    EXPECT_FALSE(Screens::Find("WaitObj"));
    EXPECT_FALSE(Screens::Find("ReconnectObj"));
    StepSeconds(0.4f);
    EXPECT_TRUE(Screens::Find("ReconnectObj"));
    HttpWaitingTip::Close();
}

TEST_F(RequestsTest, ALoginThatFailsUnansweredForARequestWithoutAMaskLetsTheNextLoginGo) {
    Fault(R"({"only": "login", "status": 500, "times": 1})");
    Send("finishAdTask");
    AwaitReplies();
    EXPECT_EQ(Outcomes, "");
    // A login still marked as open after the unanswered failure would leave this request waiting
    // for good.
    Send("getEnergy", true);
    AwaitReplies();
    EXPECT_EQ(Outcomes, "getEnergy ");
    EXPECT_EQ(Requests("login").Count(), 2);
    EXPECT_EQ(Requests("finishAdTask").Count(), 0);
}

TEST_F(RequestsTest, AfterAnAbortTheRetryCarriesOnlyWhatWasAddedBeforeIt) {
    LogIn();
    Fault(R"({"only": "getEnergy", "silent": true, "times": 1})");
    const auto request = Send("getEnergy", true);
    // Past the 10-second timeout, as the silent server sends no reply.
    StepSeconds(10.5f);
    ASSERT_TRUE(Screens::Find("ReconnectObj"));
    // Added after the first send, so neither may show in the retry, which repeats the request as
    // it went out.
    request->AddHeader("late", "1")->AddParameter(JsonObject{{"late", 1}});
    Screens::Tap("ReconnectBtn");
    AwaitReplies();
    const JsonArray tries = Requests("getEnergy");
    ASSERT_EQ(tries.Count(), 2);
    EXPECT_EQ(tries[0]["headers"], tries[1]["headers"]);
    EXPECT_EQ(tries[0]["body"], tries[1]["body"]);
    EXPECT_EQ(Outcomes, "getEnergy ");
}

TEST_F(RequestsTest, AnyCloseEndsTheMaskAlsoOneMeantToCloseByItselfLater) {
    LogIn();
    using HttpLibrary::UI::HttpWaitingTip;
    HttpWaitingTip::Open(HttpWaitingTip::Never, 1);
    StepSeconds(0.9f);
    EXPECT_TRUE(BlocksTouches());
    EXPECT_FALSE(Screens::Find("WaitObj")) << "it only blocks";
    StepSeconds(0.2f);
    EXPECT_FALSE(BlocksTouches()) << "it closes by itself";

    const float start = Time::GameSeconds();
    HttpWaitingTip::Open(HttpWaitingTip::Never, 1);
    Send("getEnergy", true);
    AwaitReplies();
    EXPECT_EQ(Outcomes, "getEnergy ");
    // From 1 second on the tip would close by itself, and the next check could no longer show that
    // the reply closed it.
    ASSERT_LT(Time::GameSeconds() - start, 0.8f);
    EXPECT_FALSE(BlocksTouches()) << "the reply closed it for every caller";

    HttpWaitingTip::Open(HttpWaitingTip::Never, 1);
    HttpWaitingTip::Close();
    EXPECT_FALSE(BlocksTouches());
}

TEST_F(RequestsTest, WithoutAMaskAFailureIsZeroWithoutTheRetryAndUnansweredWithIt) {
    LogIn();
    for (const std::string fault : {R"("silent": true)", R"("status": 500)", R"("body": "<html>")", R"("body": "[]")",
                                    R"("cut": true)", R"("delay": 11)"}) {
        for (const bool retry : {false, true}) {
            Fault(R"({"only": "getEnergy", "times": 1, )" + fault + "}");
            TakeReports();
            Send("getEnergy")->SetReconnectEnable(retry);
            std::string reports;
            // At most 24 halves, 12 seconds, which covers the timeout at 10; the loop ends at the
            // first report, so the extra second below counts from there.
            for (int half = 0; half < 24 && reports.empty(); ++half) {
                StepSeconds(0.5f);
                reports = TakeReportNames();
            }
            EXPECT_EQ(reports, "Network_Error ") << fault << retry;
            // Time for the reply delayed by 11 seconds to arrive after the timeout; it must add
            // neither an answer nor a screen.
            StepSeconds(1);
            EXPECT_EQ(std::exchange(Outcomes, ""), retry ? "" : "failed:0 ") << fault << retry;
            EXPECT_FALSE(Screens::ShowsText("Something went wrong with the connection")) << fault << retry;
            EXPECT_FALSE(Screens::Find("ReconnectObj")) << fault << retry;
            EXPECT_FALSE(BlocksTouches()) << fault << retry;
        }
    }
}

TEST_F(RequestsTest, AnErrorCodeIsShownAndReportedWithoutSecrets) {
    LogIn();
    TakeReports();
    Fault(R"({"code": 2022009, "times": 2})");
    Send("buyEnergy", true, {{"type", 1}});
    Send("identityIdCard", true, {{"name", "Ann"}});
    AwaitReplies();
    EXPECT_EQ(Outcomes, "failed:2022009 failed:2022009 ");
    EXPECT_TRUE(Screens::ShowsText("The server is busy"));
    const auto reports = TakeReports();
    ASSERT_EQ(reports.Count(), 2);
    EXPECT_EQ(reports[0].Properties["data"], Json(R"({"type":1})"));
    // The body of identityIdCard holds personal data and is left blank; buyEnergy's above is
    // reported as sent.
    EXPECT_EQ(reports[1].Properties["data"], Json(""));
}

TEST_F(RequestsTest, CodeOneSucceedsAndTheScriptsSeeItFirst) {
    LogIn();
    Fault(R"({"body": "{\"code\": 1, \"data\": {\"word\": \"hook\"}}", "times": 1})");
    LuaScript::LuaDataPasser::LuaDataProcessor = [this](const Json& data) {
        Outcomes += data["word"].AsString() + " ";
    };
    Send("getEnergy");
    AwaitReplies();
    // The hook is static and captures this test, so it must not outlive it.
    LuaScript::LuaDataPasser::LuaDataProcessor = nullptr;
    EXPECT_EQ(Outcomes, "hook getEnergy ");
}

TEST_F(RequestsTest, AnEmptyObjectIsAnEnvelopeOfCodeZeroWithoutData) {
    LogIn();
    Fault(R"({"only": "getEnergy", "body": "{}", "times": 1})");
    TakeReports();
    bool noData = false;
    const auto request = Send("getEnergy");
    // An object without keys reads as code 0 with null data, whereas the list "[]" is a failure in
    // the test further up.
    request->OnSucceed = [&](const Json& data) { noData = data.IsNull(); };
    AwaitReplies();
    EXPECT_TRUE(noData);
    EXPECT_EQ(TakeReportNames(), "");
}

TEST_F(RequestsTest, PingsGoEveryTwoSecondsOnlyWithAToken) {
    // Makes sure the manager exists, as otherwise the lack of pings in 5 seconds would prove
    // nothing.
    HttpManager::Instance();
    StepSeconds(5);
    EXPECT_EQ(Requests("ping").Count(), 0);
    LogIn();
    StepSeconds(6.5f);
    // Pings fall at about 2, 4 and 6 of the 6.5 seconds.
    EXPECT_EQ(Requests("ping").Count(), 3);
}

TEST_F(RequestsTest, ARefusedLoginAnswersWithTheCallbacksOfTheSendAndDropsTheRequest) {
    Fault(R"({"only": "login", "code": 2022003, "times": 1})");
    const auto request = Send("revivePlayer", true);
    // Comes too late: the login took over the callbacks when the request was sent, so its refusal
    // is answered with "failed", not "late".
    request->OnFailure = [this](int code) { Outcomes += Format("late:{0} ", code); };
    AwaitReplies();
    EXPECT_EQ(Outcomes, "failed:2022003 ");
    StepSeconds(2);
    EXPECT_FALSE(BlocksTouches());
    LogIn();
    AwaitReplies();
    EXPECT_EQ(Requests("revivePlayer").Count(), 0);
}

TEST_F(RequestsTest, TheSignatureTakesItsKeysInTheCulturesOrderAndLeavesNoSecretBehind) {
    const auto request = HttpManager::Instance()->Post("brannock/api/v1/anything")->SetCollectSignDataEnable(true);
    request->AddParameter(JsonObject{{"b", "b"}, {"B", "B"}, {"a", "a"}, {"1", "1"}, {"_", "_"}, {"solt", "no"}});
    request->AddSign("secret");
    // The underscore and the digit come before the letters, and a before b before B, which differs
    // from byte order (1, B, _, a, b). The parameter solt is left out.
    const std::string signed_ = "secret|" + NetConfigs::Solt + "|_|1|a|b|B";
    EXPECT_EQ(request->Http()->Request()->Headers()["sign"], HttpLibrary::HttpUtils::SHA256EncryptString(signed_));
    EXPECT_EQ(HttpLibrary::HttpUtils::stringBuilder, "") << "scripts can read the shared builder";
    // The request is never sent, so it is taken out of the manager by hand.
    HttpManager::Instance()->Remove(request->Id());
}

}  // namespace
