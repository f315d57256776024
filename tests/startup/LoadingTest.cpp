/*
 * Runs loading steps as routines through the loading manager and checks the progress they publish
 * and what they leave behind, such as the server address, the step timings and the logged version
 * result. Run queues a list of steps as one process and advances the game until it reports its
 * end, while the fixture's subscriber records the progress values on the way. Responders take the
 * place of the network. The tests at the end use no fixture and check plain functions by their
 * results.
 */
#include <gmock/gmock.h>

#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/http/Http.h"
#include "foundation/labels/UserLabelGetters.h"
#include "net/http/NetConfigs.h"
#include "startup/Encryptor.h"
#include "startup/ResVersionCheck.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/StorageHost.h"
#include "startup/loading/ApplicationLoader.h"
#include "startup/loading/AssetBundleUpdateProcessor.h"
#include "startup/loading/VersionChecker.h"
#include "tests/support/GameTest.h"

using namespace App::Loading;

namespace {

Routine Yielding(float value) {
    co_yield value;
}

// The process is created in the middle of a step, and the yield after it keeps the outer process
// alive to be returned to.
Routine Nesting() {
    LoadingManager::Instance()->CreateLoadingProcess(Yielding(0.25f));
    co_yield 0.5f;
}

/// Pushes a process and ends in the same advance.
Routine PushingAndEnding(std::shared_ptr<bool> nestedRan) {
    // The flag goes in as a parameter because a coroutine keeps its parameters but not a lambda's
    // captures, and this lambda is a temporary that is gone after the statement.
    LoadingManager::Instance()->CreateLoadingProcess([](std::shared_ptr<bool> ran) -> Routine {
        *ran = true;
        co_yield 0.25f;
    }(nestedRan));
    // Ends the routine without a yield, so the process above is pushed in the very advance that
    // finishes this step.
    co_return;
}

Routine Throwing(Ref<LoadStepWatch> watch) {
    // A local of the coroutine, so it is released when the exception unwinds and the step is timed
    // all the same.
    const auto timing = watch->NewStep("Throwing");
    co_yield 0.5f;
    throw Error("broken step");
}

class LoadingTest : public GameTest {
public:
    explicit LoadingTest(const Sources& extra = {}) : GameTest(extra) {
        _subscriber.Subscribe<LoadingProgressUpdated>(
            [this](const LoadingProgressUpdated& event) { Published.push_back(event.Progress()); });
    }

    // The steps share the bar equally. A failed ASSERT_TRUE leaves just this method, so the checks
    // that follow Run in a test are still made.
    void Run(const List<Routine>& steps) {
        bool finished = false;
        LoadingManager::Instance()->CreateLoadingProcess(steps)->OnFinish = [&] { finished = true; };
        ASSERT_TRUE(StepUntil([&] { return finished; }));
    }

    static void Serve(const std::string& text) {
        // The text is captured by value because the responder outlives this call. It answers every
        // request alike, whatever its address.
        Http::SetResponder([text](Ref<HttpRequest>) { return New<HttpResponse>(200, text); });
    }

