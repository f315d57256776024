// Preferences, settings, the log, the application and the platform bridge.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/PlatformBridge.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// Tests what lies between the engine and its surroundings: stored preferences, the log, quitting,
// and calls to and from the platform. Each test starts the application on a temporary folder of
// its own, so files can be damaged, blocked or read directly. Reopening the preferences, or
// stopping and starting again, shows what reached the disk rather than what is in memory. Platform
// messages and answers are queued and arrive with the next Step.
class Host : public EngineTest {
protected:
    Host() { Application::Start(Folder); }
    // Stopping writes the preferences, so the folder may be deleted only after it.
    ~Host() override {
        Application::Stop();
        Files::DeleteFolder(Folder);
    }

    // Saves at once, so each call makes a new file on disk and not just a new value in memory.
    static void SaveGold(int gold) {
        Preferences::SetInt("gold", gold);
        ASSERT_TRUE(Preferences::Save());
    }

    // Declared before File, which is built from it, and ready before the constructor body starts
    // the application there.
    const std::string Folder = Files::CreateTemporaryFolder();
    const std::string File = Folder + "/preferences";
};

// Sets its value while the application is already quitting. The non-ASCII character, line break
// and quotes must also survive the file format.
class SavesAtQuit : public Component {
    void OnApplicationQuit() override { Preferences::SetString("name", "设\n\"x\""); }
};

TEST_F(Host, ATerminationSignalEndsInASaveThatOnlyTheOwnerReads) {
    const std::string device = SystemInfo::DeviceUniqueIdentifier();
    GameObject::Create("Saver")->AddComponent<SavesAtQuit>();
    Preferences::SetFloat("speed", 0.1f);
    Application::QuitOnSignals();
    std::raise(SIGTERM);
    // Gives the signals back their default action, so that they end the test process again.
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) std::signal(number, SIG_DFL);
    ASSERT_TRUE(Application::IsQuitRequested());
    // The signal merely asked for the quit; the component's callback and the save happen here.
    Application::Stop();
    // Memory is empty after the stop, so the values read below must come from the file.
    EXPECT_FALSE(Preferences::HasKey("speed"));

    Application::Start(Folder);
    EXPECT_EQ(Preferences::GetString("name"), "设\n\"x\"");
    EXPECT_EQ(Preferences::GetFloat("speed"), 0.1f);
    // A key stored as a float is not converted for an int reader, which gets its fallback.
    EXPECT_EQ(Preferences::GetInt("speed", -1), -1);
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), device);
    for (const std::string& path : {File, File + ".backup"}) {
        struct stat status{};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        // Read and write for the owner and nothing for others, on the backup as well as the file.
        EXPECT_EQ(status.st_mode & 0777, 0600U);
    }
}

TEST_F(Host, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    SaveGold(111);
    SaveGold(222);
    std::string contents = Files::Read(File);
    // Changes one digit, so the text stays well formed but no longer matches its checksum. The
    // backup still holds the save before, with 111.
    contents[contents.rfind('2')] = '9';
    Files::Write(File, contents);

    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetInt("gold"), 111);
    EXPECT_THAT(TakeErrors().First(), HasSubstr(File));
    EXPECT_EQ(Files::Read(File + ".damaged"), contents);
}

TEST_F(Host, AValueThatNoSetterWroteReadsAsTheFallback) {
    const std::string body = R"({"big":3000000000,"none":[],"two":[1,2],"word":["Infiniry"],"nested":[[1]]})";
    // The header carries a valid checksum, so the file passes as undamaged and the values
    // themselves are put to the test. 3000000000, for one, is above 2147483647, the largest 32-bit
    // int.
    Files::Write(File, Format("brannock-preferences 1 {0:x8}\n{1}", Crypto::Crc32(body), body));
    Preferences::Open(File);
    for (const char* key : {"big", "none", "two", "word", "nested"}) {
        EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
        EXPECT_EQ(Preferences::GetFloat(key, -1), -1) << key;
        EXPECT_EQ(Preferences::GetString(key, "-"), "-") << key;
    }
}

TEST_F(Host, AFailedSaveIsReportedAndLosesNothing) {
    SaveGold(1);
    const std::string before = Files::Read(File);
    // A folder in the place of the temporary file makes the save fail before the real file is
    // touched.
    Files::CreateFolder(File + ".tmp");
    Preferences::SetInt("gold", 2);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(TakeErrors().Count(), 1);
    EXPECT_EQ(Files::Read(File), before);

    Files::DeleteFolder(File + ".tmp");
    // The failed save kept the 2 in memory, so saving again needs no new set.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(File);
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
}

TEST_F(Host, AKillAtAnyMomentLeavesOneWholeState) {
    // Both values carry the round number and go out in one save. A file mixed from two rounds
    // would show two different numbers.
    const auto store = [](int round) {
        Preferences::SetString("bulk", std::string(5000, 'x') + std::to_string(round));
        SaveGold(round);
    };
    store(0);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child loops until it is killed, so it never returns into the test or its cleanup
            // of the shared folder.
            for (int round = 1;; ++round) store(round);
        }
        // The delay grows from 0 to 19 * 700 = 13300 microseconds, so the kills fall at different
        // points of the child's saves.
        usleep(attempt * 700);
        kill(child, SIGKILL);
        // Waits for the child to be gone, so that nothing writes while the file is opened.
        waitpid(child, nullptr, 0);
        Preferences::Open(File);
        ASSERT_EQ(Preferences::GetString("bulk").substr(5000), std::to_string(Preferences::GetInt("gold")));
    }
}

