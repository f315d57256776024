// The events in the life of a battle.
#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroBondRef.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ModeTables.h"
#include "config/tables/SkillTables.h"
#include "data/DB.h"
#include "platform/analytics/EventText.h"
#include "platform/analytics/LogEvent.h"

using App::Analytics::JoinEntries;
using App::GamePlay::Game;
using App::GamePlay::GameManager;

namespace {

// Only Level_Revive reads this map. A mode that is not listed leaves ModeType out of the event.
const Map<int, std::string> ModeTypes{
    {1, "Chapter"}, {2, "DailyChallenge"}, {3, "ActivityMode"}, {12, "InternalWorld"}};

// The result can be null when no battle runs. AddChapterWave tests for that, while the other
// helpers dereference it and so need a running battle.
const Ref<Game>& Battle() {
    return GameManager::Instance()->SelfGame();
}

// Adds the sum of the hero grades on a board and the number of heroes of each grade. Grades 1, 1
// and 3 give the sum 5 and the counts 1 to 2 and 3 to 1. Being a free function, it reaches the
// open event through the shared instance.
LogEvent::Chain AddBoardOf(const Game& game, const std::string& prefix) {
    Map<int, int> countOfGrade;
    int sum = 0;
    for (const auto& slot : *game.Board()) {
        // A vacant slot is not asked for its item, and an item without the hero component is
        // skipped below.
        const auto hero =
            slot->Vacant() ? nullptr : slot->Item()->GetComponent<App::GamePlay::Tiles::Module::TileItemHero>();
        if (!hero) continue;
        sum += hero->GradeConfig()->Grade;
        ++countOfGrade.GetOrAdd(hero->GradeConfig()->Grade);
    }
    return LogEvent::I()
        ->Add(prefix + "MergeHero_SumLevel", sum)
        ->Add(prefix + "MergeHero_Level", JoinEntries(countOfGrade));
}

}  // namespace

// Sums the levels of the heroes that have appeared in the given game and lists them by id; heroes
// of level 3 and 2 give 5.
std::pair<int, std::string> LogEvent::GetHeroLevelInfo(const Ref<Game>& game) {
    int sum = 0;
    for (const auto& [id, level] : game->AppearHeroes()) sum += level;
    return {sum, JoinEntries(game->AppearHeroes())};
}

LogEvent::Chain LogEvent::AddHeroLevelInfo() {
    const auto [sum, levels] = GetHeroLevelInfo(Battle());
    return Add("Hero_TotalLevel", sum)->Add("Hero_CurLevel", levels);
}

LogEvent::Chain LogEvent::AddGuardianHeroInfo() {
    std::string levels;
    // The separator goes before each entry but the first, so guardian 7 at level 2 and guardian 9
    // at level 1 give "7:2|9:1". Without guardians the text stays empty and is still added.
    for (const auto& guardian : ItemsOrNone(Battle()->ChapterDataSource()->GuardianHeroes()))
        levels += Format("{0}{1}:{2}", levels.empty() ? "" : "|", guardian.ID, guardian.Level);
    return Add("SupportHero_ID", levels);
}

LogEvent::Chain LogEvent::AddHeroBondInfo(const Ref<Game>& game) {
    return Add("bonds_id", IntListToString(ConfigManager::Instance()->HeroBondRef()->GetActiveBondList(*game)));
}

LogEvent::Chain LogEvent::AddHeroDamageInfo() {
    return Add("Hero_Damage", JoinEntries(Battle()->HeroHitStatistics()));
}

LogEvent::Chain LogEvent::AddMonterKillInfo(const Ref<Game>& game) {
    return Add("MonsterKill", JoinEntries(game->EnemyKillMap));
}

LogEvent::Chain LogEvent::AddBoardHeroInfo() {
    return AddBoardOf(*Battle(), "");
}

// The prefixes keep the two boards apart when both are added to one event. With isOppo set, the
// rival's game must exist, as it is dereferenced.
LogEvent::Chain LogEvent::AddPvpAddBoardHeroInfo(bool isOppo) {
    return isOppo ? AddBoardOf(*GameManager::Instance()->RivalGame(), "Oppo_") : AddBoardOf(*Battle(), "Own_");
}

