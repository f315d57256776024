/*
 * Opens the settings screen in the test's game and checks what it shows and what a choice in it
 * changes. The first test sets a login type, opens the screen and looks at which account nodes are
 * active, once for each row of a table. The second compares the language list with the manager's
 * language, then picks another one and reads it back from the manager and the stored preferences.
 * Both work through shared singletons.
 */
#include "base/Text.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/ui/Controls.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/layers/LayerManager.h"
#include "net/login/LoginManager.h"
#include "tests/support/GameTest.h"
#include "ui/home/settings/SettingLayer.h"
#include "ui/home/settings/SettingViews.h"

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
        // Set before the screen is created, so that it opens with this account already in use.
        LoginManager::Instance()->SetLoginType(each.type);
        const auto screen = SettingLayer::Create();
        Step(2);
        const auto body = screen->GetTransform()->Find("RootTrans/Body");
        // A blank parts the paths, and each is looked up below Body.
        for (const auto& path : Strings::Split(each.shown, ' '))
            EXPECT_TRUE(body->Find(path)->GetGameObject()->ActiveSelf()) << path;
        for (const auto& path : Strings::Split(each.hidden, ' '))
            EXPECT_FALSE(body->Find(path)->GetGameObject()->ActiveSelf()) << path;
        screen->Close();
        StepSeconds(0.5f);
    }
}

// The list marks the language in use once it has settled; choosing another switches the game and keeps the choice.
TEST_F(SettingsScreen, TheLanguageListMarksTheLanguageInUseAndSwitchesAtOnce) {
    const auto languages = LanguageManager::Instance();
    const std::string before = languages->Language();
    const auto screen = SettingLayer::Create();
    StepSeconds(0.2f);
    const auto items = screen->GetComponentsInChildren<SettingLanguageItem>();
    ASSERT_GE(items.Count(), 2);
    // Compares both ways: the item in use must be on and the others off.
    for (const auto& item : items) EXPECT_EQ(item->Toggle->IsOn(), item->Key == before) << item->Key;

    const auto other = items.Find([&](const auto& item) { return item->Key != before; });
    screen->GetComponentInChildren<SettingLanguageView>()->ClickLanguageItem(other);
    EXPECT_EQ(languages->Language(), other->Key);
    EXPECT_EQ(PlayerPrefsOperator::GetString(LanguageManager::LanguageIdentify), other->Key);
    EXPECT_TRUE(other->Toggle->IsOn());
    // The manager outlives the screen, so the earlier language is put back. A failed EXPECT does
    // not return, so this line is still reached.
    languages->SetLanguage(before);
}

}  // namespace
}  // namespace App::UI
