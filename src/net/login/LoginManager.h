// The player's login: the saved token, the fetch of the player data, and leaving or changing the account.
#pragma once

#include "foundation/Events.h"
#include "foundation/MonoSingleton.h"
#include "net/http/HttpHolder.h"
#include "net/login/LoginServer.h"

namespace App::Authentication {

class LoginHelper;

/// The player data from a login or a day rollover has been applied.
class UpdateUserDataEvent : public EventBase<> {};

class LoginManager : public MonoSingleton<LoginManager>, public GlobalEventSender {
public:
    static constexpr const char* LoginTokenKey = "Auth_LoginToken";
    static constexpr const char* LoginTypeKey = "Auth_LoginType";
    /// The tag of the start-up's own login.
    static constexpr const char* StartUpTag = "login";

    /// The stored ones, which outlast the process.
    std::string Token() const;
    void SetToken(const std::string& token);
    LoginPlatformType LoginType() const;
    void SetLoginType(LoginPlatformType type);
    /// Stores the token and gives it to the request layer.
    void SaveToken(const std::string& token);
    void ResetLoginInfo();

    /// Logs in with the stored token, then fetches the player data. Joins a login that is running; a second caller
    /// with the same `tag` replaces the first. Only the caller that started the login hears of its end otherwise:
    /// `onFailed` means that the login itself failed, and then the requests that joined it are dropped unanswered.
    /// A reply that cannot be applied counts as a failure. For the start-up's own login, `onReconnectClose` also runs
    /// when the player data could not be had.
    /// With a platform account whose token is gone, `onFailed(2022001)` runs at once and `onSucceed` waits for a
    /// later login.
    void Login(Action<> onSucceed, Action<> onReconnectClose, Action<int> onFailed, bool maskEnable,
               bool reconnectEnable, float timeout, const std::string& tag);
    /// Logs in without fetching the player data.
    void ReconnectLogin(Action<> onLoginCallback, bool maskEnable, const std::string& tag);

    /// Sends the request, with the waiting mask on, and applies its reply to every model.
    Ref<HttpHolder> GetUserData();
    /// After a platform login on the start-up screen.
    void LoadingLoginGetData(Action<> finish);
    /// After a platform login in the running game: switches to that account and restarts.
    void LoginResult(bool result, Ref<AuthenticationServerData> authenticationData);

    /// Once the server agrees, these clear the player data and restart.
    void Logout();
    void DeleteAccount();
    void ClearData();
    /// Tears the running game down and loads the first scene.
    void Restart();

    /// Only for Google and Apple; empty for the others.
    Ref<LoginHelper> GetLoginHelper(LoginPlatformType platformType);
    static std::string EncryptMD5(const std::string& text);

private:
    void Login(const std::string& tag, Action<> onLoginCallback, bool maskEnable, bool reconnectEnable, float timeout,
               Action<> onSucceed, Action<> onReconnectClose, Action<int> onFailed);
    Ref<HttpHolder> HttpLoginInternal(Action<> onSucceed, bool maskEnable, bool reconnectEnable, float timeout);
    void ApplyLoginReply(const Json& data);
    static void ApplyUserData(const Json& data);
    /// Every model the reply names, read and not yet applied.
    static List<std::pair<std::string, Ref<Object>>> ReadUserData(const Json& data);
    static void AssembleUserData(const std::string& name, const Ref<Object>& model);
    void FinishWhenUnanswered(HttpHolder& request, bool maskEnable, bool reconnectEnable);
    void ReLoadDataStartGame(const Ref<AuthenticationServerData>& record);
    void LeaveAccount();

    void ExecuteLoginActions();
    void AllowAnotherLogin();
    /// Drops the requests that waited, and their callbacks unheard.
    void RemoveLoginActions();
    /// Gives the callbacks that waited.
    List<Action<>> SetLoginFinish();

    template <class T>
    Ref<LoginHelper> CreateLoginHelper(const std::string& name);

    bool _loggingIn = false;
    /// By tag: the id of a waiting request, or `StartUpTag`.
    Map<std::string, Action<>> _onLoginActions;
    Map<LoginPlatformType, Ref<LoginHelper>> _loginHelpers;
};

}  // namespace App::Authentication

using App::Authentication::LoginManager;
