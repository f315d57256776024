// Logging in with an outside account, whose own login runs on the phone's side.
#pragma once

#include "engine/host/PlatformBridge.h"
#include "net/login/LoginServer.h"

namespace App::Authentication {

/// The phone's side answers by the name of this component's object, which is the class's name.
class LoginHelper : public Component {
public:
    virtual LoginPlatformType Platform() const = 0;

    /// For a button in the running game: a successful login switches to that account.
    void ClickLogin();
    virtual void Logout();

    /// Takes "<anything>|succ|<code>"; all else is a failure.
    void LoginJavaCallback(const std::string& args);
    virtual void LoginSuccess(const std::string& msg);
    virtual void LoginFail(const std::string& msg);

protected:
    /// A new object per tap; the phone answers the newest object of the name.
    template <class T>
    static void StartOnOwnObject(const std::string& name, LoginCallback callback) {
        const Ref<LoginHelper> helper = GameObject::Create(name)->AddComponent<T>();
        helper->_callback = std::move(callback);
        helper->Login();
    }

    void Awake() override { GetActivityJavaObject(); }
    virtual void Login();
    /// Empty on a device without the game's activity.
    Ref<PlatformObject> GetActivityJavaObject();

    LoginCallback _callback;
    /// Read when the component is made; empty on a device without the game's activity.
    Ref<PlatformObject> _jo;
};

class AppleHelper : public LoginHelper {
public:
    /// Its static method "login" takes a listener, whose "onResult" gets an object with "error", "userId" and
    /// "idToken".
    static constexpr const char* SignInClass = "com.oxbow.apple.SignInWithApple";

    static void ClickLoginApple(LoginCallback callback);
    LoginPlatformType Platform() const override { return LoginPlatformType::Apple; }

protected:
    void Login() override;

private:
    void AppleLoginCallback(const PlatformArguments& args);
};

class GoogleHelper : public LoginHelper {
public:
    static void ClickLoginGoogle(LoginCallback callback);
    LoginPlatformType Platform() const override { return LoginPlatformType::Google; }
    /// For a button in the running game, as the base's.
    void ClickLogin();
    void Logout() override;

protected:
    void Login() override;
};

class TencentHelper : public LoginHelper {
public:
    static void ClickLoginTencent(LoginCallback callback);
    LoginPlatformType Platform() const override { return LoginPlatformType::Tencent; }
    /// Tells only the platform, not the game server.
    void Logout() override;
    void LoginFail(const std::string& msg) override;

protected:
    void Login() override;
};

class WechatHelper : public LoginHelper {
public:
    static void ClickLoginWechat(LoginCallback callback);
    LoginPlatformType Platform() const override { return LoginPlatformType::Wechat; }
    /// This platform has no logout.
    void Logout() override {}

protected:
    void Login() override;
};

}  // namespace App::Authentication
