// Keeps the player's trials in step with the server, starts them, and clears them without a battle.
#include "battle/modes/timed/ActivityChapterManager.h"

#include "battle/GameManager.h"
#include "battle/LevelMode.h"
#include "battle/modes/ChapterSteps.h"
#include "battle/modes/ChapterUtil.h"
#include "config/ConfigManager.h"
#include "config/sheets/ModeConsts.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/ModeTables.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "ui/common/messages/MessageTip.h"

namespace App::Activity::ActivityChapter {

namespace {

// Holds the list of trials that the server last sent and fetches it again when the nearest opening
// or closing of a trial is due. Queries look up a record in that list and combine it with the
// trial's config row. Starting a level stores the trial's time window under a local key, which can
// later be checked without the list. Clearing without a battle sends a settlement, and its answer
// updates the record in place and announces the change. This variable holds the id of the pending
// refresh, so that a new one can replace it.
Oxbow::Static<std::optional<int>> refreshCall;

Ref<ActivityChapterConfig> ActivityRow(int id) {
    return ConfigManager::GetConfig<ActivityChapterConfigTable>()->GetRowData(id);
}

}  // namespace

ActivityChapterManager::Records ActivityChapterManager::Data() {
    // The request is only sent here, not awaited, so a first call can return an empty list;
    // listeners learn of the records through the refresh event.
    if (DataEmpty()) SyncActivityData();
    return _data;
}

void ActivityChapterManager::SyncActivityData(Action<Records> onSuccess, Action<int> onFailure) {
    // Below the unlock chapter nothing is sent, and neither callback runs.
    if (DB::User->MaxChapter() < ConfigManager::GetConfig<ActivityChapterConstConfig>()->ActivityUnlockChapterId)
        return;
    const auto request = HttpManager::Instance()->Command("getDailyActivity");
    request->OnSucceed = Bind(this, [this, onSuccess](const Json& data) {
        // Mends a null list error: a null "trials" would leave the manager with no list at all; it reads as absent.
        const Json& trials = data["trials"];
        if (!trials.IsNull()) _data = FromJson<Records>(trials);
        // The timer is set again after every answer, even one without trials, because the timer
        // that led here has been used up.
        StartSyncTimeCount();
        onSuccess.Invoke(_data);
        if (!trials.IsNull()) DispatchEvent<ActivityChapterDataRefreshedEvent>(_data);
    });
    // Mends a lost failure: set after the send, the callback would not be heard when a login has to run first.
    request->OnFailure = std::move(onFailure);
    HttpHolderExtends::Send(request);
}

void ActivityChapterManager::StartSyncTimeCount() {
    if (DataEmpty()) return;
    // Starts at the largest value so that the first record always replaces it. With changes due in
    // 300 and 120 seconds, the refresh is set for 120, and its answer then sets the next one.
    float delay = std::numeric_limits<float>::max();
    for (const auto& record : _data) {
        delay = Math::Min(delay, ActivityChapterCacheData{record->startAt, record->endAt}.SecondsToNextChange());
    }
    // Syncs can also be asked for by hand, so the earlier timer is cancelled; otherwise every sync
    // would start a chain of refreshes of its own.
    if (const std::optional<int>& call = *refreshCall) TimeManager::CancelInvoke(*call);
    *refreshCall = TimeManager::SetupInvoke(delay, [] { Instance()->SyncActivityData(); });
}

Ref<ActivityChapterData> ActivityChapterManager::GetActivityData(int id) const {
    for (const auto& record : _data) {
        // The record is shared with the list, so a change made through the result is seen by all
        // who hold the list.
        if (record->id == id) return record;
    }
    return nullptr;
}

ActivityChapterCacheData ActivityChapterManager::Window(int activityId) const {
    const auto record = GetActivityData(activityId);
    return record ? ActivityChapterCacheData{record->startAt, record->endAt} : ActivityChapterCacheData();
}

std::pair<int64_t, int64_t> ActivityChapterManager::GetActivityTime(int activityId) const {
    const TimeWindow window = Window(activityId);
    return {window.StartAt, window.EndAt};
}

int ActivityChapterManager::GetActivityRemainingTimes(int activityId) const {
    const auto record = GetActivityData(activityId);
    // Without a record no tries are left. With a MaxCount of 3, a count of 1 leaves 2, and a count
    // of 4 gives 0 instead of a negative number.
    return record ? Math::Max(ActivityRow(activityId)->MaxCount - record->count, 0) : 0;
}

ListRef<Ref<RewardItem>> ActivityChapterManager::GetActivityReward(int id, int difficulty) const {
    const auto activity = ActivityRow(id);
    // The difficulty is used directly as an index into the trial's chapters, so it counts from 0
    // and must lie within that list. An unknown trial gives null.
    return activity ? NewList(GamePlay::ChapterUtil::GetActivityReward(activity->ChapterIds[difficulty])) : nullptr;
}

void ActivityChapterManager::StartLevel(int activityId, int difficulty) {
    if (!DB::Hero->IsAppearHeroFull()) return MessageTip::Create("Four_Hero");
    const int chapter = ActivityRow(activityId)->ChapterIds[difficulty];
    // The chapter alone does not name the trial, so its id travels along as the level's parameter.
    const auto param = NewList<int>(List<int>{activityId});
    // The window is stored only if the level really started, so a refused start leaves the earlier
    // one in place.
    if (GamePlay::GameManager::Instance()->StartLevel(chapter, GamePlay::LevelMode::Activity, param))
        SaveCacheData(activityId);
}

int64_t ActivityChapterManager::GetLevelExpiry(int activityId) const {
    return GetActivityTime(activityId).second;
}

void ActivityChapterManager::MopUpActivity(int trailsId, int difficulty,
                                           Action<Ref<UpdateDataResponseData>> onMopUpSuccess) {
    const auto activity = ActivityRow(trailsId);
    // One ticket or one remaining try is enough. With neither, nothing is sent and the callback
    // does not run.
    if (BagManager::Instance()->GetItemCount(activity->TicketId) < 1 && GetActivityRemainingTimes(trailsId) < 1) return;

    const auto chapter = ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(activity->ChapterIds[difficulty]);
    // No battle has been fought, so the day is taken from the chapter's row.
    const JsonObject body{{"id", trailsId},       {"lv", difficulty}, {"day", chapter->PassDay},
                          {"taskCount", nullptr}, {"type", "mop"},    {"battleHeroes", DB::Hero->Appear.AsArray()}};
    const auto request = HttpManager::Instance()->Command("settleTrial", body)->SetMaskEnable(true);
    request->OnSucceed = Bind(this, [this, trailsId, onMopUpSuccess](const Json& data) {
        const auto update = CommonResponseDataHandle::UpdateDataResponse(data);
        // The record is updated before the callback runs, so a screen that redraws there already
        // reads the new count.
        AnalyzeActivityResultExpand(trailsId, data);
        onMopUpSuccess.Invoke(update);
    });
    HttpHolderExtends::Send(request);
}

void ActivityChapterManager::AnalyzeActivityResultExpand(int id, const Json& data) {
    const auto record = GetActivityData(id);
    // The trial may have left the list while the request was under way; then there is nothing to
    // update or announce.
    if (!record) return;
    // Mends a failed settlement after the saved level was cleared: a non-object "Expand" or null member is absent.
    const Json& count = data["Expand"]["count"];
    const Json& maxLv = data["Expand"]["maxLv"];
    // The two values are taken independently: an answer with only a count leaves maxLv as it was,
    // and one event covers both.
    if (!count.IsNull()) record->count = count.AsInt();
    if (!maxLv.IsNull()) record->maxLv = maxLv.AsInt();
    if (!count.IsNull() || !maxLv.IsNull()) DispatchEvent<ActivityChapterDataRefreshedEvent>(_data);
}

bool ActivityChapterManager::InActivityTimeByCache() const {
    // Reads the stored window and not the list, so it can answer before any sync. The key is the
    // same for every trial, so the window is that of the trial started last.
    return ActivityChapterCacheData::Load(CacheKey).IsOpen();
}

void ActivityChapterManager::SaveCacheData(int activityId) const {
    // Without a record there is no real window, and saving the default one would overwrite the
    // stored times.
    if (GetActivityData(activityId)) Window(activityId).Save(CacheKey);
}

}  // namespace App::Activity::ActivityChapter
