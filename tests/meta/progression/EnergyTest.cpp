#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "data/DB.h"
#include "meta/progression/energy/EnergyManager.h"
#include "tests/support/GameTest.h"

namespace {

using Energy = GameTest;

TEST_F(Energy, ComesBackByWholePeriodsUpToItsCap) {
    ConfigManager::GetConfig<ConstConfig>()->EnergyRecoverMax = 30;
    ConfigManager::GetConfig<ConstConfig>()->EnergyRecoverDuration = 300;
    const struct {
        int Count, Elapsed, CountAfter, ElapsedAfter;
    } cases[] = {{10, 650, 12, 50}, {10, 299, 10, 299}, {29, 650, 30, 0}, {45, 650, 45, 0}};
    for (const auto& each : cases) {
        DB::Bag->Contents.Set(2, each.Count);
        DB::User->SetLastEnergyRecoverTime(StartUtcMilliseconds / 1000 - each.Elapsed);
        EXPECT_EQ(EnergyManager::Instance()->Energy(), each.CountAfter);
        EXPECT_EQ(EnergyManager::Instance()->ElapsedTime(), each.ElapsedAfter);
    }
}

}  // namespace
