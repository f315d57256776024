/*
 * Sends the player out of the game to legal pages and store pages. Addresses are built from the
 * current Settings, and tapped links are matched by the id that the label's text carries. Store
 * pages depend on the analytics channel: its rows in a fixed table are tried against the installed
 * applications, with a plain address as the fallback.
 */
#include "platform/device/Links.h"

#include "engine/host/Application.h"
#include "engine/host/PlatformBridge.h"
#include "engine/host/Settings.h"
#include "engine/ui/Text.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"

namespace {

// One store application for one channel, with the package name under which the game is published
// there.
struct Market {
    const char* Channel;
    const char* StorePackage;
    const char* GamePackage;
};

// A channel may have several rows when its store exists under more than one package name, as "101"
// does; the game's package is then the same in both.
constexpr Market Markets[] = {
    {"101", "com.oppo.market", "com.velmora.nearme.gamecenter"},
    {"101", "com.heytap.market", "com.velmora.nearme.gamecenter"},
    {"102", "com.bbk.appstore", "com.tamsin.hollowmarch.vivo"},
    {"104", "com.xiaomi.market", "com.velmora.mi"},
    {"10300001", "com.huawei.appmarket", "com.velmora.huawei"},
};

/// Without a `package` the phone chooses the application.
void StartViewIntent(const std::string& address, const std::string& package = "") {
    const auto intent = PlatformBridge::Construct("android.content.Intent", "android.intent.action.VIEW", address);
    // The package must be set before the activity starts, because it limits which application may
    // answer the intent.
    if (!package.empty()) intent->Call("setPackage", package);
    PlatformBridge::CurrentActivity()->Call("startActivity", intent);
}

}  // namespace

std::string RichTextLink::TermsOfUseUrl() {
    // The parts are joined without a separator, so the configured base must end with a slash. The
    // same holds for the other addresses built this way below.
    return Settings::Current().LegalUrl + "privacyNew/hwmr/service";
}

std::string RichTextLink::PrivacyPolicyUrl() {
    return Settings::Current().LegalUrl + "privacyNew/hwmr/privacy";
}

std::string RichTextLink::ChildrenStatementUrl() {
    return Settings::Current().LegalUrl + "privacyNew/child-privacy";
}

std::string RichTextLink::ThirdShareUrl() {
    return Settings::Current().SdkListUrl + "sdkNew/hwmr/sdkList";
}

std::string RichTextLink::CollectPermission() {
    return Settings::Current().SdkListUrl + "sdkNew/hwmr/infoReceive";
}

std::string RichTextLink::ICP() {
    return Settings::Current().FilingRegisterUrl;
}

void RichTextLink::OpenUrl(const std::string& linkId) {
    // The ids differ from one another, so at most one of these tests matches and one page opens.
    if (linkId == TermsOfUse) Application::OpenUrl(TermsOfUseUrl());
    if (linkId == PrivacyPolicy) Application::OpenUrl(PrivacyPolicyUrl());
    if (linkId == ChildrenStatement) Application::OpenUrl(ChildrenStatementUrl());
    if (linkId == ThirdShare) Application::OpenUrl(ThirdShareUrl());
}

void RichTextLink::Awake() {
    _label = GetComponent<RichText>();
}

void RichTextLink::OnPointerClick(const PointerEvent& event) {
    // FindLink gives an index into the label's links, and a negative number when the tap hit none.
    // The test must come before the index is used.
    if (const int link = _label->FindLink(event.Position); link >= 0) OpenUrl(_label->GetTextInfo().Links[link].Id);
}

void AppUpdateUtility::OpenStore(const std::string& url) {
    // The first installed store wins and ends the search. A channel without rows gives an empty
    // map, so the loop never touches the activity and `url` opens.
    for (const auto& [storePackage, gamePackage] : GetMarketMap()) {
        const auto activity = PlatformBridge::Class("com.oxbow.framework.GameActivity")->Get("instance").Instance;
        if (activity->Call("isAppInstalledAndSupported", storePackage).AsBool())
            return JumpToMarket(gamePackage, storePackage);
    }
    Application::OpenUrl(url);
}

Map<std::string, std::string> AppUpdateUtility::GetMarketMap() {
    Map<std::string, std::string> markets;
    for (const Market& market : Markets) {
        // Keyed by the store, since that is what differs between rows of one channel: "101" gives
        // two entries, "104" gives one, and a channel missing from the table gives none.
        if (ThinkingAnalyticsSDK::Channel == market.Channel) markets.Add(market.StorePackage, market.GamePackage);
    }
    return markets;
}

void AppUpdateUtility::JumpToMarket(const std::string& appPkg, const std::string& marketPkg) {
    // Takes the game's package first and the store's second, the reverse of the map's order. For
    // channel "104" the page asked for is com.velmora.mi, and com.xiaomi.market has to show it.
    StartViewIntent("market://details?id=" + appPkg, marketPkg);
}

void RateUsUtils::Link(const std::string&) {
    StartViewIntent(Settings::Current().StoreUrl + "store/apps/details" + "?id=" + Application::Identifier());
}
