/*
 * Plays the opening of a card box: the cards gained by an update are revealed one by one, then a
 * second dialog lists them together. `Initialize` filters and sorts the gains, and `RevealNext`
 * starts an opening animation whose event calls `ShowReward`. That shows the card at
 * `_haveShowCount`, moves the count on and gives the continue button back for the next round. Once
 * the count has passed the last card, the next press leads to the summary. An update without new
 * heroes skips the rounds, and the open button goes straight to the summary.
 */
#include "meta/store/draws/DrawCardDialog.h"

#include "config/ConfigManager.h"
#include "config/ItemType.h"
#include "config/tables/HeroTables.h"
#include "config/tables/ItemTables.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Layout.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/extend/TweenShortcuts.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/HeroManager.h"
#include "meta/store/draws/DrawBoxViews.h"
#include "meta/tutorials/DialogEvents.h"
#include "ui/common/messages/MessageTip.h"

namespace App::UI {

namespace {

/// Above it a card gets the grander opening.
constexpr int HighestPlainQuality = 2;
// The slide ends 0.5 + 0.3 = 0.8 seconds after the reveal, so the card is at rest when its
// progress changes at 1 second.
constexpr float SlideDelay = 0.5f, SlideSeconds = 0.3f, ProgressDelay = 1;

// An update carries the new total and the old one, and only a rise counts as a gain: 12 after 10
// passes, 10 after 10 does not. Ids without an item row and items of other types are dropped too.
bool IsGainedCard(const ItemModel& item) {
    const auto row = BagManager::Instance()->GetItemInfo(item.id);
    return item.count > item.oldCount && row && row->Type == static_cast<int>(ItemType::Card);
}

/// Ids up to this one are no hero's cards and come after every card.
constexpr int LastPlainItemId = 8;
/// From this id on a card may get the grander opening.
constexpr int FirstGrandOpeningId = 10;

/// Lower goes first: cards of lower quality, then cards that serve no hero, then plain items.
std::pair<int, int> RevealOrder(const ItemModel& card) {
    // Pairs compare by their first number, and the second matters only between cards of heroes:
    // quality 1 gives {0, 1} and comes before quality 3 with {0, 3}. Both come before {1, 0} and
    // {2, 0}.
    if (card.id <= LastPlainItemId) return {2, 0};
    const auto hero = HeroManager::FindHeroOfCard(card.id);
    return hero ? std::pair(0, hero->Quality) : std::pair(1, 0);
}

// The id test comes first and spares low ids the search through all heroes. With the limit at 2, a
// hero of quality 3 that levels up with this card is enough, one of quality 2 is not.
bool OpensGrandly(int cardId) {
    return cardId >= FirstGrandOpeningId &&
           ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values().Any([cardId](const Ref<HeroConfig>& hero) {
               return hero->LevelUpItemId == cardId && hero->Quality > HighestPlainQuality;
           });
}

}  // namespace

Ref<DrawCardDialog> DrawCardDialog::Create(const Ref<UpdateDataResponseData>& updateData,
                                           const Ref<DrawCardsConfig>& drawCardsConfig) {
    // Checked before the layer is loaded, so an update without hero cards leaves nothing on
    // screen. Callers have to expect the empty result. The test looks at ids alone, not at whether
    // a count rose.
    if (!updateData->bag->Any([](const ItemModel& item) { return Bag::IsHeroCard(item.id); })) return nullptr;
    const auto dialog =
        LayerManager::Instance()->LoadContent<DrawCardDialog>(LayerId::Popup, "ui/reward/DrawCardDialog");
    dialog->Initialize(updateData, drawCardsConfig);
    return dialog;
}

Ref<DrawCardDialog> DrawCardDialog::CreateByBoxId(const Ref<UpdateDataResponseData>& updateData, int boxId) {
    return Create(updateData, ConfigManager::GetConfig<DrawCardsConfigTable>()->GetRowData(boxId));
}

void DrawCardDialog::Awake() {
    // Remembers the resting place before any reveal moves the card; each slide in `ShowReward`
    // ends here.
    _drawCardPos = _drawCardItem->GetTransform()->LocalPosition();
    _buttonContinue->AddClick(BindWeak(this, &DrawCardDialog::RevealNext));
    _buttonOpen->AddClick(BindWeak(this, [this] {
        SetShown(_textRewardCount->GetTransform()->Parent(), true);
        SetShown(_buttonOpen, false);
        ShowSummary();
    }));
}

// Runs after `Initialize`, so the counter that it shows is hidden until the first card is revealed.
void DrawCardDialog::Start() {
    SetShown(_objTitle, false);
    SetShown(_drawCardItem, false);
    SetShown(_contentNode, false);
    SetShown(_textRewardCount->GetTransform()->Parent(), false);
}

void DrawCardDialog::Initialize(const Ref<UpdateDataResponseData>& updateData,
                                const Ref<DrawCardsConfig>& drawCardsConfig) {
    _rewardItems = updateData->bag->Where(&IsGainedCard);
    _rewardItems->SortBy(&RevealOrder);
    _unLockHero = *updateData->hero;
    _textRewardCount->SetText(ToText(_rewardItems->Count() - _haveShowCount));
    DrawBoxViews::ShowPicture(_imageBoxOpen, drawCardsConfig, "open");
    DrawBoxViews::ShowPicture(_imageBoxDown, drawCardsConfig, "down");
    DrawBoxViews::ShowPicture(_imageBoxUp, drawCardsConfig, "up");
    // Without new heroes there is no reveal card by card. `_newHeroItemId` stays empty as well, so
    // the summary puts a new label on no card.
    if (_unLockHero.IsEmpty()) return SetShown(_objContinue, false);

    // A draw that brought heroes is revealed card by card.
    SetShown(_textRewardCount->GetTransform()->Parent(), true);
    SetShown(_buttonOpen, false);
    SetShown(_objContinue, true);
    _newHeroItemId = Bag::RewardUtility::GetNewHeroItems(_unLockHero);
}

void DrawCardDialog::ShowCardsLeft() {
    SetShown(_textRewardCount->GetTransform()->Parent(), true);
    // Counts the cards still to come: with 5 gained and 2 shown it reads 3. A list that is not
    // there yet counts as 0.
    _textRewardCount->SetText(ToText((_rewardItems ? _rewardItems->Count() : 0) - _haveShowCount));
}

void DrawCardDialog::RevealNext() {
    if (!_rewardItems) {
        // Wrong language: the tip has an entry in the texts, so that a Chinese screen does not show English.
        MessageTip::Create("No reward!");
        return Close();
    }
    // An empty list has no index 0, so then the first press already opens the summary. With 3
    // cards it is the fourth press.
    if (!_rewardItems->HasIndex(_haveShowCount)) return ShowSummary();

    SetShown(_buttonOpen, false);
    SetShown(_drawCardItem, false);
    SetShown(_contentNode, false);
    for (const auto& mark : {_objUnlocked, _objContinue, _objCompose}) SetShown(mark, false);
    // Stays off until `ShowReward` turns it on again. A second press in between would restart the
    // animation for the same card.
    _buttonContinue->SetInteractable(false);
    _animator->Play(OpensGrandly((*_rewardItems)[_haveShowCount].id) ? "lottery-open_S" : "lottery-open");
}

void DrawCardDialog::CardLightEffect() {
    _animatorCardLight->Play("card-blue");
    AudioManager::Instance()->PlaySound("UI_Box_Open_1");
}

void DrawCardDialog::CardSLightEffect() {
    _animatorCardSLight->Play("card-violet");
    AudioManager::Instance()->PlaySound("UI_Box_Open_4");
}

// Relies on `RevealNext` having checked that `_haveShowCount` is a valid index, because it reads
// the card without a check of its own.
void DrawCardDialog::ShowReward(const Engine::AnimationEvent& animationEvent) {
    if (!_rewardItems) throw NullReferenceError("the dialog holds no cards");
    const ItemModel card = (*_rewardItems)[_haveShowCount];
    SetShown(_contentNode, true);
    SetShown(_drawCardItem, true);
    SetShown(_objContinue, true);
    _buttonContinue->SetInteractable(true);
    // With `isNew` false the progress is first that before the gain; `ShowProgressAfterDraw` then
    // raises it. For 2 cards gained and 12 in the bag it reads 10, then 12.
    _drawCardItem->FreshUI(card, false, RewardType::Item);

    const auto place = _drawCardItem->GetTransform();
    // The slide runs along x only, from the middle of the parent to the resting place, so height
    // and depth are kept.
    place->SetLocalPosition({0, _drawCardPos.y, _drawCardPos.z});
    Tweens::LocalMove(place, _drawCardPos, SlideSeconds)->SetDelay(SlideDelay);
    StartRoutine(ShowProgressAfterDraw());
    ShowMarks(card);
    // Moved on only after the card has been read, and before the counter is written, so that the
    // counter leaves out the card now on screen and reads 0 at the last one.
    ++_haveShowCount;
    ShowCardsLeft();
}

Routine DrawCardDialog::ShowProgressAfterDraw() {
    co_yield Wait::Seconds(ProgressDelay);
    _drawCardItem->SetLevelProgress(true);
    _drawCardItem->PlayProgressAnim();
}

// Stops the tweens still running on the card, so that none touches it after the dialog is gone.
void DrawCardDialog::OnDestroy() {
    Tweens::Kill(_drawCardItem);
    Tweens::Kill(_drawCardItem->GetTransform());
}

void DrawCardDialog::ShowMarks(const ItemModel& card) {
    // A card that belongs to no hero leaves the mark as it is, which is hidden since `RevealNext`.
    if (const auto owner = HeroManager::FindHeroOfCard(card.id))
        SetShown(_objUnlocked, _unLockHero.Any([&](const HeroModel& given) { return given.id == owner->Id; }));
    // The row is looked up under the card's own id, so a card whose id is no hero's id gets no
    // compose mark. The mark needs a hero below level 1 and a total, not a gain, that reaches
    // `UnlockCount`: with 10 needed, 10 cards show it and 9 do not.
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->Rows().GetOrDefault(card.id);
    SetShown(_objCompose,
             hero && HeroManager::Instance()->GetHeroLevel(card.id) < 1 && card.count >= hero->UnlockCount);
}

void DrawCardDialog::ShowSummary() {
    // Falls back to an empty list, so the summary can open even if `Initialize` never ran.
    DrawCardRewardDialog::Create()->Initialize(_rewardItems.value_or(List<ItemModel>()), _newHeroItemId);
    Close();
}

Ref<DrawCardRewardDialog> DrawCardRewardDialog::Create() {
    return LayerManager::Instance()->LoadContent<DrawCardRewardDialog>(LayerId::Popup,
                                                                       "ui/reward/DrawCardRewardDialog");
}

void DrawCardRewardDialog::Awake() {
    AudioManager::Instance()->PlaySound("GetReward");
    // Mends a lost gain: hidden when the dialog starts, after `Initialize`, the gold counter would never show.
    SetShown(_textFixedCount->GetTransform()->Parent(), false);
    _buttonClose->AddClick(BindWeak(this, &DrawCardRewardDialog::ClickClose));
}

void DrawCardRewardDialog::Initialize(const List<ItemModel>& items, const List<int>& newHeroItemId) {
    for (const ItemModel& item : items) {
        // Gold takes no cell: its gain goes to the counter, which `Awake` hid and which therefore
        // shows up only when the list holds gold.
        if (item.id == IdOf(Bag::Item::Money)) {
            const auto counter = _textFixedCount->GetTransform()->Parent();
            SetShown(counter, true);
            _textFixedCount->SetText(ToText(item.count - item.oldCount));
            // The counter's size follows its text, so the layout is rebuilt at once instead of
            // showing the old width first.
            LayoutRebuilder::ForceRebuildLayoutImmediate(As<RectTransform>(counter));
            continue;
        }
        const auto cell = AddShown(_drawCardItem, _contentNode);
        cell->FreshUI(item, true, RewardType::Item);
        if (newHeroItemId.Contains(item.id)) cell->ShowNewLabel();
    }
}

void DrawCardRewardDialog::ClickClose() {
    PlayClickSound();
    Close();
    // Sent after `Close`, so listeners run when the dialog is already closing. The name in the
    // event tells them which dialog it was.
    GlobalEventSender().DispatchEvent<DialogCloseEvent>(std::string("DrawCardRewardDialog"));
}

}  // namespace App::UI
