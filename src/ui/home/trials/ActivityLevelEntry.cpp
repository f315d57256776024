/*
 * Drives the dialog for one trial: it shows the difficulty at `_currentIndex` and lets the player
 * step, start or sweep. `Create` checks the trial, loads the dialog and hands it to `Initialize`,
 * which sets the index and the data that the other methods read without checking. Each step and
 * each finished sweep ends in `UpdateIndex`, which redraws arrows, costs, rewards and buttons from
 * the current index, attempts and tickets. A start has to pass `CheckStartCondition` and then the
 * trial's time window before the level is launched.
 */
#include "ui/home/trials/ActivityLevelEntry.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/modes/timed/ActivityChapterManager.h"
#include "config/tables/ModeTables.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/energy/EnergyManager.h"
#include "meta/progression/energy/EnergyViews.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/common/rewards/HeroCardItems.h"
#include "ui/common/rewards/RewardDialogs.h"

namespace App::UI {
namespace {

using App::Activity::ActivityChapter::ActivityChapterManager;

constexpr int EnergyId = IdOf(App::Bag::Item::Energy);
constexpr Vector2 WideCell{460, 174};
constexpr Vector2 NarrowCell{399, 174};
constexpr int PaddingBesideFirstClear = 25;
constexpr float LoneTitleOverhang = 15;

// A disabled arrow stays visible at half opacity. The click handlers check no bounds themselves,
// so the disabled button is what keeps the index from falling below 0.
void ShowArrow(const Ref<Oxbow::UI::Button>& button, const Ref<Image>& image, bool enabled) {
    button->SetInteractable(enabled);
    EngineExtend::SetAlpha(image, enabled ? 1.0f : 0.5f);
}

/// Replaces the icons of a one-row grid, and gives the width that they need.
float FillRow(const Ref<RectTransform>& row, const Ref<CommonGiftItem>& icon, const List<Ref<RewardItem>>& rewards) {
    // Rows are refilled on each `UpdateIndex`, so without this the icons of the last difficulty
    // would stay beside the new ones.
    DestroyChildren(row);
    for (const auto& reward : rewards) AddShown(icon, row)->FreshRewardUI(reward);

    const auto grid = row->GetComponent<GridLayoutGroup>();
    const auto count = static_cast<float>(rewards.Count());
    // Reads the left padding and counts it for both sides, so a caller that changes the padding
    // must do so first. Three cells of 100 with spacing 10 and padding 25 need 300 + 20 + 50 =
    // 370.
    return grid->CellSize.x * count + grid->Spacing.x * (count - 1) + 2 * static_cast<float>(grid->Padding.Left);
}

}  // namespace

Ref<ActivityLevelEntry> ActivityLevelEntry::Create(const Ref<ActivityChapterConfig>& config) {
    // Without difficulties `UpdateIndex` would take index 0 back to -1, so such a trial gets no
    // dialog.
    if (!ActivityChapterManager::Instance()->GetActivityData(config->Id) || config->ChapterIds.IsEmpty())
        return nullptr;
    const auto dialog = LayerManager::Instance()->LoadContent<ActivityLevelEntry>(
        LayerId::Screen, "ui/home_levelpanel/ActivityLevelEntry");
    dialog->Initialize(config);
    return dialog;
}

void ActivityLevelEntry::Awake() {
    _buttonClose->AddClick(BindWeak(this, &ActivityLevelEntry::ClickButton));
    _buttonLeft->AddClick(BindWeak(this, &ActivityLevelEntry::ClickLeft));
    _buttonRight->AddClick(BindWeak(this, &ActivityLevelEntry::ClickRight));
    _buttonStart->AddClick(BindWeak(this, &ActivityLevelEntry::ClickStart));
    _buttonClear->AddClick(BindWeak(this, &ActivityLevelEntry::ClickClear));
}

void ActivityLevelEntry::Initialize(const Ref<ActivityChapterConfig>& config) {
    _config = config;
    _data = ActivityChapterManager::Instance()->GetActivityData(config->Id);
    // Checked again because this method is public; `IsPassed` and `AttemptsLeft` use `_data`
    // without a check.
    if (!_data) return Close();

    SetTextKey(_textTitle, config->Name);
    ShowPictureOrNothing(_imageBG, config->EntryBg);
    ShowPictureOrNothing(_imageTitleBG, config->EntryTitleBg);
    ShowItemIcon(_TicketIcon, config->TicketId);
    // Indices below `maxLv` are passed, so `maxLv` itself is the first open one. With 2 of 5
    // passed the dialog opens on index 2, shown as level 3.
    _currentIndex = _data->maxLv;
    UpdateIndex();
    LogEvent::I()->Track("ActivityMode_Detail_Open")->IsNew()->AddMaxChapter()->Add("Activity_ID", config->Id)->Send();
}

void ActivityLevelEntry::ClickLeft() {
    --_currentIndex;
    UpdateIndex();
}

void ActivityLevelEntry::ClickRight() {
    ++_currentIndex;
    UpdateIndex();
}

void ActivityLevelEntry::UpdateIndex() {
    // The right arrow follows the difficulties passed; only the step past the last difficulty is taken back.
    ShowArrow(_buttonRight, _imageRight, IsPassed());
    // With all 5 of 5 passed the index arrives as 5, is taken back to 4 and the right arrow goes
    // off. This must come before the rest, since `IsPassed` changes with the index: false for 5,
    // true for 4.
    if (_currentIndex >= _config->ChapterIds.Count()) {
        --_currentIndex;
        ShowArrow(_buttonRight, _imageRight, false);
    }
    SetText(_textLevel, ToText(_currentIndex + 1));
    ShowArrow(_buttonLeft, _imageLeft, _currentIndex > 0);
    ShowSweepButton();
    _gridLayoutGroup->CellSize = IsPassed() ? NarrowCell : WideCell;

    // Just the first cost is shown, although `CheckStartCondition` goes through the whole of
    // `Spend`. A first cost of 5 reads "-5", and an empty `Spend` reads "-0".
    const std::string cost = Format("-{0}", _config->Spend.IsEmpty() ? 0 : _config->Spend.Values().First());
    SetText(_textStartSpend, cost);
    SetText(_textClearSpend, cost);
    LanguageExtendRichText::SetLangBy(_textLeftCount, AttemptsLeft());

    // Mends a half-built dialog: an entry that holds no reward would throw in its icon.
    const auto rewards = ActivityChapterManager::Instance()
                             ->GetActivityReward(_config->Id, _currentIndex)
                             ->Where([](const Ref<RewardItem>& reward) { return reward && reward->Count != 0; });
    ShowRewards(rewards);
    ShowFirstClearRewards(rewards);
    UpdateButtonInfo();
}

// A ticket counts only when the attempts are used up. No attempts and 2 tickets show the ticket
// node with "2/1"; no attempts and no tickets show the cost again, with the button's state set
// from a false condition.
void ActivityLevelEntry::ShowSweepButton() const {
    const bool ticket = UsesTicket();
    SetShown(_buttonClear, IsPassed());
    SetGreyAmount(_buttonClear, _imageWipeButton, ticket || AttemptsLeft() >= 1);
    ShowItemIcon(_wipeTicketIcon, ticket ? _config->TicketId : EnergyId);
    SetShown(_nodeClearSpendRes, !ticket);
    SetShown(_wipeTicketNode, ticket);
    if (ticket) SetText(_wipeTicketCount, Format("{0}/1", Tickets()));
}

void ActivityLevelEntry::ShowRewards(const List<Ref<RewardItem>>& rewards) const {
    const auto grid = _nodeItems->GetComponent<GridLayoutGroup>();
    grid->Alignment = IsPassed() ? ChildAlignment::UpperCenter : ChildAlignment::UpperLeft;
    // Set before `FillRow`, which works out the row's width from this padding.
    grid->Padding.Left = IsPassed() ? 0 : PaddingBesideFirstClear;
    EngineExtend::SetWidth(_nodeItems, FillRow(_nodeItems, _prefabItem, rewards));
}

void ActivityLevelEntry::ShowFirstClearRewards(const List<Ref<RewardItem>>& rewards) const {
    // A difficulty without an entry in `Times` keeps the plain counts, as its factor is 1.
    const float factor = _config->Times.HasIndex(_currentIndex) ? _config->Times[_currentIndex] : 1;
    const auto extras = rewards.Select([factor](const Ref<RewardItem>& reward) {
        // The scaled count goes into a new item, so the reward in the list keeps its own.
        // Fractions are dropped: 5 at a factor of 1.5 gives 7.
        const auto extra =
            NewRewardItem(reward->Type, reward->Id, Math::FloorToInt(factor * static_cast<float>(reward->Count)));
        extra->RangeMax = reward->RangeMax;
        return extra;
    });
    EngineExtend::SetWidth(_passRewardBG, FillRow(_passRewardContent, _prefabItemPass, extras));
    _passReward->SetSizeDelta(_passRewardBG->SizeDelta());
    // More than display: `ClickStart` reads whether this panel is active and passes that to the
    // game as its pass-reward flag.
    SetShown(_passReward, !IsPassed());

    // A lone reward makes a narrow panel, so the title is set to reach 15 units past its anchors
    // on both sides. Its vertical offsets are kept.
    if (extras.Count() == 1)
        _passTitleBG->SetOffsets({-LoneTitleOverhang, _passTitleBG->OffsetMin().y},
                                 {LoneTitleOverhang, _passTitleBG->OffsetMax().y});
}

void ActivityLevelEntry::UpdateButtonInfo() {
    const bool ticket = UsesTicket();
    SetShown(_buttonTextNode, !ticket);
    SetShown(_TicketNode, ticket);
    if (ticket) SetText(_TicketCount, Format("{0}/1", Tickets()));
    SetGreyAmount(_buttonStart, _imageStartButton, ticket || AttemptsLeft() >= 1);
}

bool ActivityLevelEntry::CheckStartCondition() {
    Log::Info("Trial attempts left: {0}", AttemptsLeft());
    // Returns before the cost loop, so a start paid by ticket needs none of the items in `Spend`.
    if (AttemptsLeft() < 1) return Tickets() >= 1;

    // Stops at the first item that is short. Only missing energy opens a dialog; another item just
    // refuses the start. An empty `Spend` passes.
    for (const auto& [itemId, count] : _config->Spend) {
        if (BagManager::Instance()->CheckItemEnough(itemId, count)) continue;
        if (itemId == EnergyId) EnergyPurchaseLayer::Create();
        return false;
    }
    return true;
}

void ActivityLevelEntry::ClickStart() {
    PlayClickSound();
    if (!CheckStartCondition()) return;
    const auto trials = ActivityChapterManager::Instance();
    if (!trials->InActivityTime(_config->Id)) return MessageTip::Create("Activiti_Is_Over");

    trials->StartLevel(_config->Id, _currentIndex);
    // Without a running game after `StartLevel` the dialog stays open, and the flag is not set.
    if (const auto game = App::GamePlay::GameManager::Instance()->SelfGame()) {
        game->SetPassReward(_passReward->GetGameObject()->ActiveInHierarchy());
        Close();
    }
}

void ActivityLevelEntry::ClickClear() {
    PlayClickSound();
    if (EnergyManager::Instance()->IsActivityLevelEnough(_data->id)) {
        ActivityChapterManager::Instance()->MopUpActivity(_config->Id, _currentIndex,
                                                          BindWeak(this, &ActivityLevelEntry::CBClear));
    } else {
        EnergyPurchaseLayer::Create();
    }
}

// The index stays where it was; the redraw is for the attempts and tickets, which are read anew.
void ActivityLevelEntry::CBClear(const Ref<UpdateDataResponseData>& updateData) {
    RewardDialog::Create()->Initialize(updateData);
    UpdateIndex();
}

int ActivityLevelEntry::AttemptsLeft() const {
    return ActivityChapterManager::Instance()->GetActivityRemainingTimes(_data->id);
}

int ActivityLevelEntry::Tickets() const {
    return BagManager::Instance()->GetItemCount(_config->TicketId);
}

bool ActivityLevelEntry::IsPassed() const {
    return _currentIndex < _data->maxLv;
}

}  // namespace App::UI
