// What main chapters, the daily challenge and trials have in common.
#include "battle/modes/SettledChapterController.h"

#include "battle/Game.h"
#include "battle/GameResultEvents.h"
#include "battle/LevelCreator.h"
#include "battle/modes/ChapterSteps.h"
#include "battle/view/SceneBackground.h"
#include "config/ConfigManager.h"
#include "config/sheets/GameViewConst.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/SkillTables.h"
#include "data/DB.h"
#include "meta/progression/BattleInputs.h"
#include "meta/progression/LordUtility.h"
#include "meta/progression/events/DailyBlessingManager.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/battle/GameResultLayer.h"

namespace App::GamePlay::ChapterSource {

namespace {

// Reversed bounds have no meaningful clamp, so they throw and name the row. Within 0.1 to 0.5, a
// value of 0.8 becomes 0.5.
float ClampToRange(const SkillValueConfig& skill, float value) {
    if (skill.ValueMin > skill.ValueMax)
        throw ArgumentError(Format("Skill value {0} has ValueMin above ValueMax", skill.Id));
    return Math::Clamp(value, skill.ValueMin, skill.ValueMax);
}

}  // namespace

// The rules arrive by value and go into a list of the controller's own, so the additions below
// never reach the caller's list. The body's order matters: the chapter is checked before the
// retained skill is consumed and before the chapter id is stored, so an unknown id changes neither
// through the steps that follow.
SettledChapterController::SettledChapterController(int mode, int chapterID, Guardians guardians,
                                                   RetainedSkill retainedSkill, List<int> rules)
    : _mode(mode), _rules(NewList(std::move(rules))), _appearHeroes(NewList(DB::Hero->GetAppearHeroes())) {
    if (guardians == Guardians::Join) _guardianHeroes = NewList(DB::Hero->GetAppearGuardianHeroes());
    // Mends a lost retained skill and a stored chapter without a row: a chapter id without a row fails here.
    _chapterConfig = ChapterSteps::RequireChapter(chapterID);
    if (retainedSkill == RetainedSkill::Take) TakeRetainedSkill();
    DB::User->SetChapter(chapterID);

    _rules->AddRange(*DailyBlessingManager::Instance()->DailyBlessing());
    _rules->AddRange(DB::ElementTalent->GetActiveRuleIds());
    // One call yields both the lord and the rules that come with it; the rules join the shared
    // list last.
    const auto [lord, lordRules] = App::Lord::LordUtility::GetLordData(DB::Lords->CurLord(), mode, false);
    _lord = lord;
    _rules->AddRange(lordRules);

    _globalTalents = GlobalTalent::GlobalTalentData::Instance()->GetGlobalTalentValueListByMode(mode);
    _propertyData = NewList(Treasure::TreasureWarpData::Instance()->GetTreasureProperties());
}

// Moves the stored skills into `_retainSkills`, with each value held within its row's present
// range. The store is emptied only after the loop, because the loop walks its contents. If a row's
// bounds are reversed, the exception leaves the store as it was.
void SettledChapterController::TakeRetainedSkill() {
    const auto skills = ConfigManager::GetConfig<SkillValueConfigTable>();
    for (const auto& [id, value] : DB::User->RetainSkills.AsDict()) {
        // An id without a row is skipped, but is still removed with the rest of the store below.
        if (const auto skill = skills->GetRowData(id)) _retainSkills->Add({skill, ClampToRange(*skill, value)});
    }
    // Consumed here, by whichever controller is made next, a restored or loaded level's too.
    if (DB::User->RetainSkills.Count() > 0) DB::User->RetainSkills.Set(Map<int, float>());
}

int SettledChapterController::ChapterID() const {
    return _chapterConfig->Id;
}

Ref<AssetRef> SettledChapterController::EnemyDeathEffect() const {
    return _chapterConfig->EnemyDeathEffect;
}

int SettledChapterController::EndDay() const {
    return _chapterConfig->PassDay;
}

int SettledChapterController::TowerHp() const {
    return _chapterConfig->Hp;
}

int SettledChapterController::TransferDay() const {
    return _chapterConfig->TransferDay;
}

// A tier outside 1 to 3 gives an absent list, not an empty one, so callers must test for null.
ListRef<IntPair> SettledChapterController::GetSkillBox(int tier) const {
    switch (tier) {
        case 1: return NewList(_chapterConfig->SkillBox1);
        case 2: return NewList(_chapterConfig->SkillBox2);
        case 3: return NewList(_chapterConfig->SkillBox3);
        default: return nullptr;
    }
}

bool SettledChapterController::CheckRestrictEnemySpawnPosition(int day) const {
    // The last restricted day is included: with FixedLocationDay 3, days 1 to 3 are restricted and
    // day 4 is not.
    return _chapterConfig->FixedLocationDay >= day;
}

int SettledChapterController::GetSceneId(const Ref<Game>& game) const {
    const List<int>& scenes = _chapterConfig->Scenes;
    // Both tests protect the line below, which divides by TransferDay and takes a remainder by the
    // number of scenes.
    const bool changes = TransferDay() != 0 && !scenes.IsEmpty();
    // With TransferDay 5 and three scenes, days 1 to 4 use scene 0, days 5 to 9 scene 1, days 10
    // to 14 scene 2, and day 15 starts over at scene 0.
    return scenes[changes ? game->Day() / TransferDay() % scenes.Count() : 0];
}

std::string SettledChapterController::GamePlayLayerPath() const {
    return ConfigManager::GetConfig<GameViewConst>()->DefaultGamePlayLayerPath;
}

Task<> SettledChapterController::GetPostFightTask(Ref<Game> game, CancellationToken cancellationToken) {
    return ChapterSteps::TryAddSkill(game, cancellationToken);
}

bool SettledChapterController::CheckRevivable(const Ref<Game>& game) {
    return ChapterSteps::HasReviveLeft(game);
}

void SettledChapterController::TrySaveGame(const Ref<Game>& game) {
    // The stored expiry keeps the low 32 bits of the end time.
    LevelCreator::SaveGame(game, static_cast<int>(SaveExpiry()));
}

Ref<LayerContent> SettledChapterController::ProcessGamePauseLayerShow(const Ref<Game>& game) {
    // Show and hide go to the same helper object, which lives as long as the controller.
    return _autoPauseLayerProcess->ProcessGamePauseLayerShow(game);
}

void SettledChapterController::ProcessGamePauseLayerHide(const Ref<LayerContent>& layer, bool isExiting) {
    _autoPauseLayerProcess->ProcessGamePauseLayerHide(layer, isExiting);
}

// A victory is settled at once. After a defeat the settlement waits for the callback given to
// ShowGameLose; until that runs, nothing is reported, counted or sent.
void SettledChapterController::ProcessGameResult(const Ref<Game>& game) {
    if (game->Victory()) return DoProcessGameResult(game);
    GameResultUtility::ShowGameLose(game, Bind(this, [this, game] { DoProcessGameResult(game); }));
}

void SettledChapterController::DoProcessGameResult(const Ref<Game>& game) {
    // The screen comes first, so that it is listening when the reply arrives.
    UI::GameResultLayer::Create(game);
    ReportResult(game->Victory());
    // The streak is counted before the request goes out, so it stands whatever the server answers.
    // Three defeats followed by another make 4; a victory sets it to 0, and writes only if there
    // was a streak.
    if (!game->Victory()) {
        DB::User->SetConsecutiveFailedTimes(DB::User->ConsecutiveFailedTimes() + 1);
    } else if (DB::User->ConsecutiveFailedTimes() > 0) {
        DB::User->SetConsecutiveFailedTimes(0);
    }

    PostSettlement(game);
    // Assignment replaces any handler set earlier. The lambda captures nothing, so it keeps
    // neither the battle nor this controller alive.
    GameManager::Instance()->OnGameExit = [] {
        AdManager::Instance()->ShowInterstitial(nullptr, INTER_PLACE::AdGameOverInterstitial);
    };
    LogEvent::I()->Track()->Add("MaxWave", game->PassedDay())->Add("MaxLevel", DB::User->MaxChapter())->UserSet();
}

// The derived mode supplies the command and the body; the handling of the outcome is shared. All
// three handlers are attached before Send, so no outcome can arrive without one.
void SettledChapterController::PostSettlement(const Ref<Game>& game) {
    const auto request =
        HttpManager::Instance()->Command(SettlementCommand(), SettlementBody(game))->SetMaskEnable(true);
    request->OnSucceed = Bind(this, &SettledChapterController::OnGameResultRespond);
    request->OnFailure = Bind(this, &SettledChapterController::OnGameResultFailed);
    // This path only dispatches the event. Unlike the other two handlers it neither clears the
    // saved level nor announces a settlement.
    request->OnCloseReconnection = Bind(this, [this] { DispatchEvent<GamePlayResultConnectionFailedEvent>(); });
    HttpHolderExtends::Send(request);
}

// The saved level is cleared first, so a settled battle cannot be resumed even if reading the
// reply throws.
void SettledChapterController::OnGameResultRespond(const Json& data) {
    LevelCreator::ClearSavedGame();
    // Kept as a statement of its own: C++ does not fix the order in which arguments are evaluated,
    // so inside the call below it might run after the merge.
    const MapRef<int, int> adItems = ReadSettlement(data);
    ChapterSteps::AnnounceSettlement(_mode, true, CommonResponseDataHandle::UpdateDataResponse(data), adItems);
}

// A refused settlement also ends the saved level. It is announced as failed, without reply data or
// advert items, and the error code plays no part.
void SettledChapterController::OnGameResultFailed(int) {
    LevelCreator::ClearSavedGame();
    ChapterSteps::AnnounceSettlement(_mode, false, nullptr);
}

}  // namespace App::GamePlay::ChapterSource
