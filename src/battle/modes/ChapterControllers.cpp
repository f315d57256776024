// The three modes that need no script: main chapters, the daily challenge and trials.
#include "battle/modes/ChapterControllers.h"

#include "battle/Game.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/tables/ModeTables.h"
#include "config/tables/SkillTables.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "platform/analytics/LogEvent.h"

namespace App::GamePlay::ChapterSource {

using Activity::ActivityChapter::ActivityChapterManager;
using Activity::DailyChallenge::DailyChallengeChapterManager;

namespace {

// Fills in what differs between the modes built on SettledChapterController: the log calls, the
// revive limit, the expiry of a save and both ends of a settlement. SettlementBody turns a
// finished battle into the request, and ReadSettlement takes in the reply. Main chapters read the
// reply here and return the item counts found in it, while the other two modes pass it to their
// activity's manager and return no map. The constructors fix the mode, the part guardians play and
// the handling of the retained skill.
constexpr int FirstChapter = 1;

}  // namespace

MainChapterController::MainChapterController(int chapterID)
    : SettledChapterController(LevelMode::Main, chapterID, Guardians::Join, RetainedSkill::Take) {}

void MainChapterController::ProcessGameStart(const Ref<Game>& game) {
    LogEvent::I()->Level_Start_Common(game->ChapterID());
}

void MainChapterController::ProcessGameRestore(const Ref<Game>&) {
    LogEvent::I()->Level_Restore();
}

void MainChapterController::ProcessGameExit(const Ref<Game>&) {
    LogEvent::I()->Level_Quit();
}

// Both branches are called only for their effect; a defeat is logged as a finish.
void MainChapterController::ReportResult(bool victory) {
    victory ? LogEvent::I()->Level_Win() : LogEvent::I()->Level_Finish();
}

bool MainChapterController::CheckRevivable(const Ref<Game>& game) {
    // The record looked up is that of the first chapter, whichever chapter is being played. Below
    // 1 the answer is false and the base class is not asked.
    return DB::User->GetChapterHighestRecord(FirstChapter) >= 1 && SettledChapterController::CheckRevivable(game);
}

int MainChapterController::ResurrectionCount() const {
    return ConfigManager::GetConfig<GamePlayConst>()->ResurrectionCount;
}

// The keys are the contract with the receiver of the settlement and differ between the modes: here
// the outcome is the boolean "success". Of the heroes that appeared, only the ids are sent.
JsonObject MainChapterController::SettlementBody(const Ref<Game>& game) const {
    return {{"chapterId", DB::User->Chapter()}, {"day", game->PassedDay()},
            {"cost", game->GetGameCost()},      {"taskCount", game->GetGameResultTaskParam()},
            {"isEnhance", game->PlayWithAd()},  {"statistics", game->GetGameCheckData()},
            {"success", game->Victory()},       {"battleHeroes", game->AppearHeroes().Keys()},
            {"gameId", game->GetGameUniqueID()}};
}

MapRef<int, int> MainChapterController::ReadSettlement(const Json& data) {
    // Mends a failed settlement after the saved level was cleared: a null or non-object part of the reply is absent.
    const Json& items = data["Expand"]["enhanceItems"];
    // Without items the map is empty rather than null, so both the log call and the caller get a
    // map.
    const auto enhanceItems = items.IsNull() ? Map<int, int>() : FromJson<Map<int, int>>(items);
    // A reply without the count leaves the stored one as it is.
    if (const Json& count = data["User"]["chapterEnhanceCount"]; !count.IsNull()) {
        DB::User->SetChapterEnhanceCount(count.AsInt());
    }
    // Must follow the update above, because it reads the count back from the user data.
    LogEvent::I()->LevelOverAdDoubled(enhanceItems, DB::User->ChapterEnhanceCount());
    return NewMap(enhanceItems);
}

// The rules are copied, so later changes to the caller's list do not reach the controller. An
// empty handle becomes an empty list.
DailyChallengeChapterController::DailyChallengeChapterController(int chapterID, const ListRef<int>& rules)
    : SettledChapterController(LevelMode::DailyChallenge, chapterID, Guardians::Join, RetainedSkill::Leave,
                               rules ? List<int>(*rules) : List<int>()) {}

void DailyChallengeChapterController::ProcessGameStart(const Ref<Game>&) {
    LogEvent::I()->Level_Start_DailyChallenge();
}

void DailyChallengeChapterController::ProcessGameRestore(const Ref<Game>&) {
    LogEvent::I()->Level_Restore_DailyChallenge();
}

void DailyChallengeChapterController::ProcessGameExit(const Ref<Game>&) {
    LogEvent::I()->Level_Quit_DailyChallenge();
}

void DailyChallengeChapterController::ReportResult(bool victory) {
    victory ? LogEvent::I()->Level_Win_DailyChallenge() : LogEvent::I()->Level_Finish_DailyChallenge();
}

int DailyChallengeChapterController::ResurrectionCount() const {
    return ConfigManager::GetConfig<GamePlayConst>()->DailyChallengeResurrectionCount;
}

// Builds a new list at each call from the goals the manager holds at that moment. The manager's
// data must be there, as it is read without a check.
ListRef<GoalData> DailyChallengeChapterController::Goals() const {
    return NewList(DailyChallengeChapterManager::Instance()->Data()->goals);
}

// Asked of the manager at each call, whereas a trial keeps the expiry it got at construction.
int64_t DailyChallengeChapterController::SaveExpiry() const {
    return DailyChallengeChapterManager::Instance()->GetLevelExpiry();
}

// There is no success flag: the result of a challenge is told by its finished goals and the day
// reached.
JsonObject DailyChallengeChapterController::SettlementBody(const Ref<Game>& game) const {
    return {{"day", game->PassedDay()},
            {"goals", game->GoalCenter()->GetFinishGoals()},
            {"cost", game->GetGameCost()},
            {"taskCount", game->GetGameResultTaskParam()},
            {"statistics", game->GetGameCheckData()},
            {"battleHeroes", game->AppearHeroes().Keys()},
            {"gameId", game->GetGameUniqueID()}};
}

MapRef<int, int> DailyChallengeChapterController::ReadSettlement(const Json& data) {
    // The manager takes in the whole reply, so there are no item counts to return.
    DailyChallengeChapterManager::Instance()->AnalyzeDailyChallengeResultExpand(data);
    return nullptr;
}

// The initialisers run before the check in the body, so the manager is asked for an expiry even
// when the id has no row. Once constructed, the controller holds a valid row, which is why the
// settlement methods use it unchecked.
ActivityChapterController::ActivityChapterController(int activityID, int chapterID)
    : SettledChapterController(LevelMode::Activity, chapterID, Guardians::StayHome, RetainedSkill::Leave),
      _activityConfig(ConfigManager::GetConfig<ActivityChapterConfigTable>()->GetRowData(activityID)),
      _activityEndTime(ActivityChapterManager::Instance()->GetLevelExpiry(activityID)) {
    // Mends a trial that could be played but never settled: an activity without a row fails the start instead.
    if (!_activityConfig) throw KeyError(Format("There is no activity {0}", activityID));
}

void ActivityChapterController::ProcessGameStart(const Ref<Game>&) {
    LogEvent::I()->Level_Start_Activity();
}

void ActivityChapterController::ProcessGameRestore(const Ref<Game>&) {
    LogEvent::I()->Level_Restore_Activity();
}

void ActivityChapterController::ProcessGameExit(const Ref<Game>&) {
    LogEvent::I()->Level_Quit_Activity();
}

void ActivityChapterController::ReportResult(bool victory) {
    victory ? LogEvent::I()->Level_Win_Activity() : LogEvent::I()->Level_Finish_Activity();
}

int ActivityChapterController::ResurrectionCount() const {
    return ConfigManager::GetConfig<GamePlayConst>()->ActivityResurrectionCount;
}

JsonObject ActivityChapterController::SettlementBody(const Ref<Game>& game) const {
    // "id" is the activity and "lv" the position of the chapter in the activity's own list, not
    // its id: with chapters 11, 12 and 13, a battle in 13 sends 2. Unlike the main chapters, the
    // outcome is a word under "type".
    return {{"id", _activityConfig->Id},
            {"lv", _activityConfig->ChapterIds.IndexOf(game->ChapterID())},
            {"day", game->PassedDay()},
            {"cost", game->GetGameCost()},
            {"taskCount", game->GetGameResultTaskParam()},
            {"type", game->Victory() ? "success" : "fail"},
            {"statistics", game->GetGameCheckData()},
            {"battleHeroes", game->AppearHeroes().Keys()},
            {"gameId", game->GetGameUniqueID()}};
}

MapRef<int, int> ActivityChapterController::ReadSettlement(const Json& data) {
    // The id goes along because one manager serves every activity.
    ActivityChapterManager::Instance()->AnalyzeActivityResultExpand(_activityConfig->Id, data);
    return nullptr;
}

}  // namespace App::GamePlay::ChapterSource
