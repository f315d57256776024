#include "base/Text.h"
#include "foundation/layers/LayerManager.h"
#include "net/login/LoginManager.h"
#include "tests/support/GameTest.h"
#include "ui/home/settings/SettingLayer.h"

namespace App::UI {
namespace {

using SettingsScreen = GameTest;
using App::Authentication::LoginPlatformType;

// Each account type shows its own section; the other accounts stay on offer.
TEST_F(SettingsScreen, ShowTheSectionOfTheAccountInUse) {
    const struct {
        LoginPlatformType type;
        const char* shown;
        const char* hidden;
    } cases[] = {
        {LoginPlatformType::None, "Offers/AppleLogin Offers/WechatHelper",
         "NodeAppleLogin NodeWeChatLogin NodeQQLogin NodeThirdLogin"},
        {LoginPlatformType::Apple, "NodeAppleLogin NodeAppleLogin/Logout Offers/WechatHelper",
         "Offers/AppleLogin NodeWeChatLogin NodeQQLogin NodeThirdLogin"},
        {LoginPlatformType::Wechat, "NodeWeChatLogin NodeWeChatLogin/Logout Offers/AppleLogin",
         "Offers/WechatHelper NodeAppleLogin NodeQQLogin NodeThirdLogin"},
        {LoginPlatformType::Tencent, "NodeQQLogin Offers/AppleLogin Offers/WechatHelper",
         "NodeAppleLogin NodeWeChatLogin NodeThirdLogin"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        LoginManager::Instance()->SetLoginType(each.type);
        const auto screen = SettingLayer::Create();
        Step(2);
        const auto body = screen->GetTransform()->Find("RootTrans/Body");
        for (const auto& path : Strings::Split(each.shown, ' '))
            EXPECT_TRUE(body->Find(path)->GetGameObject()->ActiveSelf()) << path;
        for (const auto& path : Strings::Split(each.hidden, ' '))
            EXPECT_FALSE(body->Find(path)->GetGameObject()->ActiveSelf()) << path;
        screen->Close();
        StepSeconds(0.5f);
    }
}

}  // namespace
}  // namespace App::UI
