// The extra battle rules of the day, which are the same for all players and change at midnight UTC.
#pragma once

#include "base/DateTime.h"
#include "foundation/Events.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

namespace App::DailyBlessing {

class DailyBlessingUpdatedEvent : public EventBase<ListRef<int>> {
public:
    /// The manager's own list.
    const ListRef<int>& Rules() const { return Field1(); }
};

class DailyBlessingManager : public Singleton<DailyBlessingManager>, public GlobalEventSender {
public:
    static bool IsUnlock();
    /// Rule ids: the manager's own list, which each choice refills, or a new empty one while the blessing is locked.
    ListRef<int> DailyBlessing() const { return IsUnlock() ? _currentRules : NewList<int>(); }
    int DailyBlessingId() const { return _dailyBlessingId; }

    /// Chooses today's rules, and again at each midnight.
    void SetBlessing();
    void SetRules(DateTime date);
    void SetNextRefresh(DateTime date);

    static DateTime GetDateTimeSeconds(int64_t timestamp) { return DateTime::FromUnixSeconds(timestamp); }
    /// The seconds until the next midnight.
    static int GetNextRefreshTimestamp(DateTime date);

private:
    ListRef<int> _currentRules = NewList<int>();
    int _dailyBlessingId = 0;
};

}  // namespace App::DailyBlessing

using App::DailyBlessing::DailyBlessingManager;
