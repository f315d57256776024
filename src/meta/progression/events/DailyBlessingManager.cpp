/*
 * Picks the day's blessing rules from the config table by the UTC date and announces them.
 * SetBlessing() applies today's row and sets a timer for the next midnight, which calls it again,
 * so one call keeps the rules current.
 */
#include "meta/progression/events/DailyBlessingManager.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/EventTables.h"
#include "data/DB.h"
#include "foundation/time/TimeManager.h"
#include "platform/analytics/LogEvent.h"

namespace App::DailyBlessing {

bool DailyBlessingManager::IsUnlock() {
    const auto sheet = ConfigManager::GetConfig<DailyBlessingConstConfig>();
    return sheet->DailyBlessingUnlock && DB::User->SafeMaxChapter() >= sheet->TaskUnlockCondition;
}

void DailyBlessingManager::SetBlessing() {
    const DateTime now = GetDateTimeSeconds(TimeManager::ServerTimeUTC());
    SetRules(now);
    SetNextRefresh(now);
}

void DailyBlessingManager::SetRules(DateTime date) {
    const auto rows = ConfigManager::GetConfig<DailyBlessingConfigTable>()->Rows().Values();
    if (rows.IsEmpty()) return;
    // The days since 1970 pick the row: day 20000 with 7 rows gives index 1, and after the last
    // row the first comes round again.
    const auto today = rows[(date - DateTime::UnixEpoch).Days() % rows.Count()];
    _dailyBlessingId = today->Id;
    // Refilled in place, so those who hold the list see the new rules.
    _currentRules->Clear();
    _currentRules->AddRange(today->RuleId);
    DispatchEvent<DailyBlessingUpdatedEvent>(_currentRules);

    std::string ids;
    for (const int id : *_currentRules) ids += Format("{0}|", id);
    LogEvent::I()->Track("Daily_Blessing_Get")->IsNew()->AddMaxChapter()->Add("RuleId", ids)->Send();
}

int DailyBlessingManager::GetNextRefreshTimestamp(DateTime date) {
    // At 22:30:00 this gives 5400, and at midnight itself a full 86400.
    return static_cast<int>((date.Date().AddDays(1) - date).TotalSeconds());
}

void DailyBlessingManager::SetNextRefresh(DateTime date) {
    if (const int seconds = GetNextRefreshTimestamp(date); seconds > 0)
        TimeManager::SetupInvoke(seconds, BindWeak(this, &DailyBlessingManager::SetBlessing));
}

}  // namespace App::DailyBlessing
