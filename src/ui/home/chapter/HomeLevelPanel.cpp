/*
 * Drives the chapter picker: it shows one main chapter at a time with its background, name,
 * record, boxes and paging arrows, and starts a battle in it. Paging and enabling the panel both
 * end in UpdateChapter, which limits the id, stores it in _currentChapter and redraws from there;
 * StartLevel later reads that same field. Player progress comes from DB::User and the limits from
 * the config sheets, so the helpers work out visibility afresh at each call. The advert bonus is a
 * flag in DB::User, set once a video is watched and consumed by the next battle that starts. The
 * nodes of the other modes take the main node's place until HomeLevelMainNodeEvent brings it back.
 */
#include "ui/home/chapter/HomeLevelPanel.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/LevelMode.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/ModeConsts.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/ChapterTables.h"
#include "data/DB.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/energy/EnergyManager.h"
#include "meta/progression/energy/EnergyViews.h"
#include "meta/progression/events/DailyBlessingManager.h"
#include "meta/tutorials/ModuleUnlockManager.h"
#include "net/http/HttpManager.h"
#include "platform/ads/AdManager.h"
#include "platform/analytics/LogEvent.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/home/Home.h"
#include "ui/home/HomeNavigatorEvents.h"
#include "ui/home/chapter/ChapterBox.h"
#include "ui/home/chapter/ChapterSweep.h"
#include "ui/home/settings/SettingLayer.h"
#include "ui/home/trials/ActivityLevel.h"

