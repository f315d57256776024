// Keeps the day's challenge in step with the server, and starts it.
#pragma once

#include "base/Json.h"
#include "battle/GoalCenter.h"
#include "battle/modes/timed/TimeWindow.h"
#include "foundation/Events.h"
#include "foundation/Singleton.h"

namespace App::Activity::DailyChallenge {

/// A fetch makes a new record; settlements and claims change this one.
class ChallengeData : public Object {
public:
    /// Rule ids.
    List<int> buffs;
    int chapter = 0;
    /// Attempts made in this window.
    int count = 0;
    int maxDay = 0;
    int groupId = 0;
    int64_t startAt = 0;
    int64_t endAt = 0;
    List<GamePlay::GoalData> goals;
};

using ChallengeCacheData = TimeWindow;

class DailyChallengeDataRefreshedEvent : public EventBase<Ref<ChallengeData>> {
public:
    const Ref<ChallengeData>& Data() const { return Field1(); }
};

class DailyChallengeChapterManager : public Singleton<DailyChallengeChapterManager>, public GlobalEventSender {
public:
    static constexpr const char* CacheKey = "User.DailyChallengeChapterData";

    /// Empty until a fetch has answered; asking then starts one.
    Ref<ChallengeData> Data();
    /// Does nothing while the challenge is locked.
    void SyncActivityData(Action<Ref<ChallengeData>> onSuccess = {});
    /// Fetches again when the window next opens or closes.
    void StartSyncTimeCount();
    void ClearData() { _data = nullptr; }

    // Without a record these give nothing, or zeros.
    /// Item id to count.
    Map<int, int> GetDailyChallengeCurrentCost() const;
    std::pair<int64_t, int64_t> GetDailyChallengeTime() const;
    /// Of the free attempts.
    int GetDailyChallengeRemainingTimes() const;

    /// Only checks the cost, which the settlement takes.
    void StartLevel();
    static void StartLevelCommunicate(int chapterId);
    /// When an unfinished challenge level lapses, also before the first fetch after a restart. It asks the server
    /// nothing.
    int64_t GetLevelExpiry() const;

    void AnalyzeDailyChallengeResultExpand(const Json& data);
    /// Merging the reward is left to `onClaimed`.
    void ClaimChallengeBox(int goalId, Action<const Json&> onClaimed = {});

    /// Whether the window in which a level was last started is still open.
    bool InActivityTimeByCache() const;
    void SaveCacheData() const;

private:
    ChallengeCacheData Window() const;
    bool CheckCost() const;

    Ref<ChallengeData> _data;
};

}  // namespace App::Activity::DailyChallenge
