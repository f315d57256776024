// The loading sequence.
#include "startup/loading/ApplicationLoader.h"

#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "data/store/DataManager.h"
#include "engine/assets/Asset.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Settings.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/labels/UserLabelConfigLoader.h"
#include "foundation/labels/UserLabelGetters.h"
#include "foundation/labels/UserLabelManager.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/words/TextFilter.h"
#include "meta/store/gifts/GiftManager.h"
#include "meta/store/gifts/NovicePack.h"
#include "net/http/HttpManager.h"
#include "net/http/NetConfigs.h"
#include "platform/ads/AdvertisingProxy.h"
#include "platform/analytics/AppsflyerSDK.h"
#include "platform/analytics/LogEvent.h"
#include "platform/analytics/LogEventLogin.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"
#include "platform/device/KGUtils.h"
#include "script/LuaManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/StorageHost.h"
#include "startup/loading/AssetBundleUpdateProcessor.h"
#include "startup/loading/VersionChecker.h"

namespace App::Loading {
namespace {

using namespace Oxbow::UserLabel;

// Builds the ordered steps of loading and hands them to the LoadingManager as one process. Each
// step is a routine that yields numbers between its pieces of work, and most are timed through the
// shared watch. Steps pass their results on through global services: the server address goes
// through ServerConfig to HttpManager, and the loaded configs later supply the network limits. A
// shorter list of steps can run again when new user label data has arrived.
void SetInfo(const std::string& text) {
    LoadingManager::Instance()->SetInfo(text);
}

// The names are taken by value because the coroutine outlives the call, and a reference to the
// caller's temporary list would dangle at the first wait. Bundles load one after another; one that
// fails still ends its handle, so the loop moves on.
Task<> LoadResidentBundles(List<std::string> names) {
    for (const std::string& name : names) {
        co_await AssetBundleManager::Instance()->LoadAssetBundleAsync(name, true)->GetTask();
    }
}

void TakeServerAddress(const Engine::HttpRequest& request, std::string& address) {
    // Each early return leaves the address as the caller set it, so the stored or built-in one
    // stays in force.
    if (!request.IsSuccess()) return Log::Warning("Fetch server address error: " + request.ErrorText());
    const std::string fetched = request.Text();
    if (fetched.empty() || fetched == address) return;
    // Taken as it stands, a text that is no web address, an error page or an address with a line break, would be the
    // base of every request of the run, and every one would fail.
    if (!StorageHost::IsWebAddress(fetched)) return Log::Warning("Fetch server address error: not a web address");
    // Kept for the next run, where FetchServerAddress starts from it if the host cannot be
    // reached.
    Preferences::SetString(ApplicationLoader::ServerRootKey, fetched);
    Preferences::Save();
    address = fetched;
}

}  // namespace

void ApplicationLoader::StartLoading(Action<> callback) {
    const Ref<LoadingManager> manager = LoadingManager::Instance();
    // Bound to the manager, so that a step which the end of the process cuts short reports nothing.
    const auto watch = New<LoadStepWatch>(
        BindWeak(manager.Get(), [](const std::string& name, std::int64_t total, std::int64_t duration) {
            LogEventLogin::LogLoadStep(name, total, duration);
        }));
    // The closure owns the watch and the callback, as it runs when the process ends and not within
    // this call.
    manager->CreateLoadingProcess(GetLoaders(watch))->OnFinish = [watch, callback] {
        LogEventLogin::LogLoadFinished(watch->ElapsedMilliseconds());
        watch->Stop();
        callback.InvokeSafe();
    };
}

List<Routine> ApplicationLoader::GetLoaders(const Watch& watch) {
    // Two steps share this one checker: its version info is loaded well ahead of the check.
    const auto versionChecker = New<VersionChecker>();
    // The order matters. FetchServerAddress settles the root address before InitDataCenter gives
    // it to HttpManager, and InitDataCenter fills the DB that PostProcessData reads. LoadConfig
    // comes before LoadServerData, which takes its limits from NetConst.
    return {
        InitSDKs(watch),
        New<AssetBundleUpdateProcessor>()->LoadVersionInfo(watch),
        FetchServerAddress(watch),
        LoadPreloadAssetBundles(watch),
        versionChecker->LoadVersionInfo(),
        InitDataCenter(watch),
        InitUserLabel(),
        LoadConfig(watch),
        InitManagers(watch),
        InitLuaEnv(watch),
        versionChecker->CheckVersion(watch),
        LoadServerData(watch),
        PostProcessData(watch),
    };
}

List<Routine> ApplicationLoader::GetReloads(const Watch& watch) {
    // The same relative order as in GetLoaders: labels first, then configs, then the scripts.
    return {InitUserLabel(), LoadConfig(watch), InitLuaEnv(watch)};
}

Routine ApplicationLoader::InitSDKs(Watch watch) {
    // The exchange reads the old flag and sets it in one go, so a second pass through loading
    // leaves here, before a step is opened on the watch.
    if (std::exchange(*_sdkInitialized, true)) co_return;
    const auto timing = watch->NewStep("InitSDKs");
    KGUtils::Initialize();
    co_yield 0.2f;
    ThinkingAnalyticsSDK::Initialize();
    co_yield 0.4f;
    co_yield 0.6f;
    AdvertisingProxy::Initialize(LogEvent::AdPlatformName);
    co_yield 0.8f;
    co_yield 1.0f;
}

Routine ApplicationLoader::FetchServerAddress(Watch watch) {
    const auto timing = watch->NewStep("FetchServerAddress");
    const std::string stored = Preferences::GetString(ServerRootKey);
    // The stored text is tested again on reading; a missing or malformed one falls back to the
    // address in ServerConfig.
    std::string address = StorageHost::IsWebAddress(stored) ? stored : ServerConfig::RootUrl();

    const auto request =
        Engine::HttpRequest::Get(StorageHost::Url("release/server_address.txt"), StorageHost::TimeoutSeconds);
    // Ends when the request is done or after 6 seconds of frame time, so a silent host cannot hold
    // up loading for longer.
    for (RequestWait wait(request, StorageHost::TimeoutSeconds); wait.GoesOn();) co_yield 0.0f;
    TakeServerAddress(*request, address);
    // Set even when the fetch brought nothing, since the address stored by an earlier run must
    // still replace the built-in one.
    ServerConfig::SetRootUrl(address);
    co_yield 1.0f;
}

Routine ApplicationLoader::LoadPreloadAssetBundles(Watch watch) {
    const auto timing = watch->NewStep("LoadPreloadAssetBundles");
    InitLayers();
    // The task runs beside this routine, which only polls it, so frames go on while the bundles
    // load.
    const Task<> job = LoadResidentBundles(GetPreloadBundles());
    while (job.IsPending()) co_yield 0.3f;
    co_yield 1.0f;
}

void ApplicationLoader::InitLayers() {
    using namespace Oxbow::UI::Layer;
    const Ref<LayerManager> layers = LayerManager::Instance();
    for (const int layer : {LayerId::Home, LayerId::Screen, LayerId::Popup}) {
        // A new controller for each layer, so that Home, Screen and Popup keep separate stacks.
        layers->CreateLayer(layer, New<StackLayerController>());
    }
    layers->CreateLayer(LayerId::Dialog, New<DefaultLayerController>());
}

List<std::string> ApplicationLoader::GetPreloadBundles() {
    List<std::string> names{"res/shaders", "ui/tmp_shaders", LuaManager::LUA_SCRIPT_AB};
    for (const std::string& name : AssetBundleManager::Instance()->GetAllBundleNames()) {
        // Matches any part of the name: "res/config_en" is taken as well as "config/base".
        if (Strings::Contains(name, "config")) names.Add(name);
    }
    return names;
}

Routine ApplicationLoader::InitDataCenter(Watch watch) {
    const auto timing = watch->NewStep("InitDataCenter");
    // HttpManager needs its address, client id and keys before the ping below, the first request
    // this step makes through it.
    HttpManager::SetServerUrl(ServerConfig::RootUrl());
    HttpManager::SetClientId(ServerConfig::ClientId);
    HttpManager::SetSolt(Settings::Current().SignatureSalt);
    HttpManager::SetSecret(ServerConfig::ClientSecret);
    HttpManager::Instance()->Ping();

    SetInfo("数据初始化...");
    // Init runs only while the DataManager has no assembles, so a repeated loading does not set
    // the DB up twice; the local data is read again each time.
    if (DataManager::I()->Assembles().IsEmpty()) DB::Init();
    DataManager::I()->LoadLocalData();
    co_yield 0.6f;

    // Without a stored user id there is no account to report yet.
    if (!DB::User->Id().empty()) {
        ThinkingAnalyticsSDK::Login(DB::User->Id());
        ReportAccountToAttribution();
    }
    LogEventLogin::Init();
    SetInfo("初始化...");
    co_yield 1.0f;
}

void ApplicationLoader::ReportAccountToAttribution() {
    AppsflyerSDK::SetAdditionalData({{"ta_account_id", DB::User->Id()}});
}

Routine ApplicationLoader::InitUserLabel() {
    // Clearing comes first so that no label of an earlier pass survives. The rule is matched only
    // after the rules are loaded and the labels fetched, and the result is then reported.
    UserLabelManager::Instance()->Clear();
    UserLabelConfigLoader::LoadConfig();
    UserLabelGetters::Fetch();
    UserLabelManager::Instance()->RefreshMatchedRule();
    UpdateUserSetLabelInfo();
    co_yield 1.0f;
}

void ApplicationLoader::UpdateUserSetLabelInfo() {
    const Ref<UserLabelManager> labels = UserLabelManager::Instance();
    const Ref<LogEvent> properties = LogEvent::I()->Track();
    // A label without a value is sent as empty text and not left out, so it replaces what was
    // reported before. The group does the same when no rule matches.
    for (const auto& [name, value] : labels->Labels()) properties->Add("Label_" + name, value ? value.ToText() : "");
    const Ref<UserRule> rule = labels->MatchedRule();
    properties->Add("group", rule ? rule->Name() : "")->UserSet();
}

Routine ApplicationLoader::LoadConfig(Watch watch) {
    const auto timing = watch->NewStep("LoadConfig");
    SetInfo("加载配置...");
    ConfigManager::Instance()->LoadAllConfigs();

    const auto words = AssetBundleManager::Instance()->LoadAsset<TextAsset>("res/wordsblock", "WordsBlock");
    // A missing list stops loading here; the game does not go on with an empty filter.
    if (!words) throw Error("there is no list of blocked words");
    // Line ends are unified first: split at '\n' alone, "foo\r\nbar" would give the word "foo\r",
    // which does not match a plain "foo".
    Oxbow::WordBlocker::TextFilterCenter::Default()->LoadKeyWords(
        Strings::Split(Strings::Replace(words->Text(), "\r\n", "\n"), '\n'));
    co_yield 1.0f;
}

Routine ApplicationLoader::InitManagers(Watch watch) {
    const auto timing = watch->NewStep("InitManagers");
    SetInfo("加载资源...");
    AudioManager::Instance()->Initialize();
    co_yield 1.0f;
}

Routine ApplicationLoader::InitLuaEnv(Watch watch) {
    const auto timing = watch->NewStep("InitLuaEnv");
    LuaManager::Instance()->PatchHotfix();
    // The script is required, and it runs again on a reload, so it has to bear being run more than
    // once.
    if (!RunBundleScript("env_init.lua", "ApplicationLoader")) throw Error("there is no script env_init.lua");
    co_yield 1.0f;
}

Routine ApplicationLoader::LoadServerData(Watch watch) {
    const auto timing = watch->NewStep("LoadServerData");
    SetInfo("登陆中...");
    // Readable only once LoadConfig has run.
    const Ref<NetConst> limits = ConfigManager::GetConfig<NetConst>();
    NetConfigs::Timeout = limits->CommonTimeout;
    NetConfigs::ConnectTimeout = limits->CommonTimeout;
    NetConfigs::MaskShowDelay = limits->LoadingMaskDelay;
    NetConfigs::PingTimer = limits->PingTimer;
    // Twice the ping interval: with a PingTimer of 30 the limit is 60, so a connection used by one
    // ping is still open for the next.
    Http::SetMaxConnectionIdleTime(2 * limits->PingTimer);
    HttpManager::SetPresetProperties(LogEvent::I()->GetPresetProperties());
    // Labels that arrived after InitUserLabel can change the matched rule, so labels, configs and
    // scripts are gone through again in a process of their own. This routine does not wait for it.
    if (UserLabelGetters::HaveUpdateData()) LoadingManager::Instance()->CreateLoadingProcess(GetReloads(watch));
    co_yield 1.0f;
}

Routine ApplicationLoader::PostProcessData(Watch watch) {
    const auto timing = watch->NewStep("PostProcessData");
    SetInfo("完成...");
    // Relies on the user and hero data that InitDataCenter loaded.
    DB::User->UpdateLastDay();
    DB::Hero->InitialDataSetting();
    GiftManager::Instance()->InitData();
    // Fetched again for each account: a second account in the run would otherwise be offered or refused the novice pack
    // by the first one's purchases.
    App::Gifts::NovicePackEntrance::SetHaveRequestBuyTime(App::Gifts::NovicePackEntrance::NotRequested);
    const std::string isAdFree = ToText(DB::User->IsNoAds());
    LogEvent::I()->Track()->Add("label_ad_free", isAdFree)->UserSet();
    co_yield 1.0f;
}

Routine ApplicationLoader::SelectServer() {
    co_yield 1.0f;
}

Routine ApplicationLoader::SetLabel() {
    co_yield 0.0f;
}

}  // namespace App::Loading
