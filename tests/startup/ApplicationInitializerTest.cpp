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
    // The hook and the log switch are static and outlive the test; left as start-up sets them,
    // they would silence the messages of later tests.
    ~ApplicationInitializerTest() override {
        ConfigManager::ConfigBase::ErrorLogger = nullptr;
        Log::SetEnabled(true);
    }
};

TEST_F(ApplicationInitializerTest, StartUpLeavesTheConfigurationHookToScriptsAndItsMessagesAreDropped) {
    GameObject::Create("Initializer")->AddComponent<App::Loading::ApplicationInitializer>();
    Step();
    ASSERT_FALSE(Log::Enabled());
    EXPECT_FALSE(ConfigManager::ConfigBase::ErrorLogger);

    std::vector<std::pair<LogType, std::string>> logged;
    const auto listener =
        Log::AddListener([&](LogType type, const std::string& message) { logged.emplace_back(type, message); });
    // A row cut short and an id that an empty table cannot hold are both reasons for a message, so
    // an empty list means that messages were dropped.
    New<HeroConfigTable>()->ParseConfigure("1,short");
    New<HeroConfigTable>()->GetRowData(404);
    Log::RemoveListener(listener);
    EXPECT_TRUE(logged.empty());
}

}  // namespace
