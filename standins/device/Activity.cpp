// The game's activity: platform logins, identifiers, and the intents that open links.
#include "base/Crypto.h"
#include "engine/host/Application.h"
#include "net/login/LoginHelpers.h"
#include "standins/device/Device.h"
#include "standins/device/Sink.h"

namespace Device {
namespace {

constexpr const char* ActivityClass = "com.oxbow.framework.GameActivity";
constexpr const char* IntentClass = "android.content.Intent";
constexpr int AndroidIdDigits = 16;

void InstallLogins(PlatformObject& activity) {
    // `activity` is captured by reference because this helper is used only within the function.
    // The action it defines outlives the call, so it copies its three strings.
    const auto answer = [&](const char* method, std::string helper, std::string callback, std::string text) {
        activity.DefineAction(method,
                              [=](const PlatformArguments&) { PlatformBridge::SendMessage(helper, callback, text); });
    };
    const std::string account = LocalAccount();
    answer("GoogleLogin", "GoogleHelper", "LoginJavaCallback", "login|succ|" + account);
    answer("WechatLogin", "WechatHelper", "LoginJavaCallback", "login|succ|" + account);
    // This callback gets no "login|succ" prefix; the account fills both fields of its text.
    answer("TencentLogin", "TencentHelper", "LoginSuccess", account + "|" + account);
    DefineConstant(activity, "isWxAppInstalledAndSupported", true);
    // The local account has no session to end.
    for (const char* method : {"GoogleLogout", "TencentLogout"}) DefineConstant(activity, method, nullptr);

    PlatformBridge::DefineClass(App::Authentication::AppleHelper::SignInClass)
        ->DefineAction("login", [account](const PlatformArguments& arguments) {
            // The result goes to the listener that came with the call, not to a named helper by
            // message. The posted action holds the listener and its own copy of the account until
            // it runs.
            PlatformBridge::Post([account, listener = arguments[0].Instance] {
                listener->Call("onResult", Json(JsonObject{{"userId", "local"}, {"idToken", account}}));
            });
        });
}

void InstallIntents(PlatformObject& activity) {
    PlatformBridge::DefineClass(IntentClass)
        ->Define(PlatformObject::Constructor, [](const PlatformArguments& arguments) {
            // Only the second constructor argument, the address, is kept, and `startActivity`
            // reads it back under the same key. `setPackage` is accepted without effect, so the
            // link opens the same way whichever package was named.
            const auto intent = New<PlatformObject>(IntentClass);
            intent->Set("address", arguments[1]);
            DefineConstant(*intent, "setPackage", nullptr);
            return PlatformValue(intent);
        });
    activity.DefineAction("startActivity", [](const PlatformArguments& arguments) {
        Application::OpenUrl(arguments[0].Instance->Get("address").AsText());
    });
    DefineConstant(activity, "isAppInstalledAndSupported", false);
}

void InstallIdentifiers(PlatformObject& activity) {
    // An empty object is enough, since `getString` below ignores its arguments.
    DefineConstant(activity, "getContentResolver", New<PlatformObject>("android.content.ContentResolver"));
    // Gives the same answer for whatever setting is asked for. It is the first 16 of the hash's 64
    // hex digits, so it stays the same for one account without showing the account itself.
    DefineConstant(*PlatformBridge::DefineClass("android.provider.Settings$Secure"), "getString",
                   Crypto::Sha256Hex("android_id|" + LocalAccount()).substr(0, AndroidIdDigits));
}

}  // namespace

void InstallActivity() {
    const auto activity = New<PlatformObject>(ActivityClass);
    InstallLogins(*activity);
    InstallIntents(*activity);
    InstallIdentifiers(*activity);
    // The class's static `instance` and the bridge's current activity are one object, so both ways
    // of reaching it find the same methods. It is filled before it is published.
    PlatformBridge::DefineClass(ActivityClass)->Set("instance", activity);
    PlatformBridge::SetCurrentActivity(activity);
}

}  // namespace Device