    std::vector<float> Published;
    Ref<LoadStepWatch> Watch = New<LoadStepWatch>();

private:
    EventSubscriber _subscriber;
};

TEST_F(LoadingTest, ANestedProcessShowsItsOwnProgressAndTheOuterGoesOn) {
    Run({Nesting(), Yielding(0.5f)});
    // The first 1 is the end of the nested process. The outer one then ends its first step at 1 /
    // 2 = 0.5, reaches (1 + 0.5) / 2 = 0.75 in the second and ends at 1.
    EXPECT_THAT(Published, testing::ElementsAre(0.25f, 1, 0.5f, 0.75f, 1));
}

TEST_F(LoadingTest, AProcessPushedByTheAdvanceThatEndsItsProcessIsLost) {
    const auto nestedRan = std::make_shared<bool>(false);
    Run({Yielding(0.5f), PushingAndEnding(nestedRan)});
    // Time enough for the pushed process to run if it were still waiting.
    StepSeconds(0.5f);
    EXPECT_FALSE(*nestedRan);
    EXPECT_THAT(Published, testing::ElementsAre(0.25f, 0.5f, 1));
}

TEST_F(LoadingTest, AThrowingStepIsTimedLoggedAndSkipped) {
    std::string timed;
    const auto watch = New<LoadStepWatch>([&](const std::string& name, std::int64_t, std::int64_t) { timed += name; });
    Run({Throwing(watch), Yielding(0.5f)});
    // The broken step counts as done: it shows 0.5 / 2 = 0.25, then 0.5 after the throw, and the
    // next step goes on from there.
    EXPECT_THAT(Published, testing::ElementsAre(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(timed, "Throwing");
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(LoadingTest, OnlyAWebAddressReplacesTheServers) {
    const std::string builtIn = ServerConfig::RootUrl();
    // In turn: neither address is usable, the answer is empty, the answer has a line end behind it
    // and is refused, and the answer is good and is stored as well. The case that expects the
    // built-in address comes first, before another has set a different one.
    const struct {
        std::string Stored, Fetched, Wanted, StoredAfter;
    } cases[] = {
        {"ftp://old/", "<html>", builtIn, "ftp://old/"},
        {"https://old/", "", "https://old/", "https://old/"},
        {"https://old/", "https://new/\r\n", "https://old/", "https://old/"},
        {"https://old/", "https://new/", "https://new/", "https://new/"},
    };
    for (const auto& each : cases) {
        Preferences::SetString("server_root", each.Stored);
        Serve(each.Fetched);
        Run({ApplicationLoader::FetchServerAddress(Watch)});
        EXPECT_EQ(ServerConfig::RootUrl(), each.Wanted);
        EXPECT_EQ(Preferences::GetString("server_root"), each.StoredAfter);
    }
    // The address is shared by the whole program and would carry over into later tests.
    ServerConfig::SetRootUrl(builtIn);
}

TEST_F(LoadingTest, ChangedLabelsLoadTablesAndScriptsAgain) {
    std::string timed;
    // Names are joined as they are reported, so the comparison below checks their order too.
    Watch = New<LoadStepWatch>([&](const std::string& name, std::int64_t, std::int64_t) { timed += name + " "; });
    Oxbow::UserLabel::UserLabelGetters::SetHaveUpdateData(true);
    Run({ApplicationLoader::LoadServerData(Watch)});
    EXPECT_EQ(timed, "LoadConfig InitLuaEnv LoadServerData ");
    EXPECT_THAT(TakeReports().First().Properties.AsObject().Keys(), testing::Contains("group"));
}

// Supplies a version script that answers 0.1 seconds late, so the loading step has to wait for a
// callback instead of finding the result at once.
class LateAnswerTest : public LoadingTest {
public:
    LateAnswerTest()
        : LoadingTest({{"common_language/version_check.lua", R"(
            function CheckVersion(text, onResult)
                Native.Async(function()
                    Native.Await(Native.Engine.Delay(0.1, Native.Engine.CancellationToken()))
                    onResult(text == "good")
                end)
            end)"}}) {}
};

TEST_F(LateAnswerTest, LoadingWaitsForTheVersionScript) {
    Serve("good");
    const auto checker = New<VersionChecker>();
    Run({checker->LoadVersionInfo(), checker->CheckVersion(Watch)});
    // Loading the version fills the first half; the check then stands at 0.8 of its own half, (1 +
    // 0.8) / 2 = 0.9, before it ends.
    EXPECT_THAT(Published, testing::ElementsAre(0.5f, testing::FloatEq(0.9f), 1));
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST_F(LoadingTest, AReturningPlayerHearsOfANewerBundleVersionOnly) {
    const int local = AssetBundleManager::Instance()->VersionNumber();
    // Blanks around the number and a plus sign before it are accepted. Of these answers just the
    // higher number announces an update; unreadable text and a failed request are logged and the
    // check still completes.
    const struct {
        int Status;
        std::string Text;
        std::string Logged;
        bool Announced;
    } cases[] = {
        {200, Format(" {0}\n", local),
         Format("ResVersionChecker: CheckPass  RemoteVersion:{0}  LocalVersion:{0}", local), false},
        {200, Format("+{0}", local + 1),
         Format("ResVersionChecker: CheckFailed  RemoteVersion:{0}  LocalVersion:{1}", local + 1, local), true},
        {200, "thirteen", "ResVersionChecker: InvalidVersionNumber", false},
        {404, "", "ResVersionChecker: LoadVersionTextFailed Result:ProtocolError ResponseCode: 404", false},
    };
    std::string logged;
    const int listener = Log::AddListener([&](LogType, const std::string& message) {
        if (message.starts_with("ResVersionChecker")) logged = message;
    });
    int announced = 0;
    const Action<> onUpdate = [&] { ++announced; };
    // The event is static, so its handlers are kept and put back at the end; otherwise it would go
    // on calling a handler that counts in a local variable.
    const Action<> before = ResVersionCheckUtil::OnUpdateAvailable;
    ResVersionCheckUtil::OnUpdateAvailable += onUpdate;
    const auto host = GameObject::Create("Host")->AddComponent<Component>();
    for (const auto& each : cases) {
        // Captured by value, since the responder stays installed after this round of the loop.
        Http::SetResponder([each](Ref<HttpRequest>) { return New<HttpResponse>(each.Status, each.Text); });
        logged.clear();
        announced = 0;
        bool completed = false;
        host->StartRoutine(ResVersionCheckUtil::CheckResVersion([&] { completed = true; }));
        ASSERT_TRUE(StepUntil([&] { return completed; })) << each.Text;
        EXPECT_EQ(logged, each.Logged);
        EXPECT_EQ(announced, each.Announced ? 1 : 0) << each.Text;
    }
    ResVersionCheckUtil::OnUpdateAvailable = before;
    Log::RemoveListener(listener);
}

TEST(StorageHost, TrustsOnlyHttpsAndThisMachine) {
    for (const char* url :
         {"https://files.example/", "http://127.0.0.1:80/a", "http://localhost/", "http://[::1]:9/"}) {
        EXPECT_TRUE(StorageHost::IsTrusted(url)) << url;
    }
    // The whole host has to match. A local address does not count as the start of a longer name,
    // as the user part before an @, or in the path.
    for (const char* url : {"http://files.example/", "http://127.0.0.1.example/", "http://127.0.0.1:1@example/",
                            "http://example/127.0.0.1", "https:///", "file:///etc", ""}) {
        EXPECT_FALSE(StorageHost::IsTrusted(url)) << url;
    }
}

TEST(AssetBundleUpdateProcessor, WritesSizes) {
    // 512 / 1024 is written without its leading zero, and a plain 0 leaves no digit at all.
    EXPECT_EQ(AssetBundleUpdateProcessor::GetLoadSizeInfo(0, 512), "KB/.5KB");
    // The unit changes above 10 MB, not at it: 10,485,760 / 1024 is still 10240KB, and one byte
    // more gives 10MB.
    EXPECT_EQ(AssetBundleUpdateProcessor::GetLoadSizeInfo(10'485'760, 10'485'761), "10240KB/10MB");
}

TEST(Encryptor, MatchesAnIndependentCipherAndRefusesDamage) {
    const auto encryptor = New<App::Utility::Encryptor>("0123456789abcdef", "fedcba9876543210");
    EXPECT_EQ(encryptor->Encrypt("城堡"), "Uq9+0+L1Xc/uIjoMTuX8EA==");
    EXPECT_EQ(encryptor->Decrypt("Uq9+0+L1Xc/uIjoMTuX8EA=="), "城堡");
    // Valid Base64, but its three bytes do not fill a cipher block.
    EXPECT_THROW(encryptor->Decrypt("AAAA"), FormatError);
}

}  // namespace
