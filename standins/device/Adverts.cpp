// A placeholder in place of every advert. One is always ready, and earns nothing.
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdvertisingProxy.h"
#include "standins/device/Device.h"
#include "standins/device/Sheet.h"
#include "standins/device/Sink.h"

namespace Device {
namespace {

constexpr const char* Network = "Placeholder";

// Reports reach the game as JSON text, addressed to one receiver; the method name tells them
// apart.
void Tell(const std::string& method, const JsonObject& report) {
    PlatformBridge::SendMessage("AdvertisingProxy", method, Json(report).Write());
}

/// `kind` is the word in the names of the game's callbacks.
void TellShown(const std::string& kind, const std::string& placement) {
    // The kind is built into the callback's name: "Reward" gives `OnRewardAdShow` and
    // `OnRewardAdImpression`. A new kind therefore has to match the names that the game listens
    // for.
    Tell("On" + kind + "AdShow", {{"Placement", placement}});
    Tell("On" + kind + "AdImpression", {{"AdsType", kind},
                                        {"Mediation", Network},
                                        {"AdUnit", Network},
                                        {"Value", 0.0f},
                                        {"Precision", "exact"},
                                        {"Placement", placement},
                                        {"CurrencyCode", "USD"}});
}

// Builds the report now and sends it when a button is tapped. By then the caller has returned, so
// the strings are copied into the action.
Action<> Closer(const std::string& kind, const std::string& placement, const std::string& status) {
    return
        [=] { Tell("On" + kind + "AdClose", {{"Placement", placement}, {"Status", status}, {"Mediation", Network}}); };
}

// Both buttons close the advert, and only the status in the close report tells a finished one from
// a skipped one.
void ShowRewarded(const PlatformArguments& arguments) {
    const std::string kind = "Reward", placement = arguments[0].AsText();
    ShowSheet("Advert", {{"FinishAdvert", Closer(kind, placement, AdResponseConfig::Succeeded)},
                         {"SkipAdvert", Closer(kind, placement, AdResponseConfig::Failed)}});
    // `ShowSheet` returns without waiting for a tap, so the show and impression reports go out
    // before the close report.
    TellShown(kind, placement);
}

void ShowInterstitial(const PlatformArguments& arguments) {
    const std::string kind = "Interstitial", placement = arguments[0].AsText();
    // No answer is given for `SkipAdvert`, so `ShowSheet` hides a button of that name and the one
    // status sent is success.
    ShowSheet("Advert", {{"FinishAdvert", Closer(kind, placement, AdResponseConfig::Succeeded)}});
    TellShown(kind, placement);
}

}  // namespace

void InstallAdverts() {
    const auto service = DefineService(AdvertisingProxy::AdvertisingProxyAndroid->ClassName());
    // There is nothing to load, so both kinds are reported as loaded within the call, which agrees
    // with the constant readiness answers below.
    service->DefineAction("initialize", [](const PlatformArguments&) {
        Tell("OnRewardAdLoaded", {});
        Tell("OnInterstitialAdLoaded", {});
    });
    DefineConstant(*service, "isReadyRewardAd", true);
    DefineConstant(*service, "isReadyInterstitial", true);
    service->DefineAction("showRewardAds", &ShowRewarded);
    service->DefineAction("showInterstitialAds", &ShowInterstitial);
    // These give the player nothing and have no answer, so nothing is shown in their place.
    for (const char* method : {"showBanner", "hideBanner", "showSplash"}) DefineConstant(*service, method, nullptr);
    // The runnable is captured by value, which keeps it until the posted action calls its `run`.
    service->DefineAction("runOnUiThread", [](const PlatformArguments& arguments) {
        PlatformBridge::Post([runnable = arguments[0].Instance] { runnable->Call("run"); });
    });
}

}  // namespace Device
