// The choice of an account at start-up, and the notice before a first login.
#pragma once

#include "foundation/layers/LayerContent.h"
#include "net/login/LoginServer.h"

namespace Engine {
class Toggle;
}

namespace App::Loading {

/// Stands under a node of the loading screen, on no layer of its own.
class LoginLayer : public LayerContent {
public:
    /// Uses the saved login, or else shows the screen. `finishLogin` runs once the player data is there.
    static void CheckLogin(const Ref<Transform>& node, const Action<>& finishLogin);
    static void Create(const Ref<Transform>& node, const Action<>& finishLogin);

    void ClickQQButton();
    void ClickWxButton();
    void ClickAppleButton();

protected:
    void Start() override { _nodeApple->SetActive(false); }

private:
    /// Reminds the player when the agreement is not ticked.
    bool CheckAgreement() const;
    /// Goes on whether or not the screen is still there; only its object is destroyed when it is.
    static void OnPlatformLogin(const Authentication::AuthenticationServerData& account,
                                const Weak<GameObject>& screenObject, const Action<>& finishLogin);

    [[maybe_unused]] Ref<GameObject> _nodeWeChat;
    Ref<GameObject> _nodeApple;
    Ref<Toggle> _toggle;
    Authentication::LoginCallback _callback;
};

/// Asks for the player's consent. Start-up does not show it by itself.
class ClaimInfoLayer : public Component {
public:
    /// The stored preference that records the consent.
    static constexpr const char* FirstLoginClaimConfirm = "FirstLoginClaimConfirm";

    void ClickConfirm();
    void ClickQuit();
    void ClickPermission();

    Action<> ConfirmCallBack;
};

}  // namespace App::Loading
