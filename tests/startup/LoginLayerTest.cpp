/*
 * Checks that a login begun on a screen is completed, and its callback run once, although the
 * screen is destroyed before the server answers.
 */
#include "engine/ui/Controls.h"
#include "net/login/LoginManager.h"
#include "standins/device/Device.h"
#include "startup/screens/LoginLayer.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"

using namespace App::Loading;

namespace {

class LoginLayerTest : public ServerTest {
public:
    LoginLayerTest() { Device::Install(); }
};

TEST_F(LoginLayerTest, AnAnswerThatComesAfterTheScreenIsGoneStillLogsInAndGoesOn) {
    int finished = 0;
    LoginLayer::Create(GameObject::CreateUi("Parent")->GetTransform(), [&] { ++finished; });
    const Ref<GameObject> screen = Screens::Find("LoginLayer");
    ASSERT_TRUE(screen);
    screen->GetComponentInChildren<Toggle>()->SetIsOn(true);
    screen->GetComponent<LoginLayer>()->ClickQQButton();
    // No frame runs between the click and this, so the answer can only find the screen gone.
    Destroy(screen);
    Step(5);
    AwaitReplies();
    Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(LoginManager::Instance()->Token().empty());
}

}  // namespace