TEST_F(Host, FailuresPassTheLogSwitch) {
    Log::SetEnabled(false);
    Log::Info("dropped");
    Log::WriteDirect(LogType::Log, "direct");
    Log::Error("braces {stay}");
    Log::SetEnabled(true);
    // The error passes the closed switch, and its braces are kept as text instead of being read as
    // a format place.
    EXPECT_EQ(TakeErrors(), List<std::string>{"braces {stay}"});
    EXPECT_THAT(Files::Read(Application::LogPath() + "/brannock.log"),
                AllOf(HasSubstr("direct"), HasSubstr("braces"), Not(HasSubstr("dropped"))));
}

TEST_F(Host, OpensOnlyWebAndStoreAddresses) {
    List<std::string> opened;
    Application::UrlOpener = [&](const std::string& url) { opened.Add(url); };
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.example/"}) Application::OpenUrl(url);
    // The opener refers to the local list, so it is taken away before the list goes out of scope.
    Application::UrlOpener = nullptr;
    EXPECT_EQ(opened, List<std::string>{"https://a.example/"});
}

TEST_F(Host, ThePlatformIsCalledByNameAndAnswersInALaterFrame) {
    List<std::string> answers;
    PlatformBridge::DefineClass("a.Shop")->Define("buy", [&](const PlatformArguments& arguments) {
        PlatformBridge::Post([] { throw Error("broken answer"); });
        // Copies the text out of the arguments, because the action runs after the call has
        // returned.
        PlatformBridge::Post([&answers, item = arguments[0].AsText()] { answers.Add(item); });
        return PlatformValue(arguments[1].AsInt() * 2);
    });
    EXPECT_EQ(PlatformBridge::CallStatic("a.Shop", "buy", "gems", 4).AsInt(), 8);
    EXPECT_THROW(PlatformBridge::CallStatic("a.Shop", "sell"), PlatformError);
    EXPECT_THROW(PlatformBridge::Construct("a.Missing"), PlatformError);
    // The call itself answers at once with 4 * 2, but posted actions wait for the frame. The first
    // of them throws, which costs one logged error and does not stop the second.
    EXPECT_TRUE(answers.IsEmpty());
    Step();
    EXPECT_EQ(answers, List<std::string>{"gems"});
    EXPECT_EQ(TakeErrors().Count(), 1);
    // The defined method refers to the local answers, so the class is dropped before they are.
    PlatformBridge::Reset();
}

TEST_F(Host, ABoundClassIsTheOneThePlatformDefinesAndOutlivesAReset) {
    // Binding gives a handle before the class is defined. A later definition fills this same
    // object, so callers may hold it from the start, even across a reset.
    const Ref<PlatformObject> bound = PlatformBridge::BindClass("a.Bound");
    EXPECT_FALSE(PlatformBridge::FindClass("a.Bound")) << "the other side has not defined it";
    EXPECT_THROW(bound->Call("ping"), PlatformError);

    PlatformBridge::DefineClass("a.Bound")->Define("ping", [](const PlatformArguments&) { return PlatformValue(1); });
    EXPECT_EQ(PlatformBridge::FindClass("a.Bound"), bound);
    EXPECT_EQ(bound->Call("ping").AsInt(), 1);

    PlatformBridge::Reset();
    EXPECT_FALSE(PlatformBridge::FindClass("a.Bound"));
    EXPECT_THROW(bound->Call("ping"), PlatformError) << "a reset forgets what the other side defined";
    EXPECT_EQ(PlatformBridge::DefineClass("a.Bound"), bound);
    EXPECT_EQ(PlatformBridge::BindClass("a.Bound"), bound);
}

TEST_F(Host, AMessageReachesAComponentByObjectAndMethodName) {
    const auto source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    // Ten seconds long, so the source is still playing after the one step below.
    source->SetClip(New<AudioClip>(10.0f, nullptr));
    PlatformBridge::SendMessage("Nobody", "Play", "token");
    PlatformBridge::SendMessage("Speaker", "Play", "");
    EXPECT_FALSE(source->IsPlaying());
    Step();
    EXPECT_TRUE(source->IsPlaying());
    // An undeliverable message is logged by object and method name, without its argument.
    EXPECT_THAT(Files::Read(Application::LogPath() + "/brannock.log"),
                AllOf(HasSubstr("Nobody.Play"), Not(HasSubstr("token"))));
}

TEST(Settings, AMistakeNamesItsLineButNoValueAndChangesNothing) {
    Settings settings;
    // Covers a comment, a blank line, a Windows line end and signs with and without spaces. A
    // value is split off at the first equals sign, so "a=b" stays whole.
    settings.Apply("# ours\n\nserver_url = https://a.example\r\nlocal_server=false\nlogin_secret = a=b", "my.conf");
    EXPECT_EQ(settings.ServerUrl, "https://a.example/");
    EXPECT_EQ(settings.LoginSecret, "a=b");
    EXPECT_FALSE(settings.LocalServer);
    for (const std::string line : {"hush", "colour = hush", "text_key = hush", "storage_url = hush",
                                   "local_server = hush", "legal_url = http://hush.example"}) {
        EXPECT_THAT([&] { settings.Apply("language = Other\n" + line, "my.conf"); },
                    testing::ThrowsMessage<FormatError>(AllOf(HasSubstr("my.conf:2: "), Not(HasSubstr("hush")))));
    }
    EXPECT_EQ(settings.Language, "");
}

}  // namespace
