/*
 * Forwards advert requests to one object on the phone's side and brings its close reports back to
 * the caller. Initialize first obtains the component that the phone's side calls by name, then
 * sends the platform's identifiers as JSON text. A show call stores its close action in the slot
 * for that kind of advert before it invokes the phone; the later close report is reduced to its
 * status, and the action is taken out and run once. Load and impression listeners stay registered.
 */
#include "platform/ads/AdvertisingProxy.h"

#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "engine/reflect/JsonMapping.h"
#include "platform/ads/AdSettings.h"
#include "platform/device/MessageTarget.h"

namespace {

// Leaves out the AppID, which each branch of GetInitParams adds itself.
void AddUnits(JsonObject& params, const AdUnitIds& ids) {
    params.Add("RewardUnitID", ids.RewardUnitID);
    params.Add("InterstitialID", ids.InterstitialID);
    params.Add("BannerID", ids.BannerID);
}

// Lets the error of an unreadable report through, so that each kind of advert decides for itself:
// the rewarded one turns it into "fail", the interstitial one passes it on.
std::string StatusOf(const std::string& report) {
    return FromJson<Ref<AdResponseConfig>>(Json::Parse(report))->Status;
}

/// A rewarded advert whose report cannot be read counts as failed.
std::string RewardStatusOf(const std::string& report) {
    try {
        return StatusOf(report);
    } catch (const Error& error) {
        Log::Warning("The close report of an advert cannot be read: {0}", error.what());
        return AdResponseConfig::Failed;
    }
}

}  // namespace

Ref<AdvertisingProxy> AdvertisingProxy::Instance() {
    return MessageTarget<AdvertisingProxy>("AdvertisingProxy");
}

void AdvertisingProxy::Initialize(const std::string& name) {
    // Called only for its effect: the component has to be there before "initialize" runs, because
    // the phone's reports are addressed to it.
    Instance();
    NativeSourceName = name;
    CallAndroidFunc("initialize", {Json(GetInitParams(name)).Write(), name});
}

// A name that matches no branch is no error here: it gives an empty object, and Initialize still
// sends that with the name.
JsonObject AdvertisingProxy::GetInitParams(const std::string& name) {
    JsonObject params;
    if (name == AdsNative::Admob) {
        const auto ids = Resources::Load<AdmobAdSetting>("AdmobAdSetting")->android;
        params.Add("AppID", ids.AppID);
        AddUnits(params, ids);
    } else if (name == AdsNative::Ironsource) {
        params.Add("AppID", Resources::Load<IronsourceSetting>("IronsourceSetting")->android.AppID);
    } else if (name == AdsNative::AppLovinMax) {
        const auto ids = Resources::Load<AppLovinMaxSetting>("AppLovinMaxSetting")->android;
        // This assignment replaces the whole object, so the units and the Amazon keys have to be
        // added after it.
        params = {{"AppID", ids.AppID}, {"SDK_ID", ids.SDKKey}};
        AddUnits(params, ids);
        params.Add("Amazon_AppID", ids.ApsAppID);
        params.Add("Amazon_RewardUnitID", ids.ApsRewardUUID);
        params.Add("Amazon_InterstitialID", ids.ApsInterstitialUUID);
        params.Add("Amazon_BannerID", ids.ApsBannerUUID);
        params.Add("UserID", SystemInfo::DeviceUniqueIdentifier());
    } else if (name == AdsNative::GroMore) {
        const auto ids = Resources::Load<GroMoreSetting>("GroMoreSetting")->android;
        params = {{"AppID", ids.AppID}, {"DeviceID", SystemInfo::DeviceUniqueIdentifier()}};
        AddUnits(params, ids);
    }
    return params;
}

void AdvertisingProxy::ShowRewardAds(Listener closeAction, const std::string& placement) {
    // Stored before the phone is called, so that a report arriving at once finds this action. An
    // action still waiting in the slot is dropped without an answer.
    Instance()->_reward.Closed = std::move(closeAction);
    CallAndroidFunc("showRewardAds", {placement});
}

bool AdvertisingProxy::IsReadyRewardAd() {
    return CallAndroidFunc("isReadyRewardAd").AsBool();
}

void AdvertisingProxy::ShowInterstitialAds(Listener closeAction, const std::string& placement) {
    Instance()->_interstitial.Closed = std::move(closeAction);
    CallAndroidFunc("showInterstitialAds", {placement});
}

bool AdvertisingProxy::IsReadyInterstitial() {
    return CallAndroidFunc("isReadyInterstitial").AsBool();
}

void AdvertisingProxy::ShowBanner() {
    CallAndroidFunc("showBanner");
}

void AdvertisingProxy::HideBanner() {
    CallAndroidFunc("hideBanner");
}

void AdvertisingProxy::ShowSplash() {
    CallAndroidFunc("showSplash");
}

PlatformValue AdvertisingProxy::CallAndroidFunc(const std::string& method, const PlatformArguments& args) {
    // A reference into the static holder, so the object fetched by the first call is kept for the
    // later ones.
    Ref<PlatformObject>& proxy = *_proxyInstance;
    if (!proxy) proxy = AdvertisingProxyAndroid->Call("getInstance").Instance;
    return proxy->Invoke(method, args);
}

void AdvertisingProxy::CallAndroidFuncOnMain(const std::string& method, const PlatformArguments& args) {
    const auto runnable = New<PlatformObject>("java.lang.Runnable");
    // Method and arguments are captured by value because the action may run after this function
    // has returned. The result of the inner call is discarded.
    runnable->DefineAction("run", [method, args](const PlatformArguments&) { CallAndroidFunc(method, args); });
    CallAndroidFunc("runOnUiThread", {runnable});
}

void AdvertisingProxy::RegisterRewardListener(const Listener& onLoaded, const Listener& onImpression) {
    _reward.Register(onLoaded, onImpression);
}

void AdvertisingProxy::RegisterInterstitialListener(const Listener& onLoaded, const Listener& onImpression) {
    _interstitial.Register(onLoaded, onImpression);
}

void AdvertisingProxy::RegisterBannerListener(const Listener& onLoaded, const Listener& onImpression) {
    _banner.Register(onLoaded, onImpression);
}

void AdvertisingProxy::Slots::Register(const Listener& onLoaded, const Listener& onImpression) {
    // Listeners add up here, whereas a close action replaces the one before it.
    Loaded += onLoaded;
    Impression += onImpression;
}

void AdvertisingProxy::OnRewardAdClose(const std::string& text) {
    const std::string status = RewardStatusOf(text);
    // Emptied before the call: an answer that shows the next advert would otherwise lose that advert's close action.
    std::exchange(_reward.Closed, {}).Invoke(status);
}

void AdvertisingProxy::OnInterstitialAdClose(const std::string& text) {
    // A report that cannot be read leaves here with its error, and its action waits on.
    const std::string status = StatusOf(text);
    // Emptied before the call, as for the rewarded advert.
    std::exchange(_interstitial.Closed, {}).Invoke(status);
}
