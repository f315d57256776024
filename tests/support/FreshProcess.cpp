// Every test starts from the state of a process that has just begun, whatever ran before it in this one: stored
// preferences, the data folder, singletons and pools, the clock, the random source, the language, the screen and the
// settings that the game keeps in public fields. Plain tests get it as well as those with a fixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "base/Clock.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Random.h"
#include "data/store/PlayerPrefsOperator.h"
#include "data/store/ServerPlant.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/PlatformBridge.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "engine/host/Time.h"
#include "engine/http/Http.h"
#include "engine/reflect/Patch.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "foundation/Static.h"
#include "foundation/language/LanguageManager.h"
#include "net/http/NetConfigs.h"
#include "platform/ads/AdvertisingProxy.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"
#include "platform/device/KGUtils.h"
#include "startup/ResVersionCheck.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// Values that the game keeps in public static fields, as they were before the first test.
class FieldsAtStart {
public:
    FieldsAtStart() {
        using HttpLibrary::NetConfigs;
        Keep(NetConfigs::RootUrl);
        Keep(NetConfigs::Token);
        Keep(NetConfigs::ClientId);
        Keep(NetConfigs::Solt);
        Keep(NetConfigs::Secret);
        Keep(NetConfigs::PresetProperties);
        Keep(NetConfigs::Timeout);
        Keep(NetConfigs::ConnectTimeout);
        Keep(NetConfigs::MaskShowDelay);
        Keep(NetConfigs::PingTimer);
        Keep(Oxbow::AssetBundles::AssetBundleManager::LocalizeExtension);
        Keep(ResVersionCheckUtil::OnUpdateAvailable);
        Keep(KGUtils::StrOaid);
        Keep(ThinkingAnalyticsSDK::Channel);
        Keep(AdvertisingProxy::NativeSourceName);
        Keep(Oxbow::DataCenter::ServerPlant::DataSendIntervalTime);
        Keep(Oxbow::DataCenter::Utility::PlayerPrefsOperator::AutoSaveIntervalTime);
        Keep(Application::TargetFrameRate);
        Keep(Application::KeepScreenAwake);
        Keep(Application::UrlOpener);
        Keep(Settings::Current());
    }

    void Restore() const {
        for (const auto& restore : _restores) restore();
    }

private:
    template <class T>
    void Keep(T& field) {
        _restores.emplace_back([&field, value = field] { field = value; });
    }

    std::vector<std::function<void()>> _restores;
};

void EmptyDataFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Application::PersistentDataPath(), ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

class FreshProcess : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        // Closed first, so that nothing that the teardown stores reaches a file of an earlier test.
        Preferences::Close();
        Http::AbortAll();
        Http::SetResponder({});
        Http::SetHold({});
        World::Reset();
        // Slots outlive every environment; only a new process starts without patches.
        Patches::ClearAll();
        // Also forgets a chosen data folder, its lock and the log file, and closes the preferences again.
        Application::Stop();
        EmptyDataFolder();

        // Taken before the first test runs, when every other static has been made.
        if (!_fields) _fields.emplace();
        _fields->Restore();
        Application::SetPackagedDataPath("");
        Application::SetClipboard("");
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        Http::SetMaxConnectionIdleTime(DefaultConnectionIdleSeconds);
        AssetBundle::SetOpener({});
        PlatformBridge::Reset();
        Mixer::Close();
        Mixer::SetMasterVolume(0);
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
        Input::Reset();
        Log::SetEnabled(true);
        Log::SetVerbose(false);
        Log::SetConsoleEnabled(true);

        Clock::UseManual(EngineTest::StartUtcMilliseconds);
        TimeZone::SetFixedOffset(std::nullopt);
        // Seed 0 is where the shared draws and the seeds of private generators stand when the process begins.
        Random::Unpin();
        Random::SetSource({});
        Random::Seed(0);
    }

private:
    static constexpr float DefaultConnectionIdleSeconds = 20;

    std::optional<FieldsAtStart> _fields;
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return true;
}();

}  // namespace

namespace {

/// What a test finds when it starts.
struct Start {
    List<std::string> Preferences;
    int DataFiles = 0;
    int Roots = 0;
    bool Language = false;
    int Counter = 0;
    std::int64_t UtcMilliseconds = 0;
    double Seconds = 0;
    float Draw = 0;
    std::uint64_t PrivateDraw = 0;
    float TimeScale = 0;
    Vector2Int Screen;
    std::string Token;
    std::string SettingsLanguage;
    std::string PersistentDataPath;

    bool operator==(const Start&) const = default;
};

Oxbow::Static<int> counter;

Start Found() {
    Start found{Preferences::Keys(),
                0,
                World::Roots().Count(),
                LanguageManager::HasInstance(),
                *counter,
                Clock::UtcMilliseconds(),
                Clock::Seconds(),
                Random::Value(),
                RandomGenerator().NextBits(),
                Time::TimeScale(),
                {Screen::Width(), Screen::Height()},
                HttpLibrary::NetConfigs::Token,
                Settings::Current().Language,
                Application::PersistentDataPath()};
    std::error_code ignored;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(Application::PersistentDataPath(), ignored)) {
        ++found.DataFiles;
    }
    return found;
}

/// Leaves behind what an untidy test could.
void LeaveALitter() {
    Preferences::SetInt("battleSpeedGear", 1);
    Files::Write(Path::Combine(Application::PersistentDataPath(), "left-behind"), "1");
    GameObject::Create("LeftBehind");
    ++*counter;
    Clock::Advance(5);
    Clock::SetUtcMilliseconds(0);
    Random::Pin(99);
    Random::SetSource([] { return 0.5; });
    Time::SetTimeScale(3);
    Screen::SetSize(10, 10);
    HttpLibrary::NetConfigs::Token = "left behind";
    Settings::Current().Language = "French";
}

/// Whichever of the pair runs second finds what the first found, also when the first left a litter; the unit tests
/// run shuffled show both orders.
void FindsWhatTheOtherFound() {
    static std::optional<Start> earlier;
    const Start found = Found();
    EXPECT_TRUE(found.Preferences.IsEmpty());
    EXPECT_EQ(found.DataFiles, 0);
    EXPECT_EQ(found.Roots, 0);
    EXPECT_FALSE(found.Language);
    EXPECT_EQ(found.Counter, 0);
    EXPECT_EQ(found.UtcMilliseconds, EngineTest::StartUtcMilliseconds);
    EXPECT_EQ(found.Seconds, 0);
    if (earlier) EXPECT_TRUE(found == *earlier) << "the draws, the screen or a field differ";
    earlier = found;
    LeaveALitter();
}

}  // namespace

TEST(FreshProcess, AFirstTestLeavesNothingBehind) {
    FindsWhatTheOtherFound();
}

TEST(FreshProcess, ASecondTestLeavesNothingBehind) {
    FindsWhatTheOtherFound();
}
