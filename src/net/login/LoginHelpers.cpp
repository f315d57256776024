/*
 * Signs the player in through a platform and trades its answer for a game login. Each platform's
 * `Login` first runs the shared one, which raises the waiting mask, and then turns to its
 * platform. A good answer goes to `LoginSuccess`, where `BodyOf` sorts it into the request's
 * fields for `LoginServer`; a bad one goes to `LoginFail`. Both report through `_callback`, so
 * that has to be set before the platform answers.
 */
#include "net/login/LoginHelpers.h"

#include "base/Text.h"
#include "engine/host/Application.h"
#include "net/http/HttpWaitingTip.h"
#include "net/login/LoginManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageTip.h"

namespace App::Authentication {

namespace {

// The second delay starts after the first, so the mask of an unanswered login closes after 32
// seconds.
constexpr float SignDelaySeconds = 2;
constexpr float GiveUpSeconds = 30;

/// Empty when the answer lacks a part.
std::optional<ServerLoginBody> BodyOf(LoginPlatformType platform, const std::string& answer) {
    ServerLoginBody body{.deviceId = SystemInfo::DeviceUniqueIdentifier()};
    const List<std::string> parts = Strings::Split(answer, '|');
    switch (platform) {
        // These take the whole answer, so a `|` inside it survives.
        case LoginPlatformType::Wechat:
        case LoginPlatformType::Google:
        case LoginPlatformType::Facebook: body.jsCode = answer; break;
        case LoginPlatformType::Apple:
            // For `token|user` the token becomes `identityToken` and the user `appleUid`; further
            // parts are ignored.
            if (parts.Count() < 2) return std::nullopt;
            body.identityToken = parts[0];
            body.appleUid = parts[1];
            break;
        case LoginPlatformType::Tencent:
            if (parts.Count() < 2) return std::nullopt;
            body.jsCode = parts[0];
            body.identityToken = parts[1];
            break;
        // The platform's code is a credential, so it stays out of the log.
        default: Log::Error("LoginHelper: " + EnumName(platform));
    }
    return body;
}

}  // namespace

void LoginHelper::ClickLogin() {
    // This route reports to `LoginManager`, while the static functions such as `ClickLoginApple`
    // take the caller's callback.
    _callback = Bind(LoginManager::Instance(), &LoginManager::LoginResult);
    Login();
}

void LoginHelper::Login() {
    HttpWaitingTip::Open(SignDelaySeconds, GiveUpSeconds);
    LogEvent::I()->AccountLoginClick(EnumName(Platform()));
}

void LoginHelper::Logout() {
    LogEvent::I()->AccountLogoutClick(EnumName(Platform()));
    LoginManager::Instance()->Logout();
}

void LoginHelper::LoginJavaCallback(const std::string& args) {
    const List<std::string> parts = Strings::Split(args, '|');
    // The first part is not read: `x|succ|abc` passes `abc` on, while another middle word or any
    // other number of parts is a failure.
    parts.Count() == 3 && parts[1] == "succ" ? LoginSuccess(parts[2]) : LoginFail("");
}

void LoginHelper::LoginSuccess(const std::string& msg) {
    const std::string platformName = EnumName(Platform());
    LogEvent::I()->AccountLoginVerified(platformName);
    const std::optional<ServerLoginBody> body = BodyOf(Platform(), msg);
    // The mask stays until it closes by itself.
    if (!body) return _callback.InvokeSafe(false, nullptr);
    LoginServer::GetServerLogin(
        Platform(), *body, "",
        [platformName, self = Weak<LoginHelper>(this)](bool success, Ref<AuthenticationServerData> record) {
            // The name is captured by value and the helper weakly: if the helper is gone when the
            // server answers, the result is still recorded but nobody is called back.
            LogEvent::I()->AccountLoginResult(platformName, success);
            if (self) self->_callback.InvokeSafe(success, record);
        });
}

void LoginHelper::LoginFail(const std::string& msg) {
    Log::Info("LoginFail:" + msg);
    HttpWaitingTip::Close();
    LogEvent::I()->AccountLoginFailed(EnumName(Platform()));
    _callback.InvokeSafe(false, nullptr);
}

Ref<PlatformObject> LoginHelper::GetActivityJavaObject() {
    // The instance is kept in `_jo` once fetched; while the class is not found, `_jo` is returned
    // as it is.
    if (const auto activityClass = PlatformBridge::FindClass("com.oxbow.framework.GameActivity");
        activityClass && !_jo) {
        _jo = activityClass->Get("instance").Instance;
    }
    return _jo;
}

void AppleHelper::ClickLoginApple(LoginCallback callback) {
    StartOnOwnObject<AppleHelper>("AppleHelper", std::move(callback));
}

void AppleHelper::Login() {
    LoginHelper::Login();
    const auto listener = New<PlatformObject>("SignInListener");
    // Bound before the call, and weakly, so an answer for a destroyed helper is dropped.
    listener->DefineAction("onResult", BindWeak(this, &AppleHelper::AppleLoginCallback));
    PlatformBridge::CallStatic(SignInClass, "login", listener);
}

void AppleHelper::AppleLoginCallback(const PlatformArguments& args) {
    const Json& answer = args[0].Data;
    const std::string error = answer["error"].ToString(), userId = answer["userId"].ToString();
    if (!error.empty()) Log::Info("apple args.error: " + error);
    // An answer without a user id counts as a failure even if it names no error.
    if (!error.empty() || userId.empty()) return LoginFail("login|fail|apple");
    // Joined in the order in which `BodyOf` splits it for Apple.
    LoginSuccess(answer["idToken"].ToString() + "|" + userId);
}

void GoogleHelper::ClickLoginGoogle(LoginCallback callback) {
    StartOnOwnObject<GoogleHelper>("GoogleHelper", std::move(callback));
}

void GoogleHelper::ClickLogin() {
    _callback = Bind(LoginManager::Instance(), &LoginManager::LoginResult);
    Login();
}

void GoogleHelper::Login() {
    LoginHelper::Login();
    if (_jo) _jo->Call("GoogleLogin");
}

void GoogleHelper::Logout() {
    LoginManager::Instance()->Logout();
    if (_jo) _jo->Call("GoogleLogout");
}

void TencentHelper::ClickLoginTencent(LoginCallback callback) {
    StartOnOwnObject<TencentHelper>("TencentHelper", std::move(callback));
}

void TencentHelper::Login() {
    LoginHelper::Login();
    GetActivityJavaObject()->Call("TencentLogin");
}

void TencentHelper::Logout() {
    GetActivityJavaObject()->Call("TencentLogout");
}

void TencentHelper::LoginFail(const std::string& msg) {
    LoginHelper::LoginFail(msg);
    // The shared part has already closed the mask and reported the failure; this only adds the
    // hint to upgrade QQ.
    if (Strings::Contains(msg, "failed-update")) MessageTip::Create("请升级QQ");
}

void WechatHelper::ClickLoginWechat(LoginCallback callback) {
    StartOnOwnObject<WechatHelper>("WechatHelper", std::move(callback));
}

void WechatHelper::Login() {
    LoginHelper::Login();
    if (GetActivityJavaObject()->Call("isWxAppInstalledAndSupported").AsBool()) {
        GetActivityJavaObject()->Call("WechatLogin");
        return;
    }
    MessageTip::Create("请先安装微信");
    // No platform login starts on this path, so the mask raised by `LoginHelper::Login` is taken
    // down here.
    HttpWaitingTip::Close();
}

}  // namespace App::Authentication
