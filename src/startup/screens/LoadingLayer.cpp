// The loading screen.
#include "startup/screens/LoadingLayer.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/host/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/language/LanguageManager.h"
#include "net/login/LoginManager.h"
#include "platform/analytics/AppsflyerSDK.h"
#include "platform/analytics/LogEventLogin.h"
#include "platform/identity/AntiAddictionManager.h"
#include "platform/identity/IdentityVerify.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/loading/ApplicationLoader.h"
#include "startup/screens/LoginLayer.h"

namespace App::Loading {
namespace {

// Runs start-up as a chain of callbacks. Start subscribes to the loading events and sets off the
// loader; its end opens the login, and the end of the login leads to the identity and play-time
// checks. Only a player who passes them gets the start button. A player sent back by ResetLogin
// enters the chain again at the login, without loading anything twice.
constexpr std::size_t VersionDigits = 4;
constexpr std::string_view Ellipsis = "...";

/// Start-up's fixed texts key their own translations: as they stand, their Chinese is unreadable on an English screen.
std::string Translate(const std::string& text) {
    return LanguageManager::Instance()->GetLanguage(text, text);
}

std::string VersionText() {
    // With application version 1.2.3 and bundle version 7, the label is followed by "1.2.3.0007".
    return Translate("版本号:") + Application::Version() +
           LoadingLayer::BundleVersionSuffix(AssetBundleManager::Instance()->VersionNumber());
}

}  // namespace

std::string LoadingLayer::BundleVersionSuffix(int versionNumber) {
    const std::string digits = ToText(versionNumber, "0000");
    // The padding gives at least four digits, so the unsigned subtraction cannot wrap. 7 becomes
    // "0007" and gives ".0007"; 12345 keeps its five digits and gives ".2345".
    return "." + digits.substr(digits.size() - VersionDigits);
}

void LoadingLayer::OnEnable() {
    _textInfo->SetText("");
    _progressInfo->SetText("0.0%");
}

void LoadingLayer::Start() {
    // The subscriptions come before CheckFirstLoginClaim, which starts the loading; otherwise its
    // first reports could be missed.
    _subscriber.Subscribe<LoadingProgressUpdated>(Bind(this, &LoadingLayer::OnLoadingProgressUpdated))
        .Subscribe<LoadingInfoUpdated>(Bind(this, &LoadingLayer::OnLoadingInfoUpdated));
    _textVersion->SetText(VersionText());
    _nodeStartGame->SetActive(false);
    _nodeLoading->SetActive(false);
    // Has to stay last: it shows the loading node again, which the line above has just hidden.
    CheckFirstLoginClaim();
}

void LoadingLayer::OnLoadingProgressUpdated(const LoadingProgressUpdated& event) {
    _progressBar->SetFillAmount(event.Progress());
    // The progress is a fraction, which P2 multiplies by 100: 0.256 is shown as 25.60 percent.
    _progressInfo->SetText(Format("{0:P2}", event.Progress()));
}

void LoadingLayer::OnLoadingInfoUpdated(const LoadingInfoUpdated& event) {
    // Words end in an ellipsis; sizes follow it or stand alone.
    const std::string info = event.Info();
    // Only the part up to the ellipsis is a translation key. "Loading... 3 MB" is split into
    // "Loading..." and " 3 MB", so a changing size does not make a new key each time.
    const std::size_t dots = info.find(Ellipsis);
    if (dots == std::string::npos) return _textInfo->SetText(info);
    const std::size_t end = dots + Ellipsis.size();
    _textInfo->SetText(Translate(info.substr(0, end)) + info.substr(end));
}

void LoadingLayer::CheckFirstLoginClaim() {
    ClaimInfoComplete();
}

void LoadingLayer::ClaimInfoComplete() {
    _nodeLoading->SetActive(true);
    ApplicationLoader::StartLoading(Bind(this, &LoadingLayer::FinishLoading));
}

void LoadingLayer::FinishLoading() {
    // Does nothing new when ResetLogin calls this method, as the node is hidden by then.
    _nodeLoading->SetActive(false);
    LoginLayer::CheckLogin(_nodeLayer, Bind(this, &LoadingLayer::FinishLogin));
}

void LoadingLayer::FinishLogin() {
    LogEventLogin::AF_Register();
    ApplicationLoader::ReportAccountToAttribution();

    const Ref<AntiAddictionManager> limits = AntiAddictionManager::Instance();
    const Action<> resetLogin = Bind(this, &LoadingLayer::ResetLogin);
    // Verification is checked first. The identity dialog gets this same method as its callback, so
    // a player who has just verified goes through the checks again from the top.
    if (!limits->IsVerify()) {
        AntiAddiction::IdentityVerify::IdentityVerifyLayer::Create(_nodeLayer, Bind(this, &LoadingLayer::FinishLogin),
                                                                   resetLogin);
    } else if (limits->IsAdult() || limits->VerifyTime()) {
        _nodeStartGame->SetActive(true);
        // Hides what the login and its dialogs left under the node. The node itself stays active,
        // so later children can still appear.
        for (const Ref<Transform>& child : List(_nodeLayer->Children())) child->GetGameObject()->SetActive(false);
    } else {
        UI::AntiAddiction::GameTimeEndLayer::Create(_nodeLayer, resetLogin);
    }
}

void LoadingLayer::ResetLogin() {
    // Must precede FinishLoading, whose CheckLogin would otherwise find the saved login and use it
    // again.
    LoginManager::Instance()->ResetLoginInfo();
    FinishLoading();
}

void LoadingLayer::ClickStartGame() {
    LoadingCallBack.Invoke();
    AppsflyerSDK::Initialize(New<SDKAppsFlyerDelegate>());
}

void LoadingLayer::ClickTipsForChildren() {
    const auto notice =
        AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/loadingtipsforchildren", "TipsForChildrenLayer");
    // Shares its parent with the login, so a notice still open when the start button appears is
    // hidden by FinishLogin.
    Instantiate(notice, _nodeLayer);
}

void LoadingAnimation::Start() {
    if (_mutiAnimation) {
        PlayMutiAnimation();
    } else {
        PlaySingleAnimation();
    }
}

void LoadingAnimation::PlaySingleAnimation() {
    _animSkeleton->State()->SetAnimation(0, "animation", true);
}

void LoadingAnimation::PlayMutiAnimation() {
    _animSkeleton->State()->SetAnimation(0, "show", false);
    // Queued on the same track, so it begins when "show" ends. A second SetAnimation would cut
    // "show" off.
    _animSkeleton->State()->AddAnimation(0, "loop", true);
}

}  // namespace App::Loading
