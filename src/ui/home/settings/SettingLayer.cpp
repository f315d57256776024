/*
 * Fills the settings popup and passes its taps on to the login, the clipboard and the delete
 * dialog. Awake binds the buttons and registers the version text's language handler; Start then
 * runs that handler for the first time and shows the id and the account. The small classes at the
 * end open web pages and hand a confirmed logout to a callback.
 */
#include "ui/home/settings/SettingLayer.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "engine/host/Application.h"
#include "engine/host/PlatformBridge.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "net/login/LoginManager.h"
#include "platform/analytics/LogEvent.h"
#include "platform/device/Links.h"
#include "startup/assets/AssetBundleManager.h"
#include "ui/common/messages/MessageTip.h"

namespace App::UI {
namespace {

/// Only the last four digits are shown.
constexpr size_t ResourceVersionDigits = 4;

}  // namespace

Ref<SettingLayer> SettingLayer::Create() {
    return LayerManager::Instance()->LoadContent<SettingLayer>(LayerId::Popup, "ui/setting/SettingLayer");
}

void SettingLayer::Awake() {
    LogEvent::I()->HomeButtonClick("Set");
    _UIDCopy->AddClick(BindWeak(this, &SettingLayer::ClickCopyUID));
    // The three buttons can share one handler, because it asks LoginManager for the login type
    // itself.
    for (const auto& button : {_buttonAppleLogout, _buttonWeChatLogout, _buttonThirdLogout})
        button->AddClick(BindWeak(this, &SettingLayer::ClickButtonLogout));
    for (const auto& button : {_buttonDeleteAccount, _buttonWeChatDeleteAccount, _buttonThirdDeleteAccount})
        button->AddClick(BindWeak(this, &SettingLayer::ClickDeleteAccount));
    // Padded to four digits, then cut to the last four: 37 gives "0037" and 12345 gives "2345".
    // The min keeps the unsigned subtraction from wrapping on a shorter string.
    const std::string digits = Format("{0:0000}", AssetBundleManager::Instance()->VersionNumber());
    const std::string resources = digits.substr(digits.size() - std::min<size_t>(digits.size(), ResourceVersionDigits));
    // The digits are captured by value, since the handler runs after Awake has returned.
    LanguageExtendText::OnLangEvent(_textVersion, BindWeak(this, [this, resources] { ShowVersion(resources); }));
}

void SettingLayer::Start() {
    // Registering in Awake draws nothing by itself here; this call writes the first text.
    LanguageExtendText::ExecuteLangEvent(_textVersion);
    SetText(_textUID, "ID:" + DB::User->Id());
    ShowAccount();
}

void SettingLayer::ShowVersion(const std::string& resources) const {
    // With application version 1.2.0 and digits 0037 the text is built from "1.2.0.0037".
    LanguageExtendText::SetLangBy(_textVersion, Application::Version() + "." + resources);
}

// At most one provider is marked as signed in. For a type that is neither Apple nor Wechat, both
// of their login buttons are shown.
void SettingLayer::ShowAccount() const {
    using App::Authentication::LoginPlatformType;
    const LoginPlatformType type = LoginManager::Instance()->LoginType();

    const bool apple = type == LoginPlatformType::Apple;
    SetShown(_nodeAppleLogin, apple);
    SetShown(_buttonAppleLogout, apple);
    SetShown(_buttonAppleLogin, !apple);

    const bool wechat = type == LoginPlatformType::Wechat;
    SetShown(_nodeWeChatLogin, wechat);
    SetShown(_buttonWeChatLogout, wechat);
    SetShown(_buttonWeChatLogin, !wechat);

    SetShown(_nodeQQLogin, type == LoginPlatformType::Tencent);
    // Stays hidden whatever the login type is.
    SetShown(_nodeThirdLogin, false);
}

void SettingLayer::ClickCopyUID() {
    // Before Start has filled in the id there is nothing to copy, so the clipboard is left alone
    // and no tip appears.
    if (_textUID->GetText().empty()) return;
    // Copies the text as displayed, with its "ID:" prefix.
    Application::SetClipboard(_textUID->GetText());
    MessageTip::Create(ConfigManager::GetConfig<TipsConst>()->SuccessfullyCopy);
}

void SettingLayer::ClickButtonLogout() {
    // Read and sent before Logout, so that the event names the login type being left.
    const std::string type = EnumName(LoginManager::Instance()->LoginType());
    LogEvent::I()->Track("LogIn_Out")->Add("LogInType", type)->IsNew()->Send();
    LoginManager::Instance()->Logout();
}

void SettingLayer::ClickLogoutQQ() {
    ClickButtonLogout();
    // The class, field and method are looked up by name, so these strings must match the host
    // activity.
    PlatformBridge::Class("com.oxbow.framework.GameActivity")->Get("instance").Instance->Call("TencentLogout");
}

void SettingLayer::ClickDeleteAccount() {
    LogEvent::I()->AccountDeleteClick();
    // Only opens the dialog; nothing is deleted by this tap.
    LayerManager::Instance()->LoadContent(LayerId::Popup, "ui/setting/DeleteAccountDialog");
}

void TermsOfUseAndPrivacyPolicy::ClickUrlTermsOfUse() {
    Application::OpenUrl(RichTextLink::TermsOfUseUrl());
}

void TermsOfUseAndPrivacyPolicy::ClickUrlPrivacyPolicy() {
    Application::OpenUrl(RichTextLink::PrivacyPolicyUrl());
}

void TermsOfUseAndPrivacyPolicy::ClickThirdShare() {
    Application::OpenUrl(RichTextLink::ThirdShareUrl());
}

void TermsOfUseAndPrivacyPolicy::ClickCollectPermission() {
    Application::OpenUrl(RichTextLink::CollectPermission());
}

void TermsOfUseAndPrivacyPolicy::ClickICP() {
    Application::OpenUrl(RichTextLink::ICP());
}

void SettingLogoutDialog::Awake() {
    // The callback is read at the tap, so it may be set after Awake. The tap does not close the
    // dialog itself.
    _logoutButton->AddClick(BindWeak(this, [this] { _callBack.InvokeSafe(); }));
}

}  // namespace App::UI