namespace App::UI::Home {
namespace {

using App::Activity::ActivityChapter::ActivityChapterDataRefreshedEvent;
using App::Activity::ActivityChapter::ActivityChapterManager;
using App::Activity::DailyChallenge::DailyChallengeChapterManager;

// Both the lower bound for paging back and the chapter at which the back arrow disappears.
constexpr int FirstChapter = 1;

// Takes the greatest id that does not exceed the configured limit, whatever the order of the rows.
// With ids 1, 2, 3 and 1001 and a limit of 999 the result is 3; if no id fits, it is 0.
int LastMainChapter() {
    const int limit = ConfigManager::GetConfig<GamePlayConst>()->MainChapterMaxId;
    int last = 0;
    for (const int id : ConfigManager::GetConfig<ChapterConfigTable>()->Rows().Keys()) {
        if (id <= limit) last = std::max(last, id);
    }
    return last;
}

bool IsSweepUnlocked() {
    return DB::User->MaxChapter() >= ConfigManager::GetConfig<ChapterWipeConst>()->WipeUnlockChapter;
}

// A box without an entry reads as 0 and so counts as unclaimed, just like one stored with 0.
bool IsUnclaimed(const ChapterBoxConfig& box) {
    return DB::User->ChapterBoxes.GetOrDefault(box.Id) == 0;
}

// Sends two records for one click: the plain button click, and an event named after the mode, such
// as ActivityMode_Open, that also carries the highest chapter.
void ReportModeOpened(const std::string& mode) {
    LogEvent::I()->HomeButtonClick(mode);
    LogEvent::I()->Track(mode + "_Open")->IsNew()->AddMaxChapter()->Send();
}

}  // namespace

void HomeLevelPanel::Awake() {
    _nextChapter->AddClick(BindWeak(this, &HomeLevelPanel::ClickNextChapter));
    _previousChapter->AddClick(BindWeak(this, &HomeLevelPanel::ClickPreviousChapter));
    _btnDailyChallenge->AddClick(BindWeak(this, &HomeLevelPanel::ClickDailyActivity));
    _btnActivityLevel->AddClick(BindWeak(this, &HomeLevelPanel::ClickActivityLevel));
    // ShowRecord is registered as the text's language handler. UpdateChapter runs it through
    // ExecuteLangEvent instead of calling it directly.
    LanguageExtendRichText::OnLangEvent(_highestRecordTxt, BindWeak(this, &HomeLevelPanel::ShowRecord));

    SetText(_textCostValue, Format("-{0}", ConfigManager::GetConfig<ConstConfig>()->EnergyCost));
    // UpdateChapter limits every id to this value, so it has to be set before the first chapter is
    // shown; left at 0, it would turn each request into chapter 0.
    _maxChapterId = LastMainChapter();
    // Remembered before AdUIUpdate can swap in the advert sprite, since this copy is what restores
    // the normal look.
    _spOriginalStart = _imageStartGame->GetSprite();

    // Both handlers pass on the address of the event, which is valid only during the call, so they
    // must not keep it. The subscriptions last until OnDestroy disposes of them.
    _subscriber
        .Subscribe<ActivityChapterDataRefreshedEvent>(
            Bind(this, [this](const ActivityChapterDataRefreshedEvent& evt) { RefreshActivityData(&evt); }))
        .Subscribe<HomeLevelMainNodeEvent>(
            Bind(this, [this](const HomeLevelMainNodeEvent& evt) { ShowNodeMainLevel(&evt); }));
}

void HomeLevelPanel::OnEnable() {
    AudioManager::Instance()->StopSoundAll();
    AudioManager::Instance()->PlayMusic("Main_BGM");
    UpdateWipeButton();
    // Returns to the highest chapter each time the panel is enabled, wherever the player had paged
    // to. This call also settles the sweep button again, after UpdateWipeButton.
    UpdateChapter(DB::User->MaxChapter());
    AdUIUpdate();
    if (!ActivityChapterManager::Instance()->DataEmpty()) RefreshActivityData();
}

void HomeLevelPanel::Start() {
    Home::Instance()->CheckAndShowUnfinishedChapter();
    DailyBlessingManager::Instance()->SetBlessing();
}

// The boxes, the sweep button and the record are refreshed on every call, as they can change while
// the chapter stays the same. The ground, name and arrows are redrawn only for a different id; the
// initial -1 makes the first call count as one. If the last chapter is 30, a request for 31 shows
// 30.
void HomeLevelPanel::UpdateChapter(int chapter) {
    const int id = std::min(_maxChapterId, chapter);
    _chapterBox->UpdateChapterBox(id);
    if (id != _currentChapter) {
        // The id and its row are stored first because the Show methods below read them from the
        // fields.
        _currentChapter = id;
        _config = ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(id);
        ShowGround();
        ShowName();
        ShowPaging();
    }
    UpdateWipeButtonInfo(_currentChapter);
    LanguageExtendRichText::ExecuteLangEvent(_highestRecordTxt);
}

void HomeLevelPanel::ShowGround() {
    const auto scene = ConfigManager::GetConfig<SceneConfigTable>()->GetRowData(_config->Scenes.First());
    // Only one ground exists at a time: the previous instance goes before the new one takes its
    // place under _groundRoot. There is none yet on the first call.
    if (_loadedChapterGround) Destroy(_loadedChapterGround);
    _loadedChapterGround = Instantiate(scene->HomeLayerGround->Load<GameObject>(), _groundRoot);
}

void HomeLevelPanel::ShowName() const {
    if (!_config) return;
    LanguageExtendRichText::SetLangKey(_chapterNameTxt, _config->Name, true);
    const std::string name = LanguageManager::Instance()->GetLanguage(_config->Name, _config->Name);
    // Written last, so that the numbered form, such as 3.Name, is the text that stays.
    SetText(_chapterNameTxt, Format("{0}.{1}", _config->Id, name));
}

void HomeLevelPanel::ShowRecord() const {
    // The language handler can be registered before any chapter has been chosen, and then there is
    // no record to show.
    if (_config)
        LanguageExtendRichText::SetLangBy(_highestRecordTxt, DB::User->GetChapterHighestRecord(_currentChapter));
}

// Sets the arrows and their red dots. With highest chapter 5 and chapter 3 on screen, an unclaimed
// box of chapter 2 lights the back dot and one of chapter 4 the forward dot. A box of chapter 5
// for day 10 lights it only once the record there is at least 10.
void HomeLevelPanel::ShowPaging() const {
    const int maxChapter = DB::User->MaxChapter();
    SetShown(_nextChapter, _currentChapter != maxChapter && _currentChapter < _maxChapterId);
    SetShown(_previousChapter, _currentChapter != FirstChapter);

    bool before = false;
    bool after = false;
    for (const auto& [id, box] : ConfigManager::GetConfig<ChapterBoxConfigTable>()->Rows()) {
        // Boxes of chapters the player has not reached never light a dot.
        if (box->ChapterId > maxChapter || !IsUnclaimed(*box)) continue;
        if (box->ChapterId < _currentChapter) before = true;
        // In the chapters already passed every day counts as reached; in the highest one only the best day does.
        if (box->ChapterId > _currentChapter &&
            (box->ChapterId != maxChapter || DB::User->GetChapterHighestRecord(maxChapter) >= box->Day))
            after = true;
    }
    SetShown(_previousRedDot, before);
    SetShown(_nextRedDot, after);
}

void HomeLevelPanel::ClickNextChapter() {
    PlayClickSound();
    // Stops at the highest chapter reached; UpdateChapter then applies the limit of the last
    // existing chapter as well.
    UpdateChapter(std::min(DB::User->MaxChapter(), _currentChapter + 1));
}

void HomeLevelPanel::ClickPreviousChapter() {
    PlayClickSound();
    UpdateChapter(std::max(FirstChapter, _currentChapter - 1));
}

void HomeLevelPanel::UpdateWipeButton() {
    ShowWipeButton(IsSweepUnlocked());
    if (IsSweepUnlocked() && ModuleUnlockManager::Instance()->Unlock(ModuleUnlockEnum::MainLevelWipe))
        ShowWipeButton(false);
}

void HomeLevelPanel::UpdateWipeButtonInfo(int chapter) {
    // The level goes in before the button is shown, because showing it makes it recompute its
    // offer.
    if (IsSweepUnlocked()) _wipeButton->SetWipeLevel(chapter);
    // With highest chapter 5, chapter 4 offers a sweep and chapter 5 shows the start icon instead.
    ShowWipeButton(IsSweepUnlocked() && chapter < DB::User->MaxChapter());
}

// Keeps the sweep button and the start icon mutually exclusive.
void HomeLevelPanel::ShowWipeButton(bool shown) const {
    SetShown(_wipeButton, shown);
    SetShown(_startLevelIconNode, !shown);
    if (shown) _wipeButton->UpdateButtonInfo();
}

// Leaves one of three states: no offer, the advert button, or the mark with the advert sprite once
// the bonus is armed. A set flag counts only while the offer itself holds, that is, below the
// count limit and from the unlock chapter on.
void HomeLevelPanel::AdUIUpdate() {
    const auto ads = ConfigManager::GetConfig<AdsConst>();
    const bool offered = DB::User->ChapterEnhanceCount() < ads->ChapterEnhanceCount &&
                         DB::User->MaxChapter() >= ads->ChapterEnhanceUnlock;
    const bool armed = offered && DB::User->ChapterEnhance();
    SetShown(_btnAd, offered && !armed);
    SetShown(_adStartMark, armed);
    _imageStartGame->SetSprite(armed ? _spAdStart : _spOriginalStart);
}

void HomeLevelPanel::ShowAd() {
    AdManager::Instance()->ShowRewardedVideo(Action<>(BindWeak(this, &HomeLevelPanel::OnAdWatched)),
                                             REWARD_PLACE::ADBeforeStart);
}

void HomeLevelPanel::OnAdWatched() {
    // The flag is set before AdUIUpdate, which reads it back to switch from the button to the
    // mark.
    DB::User->SetChapterEnhance(true);
    AdUIUpdate();
    HttpLibrary::Request::HttpRequest::Instance()->FinishAdTask();
}

void HomeLevelPanel::StartLevel() {
    PlayClickSound();
    // The checks run from line-up to energy, and each stops the start with its own prompt, so a
    // player lacking both sees the hero message first.
    if (!DB::Hero->IsAppearHeroFull()) return MessageTip::Create("Four_Hero");
    if (!EnergyManager::Instance()->IsEnough()) {
        EnergyPurchaseLayer::Create();
        return;
    }

    const auto battles = App::GamePlay::GameManager::Instance();
    // A refused start returns here, before the bonus is touched, so an armed advert bonus survives
    // for the next attempt.
    if (!battles->StartLevel(_currentChapter, App::GamePlay::LevelMode::Main)) return;
    // The battle has to receive the flag before the next line clears it.
    battles->SelfGame()->SetPlayWithAd(DB::User->ChapterEnhance());
    DB::User->SetChapterEnhance(false);
}

void HomeLevelPanel::ClickSetting() {
    PlayClickSound();
    SettingLayer::Create();
}

void HomeLevelPanel::ClickDailyActivity() {
    SetShown(_nodeMainLevel, false);
    ReportModeOpened("DailyChallenge");
}

void HomeLevelPanel::ClickActivityLevel() {
    SetShown(_nodeActivityLevel, true);
    for (const auto& node : {_nodeMainLevel, _rightNode, _leftNode}) SetShown(node, false);
    ReportModeOpened("ActivityMode");
}

void HomeLevelPanel::ShowNodeMainLevel(const HomeLevelMainNodeEvent*) {
    // The main node and the activity node are not shown together, so if the main one is visible
    // there is nothing to switch.
    if (_nodeMainLevel->ActiveSelf()) return;
    SetShown(_nodeActivityLevel, false);
    SetShown(_nodeMainLevel, true);
}

void HomeLevelPanel::RefreshActivityData(const ActivityChapterDataRefreshedEvent*) {
    _nodeActivityLevel->UpdateData();
}

void HomeLevelPanel::RefreshDailyChallengeButtonState() {
    const auto challenge = DailyChallengeChapterManager::Instance()->Data();
    const int64_t now = TimeManager::ServerTimeUTC();
    // Both ends of the period are included: from 100 to 200, the times 100 and 200 are open and
    // 201 is closed. The null test comes first because the later ones read the challenge.
    const bool open =
        challenge && challenge->startAt <= now && now <= challenge->endAt &&
        DB::User->MaxChapter() >= ConfigManager::GetConfig<ActivityChapterConstConfig>()->ChallengeUnlockChapterId;
    SetShown(_btnDailyChallenge, open);
    if (open) _dailyChallengeRedPoint->CallFunction("UpdateShow");
}

void HomeLevelPanel::RefreshActivityLevelButtonState() {
    const int maxChapter = DB::User->MaxChapter();
    const bool open = !ActivityChapterManager::Instance()->DataEmpty() &&
                      maxChapter >= ConfigManager::GetConfig<ActivityChapterConstConfig>()->ActivityUnlockChapterId;
    SetShown(_btnActivityLevel, open);
    if (open) _activityLevelRedPoint->CallFunction("UpdateShow");
    ShowActivityPreview(maxChapter);
}

void HomeLevelPanel::RefreshPreBtn() {
    ShowActivityPreview(DB::User->SafeMaxChapter());
}

// The locked entry covers the chapters from the preview chapter up to, but not including, the
// unlock chapter. With 3 and 5 it shows at 3 and 4, and at 5 the real entry can take over.
void HomeLevelPanel::ShowActivityPreview(int chapter) const {
    const auto sheet = ConfigManager::GetConfig<ActivityChapterConstConfig>();
    SetShown(_btnActivityLevelLocked,
             sheet->ActivityPreShowChapterId <= chapter && chapter < sheet->ActivityUnlockChapterId);
}

}  // namespace App::UI::Home