LogEvent::Chain LogEvent::AddChapterWave() {
    // MaxWave is added only if the current chapter already has an entry among the player's
    // chapters.
    if (int best = 0; DB::User->Chapters.TryGetValue(DB::User->Chapter(), best)) Add("MaxWave", best);
    // Mends a quit that leaves the battle at once losing its pause-close event: without a battle the day is left out.
    return Battle() ? Add("ChapterWave", Battle()->Day()) : Chain(this);
}

LogEvent::Chain LogEvent::AddLevelCommonInfo() {
    const auto& learned = Battle()->SkillSet()->LearnedSkills();
    // Counts the learned skills whose configured field is ExtraRow. Each learned skill needs a row
    // in the skill table, since the row is read without a test.
    const int addedRows = learned.CountIf([](const Ref<SkillValueConfig>& value) {
        return ConfigManager::GetConfig<SkillConfigTable>()->GetRowData(value->SkillId)->FieldId ==
               static_cast<int>(App::GamePlay::SkillField::ExtraRow);
    });
    // Takes one skill off for each play level after the first and counts the rest as box openings:
    // 7 skills at play level 5 give 7 - 5 + 1 = 3.
    Add("BoxOpen", learned.Count() - Battle()->PlayLevel() + 1);
    return Add("MaxHeroNum", Battle()->TotalMergeMaxHeroCount)->Add("AddingRows", addedRows);
}

// With 5 as the highest chapter, chapter 4 is "Continue" and chapter 5 is "New".
LogEvent::Chain LogEvent::AddLevelType(int chapter) {
    return Add("LevelType", chapter < DB::User->MaxChapter() ? "Continue" : "New");
}

LogEvent::Chain LogEvent::AddRuleId() {
    return Add("RuleId", IntListToString(*Battle()->Params));
}

LogEvent::Chain LogEvent::AddActivityInfo() {
    // In an activity battle the first parameter is the activity's id, so Params must not be empty
    // and the id must have a row. The difficulty is the position of the battle's chapter in that
    // activity's list.
    const int activityId = Battle()->Params->First();
    const auto activity = ConfigManager::GetConfig<ActivityChapterConfigTable>()->GetRowData(activityId);
    return Add("Activity_ID", activityId)->Add("Difficulty_ID", activity->ChapterIds.IndexOf(Battle()->ChapterID()));
}

LogEvent::Chain LogEvent::AddPlayCounts() {
    Add("SkillNum", Battle()->SkillSet()->LearnedSkills().Count())->Add("StepNum", Battle()->TotalConsumeStep());
    return Add("ComboNum", Battle()->ComboCount)->Add("MergeNum", Battle()->MergeHeroCount);
}

// A start cannot know how the battle will end, so all three endings are registered. The suffix has
// to match the names sent at the end: "_Activity" gives "Level_Quit_Activity", the name that
// Level_Quit_Activity tracks.
void LogEvent::TimeEndEvents(const std::string& modeSuffix) {
    for (const char* end : {"Level_Quit", "Level_Finish", "Level_Win"}) TimeEvent(end + modeSuffix);
}

void LogEvent::Level_Start_Common(int chapter) {
    Track("Level_Start")->AddHeroLevelInfo()->AddGuardianHeroInfo()->AddLevelType(chapter)->CommonAttr();
    Add("Ads_Doubled", DB::User->ChapterEnhance())->Send();
    TimeEndEvents("");
    // Passes the stored current chapter, not the parameter. AF_Level reports a chapter only when
    // it is in its table and above the last one recorded, so replays add nothing.
    AF_Level(DB::User->Chapter());
}

void LogEvent::Level_Start_DailyChallenge() {
    Track("Level_Start_DailyChallenge")->AddHeroLevelInfo()->CommonAttr()->AddRuleId()->Send();
    TimeEndEvents("_DailyChallenge");
}

void LogEvent::Level_Start_Activity() {
    Track("Level_Start_Activity")->AddHeroLevelInfo()->CommonAttr()->AddActivityInfo()->Send();
    TimeEndEvents("_Activity");
}

