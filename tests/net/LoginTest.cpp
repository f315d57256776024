/*
 * Drives login, account switch and logout through LoginManager against a test server, then checks
 * the callbacks, the DB models, the stored preferences and the server's request log. StartLogin
 * and SwitchTo begin the work and return once the replies are in; the login callbacks append words
 * to Outcomes, so one string tells which of them ran and in what order. Fault decides how coming
 * replies go wrong, so it has to precede the call it is meant for.
 */
#include <filesystem>

#include "base/Files.h"
#include "battle/LevelCreator.h"
#include "data/DB.h"
#include "engine/assets/SceneManager.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "foundation/time/TimeManager.h"
#include "meta/tutorials/TutorialsManager.h"
#include "net/http/HttpManager.h"
#include "net/http/NetConfigs.h"
#include "net/login/LoginManager.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"

using namespace App::Authentication;

namespace {

class LoginTest : public ServerTest {
public:
    /// The first scene is left empty: start-up is not under test.
    LoginTest() : ServerTest({{"builtin/Intro.scene.yaml", "/Restarted: {}"}}) {}

    // Outcomes is not cleared here, so a test with several logins takes the string out in between
    // or expects the words of all of them.
    void StartLogin(bool masked, const std::string& tag = "test") {
        LoginManager::Instance()->Login([this] { Outcomes += "in "; }, [this] { Outcomes += "closed "; },
                                        [this](int code) { Outcomes += Format("failed:{0} ", code); }, masked, masked,
                                        10, tag);
        AwaitReplies();
    }

    // Skips Login and hands the platform login's reply straight to LoginManager::LoginResult. The
    // callbacks that write to Outcomes take no part, so tests of a switch look at the token, the
    // models and the screen.
    void SwitchTo(const std::string& account) {
        LoginServer::GetServerLogin(LoginPlatformType::Google, {.jsCode = account}, "",
                                    Bind(LoginManager::Instance(), &LoginManager::LoginResult));
        AwaitReplies();
        Step(2);
    }

    std::string Outcomes;
};

TEST_F(LoginTest, TheServersPlayerReplacesTheModelsButNotWhatOnlyTheDeviceKnows) {
    Arrange(R"({"chapter": 3, "items": {"1": 77}, "heroes": {"105": 4}})");
    // Item 9 is only on the device. It would survive if the server's bag were merged into the
    // local one, so its absence below shows that the contents are replaced.
    DB::Bag->Contents.Set(9, 1);
    DB::User->SetSettingMusic(false);
    DB::Track->SetPlayDays(4);
    LogIn();
    EXPECT_EQ(DB::User->MaxChapter(), 3);
    EXPECT_EQ(DB::Bag->Contents[1], 77);
    EXPECT_FALSE(DB::Bag->Contents.ContainsKey(9));
    EXPECT_EQ(DB::Hero->Contents[105], 4);
    EXPECT_EQ(DB::Power->GetHeroBattlePower(101), 100);
    EXPECT_EQ(DB::Lords->GetLordById(DB::Lords->CurLord())->Level(), 1);
    // Despite its name the value is a time in seconds, not a count of days: the start in
    // milliseconds is divided by 1000 only.
    EXPECT_EQ(DB::User->LastLoginDay(), StartUtcMilliseconds / 1000);
    EXPECT_GT(DB::User->Age(), 17);
    EXPECT_TRUE(TimeManager::IsServerTimeSynced());
    EXPECT_FALSE(DB::User->SettingMusic());
    EXPECT_EQ(DB::Track->PlayDays(), 4);
}

TEST_F(LoginTest, EveryWayToFailEndsTheLoginAndAllowsAnother) {
    constexpr const char* unreadableLogin = R"({"only": "login", "body": "{\"code\": 0, \"data\": {\"age\": []}}"})";
    constexpr const char* failedData = R"({"only": "appGetUserData", "code": 2022020})";
    constexpr const char* unreadableData =
        R"({"only": "appGetUserData", "body": "{\"code\": 0, \"data\": {\"Bag\": {\"contents\": 5}}}"})";
    // Only the token login's own failures reach the caller; a lost fetch answers only the start-up, which would
    // otherwise never show its login screen.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"only": "login", "status": 500})", "test", "failed:0 "},
        {unreadableLogin, "test", "failed:0 "},
        {failedData, "test", ""},
        {unreadableData, "test", ""},
        {failedData, LoginManager::StartUpTag, "closed "},
        {unreadableData, LoginManager::StartUpTag, "closed "},
    };
    for (const auto& [fault, tag, outcome] : cases) {
        Fault(fault);
        StartLogin(false, tag);
        EXPECT_EQ(std::exchange(Outcomes, ""), outcome) << fault << " " << tag;
        // These faults carry no "times" and stay in force until mended; without this the next case
        // would meet the old fault too.
        Mend();
    }
    // One from the unreadable login and two from the unreadable data, which appears under both
    // tags; the status 500 and the error code add none.
    EXPECT_EQ(TakeErrors().Count(), 3) << "the replies that cannot be read";

    // The login reply itself is good here, so the token is already held when the data fetch fails.
    // Closing the panel must free the login for the second try, and it adds no word, which is why
    // "in " stands alone at the end.
    Fault(R"({"only": "appGetUserData", "status": 500, "times": 1})");
    StartLogin(true);
    Screens::Tap("CloseBtn");
    EXPECT_NE(LoginManager::Instance()->Token(), "");
    StartLogin(true);
    EXPECT_EQ(Outcomes, "in ");
}

