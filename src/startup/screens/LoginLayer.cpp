// The login screen and the first-login notice.
#include "startup/screens/LoginLayer.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/host/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Controls.h"
#include "net/login/LoginHelpers.h"
#include "net/login/LoginManager.h"
#include "platform/analytics/LogEvent.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"
#include "platform/device/Links.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/messages/MessageTip.h"

namespace App::Loading {

using namespace Authentication;

namespace {

// Logs the player in with the saved login or through the screen's buttons; both ways end in
// Finish. CheckLogin tries the saved token and falls back on Create, which gives the screen the
// callback that its buttons pass to the platform helpers. A successful answer goes to
// OnPlatformLogin, which saves the account and loads the player data. Finish reads the user's id,
// so it may run only after that data is there. The consent notice at the end stands apart from
// this path.
void Finish(const Action<>& finishLogin) {
    finishLogin.InvokeSafe();
    ThinkingAnalyticsSDK::Login(DB::User->Id());
}

}  // namespace

void LoginLayer::CheckLogin(const Ref<Transform>& node, const Action<>& finishLogin) {
    const Ref<LoginManager> login = LoginManager::Instance();
    // A saved login needs both parts: a token without a type, or a type without a token, leads to
    // the screen.
    if (login->Token().empty() || login->LoginType() == LoginPlatformType::None) return Create(node, finishLogin);

    const auto onSucceed = [finishLogin] { Finish(finishLogin); };
    // This one keeps the saved login for the next start, while onFailed below clears token and
    // type first, so that a failed login is not tried again.
    const auto showScreen = [node, finishLogin] { Create(node, finishLogin); };
    const auto onFailed = [showScreen](int) {
        LoginManager::Instance()->SaveToken("");
        LoginManager::Instance()->SetLoginType(LoginPlatformType::None);
        showScreen();
    };
    login->Login(onSucceed, showScreen, onFailed, true, true, ConfigManager::GetConfig<NetConst>()->LoginTimeout,
                 LoginManager::StartUpTag);
}

void LoginLayer::Create(const Ref<Transform>& node, const Action<>& finishLogin) {
    const auto original = AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/authentication", "LoginLayer");
    const Ref<LoginLayer> screen = Instantiate(original, node)->GetComponent<LoginLayer>();
    // The screen owns this callback, so a strong reference to its object would make a cycle. The
    // weak one also lets the login go on after the screen has gone.
    screen->_callback = [object = Weak<GameObject>(screen->GetGameObject()), finishLogin](
                            bool success, Ref<AuthenticationServerData> account) {
        // Without success nothing happens: the screen stays, and the player can choose again.
        if (success) OnPlatformLogin(*account, object, finishLogin);
    };
}

void LoginLayer::OnPlatformLogin(const AuthenticationServerData& account, const Weak<GameObject>& screenObject,
                                 const Action<>& finishLogin) {
    const Ref<LoginManager> login = LoginManager::Instance();
    // CheckLogin looks for both the type and the token at the next start, so they are saved
    // together.
    login->SetLoginType(account.loginType);
    login->SaveToken(account.token);
    // The type is copied because `account` is only a reference, which may be gone when the data
    // arrives.
    login->LoadingLoginGetData([screenObject, finishLogin, type = account.loginType] {
        // The screen goes first, since finishLogin may put a dialog under the same node.
        Destroy(Ref<GameObject>(screenObject));
        Finish(finishLogin);
        LogEvent::I()->Track("LogIn_Finish")->Add("LogInType", type)->IsNew()->Send();
    });
}

bool LoginLayer::CheckAgreement() const {
    if (!_toggle->IsOn()) MessageTip::Create("请阅读并同意《隐私政策》和《用户协议》");
    return _toggle->IsOn();
}

void LoginLayer::ClickQQButton() {
    if (CheckAgreement()) TencentHelper::ClickLoginTencent(_callback);
}

void LoginLayer::ClickWxButton() {
    if (CheckAgreement()) WechatHelper::ClickLoginWechat(_callback);
}

void LoginLayer::ClickAppleButton() {
    if (CheckAgreement()) AppleHelper::ClickLoginApple(_callback);
}

void ClaimInfoLayer::ClickConfirm() {
    // Stored before the callback runs, so whatever the callback starts can already read the
    // consent.
    PlayerPrefsOperator::SetBool(FirstLoginClaimConfirm, true);
    Destroy(GetGameObject());
    ConfirmCallBack.Invoke();
    LogEvent::I()->Track("User_Protocol_Ture")->Send();
}

void ClaimInfoLayer::ClickQuit() {
    Application::Quit();
}

void ClaimInfoLayer::ClickPermission() {
    Application::OpenUrl(RichTextLink::CollectPermission());
}

}  // namespace App::Loading