// Registers the endings again as a fresh start does, but does not call AF_Level, so a restored
// battle is no new level for attribution.
void LogEvent::Level_Restore() {
    Track("Level_Restore")->AddHeroLevelInfo()->AddGuardianHeroInfo();
    AddLevelType(DB::User->ChapterId())->CommonAttr()->Send();
    TimeEndEvents("");
}

void LogEvent::Level_Restore_DailyChallenge() {
    Track("Level_Restore_DailyChallenge")->AddRuleId()->AddHeroLevelInfo()->CommonAttr()->Send();
    TimeEndEvents("_DailyChallenge");
}

void LogEvent::Level_Restore_Activity() {
    Track("Level_Restore_Activity")->AddHeroLevelInfo()->AddActivityInfo()->CommonAttr()->Send();
    TimeEndEvents("_Activity");
}

// Leaves the event open: the caller adds what its mode needs and must call Send. It has to run
// while the battle still exists.
LogEvent::Chain LogEvent::TrackLevelEnd(const std::string& name) {
    Track(name)->AddChapterWave()->AddHeroLevelInfo()->AddBoardHeroInfo()->AddLevelCommonInfo()->AddPlayCounts();
    return Add("MonsterType", Battle()->EnemyRefresher()->BossAppear() ? "Boss" : "Monster");
}

// Also leaves the event open, which lets Level_Win add the game statistics before sending.
LogEvent::Chain LogEvent::TrackChapterEnd(const std::string& name) {
    return TrackLevelEnd(name)->AddGuardianHeroInfo()->CommonAttr()->AddHeroBondInfo(Battle());
}

void LogEvent::SendDailyChallengeEnd(const std::string& name) {
    TrackLevelEnd(name)->AddRuleId()->AddHeroBondInfo(Battle())->CommonAttr()->Send();
}

// Unlike TrackLevelEnd this sends the event itself, so nothing can be added after it returns.
void LogEvent::SendActivityEnd(const std::string& name) {
    TrackLevelEnd(name)->AddActivityInfo()->Add("IsFirst", Battle()->PassReward());
    AddHeroBondInfo(Battle())->CommonAttr()->Send();
}

void LogEvent::Level_Quit() {
    TrackChapterEnd("Level_Quit")->Send();
}

void LogEvent::Level_Finish() {
    TrackChapterEnd("Level_Finish")->Send();
}

void LogEvent::Level_Win() {
    TrackChapterEnd("Level_Win")->AddGameStatistics(Battle()->GetGameCheckData())->Send();
}

void LogEvent::Level_Quit_DailyChallenge() {
    SendDailyChallengeEnd("Level_Quit_DailyChallenge");
}

void LogEvent::Level_Finish_DailyChallenge() {
    SendDailyChallengeEnd("Level_Finish_DailyChallenge");
}

void LogEvent::Level_Win_DailyChallenge() {
    SendDailyChallengeEnd("Level_Win_DailyChallenge");
}

void LogEvent::Level_Quit_Activity() {
    SendActivityEnd("Level_Quit_Activity");
}

void LogEvent::Level_Finish_Activity() {
    SendActivityEnd("Level_Finish_Activity");
}

void LogEvent::Level_Win_Activity() {
    SendActivityEnd("Level_Win_Activity");
}

void LogEvent::Level_Revive(const std::string& type) {
    Track("Level_Revive")->Add("Type", type)->AddChapterWave()->AddHeroLevelInfo()->AddBoardHeroInfo();
    AddLevelCommonInfo();
    // Find gives null for an unlisted mode, and the event then goes out without ModeType.
    if (const std::string* modeType = ModeTypes.Find(Battle()->Mode())) Add("ModeType", *modeType);
    AddPlayCounts()->CommonAttr()->Send();
}

void LogEvent::Level_GamePause() {
    Track("Game_Pause")->AddChapterWave()->CommonAttr()->Send();
}

// AddChapterWave is the one battle helper used here because this event can be sent after the
// battle is gone; a helper that dereferences Battle() would break that case.
void LogEvent::Level_GamePauseClose(const std::string& type) {
    Track("Game_Pause_Close")->Add("Type", type)->AddChapterWave()->CommonAttr()->Send();
}
