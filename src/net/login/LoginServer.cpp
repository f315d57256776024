/*
 * Sends the login, logout and account removal requests and turns each outcome into a success flag
 * and a record for the caller. All three build a request, let Answer attach the handlers, and then
 * send it. A successful reply passes through ParseAuthenticationServerData before the callback
 * runs, so the callback already finds the new token, user id and server time in force. Saving the
 * token for the next run is left to LoginManager.
 */
#include "net/login/LoginServer.h"

#include "data/DB.h"
#include "engine/host/Application.h"
#include "foundation/time/TimeManager.h"
#include "net/http/HttpManager.h"
#include "net/login/LoginManager.h"
#include "platform/analytics/LogEvent.h"

namespace App::Authentication {

namespace {

// A value that is not text, such as the number 42, gives empty text instead of ending the reply.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : "";
}

/// A reply whose value cannot be read ends the handler with its error, and the caller hears nothing.
void Answer(HttpHolder& request, LoginPlatformType type, const LoginCallback& callback) {
    const auto record = New<AuthenticationServerData>();
    record->loginType = type;
    // Both are read before the request is sent, because the reply overwrites them; LoginManager
    // puts them back when the switch to the new account fails.
    record->oldToken = NetConfigs::Token;
    record->oldUid = DB::User->Id();
    request.OnSucceed = [record, callback](const Json& data) {
        LoginServer::ParseAuthenticationServerData(data, *record);
        callback.InvokeSafe(true, record);
    };
    // Added to the handlers already set, not in place of them. The record is null here, so a
    // callback must look at the flag first.
    request.OnFailure += [callback](int) { callback.InvokeSafe(false, nullptr); };
}

}  // namespace

void LoginServer::GetServerLogin(LoginPlatformType type, const ServerLoginBody& serverLoginBody,
                                 const std::string& token, LoginCallback callback) {
    const auto request = HttpManager::Instance()->Post(std::string(ServerConfig::UrlPrefix) + LoginUrl);
    request->AddRequestId()->AddClientId()->AddTimestamp()->AddSolt()->AddToken(token)->AddHeader("bid",
                                                                                                  BundleDigest());
    request->AddParameter({{"jsCode", serverLoginBody.jsCode},
                           {"appleUid", ""},
                           {"deviceId", SystemInfo::DeviceUniqueIdentifier()},
                           {"loginType", type},
                           {"qqAccessToken", serverLoginBody.identityToken}});
    // Set before Answer adds the caller's handler: the other way round, this assignment would drop
    // it and a failed login would go unheard.
    request->OnFailure = [type](int code) {
        const auto event = LogEvent::I()->Track("Account_Login_Error")->IsNew()->AddMaxChapter();
        event->Add("login_type", AnalyticsNameOf(type))->Add("error", code)->Send();
    };
    Answer(*request, type, callback);
    HttpHolderExtends::Send(request, false);
}

void LoginServer::ClickLogout(LoginCallback callback) {
    const auto request =
        HttpManager::Instance()->Command(LogoutUrl, {{"deviceId", SystemInfo::DeviceUniqueIdentifier()}});
    Answer(*request, LoginPlatformType::None, callback);
    HttpHolderExtends::Send(request);
}

void LoginServer::ClickAccountRemove(LoginCallback callback) {
    const auto request = HttpManager::Instance()->Command(RemoveAccountUrl);
    Answer(*request, LoginPlatformType::None, callback);
    HttpHolderExtends::Send(request);
}

// A key that the reply lacks leaves its value as it was. The values take effect one by one, so an
// unreadable "nowTime" ends the reply with the new token and id already in force.
void LoginServer::ParseAuthenticationServerData(const Json& data, AuthenticationServerData& record) {
    if (const Json* token = data.Find("token")) HttpManager::SetToken(record.token = TextOf(*token));
    if (const Json* uid = data.Find("uid")) DB::User->SetId(record.uid = TextOf(*uid));
    if (const Json* now = data.Find("nowTime")) TimeManager::SetServerTime(record.nowTime = now->AsInt64());
    if (const Json* holiday = data.Find("isHoliday")) DB::User->SetIsHoliday(holiday->AsBool());
    if (const Json* age = data.Find("age")) DB::User->SetAge(age->AsInt());
    if (const Json* amount = data.Find("rechargeAmount")) DB::User->SetRechargeAmount(amount->AsFloat());
    if (const Json* auditing = data.Find("isAuditing")) DB::User->SetIsAuditing(auditing->AsBool());
}

std::string LoginServer::BundleDigest() {
    // For the application "com.example.game" this is the MD5 of "bundle.com.example.game".
    return LoginManager::EncryptMD5("bundle." + Application::Identifier());
}

std::string LoginServer::AnalyticsNameOf(LoginPlatformType type) {
    switch (type) {
        case LoginPlatformType::Apple: return "apple";
        case LoginPlatformType::Wechat: return "wechat";
        case LoginPlatformType::Google: return "google";
        case LoginPlatformType::Facebook: return "facebook";
        case LoginPlatformType::Tencent: return "qq";
        default: return "none";
    }
}

}  // namespace App::Authentication
