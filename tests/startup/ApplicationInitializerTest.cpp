// What the first component sets up.
#include "startup/ApplicationInitializer.h"

#include <gmock/gmock.h>

#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "engine/host/Log.h"
#include "tests/support/GameTest.h"

namespace {

class ApplicationInitializerTest : public GameTest {
protected:
    ~ApplicationInitializerTest() override {
        ConfigManager::ConfigBase::ErrorLogger = nullptr;
        Log::SetEnabled(true);
    }
};

TEST_F(ApplicationInitializerTest, ATableThatIsCutShortReachesTheLogAlthoughLoggingIsOff) {
    GameObject::Create("Initializer")->AddComponent<App::Loading::ApplicationInitializer>();
    Step();
    ASSERT_FALSE(Log::Enabled());

    std::string logged;
    const auto listener = Log::AddListener([&](LogType, const std::string& message) { logged += message; });
    New<HeroConfigTable>()->ParseConfigure("1,short");
    Log::RemoveListener(listener);
    EXPECT_THAT(logged, testing::StartsWith("HeroConfig列数与原配置不符HeroConfig, line 1: 2 cells"));
    EXPECT_EQ(TakeErrors().Count(), 1);
}

}  // namespace
