// The settings screen: versions, the account and the legal pages.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "ui/home/HomeWidgets.h"

namespace App::UI {

class SettingLayer : public PopupLayerContent {
public:
    static Ref<SettingLayer> Create();

    void ClickCopyUID();
    void ClickButtonLogout();
    void ClickLogoutQQ();
    void ClickDeleteAccount();
    /// Does nothing until a script patch gives it a body.
    void ClickContactUs(const Ref<Oxbow::UI::Button>& button) {}

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowVersion(const std::string& resources) const;
    void ShowAccount() const;

    Ref<Text> _textVersion;
    Ref<Oxbow::UI::Button> _UIDCopy;
    Ref<Text> _textUID;
    Ref<Oxbow::UI::Button> _buttonAppleLogin;
    Ref<Oxbow::UI::Button> _buttonAppleLogout;
    Ref<Oxbow::UI::Button> _buttonDeleteAccount;
    Ref<Oxbow::UI::Button> _buttonWeChatLogin;
    Ref<Oxbow::UI::Button> _buttonWeChatLogout;
    Ref<Oxbow::UI::Button> _buttonWeChatDeleteAccount;
    Ref<Oxbow::UI::Button> _buttonThirdLogout;
    Ref<Oxbow::UI::Button> _buttonThirdDeleteAccount;
    Ref<GameObject> _nodeAppleLogin;
    Ref<GameObject> _nodeWeChatLogin;
    Ref<GameObject> _nodeQQLogin;
    Ref<GameObject> _nodeThirdLogin;
    // For scripts.
    Ref<Text> _textPublisher;
    Ref<RectTransform> _rootNodeRect;
    float _noLoginHeight = 1241;
};

/// Opens the legal pages in the browser.
class TermsOfUseAndPrivacyPolicy : public Component {
public:
    void ClickUrlTermsOfUse();
    void ClickUrlPrivacyPolicy();
    void ClickThirdShare();
    void ClickCollectPermission();
    void ClickICP();
};

/// Asks before a logout. The script that opens it says what confirming does.
class SettingLogoutDialog : public PopupLayerContent {
public:
    void SetClickCallBack(Action<> callBack) { _callBack = std::move(callBack); }

protected:
    void Awake() override;

private:
    Ref<Oxbow::UI::Button> _logoutButton;
    Action<> _callBack;
};

}  // namespace App::UI
