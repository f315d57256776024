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

TEST_F(ApplicationInitializerTest, ATableThatIsCutShortReachesTheLogOnceAlthoughLoggingIsOff) {
    GameObject::Create("Initializer")->AddComponent<App::Loading::ApplicationInitializer>();
    Step();
    ASSERT_FALSE(Log::Enabled());

    std::vector<std::pair<LogType, std::string>> logged;
    const auto listener =
        Log::AddListener([&](LogType type, const std::string& message) { logged.emplace_back(type, message); });
    New<HeroConfigTable>()->ParseConfigure("1,short");
    New<HeroConfigTable>()->GetRowData(404);
    Log::RemoveListener(listener);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].first, LogType::Error);
    EXPECT_THAT(logged[0].second, testing::StartsWith("HeroConfig列数与原配置不符: line 1 has 2 cells"));
    EXPECT_EQ(logged[1], std::pair(LogType::Warning, std::string("Can't get row data by key:404 Config:HeroConfig")));
    EXPECT_EQ(TakeErrors().Count(), 1);
}

}  // namespace
