/*
 * Draws the event from the state that `SevenDaysActivityManager` holds, read anew at each redraw.
 * The entrance fetches the data when enabled, redraws on the manager's events, and opens the popup
 * when clicked. There, choosing a tab fills that day's task rows from the config table, while the
 * chest bar follows score changes. Claims go to the manager, and their success handlers and state
 * events redraw the cells. Days and chest ids start at 1, tab indexes at 0.
 */
#include "meta/progression/events/SevenDaysScreens.h"

#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "foundation/extend/ListExtend.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/widgets/Conversions.h"
#include "meta/tutorials/ModuleUnlockManager.h"
#include "platform/analytics/LogEvent.h"
#include "ui/home/HomeWidgets.h"
#include "ui/home/chapter/ChapterBox.h"
#include "ui/home/heroes/HeroRequests.h"

using App::UI::ReplacePicture;
using App::UI::SetShown;
using App::UI::SetText;
using GameModule::SevenDaysActivity::SevenDaysState;

namespace {

constexpr float ClaimedAlpha = 0.5f;
constexpr int PreviewLevel = 2;
constexpr float ScoreSeconds = 0.3f;
constexpr float UnfoldSeconds = 0.3f;
constexpr float UnfoldStagger = 0.05f;

auto Week() {
    return GameModule::SevenDaysActivity::SevenDaysActivityManager::Instance();
}

}  // namespace

void AccumulateRewardItem::Awake() {
    _buttonClaim->AddClick(BindWeak(this, &AccumulateRewardItem::ClickClaimAward));
    _buttonClaim->AddUnClick(BindWeak(this, &AccumulateRewardItem::ClickShowAward));
    SetShown(_heroCanvasGroup, false);
}

void AccumulateRewardItem::Initialize(const Ref<SevenDaysChestConfig>& config) {
    using App::Bag::Item;
    Config = config;
    SetText(_needValue, ToText(config->Score));
    const auto first = ListExtend::First(config->Award);
    // Only the first award decides, and both bounds are exclusive: the ids `HeroCardStart` and
    // `HeroCardEnd` themselves are not hero cards. An empty `first` leaves the chest picture.
    const bool isHero = first && first->Type == RewardType::Item && first->Id > IdOf(Item::HeroCardStart) &&
                        first->Id < IdOf(Item::HeroCardEnd);
    if (isHero) {
        SetShown(_imageChest, false);
        SetShown(_heroCanvasGroup, true);
        const auto quality = ConfigManager::Instance()->HeroQualityRef()->Item(first->Id);
        ReplacePicture(_heroBackground1, quality->Background);
        ReplacePicture(_heroBackground2, quality->IconBg);
        ReplacePicture(_heroIcon,
                       ConfigManager::Instance()->HeroGradeRef()->GetHeroSpriteByLevel(first->Id, PreviewLevel));
    }
    ResetUI();
}

void AccumulateRewardItem::ResetUI() {
    const SevenDaysState state = Week()->GetChestState(Config->Id);
    _buttonClaim->SetInteractable(state != SevenDaysState::NotClaimable);
    SetShown(_redDot, state == SevenDaysState::Claimable);
    if (state != SevenDaysState::Claimed) return;
    // Claimed for good: a tap claims no more, for the rest of this cell's life.
    _buttonClaim->RemoveClick(BindWeak(this, &AccumulateRewardItem::ClickClaimAward));
    _imageChest->SetAlpha(ClaimedAlpha);
    _heroCanvasGroup->SetAlpha(ClaimedAlpha);
}

void AccumulateRewardItem::ClickClaimAward() {
    Week()->ClaimChestReward(Config->Id, BindWeak(this, [this](const Json&) { ResetUI(); }));
}

void AccumulateRewardItem::ClickShowAward() {
    using App::UI::Home::ChapterBoxDetail;
    if (_heroBackground1->GetGameObject()->ActiveSelf()) return CommonItemTipsUtil::ShowTips(Config->Award.First());
    const auto detail = LayerManager::Instance()->LoadContent<ChapterBoxDetail>(LayerId::Popup, ChapterBoxDetail::Path);
    detail->Initialize(Config->Award, true);
    detail->Content->SetPosition(_awardPoint->Position());
}

