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
constexpr float SlideDelay = 0.5f, SlideSeconds = 0.3f, ProgressDelay = 1;

bool IsGainedCard(const ItemModel& item) {
    const auto row = BagManager::Instance()->GetItemInfo(item.id);
    return item.count > item.oldCount && row && row->Type == static_cast<int>(ItemType::Card);
}

int RevealOrder(const ItemModel& card) {
    const auto hero = HeroManager::FindHeroOfCard(card.id);
    return hero ? hero->Quality : std::numeric_limits<int>::max();
}

}  // namespace

Ref<DrawCardDialog> DrawCardDialog::Create(const Ref<UpdateDataResponseData>& updateData,
                                           const Ref<DrawCardsConfig>& drawCardsConfig) {
    if (!updateData->bag.Any([](const ItemModel& item) { return Bag::IsHeroCard(item.id); })) return nullptr;
    const auto dialog =
        LayerManager::Instance()->LoadContent<DrawCardDialog>(LayerId::Popup, "ui/reward/DrawCardDialog");
    dialog->Initialize(updateData, drawCardsConfig);
    return dialog;
}

Ref<DrawCardDialog> DrawCardDialog::CreateByBoxId(const Ref<UpdateDataResponseData>& updateData, int boxId) {
    return Create(updateData, ConfigManager::GetConfig<DrawCardsConfigTable>()->GetRowData(boxId));
}

void DrawCardDialog::Awake() {
    _drawCardPos = _drawCardItem->GetTransform()->LocalPosition();
    _buttonContinue->AddClick(BindWeak(this, &DrawCardDialog::RevealNext));
    _buttonOpen->AddClick(BindWeak(this, &DrawCardDialog::ShowSummary));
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
    _rewardItems = updateData->bag.Where(&IsGainedCard);
    _rewardItems->SortBy(&RevealOrder);
    _unLockHero = updateData->hero;
    _newHeroItemId = Bag::RewardUtility::GetNewHeroItems(_unLockHero);
    DrawBoxViews::ShowPicture(_imageBoxOpen, drawCardsConfig, "open");
    DrawBoxViews::ShowPicture(_imageBoxDown, drawCardsConfig, "down");
    DrawBoxViews::ShowPicture(_imageBoxUp, drawCardsConfig, "up");

    const bool canSkip = _unLockHero.IsEmpty();
    SetShown(_buttonOpen, canSkip);
    SetShown(_objContinue, !canSkip);
    if (!canSkip) ShowCardsLeft();
}

void DrawCardDialog::ShowCardsLeft() {
    SetShown(_textRewardCount->GetTransform()->Parent(), true);
    _textRewardCount->SetText(ToText((_rewardItems ? _rewardItems->Count() : 0) - _haveShowCount));
}

void DrawCardDialog::RevealNext() {
    if (!_rewardItems) {
        // Wrong language: the tip has an entry in the texts, so that a Chinese screen does not show English.
        MessageTip::Create("No reward!");
        return Close();
    }
    if (!_rewardItems->HasIndex(_haveShowCount)) return ShowSummary();

    // Mends a wrong progress: the last card's delayed steps would show the next card's progress too early.
    Tweens::Kill(_drawCardItem);
    Tweens::Kill(_drawCardItem->GetTransform());
    SetShown(_buttonOpen, false);
    SetShown(_drawCardItem, false);
    SetShown(_contentNode, false);
    for (const auto& mark : {_objUnlocked, _objContinue, _objCompose}) SetShown(mark, false);
    _buttonContinue->SetInteractable(false);
    const auto hero = HeroManager::FindHeroOfCard((*_rewardItems)[_haveShowCount].id);
    _animator->Play(hero && hero->Quality > HighestPlainQuality ? "lottery-open_S" : "lottery-open");
}

void DrawCardDialog::CardLightEffect() {
    _animatorCardLight->Play("card-blue");
    AudioManager::Instance()->PlaySound("UI_Box_Open_1");
}

void DrawCardDialog::CardSLightEffect() {
    _animatorCardSLight->Play("card-violet");
    AudioManager::Instance()->PlaySound("UI_Box_Open_4");
}

void DrawCardDialog::ShowReward() {
    if (!_rewardItems) return;
    const ItemModel card = (*_rewardItems)[_haveShowCount++];
    SetShown(_contentNode, true);
    SetShown(_drawCardItem, true);
    SetShown(_objContinue, true);
    _buttonContinue->SetInteractable(true);
    _drawCardItem->FreshUI(card, false, RewardType::Item);

    const auto place = _drawCardItem->GetTransform();
    place->SetLocalPosition({0, _drawCardPos.y, _drawCardPos.z});
    Tweens::LocalMove(place, _drawCardPos, SlideSeconds)->SetDelay(SlideDelay);
    TweenShortcuts::DelayCall(_drawCardItem, ProgressDelay, BindWeak(this, [this] {
                                  _drawCardItem->SetLevelProgress(true);
                                  _drawCardItem->PlayProgressAnim();
                              }));
    ShowMarks(card);
    ShowCardsLeft();
}

void DrawCardDialog::ShowMarks(const ItemModel& card) {
    if (const auto owner = HeroManager::FindHeroOfCard(card.id))
        SetShown(_objUnlocked, _unLockHero.Any([&](const HeroModel& given) { return given.id == owner->Id; }));
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->Rows().GetOrDefault(card.id);
    SetShown(_objCompose,
             hero && HeroManager::Instance()->GetHeroLevel(card.id) < 1 && card.count >= hero->UnlockCount);
}

void DrawCardDialog::ShowSummary() {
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
        if (item.id == IdOf(Bag::Item::Money)) {
            const auto counter = _textFixedCount->GetTransform()->Parent();
            SetShown(counter, true);
            _textFixedCount->SetText(ToText(item.count - item.oldCount));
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
    GlobalEventSender().DispatchEvent<DialogCloseEvent>(std::string("DrawCardRewardDialog"));
}

}  // namespace App::UI