TEST_F(LoginTest, WhileAFailedLoginIsRetriedAnotherMayBeginAndBothCallersAreAnswered) {
    Fault(R"({"only": "login", "status": 502, "times": 1})");
    StartLogin(true);
    ASSERT_TRUE(Screens::Find("ReconnectObj"));
    Screens::Tap("ReconnectBtn");
    // Begun before the replies are awaited, so the retry is still open. It sends a request of its
    // own: the failed one, the retry and this one make 3.
    LoginManager::Instance()->Login([this] { Outcomes += "second "; }, {}, {}, true, true, 10, "second");
    AwaitReplies();
    EXPECT_EQ(Requests("login").Count(), 3);
    EXPECT_EQ(Outcomes, "in second ");
    EXPECT_FALSE(Screens::Find("ReconnectObj"));
}

TEST_F(LoginTest, APlatformAccountsTokenMustStillBeKnown) {
    LoginManager::Instance()->SetLoginType(LoginPlatformType::Google);
    LoginManager::Instance()->SetToken("expired");
    StartLogin(true);
    EXPECT_EQ(Outcomes, "failed:2022001 ");
}

TEST_F(LoginTest, APlatformAccountWithoutATokenFailsAtOnceAndItsCallbackWaitsForTheNextLogin) {
    LoginManager::Instance()->SetLoginType(LoginPlatformType::Google);
    StartLogin(true);
    // Taken out here, so the "in " expected at the end can only come from this first login's
    // success callback, kept until the second login succeeds.
    EXPECT_EQ(std::exchange(Outcomes, ""), "failed:2022001 ");
    EXPECT_EQ(Requests().Count(), 0);

    LoginManager::Instance()->SetLoginType(LoginPlatformType::None);
    LoginManager::Instance()->Login([this] { Outcomes += "later "; }, {}, {}, true, true, 10, "later");
    AwaitReplies();
    EXPECT_EQ(Outcomes, "in later ");
}

TEST_F(LoginTest, AFailedLoginAnswersOnlyTheCallerThatStartedIt) {
    // Called while the first login is still open. Its callbacks must get neither that login's
    // failure nor the next login's success.
    const auto join = [this] {
        LoginManager::Instance()->Login([this] { Outcomes += "joined-in "; }, [this] { Outcomes += "joined-closed "; },
                                        [this](int code) { Outcomes += Format("joined-failed:{0} ", code); }, false,
                                        false, 10, "joined");
    };
    for (const char* fault :
         {R"({"only": "login", "status": 500, "times": 1})", R"({"only": "login", "code": 2022003, "times": 1})"}) {
        Fault(fault);
        LoginManager::Instance()->Login([this] { Outcomes += "in "; }, {},
                                        [this](int code) { Outcomes += Format("failed:{0} ", code); }, false, false, 10,
                                        "test");
        join();
        AwaitReplies();
        EXPECT_NE(Outcomes.find("failed:"), std::string::npos) << fault;
        EXPECT_EQ(std::exchange(Outcomes, "").find("joined"), std::string::npos) << fault;
    }
    // The one that joined was dropped with the login: a new login runs only its own callbacks.
    StartLogin(false);
    EXPECT_EQ(Outcomes, "in ");
}

TEST_F(LoginTest, TheTokenOfALoginReplyIsKeptThoughALaterKeyCannotBeRead) {
    // The order of the keys matters: token and uid precede the unreadable age and are applied,
    // isAuditing follows it and is not.
    Fault(R"({"only": "login", "times": 1,
              "body": "{\"code\": 0, \"data\": {\"token\": \"fresh\", \"uid\": \"u9\", \"age\": [], \"isAuditing\": true}}"})");
    StartLogin(false);
    EXPECT_EQ(Outcomes, "failed:0 ");
    EXPECT_EQ(LoginManager::Instance()->Token(), "fresh");
    EXPECT_EQ(NetConfigs::Token, "fresh");
    EXPECT_EQ(DB::User->Id(), "u9");
    EXPECT_FALSE(DB::User->IsAuditing()) << "the keys after the bad one are not applied";
    EXPECT_EQ(Requests("appGetUserData").Count(), 0);
    EXPECT_EQ(TakeErrors().Count(), 1) << "the value that cannot be read";
}

