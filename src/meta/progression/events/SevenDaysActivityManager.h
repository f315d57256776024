// The client's copy of a new player's week of tasks. Between fetches it counts some kinds of task itself.
#pragma once

#include "config/tables/EventTables.h"
#include "foundation/Events.h"
#include "foundation/Singleton.h"
#include "net/http/HttpHolder.h"

namespace GameModule::SevenDaysActivity {

enum class SevenDaysState { Claimed, NotClaimable, Claimable };

class SevenDaysActivityUpdatedEvent : public EventBase<> {};

class SevenDaysScoreChangedEvent : public EventBase<int, int> {
public:
    int PreviousScore() const { return Field1(); }
    int CurrentScore() const { return Field2(); }
};

class SevenDaysTaskProgressChangedEvent : public EventBase<int, int> {
public:
    int Id() const { return Field1(); }
    int Progress() const { return Field2(); }
};

class SevenDaysTaskStateChangedEvent : public EventBase<int, SevenDaysState> {
public:
    int Id() const { return Field1(); }
    SevenDaysState State() const { return Field2(); }
};

class SevenDaysChestStateChangedEvent : public EventBase<int, SevenDaysState> {
public:
    int Id() const { return Field1(); }
    SevenDaysState State() const { return Field2(); }
};

class SevenDaysActivityManager : public Singleton<SevenDaysActivityManager>, public GlobalEventSender {
public:
    using Request = Ref<HttpLibrary::HttpHolder>;

    // All are 0 before the first reply. The day changes only with a fetch.
    int CurrentDay() const { return _currentDay; }
    int CurrentScore() const { return _currentScore; }
    int64_t ExpireTime() const { return _expireTime; }

    bool IsInProgress() const;
    bool IsExpired() const;
    bool IsModuleAvailable() const;
    /// Taken on first use and kept for the manager's life, also when the tables are loaded again.
    Ref<SevenDaysTaskConfigTable> TaskConfigTable() const;
    Ref<SevenDaysChestConfigTable> ChestConfigTable() const;

    int GetTaskProgress(int taskID) const { return _taskProcess.GetOrDefault(taskID); }
    int GetTaskTarget(const Ref<SevenDaysTaskConfig>& task) const;
    // An unclaimed id without a row is not claimable.
    SevenDaysState GetTaskState(int taskID) const;
    SevenDaysState GetChestState(int chestID) const;
    /// Of the days from `firstDay` to `lastDay`.
    bool HasClaimableTask(int firstDay, int lastDay) const;

    Request GetActivityData(bool isAll, bool mask);
    Request ClaimTaskReward(int id, Action<const Json&> onSucceed = {});
    Request ClaimChestReward(int id, Action<const Json&> onSucceed = {});

    void AddScore(int score);
    /// Does nothing once the target is reached.
    void AddProgress(int id, int changeValue, int target);
    void ProcessBagUpdate(int item, int previousCount, int currentCount);
    /// Raises no event.
    void ProcessHeroUpgradeUpdate();

    void ParseData(const Json& data);
    void ParseDays(const Json& data);
    void ParseClaimedChests(const Json& data);
    void ParseClaimedTasks(const Json& data);
    void ParseTaskProgress(const Json& data);
    /// Writes the server's targets and scores into the loaded rows.
    void ParseTaskConfig(const Json& data);

private:
    int _currentDay = 0;
    int _currentScore = 0;
    int64_t _expireTime = 0;
    Set<int> _claimedChests;
    Set<int> _claimedTasks;
    Map<int, int> _taskProcess;
    mutable Ref<SevenDaysTaskConfigTable> _taskConfigTableCache;
    mutable Ref<SevenDaysChestConfigTable> _chestConfigTableCache;
};

}  // namespace GameModule::SevenDaysActivity
