// Keeps the day's challenge in step with the server, and starts it.
#include "battle/modes/timed/DailyChallengeChapterManager.h"

#include "battle/GameManager.h"
#include "battle/LevelMode.h"
#include "config/ConfigManager.h"
#include "config/sheets/ModeConsts.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/energy/EnergyViews.h"
#include "net/http/HttpManager.h"
#include "ui/common/messages/MessageTip.h"

namespace App::Activity::DailyChallenge {

using GamePlay::LevelMode;

namespace {

constexpr int Energy = Bag::IdOf(Bag::Item::Energy);

// The handle of the last scheduled refetch. StartSyncTimeCount cancels it before it stores
// another, so repeated fetches do not pile up timers.
Oxbow::Static<std::optional<int>> refreshCall;

Ref<ActivityChapterConstConfig> Constants() {
    return ConfigManager::GetConfig<ActivityChapterConstConfig>();
}

}  // namespace

// Returns _data as it stands once the request is sent. A caller that gets null can wait for
// DailyChallengeDataRefreshedEvent, which brings the record.
Ref<ChallengeData> DailyChallengeChapterManager::Data() {
    if (!_data) SyncActivityData();
    return _data;
}

void DailyChallengeChapterManager::SyncActivityData(Action<Ref<ChallengeData>> onSuccess) {
    // While locked, the method ends before a request exists, so onSuccess is not called. With an
    // unlock chapter of 5, a MaxChapter of 4 stops here and 5 goes on.
    if (DB::User->MaxChapter() < Constants()->ChallengeUnlockChapterId) return;
    const auto request = HttpManager::Instance()->Command("getDailyChallenge");
    request->OnSucceed = Bind(this, [this, onSuccess](const Json& data) {
        // Mends an endless fetch: a null "challenge" taken as no record would make the home entry ask again at once.
        const Json& challenge = data["challenge"];
        // A null answer leaves the former record in place, and the timer below is then set from
        // that record's window.
        if (!challenge.IsNull()) _data = FromJson<Ref<ChallengeData>>(challenge);
        StartSyncTimeCount();
        // The callback also runs after a null answer, and then gets the former record or null. The
        // event is sent only for a newly read record.
        onSuccess.Invoke(_data);
        if (!challenge.IsNull()) DispatchEvent<DailyChallengeDataRefreshedEvent>(_data);
    });
    HttpHolderExtends::Send(request);
}

void DailyChallengeChapterManager::StartSyncTimeCount() {
    if (!_data) return;
    // Every successful fetch made while there is a record comes through here. The refetch
    // scheduled below ends here again, which keeps one chain of timers going from window to
    // window.
    if (const std::optional<int>& call = *refreshCall) TimeManager::CancelInvoke(*call);
    *refreshCall = TimeManager::SetupInvoke(Window().SecondsToNextChange(), [] { Instance()->SyncActivityData(); });
}

// Without a record this is the default window from 0 to 0, so GetDailyChallengeTime gives zeros.
ChallengeCacheData DailyChallengeChapterManager::Window() const {
    return _data ? ChallengeCacheData{_data->startAt, _data->endAt} : ChallengeCacheData();
}

Map<int, int> DailyChallengeChapterManager::GetDailyChallengeCurrentCost() const {
    // The count is of attempts already made. With a ChallengeFreeCount of 3, counts 0 to 2 cost
    // energy, and the fourth attempt, at count 3, costs what ChallengeSpend lists.
    if (_data->count >= Constants()->ChallengeFreeCount) return Constants()->ChallengeSpend;
    return {{Energy, Constants()->ChallengeSpendEnergy}};
}

std::pair<int64_t, int64_t> DailyChallengeChapterManager::GetDailyChallengeTime() const {
    return {Window().StartAt, Window().EndAt};
}

int DailyChallengeChapterManager::GetDailyChallengeRemainingTimes() const {
    // Paid attempts can take the count past the free ones: 3 free and 5 made would be -2, which is
    // raised to 0.
    return _data ? Math::Max(Constants()->ChallengeFreeCount - _data->count, 0) : 0;
}

// Stops at the first item the player lacks. Only for missing energy does it open the purchase
// layer itself.
bool DailyChallengeChapterManager::CheckCost() const {
    for (const auto& [id, count] : GetDailyChallengeCurrentCost()) {
        if (BagManager::Instance()->CheckItemEnough(id, count)) continue;
        if (id == IdOf(Bag::Item::Energy)) EnergyPurchaseLayer::Create();
        return false;
    }
    return true;
}

void DailyChallengeChapterManager::StartLevel() {
    if (!DB::Hero->IsAppearHeroFull()) return MessageTip::Create("Four_Hero");
    if (!CheckCost()) return;

    const int chapter = _data->chapter;
    if (!GamePlay::GameManager::Instance()->StartLevel(chapter, LevelMode::DailyChallenge, NewList<int>(_data->buffs)))
        return;
    // The window is stored and the server told only after the battle has started. A refused start
    // thus leaves the window of the previous level in the preference.
    SaveCacheData();
    StartLevelCommunicate(chapter);
}

void DailyChallengeChapterManager::StartLevelCommunicate(int chapterId) {
    // Sets no handler for the answer, so the battle that StartLevel has begun does not wait for
    // it.
    HttpHolderExtends::Send(HttpManager::Instance()->Command(
        "enterChapter", {{"chapterId", chapterId}, {"chapterType", LevelMode::DailyChallenge}}));
}

int64_t DailyChallengeChapterManager::GetLevelExpiry() const {
    // A level restored before the first fetch would fail to save without a record; the stored window bounds it.
    return _data ? _data->endAt : ChallengeCacheData::Load(CacheKey).EndAt;
}

// Merges a partial answer into the current record: an "Expand" holding only a "count" of 2 changes
// the count and keeps maxDay and goals.
void DailyChallengeChapterManager::AnalyzeDailyChallengeResultExpand(const Json& data) {
    if (!_data) return;
    // Mends a failed settlement after the saved level was cleared: a non-object "Expand" or null member is absent.
    const Json& expand = data["Expand"];
    if (const Json& count = expand["count"]; !count.IsNull()) _data->count = count.AsInt();
    if (const Json& maxDay = expand["maxDay"]; !maxDay.IsNull()) _data->maxDay = maxDay.AsInt();
    if (const Json& goals = expand["goals"]; !goals.IsNull()) _data->goals = FromJson<List<GamePlay::GoalData>>(goals);

    const auto present = [&](const char* member) { return expand.ContainsKey(member); };
    // Being present is enough here, so "boxes", which is not stored above, also sends the event.
    // One event covers all the changes of an answer.
    if (std::ranges::any_of(std::array{"count", "maxDay", "boxes", "goals"}, present)) {
        DispatchEvent<DailyChallengeDataRefreshedEvent>(_data);
    }
}

void DailyChallengeChapterManager::ClaimChallengeBox(int goalId, Action<const Json&> onClaimed) {
    const auto request =
        HttpManager::Instance()->Command("claimChallengeTask", {{"goalId", goalId}})->SetMaskEnable(true);
    request->OnSucceed = Bind(this, [this, onClaimed](const Json& data) {
        // The record is updated, and its listeners told, before onClaimed runs, so the callback
        // already sees the new goals.
        AnalyzeDailyChallengeResultExpand(data);
        onClaimed.Invoke(data);
    });
    HttpHolderExtends::Send(request);
}

bool DailyChallengeChapterManager::InActivityTimeByCache() const {
    // Reads the stored window and not _data, so it works before the first fetch and is not moved
    // by a newly fetched window.
    return ChallengeCacheData::Load(CacheKey).IsOpen();
}

// Needs a record. A single window is kept under the key, so each start replaces the last one.
void DailyChallengeChapterManager::SaveCacheData() const {
    ChallengeCacheData{_data->startAt, _data->endAt}.Save(CacheKey);
}

}  // namespace App::Activity::DailyChallenge
