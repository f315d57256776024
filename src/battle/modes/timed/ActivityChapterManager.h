// Keeps the player's trials in step with the server, starts them, and clears them without a battle.
#pragma once

#include "base/Json.h"
#include "battle/modes/timed/TimeWindow.h"
#include "config/RewardItem.h"
#include "foundation/Events.h"
#include "foundation/Singleton.h"
#include "net/UpdateData.h"

namespace App::Activity::ActivityChapter {

/// A fetch makes new records; settlements and quick clears change these.
class ActivityChapterData : public Object {
public:
    int id = 0;
    /// How many difficulties have been won.
    int maxLv = 0;
    /// Attempts made in this window.
    int count = 0;
    int64_t startAt = 0;
    int64_t endAt = 0;
};

using ActivityChapterCacheData = TimeWindow;

class ActivityChapterDataRefreshedEvent : public EventBase<List<Ref<ActivityChapterData>>> {
public:
    const List<Ref<ActivityChapterData>>& Data() const { return Field1(); }
};

/// The countdown of the home screen's challenge entry has run out.
class DailyChallengeTimeEndEvent : public EventBase<> {};

/// A difficulty counts from 0. A query about an activity without a record answers 0, false or nothing.
class ActivityChapterManager : public Singleton<ActivityChapterManager>, public GlobalEventSender {
public:
    using Records = List<Ref<ActivityChapterData>>;

    static constexpr const char* CacheKey = "User.ActivityChapterData";

    /// Asking while it is empty starts a fetch.
    Records Data();
    bool DataEmpty() const { return _data.IsEmpty(); }
    /// Does nothing while the trials are locked.
    void SyncActivityData(Action<Records> onSuccess = {}, Action<int> onFailure = {});
    /// Fetches again when an activity next opens or closes.
    void StartSyncTimeCount();
    void ClearData() { _data.Clear(); }

    Ref<ActivityChapterData> GetActivityData(int id) const;
    std::pair<int64_t, int64_t> GetActivityTime(int activityId) const;
    bool InActivityTime(int activityID) const { return Window(activityID).IsOpen(); }
    int GetActivityRemainingTimes(int activityId) const;
    /// None for an activity without a row.
    ListRef<Ref<RewardItem>> GetActivityReward(int id, int difficulty) const;

    /// The caller checks the window and the attempts.
    void StartLevel(int activityId, int difficulty);
    /// When an unfinished level of the activity lapses; 0, never, for an activity not fetched yet.
    int64_t GetLevelExpiry(int activityId) const;
    /// Needs an attempt or a ticket.
    void MopUpActivity(int trailsId, int difficulty, Action<Ref<UpdateDataResponseData>> onMopUpSuccess = {});
    void AnalyzeActivityResultExpand(int id, const Json& data);

    /// Whether the window in which a level was last started is still open.
    bool InActivityTimeByCache() const;
    void SaveCacheData(int activityId) const;

private:
    ActivityChapterCacheData Window(int activityId) const;

    Records _data;
};

}  // namespace App::Activity::ActivityChapter