namespace GameModule::SevenDaysActivity {

void AccumulativeRewardView::Awake() {
    _eventSubscriber.Subscribe<SevenDaysScoreChangedEvent>(BindWeak(this, &AccumulativeRewardView::OnScoreChanged));
}

void AccumulativeRewardView::Initialize() {
    const auto chests = Week()->ChestConfigTable();
    // Chest ids must run from 1 without gaps: cell 0 takes row 1, and the row count doubles as the
    // id of the last chest, which `_finishRewardItem` shows.
    for (int i = 0; i < _items.Count(); ++i) _items[i]->Initialize(chests->GetRowData(i + 1));
    _finishRewardItem->Initialize(chests->GetRowData(chests->GetRowCount()));
    // Must be set before `ConversionScoreToSlider`, which multiplies by it; a width of 0 would
    // leave the bar at 0.
    _cellWidth = static_cast<int>(_items.First()->GetRectTransform()->Size().x);
    _slider->SetMaxValue(_cellWidth * _items.Count());
    _slider->SetValue(ConversionScoreToSlider());
    SetText(_currentExp, ToText(Week()->CurrentScore()));
    SetText(_finishExp, ToText(_finishRewardItem->Config->Score));
}

// Gives each step between two chests one cell width, however many points it spans. The first chest
// whose score is at least the player's ends the current step, so scores must rise with the id.
// With cells 100 wide and chests at 20 and 50 points, a score of 35 gives next = 2, from = 20,
// span = 30, and 100 + 15 * 100 / 30 = 150. A score of exactly 20 still belongs to chest 1 and
// gives 100.
int AccumulativeRewardView::ConversionScoreToSlider() const {
    const auto chests = Week()->ChestConfigTable();
    const int score = Week()->CurrentScore();
    // Kept when the score is above every chest: the last step is then carried on, so 80 points in
    // that example give 100 + 60 * 100 / 30 = 300.
    int next = chests->GetRowCount();
    for (const auto& [id, chest] : chests->Rows()) {
        if (chest->Score >= score) {
            next = chest->Id;
            break;
        }
    }
    const auto before = chests->Rows().GetOrDefault(next - 1);
    const int from = before ? before->Score : 0;
    const int span = chests->GetRowData(next)->Score - from;
    // Multiplied before dividing, as integer division would otherwise drop the fraction of a cell.
    // The check for 0 covers a chest with the same score as the one before it.
    return _cellWidth * (next - 1) + (span == 0 ? 0 : (score - from) * _cellWidth / span);
}

void AccumulativeRewardView::OnScoreChanged(const SevenDaysScoreChangedEvent& evt) {
    // The chests are redrawn once the bar has arrived, so a red dot does not appear ahead of it.
    // The number below runs for the same time.
    Tweens::SliderValue(_slider, ConversionScoreToSlider(), ScoreSeconds)
        ->SetEase(Ease::Linear)
        ->OnComplete(BindWeak(this, &AccumulativeRewardView::CheckAwardState));
    TweenShortcuts::Counter(_currentExp, evt.PreviousScore(), evt.CurrentScore(), ScoreSeconds);
}

void AccumulativeRewardView::OnDestroy() {
    Tweens::Kill(_slider);
    Tweens::Kill(_currentExp);
    _eventSubscriber.Dispose();
}

void AccumulativeRewardView::CheckAwardState() {
    for (const auto& chest : _items) chest->ResetUI();
}

void DailyTaskRewardItem::Awake() {
    _claimButton->AddClick(BindWeak(this, &DailyTaskRewardItem::Claim));
    _eventSubscriber.Subscribe<SevenDaysTaskProgressChangedEvent>(
        BindWeak(this, [this](const SevenDaysTaskProgressChangedEvent& evt) {
            // The list's template cell hears it too, and has no row.
            if (Config && evt.Id() == Config->Id) RefreshUI();
        }));
}

void DailyTaskRewardItem::Initialize(const Ref<SevenDaysTaskConfig>& config) {
    Config = config;
    _consumeItem->FreshItemUI(config->Award.First()->Id, config->Award.First()->Count);
    SetText(_textScore, ToText(config->Score));
    LanguageExtendRichText::SetLang(_textDesc, config->Desc, config->Target);
    // Set before `RefreshUI`, which reads the maximum back from the slider for its text.
    _sliderProgress->SetMaxValue(Week()->GetTaskTarget(config));
    RefreshUI();
}

void DailyTaskRewardItem::RefreshUI() {
    _sliderProgress->SetValue(Week()->GetTaskProgress(Config->Id));
    SetText(_textProgress, Format("{0}/{1}", _sliderProgress->Value(), _sliderProgress->MaxValue()));
    // Kept in the cell because `DailyTaskRewardView::SortItems` orders by it.
    ClaimState = Week()->GetTaskState(Config->Id);
    _claimButton->SetInteractable(ClaimState == SevenDaysState::Claimable);
    SetShown(_objClaimFinish, ClaimState == SevenDaysState::Claimed);
    SetShown(_claimButton, ClaimState != SevenDaysState::Claimed);
}

void DailyTaskRewardItem::OnDestroy() {
    // `DailyTaskRewardView::ConversionPage` starts the unfolding tween on this transform.
    Tweens::Kill(GetTransform());
    _eventSubscriber.Dispose();
}

void DailyTaskRewardItem::Claim() {
    // Cells are reused, so by the time of the reply this one may show another task; `RefreshUI`
    // reads `Config` afresh and draws whichever task is there then. The new order of the list is
    // left to `DailyTaskRewardView::OnTaskStateChanged`.
    Week()->ClaimTaskReward(Config->Id, BindWeak(this, [this](const Json&) { RefreshUI(); }));
}

void DailyTaskRewardView::Awake() {
    _eventSubscriber.Subscribe<SevenDaysTaskStateChangedEvent>(
        BindWeak(this, &DailyTaskRewardView::OnTaskStateChanged));
}

void DailyTaskRewardView::Initialize() {
    SetShown(_dailyTaskCell, false);
}

void DailyTaskRewardView::OnTaskStateChanged(const SevenDaysTaskStateChangedEvent& evt) {
    const auto task = Week()->TaskConfigTable()->GetRowData(evt.Id());
    // A claimed id that has no row would fail the claim's handlers.
    if (!task || task->Day != _day) return;
    // Refreshing comes first, since the sort key uses the `ClaimState` stored in each cell.
    for (const auto& item : _items) item->RefreshUI();
    SortItems();
}

void DailyTaskRewardView::ConversionPage(int page) {
    // The old cells are parked hidden in `_cache`, from which `GetOrCreateItem` takes them below;
    // a new cell is made only when the cache runs out.
    for (const auto& item : std::exchange(_items, {})) {
        SetShown(item, false);
        _cache.Add(item);
    }
    _day = page + 1;
    for (const auto& [id, task] : Week()->TaskConfigTable()->Rows()) {
        if (task->Day != _day) continue;
        _items.Add(GetOrCreateItem());
        _items.Last()->Initialize(task);
    }
    SortItems();
    for (int i = 0; i < _items.Count(); ++i) {
        // A reused cell may still be unfolding from the last page. Finishing that tween brings it
        // to full width first; otherwise `From()`, which animates from 0 to the scale it finds,
        // would take the half-open width as its goal.
        Tweens::Kill(_items[i]->GetTransform(), true);
        Tweens::ScaleX(_items[i]->GetTransform(), 0, UnfoldSeconds)->From()->SetDelay(i * UnfoldStagger);
    }
}

Ref<DailyTaskRewardItem> DailyTaskRewardView::GetOrCreateItem() {
    const auto item = _cache.IsEmpty() ? Instantiate(_dailyTaskCell, _content) : _cache.TakeLast();
    SetShown(item, true);
    return item;
}

void DailyTaskRewardView::SortItems() {
    _items.SortBy([](const Ref<DailyTaskRewardItem>& item) {
        // The state is negated to put the highest enum value first, so the order of
        // `SevenDaysState` matters here; the id breaks ties. Claimable task 4, unfinished task 3
        // and claimed task 2 give (-2, 4), (-1, 3) and (0, 2), in that order.
        return std::pair(-static_cast<int>(item->ClaimState), item->Config->Id);
    });
    for (int i = 0; i < _items.Count(); ++i) _items[i]->GetTransform()->SetSiblingIndex(i);
}

void DailyTaskPage::Awake() {
    for (int i = 0; i < _dayButtons.Count(); ++i) _dayButtons[i]->AddClick(BindWeak(this, [this, i] { ClickDay(i); }));
    _subscriber.Subscribe<SevenDaysTaskStateChangedEvent>(BindWeak(this, &DailyTaskPage::OnAnyTaskFinished));
}

void DailyTaskPage::Start() {
    // Makes every open tab interactable, so it has to run before `ClickDay` disables the chosen
    // one. Before the first reply the day is 0, and `ClickDay(-1)` does nothing.
    RefreshUI();
    ClickDay(Week()->CurrentDay() - 1);
}

void DailyTaskPage::RefreshUI() {
    for (int i = 0; i < _dayButtons.Count(); ++i) {
        const auto& tab = _dayButtons[i];
        const bool open = i < Week()->CurrentDay();
        SetShown(tab->GetTransform()->Find("Lock"), !open);
        SetRedDot(i);
        if (!open) continue;
        tab->SetInteractable(true);
        tab->GetComponent<Image>()->SetSprite(_signSprites[0]);
        tab->GetComponent<Oxbow::UI::ConversionImageSprite>()->OldSprite = _signSprites[0];
        tab->GetComponent<Oxbow::UI::ConversionImageSprite>()->sprite = _signSprites[1];
    }
}

void DailyTaskPage::SetRedDot(int index) {
    const int day = index + 1;
    SetShown(_dayButtons[index]->GetTransform()->Find("RedDot"),
             day <= Week()->CurrentDay() && Week()->HasClaimableTask(day, day));
}

void DailyTaskPage::OnAnyTaskFinished(const SevenDaysTaskStateChangedEvent& evt) {
    if (evt.State() != SevenDaysState::Claimed) return;
    const auto task = Week()->TaskConfigTable()->GetRowData(evt.Id());
    // A claimed id that has no row would fail the claim's handlers.
    if (task) SetRedDot(task->Day - 1);
}

void DailyTaskPage::ClickDay(int index) {
    if (!_dayButtons.HasIndex(index) || index >= Week()->CurrentDay()) return;
    if (_selectButton) _selectButton->SetInteractable(true);
    _selectButton = _dayButtons[index];
    _selectButton->SetInteractable(false);
    _dailyTask->ConversionPage(index);
}

Ref<SevenDaysLayer> SevenDaysLayer::Create() {
    const auto popup =
        LayerManager::Instance()->LoadContent<SevenDaysLayer>(LayerId::Screen, "ui/sevendaysactivity/SevenDaysLayer");
    // Set only after the load has returned, hence read in `Start` and not in `Awake`. It is a
    // copy: a later fetch does not move the end time of an open popup.
    popup->_activityExpireTime = Week()->ExpireTime();
    return popup;
}

void SevenDaysLayer::Awake() {
    SetShown(_accumulativeReward, false);
    SetShown(_dailyTaskReward, false);
    _close->AddClick(BindWeak(this, &SevenDaysLayer::Close));
    SetShown(_accumulativeReward, true);
    _accumulativeReward->Initialize();
    _dailyTaskReward->Initialize();
    SetShown(_dailyTaskReward, true);
}

void SevenDaysLayer::Start() {
    if (_activityExpireTime > TimeManager::ServerTimeUTC())
        App::UI::ShowCountdown(_activityTime, _activityExpireTime, BindWeak(this, &SevenDaysLayer::Close));
}

void SevenDaysEntrance::Awake() {
    _button->AddClick(BindWeak(this, &SevenDaysEntrance::ClickEntrance));
    _subscriber.Subscribe<SevenDaysActivityUpdatedEvent>(BindWeak(this, &SevenDaysEntrance::UpdateEntrance))
        .Subscribe<SevenDaysTaskStateChangedEvent>(BindWeak(this, &SevenDaysEntrance::SetRedDot))
        .Subscribe<SevenDaysScoreChangedEvent>(BindWeak(this, &SevenDaysEntrance::SetRedDot))
        .Subscribe<App::Bag::ItemUpdatedEvent>(BindWeak(this, &SevenDaysEntrance::UpdateTaskState));
    _subscriber.Subscribe<App::UI::Hero::HeroUpgradeEvent>(BindWeak(this, &SevenDaysEntrance::UpdateHeroUpgrade));
}

void SevenDaysEntrance::OnEnable() {
    SetShown(_root, false);
    if (DB::User->MaxChapter() < ConfigManager::GetConfig<ConstConfig>()->SevenDaysUnlockedCondition) return;
    // An expiry time of 0 means that no reply has come yet; nothing is drawn then until
    // `SevenDaysActivityUpdatedEvent`. With earlier data the entrance is drawn at once. An
    // unsynced clock cannot tell that the event is over, so it does not stop the request.
    const bool known = Week()->ExpireTime() > 0;
    if (known && TimeManager::IsServerTimeSynced() && Week()->IsExpired()) return;
    Week()->GetActivityData(true, false);
    if (known) UpdateEntrance();
}

void SevenDaysEntrance::OnDestroy() {
    Tweens::Kill(_textTime);
    _subscriber.Dispose();
}

void SevenDaysEntrance::UpdateEntrance() {
    if (Week()->IsExpired()) return SetShown(_root, false);
    // Shows the root, so `ModuleUnlock`, which may hide it again, has to come last.
    SetActivityTime();
    SetRedDot();
    ModuleUnlock();
}

void SevenDaysEntrance::SetActivityTime() {
    SetShown(_root, true);
    if (!TimeManager::IsServerTimeSynced()) return SetText(_textTime, "");
    SetShown(_textTime, !Week()->IsExpired());
    if (!Week()->IsExpired())
        App::UI::ShowCountdown(_textTime, Week()->ExpireTime(), [root = _root] { SetShown(root, false); });
}

void SevenDaysEntrance::SetRedDot() {
    const bool chestWaits = Week()->ChestConfigTable()->Rows().Keys().Any(
        [](int id) { return Week()->GetChestState(id) == SevenDaysState::Claimable; });
    SetShown(_redDot, chestWaits || Week()->HasClaimableTask(1, Week()->CurrentDay()));
}

void SevenDaysEntrance::ModuleUnlock() {
    // `Unlock` is called only while the module is unavailable, and the root is hidden only if it
    // returns true.
    if (!Week()->IsModuleAvailable() && ModuleUnlockManager::Instance()->Unlock(ModuleUnlockEnum::SevenDays))
        SetShown(_root, false);
}

void SevenDaysEntrance::ClickEntrance() {
    LogEvent::I()->HomeButtonClick("SevenDays");
    SevenDaysLayer::Create();
}

void SevenDaysEntrance::UpdateTaskState(const App::Bag::ItemUpdatedEvent& evt) {
    if (!Week()->IsInProgress()) return;
    Week()->ProcessBagUpdate(evt.Id(), evt.Old(), evt.Now());
    SetRedDot();
}

void SevenDaysEntrance::UpdateHeroUpgrade(const App::UI::Hero::HeroUpgradeEvent&) {
    // This call raises no event, so the dot has to be set here.
    Week()->ProcessHeroUpgradeUpdate();
    SetRedDot();
}

}  // namespace GameModule::SevenDaysActivity
