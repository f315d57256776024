// The account requests of the game server.
#pragma once

#include "base/Json.h"
#include "foundation/Prelude.h"

namespace App::Authentication {

/// `None` is the device's own account.
enum class LoginPlatformType { None = 0, Apple = 1, Wechat = 2, Google = 3, Facebook = 4, Tencent = 6 };

/// What a platform's login answered.
struct ServerLoginBody {
    std::string deviceId;
    std::string appleUid;
    std::string jsCode;
    std::string identityToken;
    int type = 0;
    std::string system;
    std::string ver;
};

class AuthenticationServerData : public Object {
public:
    int64_t nowTime = 0;
    std::string uid;
    std::string token;
    LoginPlatformType loginType = LoginPlatformType::None;

    // The token and id from before the request, which a failed switch goes back to.
    std::string oldToken;
    std::string oldUid;
};

/// Gets whether it succeeded, and then the record.
using LoginCallback = Action<bool, Ref<AuthenticationServerData>>;

class LoginServer {
public:
    static constexpr const char* LoginUrl = "login";
    static constexpr const char* LogoutUrl = "logout";
    static constexpr const char* RemoveAccountUrl = "deleteUser";

    static void GetServerLogin(LoginPlatformType type, const ServerLoginBody& serverLoginBody, const std::string& token,
                               LoginCallback callback);
    static void ClickLogout(LoginCallback callback);
    static void ClickAccountRemove(LoginCallback callback);

    /// Applies a reply to the running game and to `record`. The token is not stored.
    static void ParseAuthenticationServerData(const Json& data, AuthenticationServerData& record);

    /// The value of the header "bid", which tells the server which application asks.
    static std::string BundleDigest();
    static std::string AnalyticsNameOf(LoginPlatformType type);
};

}  // namespace App::Authentication
