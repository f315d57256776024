/*
 * Tracks a seven-day event: tasks fill up with progress, a claimed task adds score, and score
 * opens chests. ParseData() reloads the state from a server reply; between replies, bag changes
 * and claims alter it locally and send events for the screens. Task and chest states are not
 * stored but worked out from the claimed sets, the progress, the score and the config rows, whose
 * targets and scores a reply can overwrite.
 */
#include "meta/progression/events/SevenDaysActivityManager.h"

#include "base/Parse.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "data/DB.h"
#include "foundation/extend/DictionaryExtend.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"

namespace GameModule::SevenDaysActivity {

namespace {

constexpr int Days = 7;
constexpr int64_t SecondsPerDay = 24 * 3600;
/// Its row's target is a level, which this many heroes must reach.
constexpr const char* HeroLevelTask = "HeroLevelMin";
constexpr int HeroesAtLevel = 4;

// The order fixes the numbers sent as "type": 0 for a chest and 1 for a task.
enum ClaimType { Chest, Task };

/// A missing key is reported, and read as 0.
int64_t NumberOf(const Json& data, const std::string& key) {
    static const JsonObject none;
    const Json value = DictionaryExtend::Get(data.IsObject() ? data.AsObject() : none, key);
    return value.IsNull() ? 0 : value.AsInt64();
}

Set<int> IdsOf(const Json& ids) {
    Set<int> found;
    // A null list counts as nothing claimed.
    if (!ids.IsArray()) return found;
    for (const Json& id : ids.AsArray()) found.Add(id.AsInt());
    return found;
}

SevenDaysActivityManager::Request Claim(int id, ClaimType type, Action<> record, Action<const Json&> onSucceed) {
    const auto request =
        HttpManager::Instance()->Command("claimSevenDayTask", {{"id", id}, {"type", int{type}}})->SetMaskEnable(true);
    request->OnSucceed = [record, onSucceed](const Json& data) {
        CommonResponseDataHandle::ReceiveAward(data);
        // Recorded before onSucceed runs, so the caller's handler already sees the claimed state
        // and the new score.
        record.Invoke();
        onSucceed.Invoke(data);
    };
    HttpHolderExtends::Send(request);
    return request;
}

}  // namespace

bool SevenDaysActivityManager::IsInProgress() const {
    return TimeManager::IsServerTimeSynced() && !IsExpired();
}

bool SevenDaysActivityManager::IsExpired() const {
    // The expiry second itself already counts as expired.
    return TimeManager::ServerTimeUTC() >= _expireTime;
}

bool SevenDaysActivityManager::IsModuleAvailable() const {
    // A day above 1 or some score keeps the event open to a player who is not past the chapter.
    // With a condition of 3, the chapter must otherwise be 4 or more.
    return DB::User->MaxChapter() > ConfigManager::GetConfig<ConstConfig>()->SevenDaysUnlockedCondition ||
           _currentDay > 1 || _currentScore > 0;
}

Ref<SevenDaysTaskConfigTable> SevenDaysActivityManager::TaskConfigTable() const {
    // Fetched once and kept: ParseTaskConfig() writes into these rows, and later checks must read
    // the same ones.
    if (!_taskConfigTableCache) _taskConfigTableCache = ConfigManager::GetConfig<SevenDaysTaskConfigTable>();
    return _taskConfigTableCache;
}

Ref<SevenDaysChestConfigTable> SevenDaysActivityManager::ChestConfigTable() const {
    if (!_chestConfigTableCache) _chestConfigTableCache = ConfigManager::GetConfig<SevenDaysChestConfigTable>();
    return _chestConfigTableCache;
}

int SevenDaysActivityManager::GetTaskTarget(const Ref<SevenDaysTaskConfig>& task) const {
    // For a hero level task with a target of 20, progress counts heroes and 4 are needed; 20 is
    // the level.
    return task->TaskType == HeroLevelTask ? HeroesAtLevel : task->Target;
}

SevenDaysState SevenDaysActivityManager::GetTaskState(int taskID) const {
    if (_claimedTasks.Contains(taskID)) return SevenDaysState::Claimed;
    const auto task = TaskConfigTable()->GetRowData(taskID);
    return task && GetTaskProgress(taskID) >= GetTaskTarget(task) ? SevenDaysState::Claimable
                                                                  : SevenDaysState::NotClaimable;
}

SevenDaysState SevenDaysActivityManager::GetChestState(int chestID) const {
    if (_claimedChests.Contains(chestID)) return SevenDaysState::Claimed;
    const auto chest = ChestConfigTable()->GetRowData(chestID);
    return chest && _currentScore >= chest->Score ? SevenDaysState::Claimable : SevenDaysState::NotClaimable;
}

bool SevenDaysActivityManager::HasClaimableTask(int firstDay, int lastDay) const {
    return TaskConfigTable()->Rows().Values().Any([&](const Ref<SevenDaysTaskConfig>& task) {
        return task->Day >= firstDay && task->Day <= lastDay && GetTaskState(task->Id) == SevenDaysState::Claimable;
    });
}

SevenDaysActivityManager::Request SevenDaysActivityManager::GetActivityData(bool isAll, bool mask) {
    const auto request = HttpManager::Instance()
                             ->Command("getSevenDayActivityV2", {{"isAll", isAll}})
                             ->SetMaskEnable(mask)
                             ->SetReconnectEnable(mask);
    request->OnSucceed = BindWeak(this, &SevenDaysActivityManager::ParseData);
    HttpHolderExtends::Send(request);
    return request;
}

SevenDaysActivityManager::Request SevenDaysActivityManager::ClaimTaskReward(int id, Action<const Json&> onSucceed) {
    const auto record = [this, id] {
        // Added before the score, so listeners to the score event already find this task claimed.
        _claimedTasks.Add(id);
        // AddScore() announces the score only; a chest that this opens sends no event of its own.
        if (const auto task = TaskConfigTable()->GetRowData(id)) AddScore(task->Score);
        DispatchEvent<SevenDaysTaskStateChangedEvent>(id, GetTaskState(id));
    };
    return Claim(id, Task, BindWeak(this, record), std::move(onSucceed));
}

SevenDaysActivityManager::Request SevenDaysActivityManager::ClaimChestReward(int id, Action<const Json&> onSucceed) {
    const auto record = [this, id] {
        _claimedChests.Add(id);
        DispatchEvent<SevenDaysChestStateChangedEvent>(id, GetChestState(id));
    };
    return Claim(id, Chest, BindWeak(this, record), std::move(onSucceed));
}

void SevenDaysActivityManager::AddScore(int score) {
    // From 40 with 10 more, previous is 40 and the score 50.
    const int previous = std::exchange(_currentScore, _currentScore + score);
    DispatchEvent<SevenDaysScoreChangedEvent>(previous, _currentScore);
}

void SevenDaysActivityManager::AddProgress(int id, int changeValue, int target) {
    // Progress stops growing once the target is reached, so the state event below is sent only on
    // the step that reaches it: with a target of 100, a step of 30 from 90 gives 120, and later
    // steps do nothing.
    if (GetTaskProgress(id) >= target) return;
    const int progress = _taskProcess.GetOrAdd(id) += changeValue;
    DispatchEvent<SevenDaysTaskProgressChangedEvent>(id, progress);
    if (progress >= target) DispatchEvent<SevenDaysTaskStateChangedEvent>(id, GetTaskState(id));
}

void SevenDaysActivityManager::ProcessBagUpdate(int item, int previousCount, int currentCount) {
    using App::Bag::Item;
    const auto count = [&](Item counted, const char* taskType, int amount) {
        // Only a change in the counted direction matters: spent gold or regained energy gives an
        // amount below zero and is left out.
        if (item != IdOf(counted) || amount <= 0) return;
        for (const auto& [id, task] : TaskConfigTable()->Rows()) {
            if (task->TaskType == taskType) AddProgress(id, amount, task->Target);
        }
    };
    count(Item::Money, "getGold", currentCount - previousCount);
    count(Item::Diamond, "getDiamond", currentCount - previousCount);
    // Energy counts when spent, so the terms are swapped: from 30 to 25 gives 5.
    count(Item::Energy, "spendEnergy", previousCount - currentCount);
}

void SevenDaysActivityManager::ProcessHeroUpgradeUpdate() {
    for (const auto& [id, task] : TaskConfigTable()->Rows()) {
        // Set and not added, as the count is taken afresh from the heroes each time.
        if (task->TaskType == HeroLevelTask) _taskProcess.Set(id, DB::Hero->GetHeroCountByLevel(task->Target));
    }
}

void SevenDaysActivityManager::ParseData(const Json& data) {
    _expireTime = NumberOf(data, "expireAt");
    _currentScore = static_cast<int>(NumberOf(data, "score"));
    ParseDays(data);
    ParseClaimedChests(data);
    ParseClaimedTasks(data);
    ParseTaskProgress(data);
    ParseTaskConfig(data);
    // Sent last, so listeners read the whole new state.
    DispatchEvent<SevenDaysActivityUpdatedEvent>();
}

void SevenDaysActivityManager::ParseDays(const Json& data) {
    const int64_t elapsed = TimeManager::ServerTimeUTC() - NumberOf(data, "createAt");
    // Rounds up to the running day: 0 to 86400 seconds give day 1, 86401 gives day 2, and after
    // the seventh day it stays 7.
    _currentDay = static_cast<int>(std::clamp<int64_t>((elapsed + SecondsPerDay - 1) / SecondsPerDay, 1, Days));
}

void SevenDaysActivityManager::ParseClaimedChests(const Json& data) {
    _claimedChests = IdsOf(data["processIds"]);
}

void SevenDaysActivityManager::ParseClaimedTasks(const Json& data) {
    _claimedTasks = IdsOf(data["taskIds"]);
}

void SevenDaysActivityManager::ParseTaskProgress(const Json& data) {
    // Tasks that the reply leaves out must not keep their old progress.
    _taskProcess.Clear();
    if (!data["taskProcess"].IsObject()) return;
    for (const auto& [id, progress] : data["taskProcess"].AsObject()) _taskProcess.Set(ParseInt(id), progress.AsInt());
    ProcessHeroUpgradeUpdate();
}

void SevenDaysActivityManager::ParseTaskConfig(const Json& data) {
    if (!data["confTask"].IsArray()) return;
    for (const Json& entry : data["confTask"].AsArray()) {
        if (!entry.IsObject() || entry["id"].IsNull()) continue;
        const auto task = TaskConfigTable()->Rows().GetOrDefault(entry["id"].AsInt());
        // A null field leaves the row's present value in force, and ids without a row are ignored.
        if (task && !entry["target"].IsNull()) task->Target = entry["target"].AsInt();
        if (task && !entry["score"].IsNull()) task->Score = entry["score"].AsInt();
    }
}

}  // namespace GameModule::SevenDaysActivity
