/*
 * Keeps the player's energy count, stored as a bag item, in step with the clock. Energy() adds the
 * points that have come back since the saved start of the recovery period, while the checks only
 * read the stored count, so Energy() has to come first where the present count matters.
 * HttpGetEnergy() overwrites both the count and the start with the server's, and tells listeners.
 */
#include "meta/progression/energy/EnergyManager.h"

#include "base/Clock.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/ModeTables.h"
#include "data/DB.h"
#include "data/models/SmallModels.h"
#include "data/models/User.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "net/http/HttpManager.h"

namespace App::Energy {

namespace {

constexpr int EnergyItem = IdOf(Bag::Item::Energy);

const ConstConfig& Constants() {
    return *ConfigManager::GetConfig<ConstConfig>();
}

int64_t Now() {
    // Energy times are in seconds, so the device clock's milliseconds are divided; it serves only
    // while server time is not synced.
    return TimeManager::IsServerTimeSynced() ? TimeManager::ServerTimeUTC() : Clock::UtcMilliseconds() / 1000;
}

int Stored(int item = EnergyItem) {
    return BagManager::Instance()->GetItemCount(item);
}

bool CanPay(const Map<int, int>& cost) {
    for (const auto& [item, count] : cost) {
        if (Stored(item) < count) return false;
    }
    return true;
}

}  // namespace

int EnergyManager::Energy() {
    return UpdateEnergy();
}

int EnergyManager::UpdateEnergy() {
    const int64_t now = Now();
    const int period = Constants().EnergyRecoverDuration;
    const int count = DB::Bag->Contents.Get(EnergyItem);
    if (IsFull()) {
        // While the count is full the period start follows the clock, so time spent at the cap
        // earns nothing later.
        DB::User->SetLastEnergyRecoverTime(now);
        return count;
    }
    const int points = static_cast<int>(now - DB::User->LastEnergyRecoverTime()) / period;
    if (points < 1) return count;

    DB::Bag->Contents.Set(EnergyItem, std::min(Constants().EnergyRecoverMax, count + points));
    // The start moves by whole periods so that the remainder is not lost: with a period of 600 and
    // 1500 seconds gone, 2 points are added and the start moves 1200, leaving 300 counted.
    // IsFull() reads the count just set, so this must follow the Set.
    DB::User->SetLastEnergyRecoverTime(IsFull() ? now : DB::User->LastEnergyRecoverTime() + int64_t{points} * period);
    return Stored();
}

int EnergyManager::ElapsedTime() const {
    return static_cast<int>(Now() - DB::User->LastEnergyRecoverTime());
}

bool EnergyManager::IsFull() const {
    return Stored() >= Constants().EnergyRecoverMax;
}

bool EnergyManager::IsEnough() const {
    return Stored() >= Constants().EnergyCost;
}

bool EnergyManager::IsDailyChallangeEnough() const {
    return CanPay(Activity::DailyChallenge::DailyChallengeChapterManager::Instance()->GetDailyChallengeCurrentCost());
}

bool EnergyManager::IsActivityLevelEnough(int activityLevelId) const {
    return CanPay(ConfigManager::GetConfig<ActivityChapterConfigTable>()->GetRowData(activityLevelId)->Spend);
}

void EnergyManager::HttpGetEnergy() {
    const auto request = HttpManager::Instance()->Command("getEnergy")->SetMaskEnable(false)->SetReconnectEnable(false);
    request->OnSucceed = Bind(this, [this](const Json& data) {
        if (!data.ContainsKey("energy") || !data.ContainsKey("lastEnergyRecoverTime"))
            return Log::Warning("The reply to getEnergy is incomplete");
        // Read before the Set, since the event carries both the old count and the new.
        const int old = Stored();
        DB::Bag->Contents.Set(EnergyItem, data["energy"].AsInt());
        DB::User->SetLastEnergyRecoverTime(data["lastEnergyRecoverTime"].AsInt64());
        DispatchEvent<Bag::ItemUpdatedEvent>(EnergyItem, old, Stored());
    });
    HttpHolderExtends::Send(request);
}

}  // namespace App::Energy