TEST_F(LoginTest, ALogoutClearsThePlayerAndDropsOpenRequests) {
    LogIn();
    Fault(R"({"only": "getEnergy", "delay": 1})");
    const auto late = HttpManager::Instance()->Command("getEnergy");
    late->OnSucceed = [this](const Json&) { Outcomes += "late "; };
    HttpHolderExtends::Send(late);
    Preferences::SetString(App::GamePlay::LevelCreator::RecordKey, "{}");
    Preferences::SetInt("Tutorials.Chapter1", 1);
    // Without this the false after the logout would prove nothing, as the key might not be the one
    // HasTutorial reads.
    ASSERT_TRUE(GameModule::Tutorials::TutorialsManager::HasTutorial("Chapter1"));
    LoginManager::Instance()->Logout();
    // Two seconds outlast the one-second delay, so an empty Outcomes means the request was
    // dropped, not that its reply is still due.
    StepSeconds(2);
    EXPECT_EQ(Outcomes, "");
    EXPECT_FALSE(Preferences::HasKey(App::GamePlay::LevelCreator::RecordKey)) << "the next account would resume it";
    EXPECT_FALSE(GameModule::Tutorials::TutorialsManager::HasTutorial("Chapter1"));
    EXPECT_EQ(NetConfigs::Token + LoginManager::Instance()->Token() + DB::User->Id(), "");
    EXPECT_FALSE(DB::Bag->Contents.ContainsKey(1));
    EXPECT_TRUE(Screens::Find("Restarted"));
}

TEST_F(LoginTest, TheSavedTokenIsForTheOwnersEyesOnly) {
    const std::string path = Path::Combine(Application::TemporaryCachePath(), "owners-preferences");
    Files::Delete(path);
    Preferences::Open(path);
    LogIn();
    ASSERT_FALSE(LoginManager::Instance()->Token().empty());
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    using std::filesystem::perms;
    // Any bit left for group or others fails: a mode of 600 gives 0 here, 644 would leave 044.
    EXPECT_EQ(std::filesystem::status(path).permissions() & (perms::group_all | perms::others_all), perms::none);
    Files::Delete(path);
}

TEST_F(LoginTest, AModelThatCannotBeReadEndsTheReplyAndTheModelsBeforeItStay) {
    // Bag is applied with 33, Hero fails because its contents are a number, and User is never
    // reached.
    Fault(
        R"({"only": "appGetUserData", "body": "{\"code\": 0, \"data\": {\"Bag\": {\"contents\": {\"1\": 33}}, \"Hero\": {\"contents\": 5}, \"User\": {\"createAt\": 12345}}}", "times": 1})");
    StartLogin(false);
    EXPECT_EQ(Outcomes, "") << "the login's own callbacks do not run";
    EXPECT_EQ(DB::Bag->Contents[1], 33);
    EXPECT_NE(DB::User->CreateAt(), 12345) << "nor the models after it";
    TakeErrors();
}

TEST_F(LoginTest, AFailedAccountSwitchGivesBackOnlyTheTokenAndTheIdAndAppliesNoModel) {
    Arrange(R"({"Own.age": 12, "items": {"1": 7}})");
    LogIn();
    const std::string token = NetConfigs::Token, id = DB::User->Id();
    Fault(R"({"only": "appGetUserData", "status": 500, "times": 1})");
    SwitchTo("an adult");
    EXPECT_EQ(NetConfigs::Token, token);
    EXPECT_EQ(DB::User->Id(), id);
    EXPECT_GT(DB::User->Age(), 17) << "what the platform login's reply set stays";

    // The same Bag and Hero parts as in the test above, where 33 was kept. On a failed switch the
    // old 7 has to stay.
    Fault(
        R"({"only": "appGetUserData", "body": "{\"code\": 0, \"data\": {\"Bag\": {\"contents\": {\"1\": 33}}, \"Hero\": {\"contents\": 5}}}", "times": 1})");
    SwitchTo("an adult");
    EXPECT_EQ(NetConfigs::Token, token);
    EXPECT_EQ(DB::User->Id(), id);
    EXPECT_EQ(DB::Bag->Contents[1], 7) << "a damaged reply changes none of the former account's models";
    EXPECT_FALSE(Screens::Find("Restarted"));
    TakeErrors();

    SwitchTo("an adult");
    EXPECT_NE(DB::User->Id(), id);
    EXPECT_NE(LoginManager::Instance()->Token(), token);
    EXPECT_EQ(DB::Bag->Contents[1], 100);
    EXPECT_TRUE(Screens::Find("Restarted"));
}

}  // namespace
