/*
 * Builds the store's sections of card boxes and keeps each box current. A section picks its list,
 * from the fetched offer or from the tables, and hands one box to each cell with a callback that
 * redraws the section. The cell then draws itself and handles its own taps, countdown and expiry.
 * Cells are pooled: they are created when the list outgrows them and hidden when it shrinks.
 * SetData must run before a cell is tapped, since the handlers read the box and its config
 * unchecked.
 */
#include "meta/store/draws/DrawCards.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/ItemTables.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "foundation/extend/EngineExtend.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/store/StoreManager.h"
#include "platform/ads/AdManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/common/messages/MessageTip.h"

namespace App::UI {

using Store::DrawCardBox;

namespace {

// A `DrawCardsConfig` id, not a store id. ClickButtonAd compares it to choose the ad placement.
constexpr int EpicBoxId = 2;
constexpr float RulesButtonSize = 50;
constexpr float RulesFontSize = 31;

// These are also the keys of their translations.
const char* RulesOf(int storeId) {
    switch (storeId) {
        case 2: return "1.绿卡必出2个英雄，对已解锁的绿卡会等概率选取\n2.蓝卡必出1个英雄，对已解锁的蓝卡会等概率选取";
        case 3:
            return "1.绿卡必出3个英雄，对已解锁的绿卡会等概率选取\n"
                   "2.蓝卡必出2个英雄，对已解锁的蓝卡会等概率选取\n"
                   "3.紫卡必出1个英雄，对已解锁的紫卡会等概率选取";
        case 4:
            return "1.绿卡必出4个英雄，对已解锁的绿卡会等概率选取\n"
                   "2.蓝卡宝箱等级4级以下必出2个英雄，宝箱等级4级及以上必出3个英雄，对已解锁的蓝卡会等概率选取\n"
                   "3.紫卡宝箱等级4级以下必出2个英雄，宝箱等级4级及以上必出3个英雄，对已解锁的紫卡会等概率选取";
        default: return "";
    }
}

// Stands in for a fetched box. The id depends on the player's draw level, so these boxes go stale
// at a level-up; DrawCards redraws on that event and builds them anew.
Ref<DrawCardBox> BoxFromTable(const Ref<StoreDrawCardsConfig>& row) {
    const auto box = New<DrawCardBox>();
    box->id = DrawBoxIdAt(*row, DB::User->DrawCardLv());
    box->storeId = row->Id;
    box->consume = row->Cost;
    box->preConsume = row->PreCost;
    return box;
}

}  // namespace

void DrawCell::Awake() {
    // The bag can change before SetData has run, hence the test for a null box.
    DrawBoxViews::WatchBag(_subscriber, BindWeak(this, [this](int itemId) {
                               if (_drawCardBox && _drawCardBox->Costs(itemId)) FreshUI();
                           }));
    const auto rules = objFreeHint->GetComponent<Image>();
    objFreeHint->SetActive(true);
    SetPicture(rules, AssetRef::Parse("ui/common/explain-icon"));
    rules->SetRaycastTarget(true);
    // Negative padding widens the touch area: two sides reach 50 further out than the icon, so
    // taps count over 100 by 100.
    rules->SetRaycastPadding({-RulesButtonSize, -RulesButtonSize, 0, 0});
    rules->GetRectTransform()->SetSizeDelta({RulesButtonSize, RulesButtonSize});
    objFreeHint->GetComponent<Oxbow::UI::Button>()->AddClick(BindWeak(this, &DrawCell::ClickShowDrawCardDetail));
}

// A hidden cell must not go on counting down, as the end would call Expire. The next FreshUI
// starts the countdown again.
void DrawCell::OnDisable() {
    Tweens::Kill(_textTime);
}

void DrawCell::SetData(const Ref<DrawCardBox>& drawCardBox, Action<> callback) {
    _reconnectCallback = std::move(callback);
    // `id` finds the row of the box itself and can change with the draw level. `storeId` serves
    // the rules, the unlock chapter and the expiry check.
    _drawCardsConfig = ConfigManager::GetConfig<DrawCardsConfigTable>()->GetRowData(drawCardBox->id);
    _drawCardBox = drawCardBox;
    FreshUI();
}

void DrawCell::FreshUI() {
    if (!_drawCardsConfig) return;
    const int featured = _drawCardsConfig->OutshowItem;
    const bool showsHero = _drawCardBox->IsLimited() && Bag::IsHeroCard(featured);
    SetShown(_commonItemHero, showsHero);
    if (showsHero) _commonItemHero->FreshRewardUI(NewRewardItem(RewardType::Item, featured, 0));
    // An ended box stops here, already hidden by Expire, so the rest is not drawn.
    if (!ShowTimeLeft()) return Expire();

    SetTextKey(_textTile, _drawCardsConfig->Name);
    SetText(_textGemCost, ToText(_drawCardBox->GemCost()));
    if (_textDescription) {
        SetShown(_textDescription->GetTransform()->Parent(), !_drawCardsConfig->Desc.empty());
        if (!_drawCardsConfig->Desc.empty()) SetTextKey(_textDescription, _drawCardsConfig->Desc);
    }
    DrawBoxViews::ShowPicture(_imageBoxDown, _drawCardsConfig, "down");
    DrawBoxViews::ShowPicture(_imageBoxUp, _drawCardsConfig, "up");

    // An affordable alternative takes the place of the gem price, so exactly one of the two nodes
    // is active. ClickButtonDiamond relies on this.
    const auto other = _drawCardBox->AffordableAlternative();
    if (other) DrawBoxViews::ShowAlternativeCost(objOther, other);
    objOther->SetActive(static_cast<bool>(other));
    objGem->SetActive(!other);
}

bool DrawCell::ShowTimeLeft() {
    SetShown(_textTime->GetTransform()->Parent(), _drawCardBox->IsLimited());
    if (!_drawCardBox->IsLimited()) return true;
    // An end equal to the server time counts as ended: a box with `expireAt` 1000 still runs at
    // 999 and is over at 1000.
    if (_drawCardBox->expireAt <= TimeManager::ServerTimeUTC()) return false;
    ShowCountdown(_textTime, _drawCardBox->expireAt, BindWeak(this, &DrawCell::Expire));
    return true;
}

void DrawCell::Expire() {
    GetGameObject()->SetActive(false);
    // The end is part of the key, so that a later box of the same store id can refetch again:
    // after (7, 1000) a second (7, 1000) does nothing, but (7, 2000) fetches.
    const std::pair box(_drawCardBox->storeId, _drawCardBox->expireAt);
    // Mends an endless loop: an offer fetched again with the same ended box would ask again at every refresh.
    if (std::exchange(_refetchedFor, box) != box) StoreManager::GetDrawCardData(false, _reconnectCallback);
}

// The gem button's width follows the ad button. A cell without an ad node keeps its width.
void DrawCell::ActiveAdsObject(bool active) {
    if (!adsNode) return;
    adsNode->SetActive(active);
    EngineExtend::SetWidth(gemNode->GetComponent<RectTransform>(), active ? gemBtnChangeSize : gemBtnRawSize);
}

void DrawCell::Draw() {
    StoreManager::Instance()->DrawCard(true, _drawCardBox, _drawCardsConfig, BindWeak(this, &DrawCell::FreshUI));
}

void DrawCell::ClickButtonDiamond() {
    // Gems are tested only while the gem price is on show, as the alternative is affordable by
    // definition. At a cost of 300, 299 gems give the tip and 300 go on to the draw.
    if (!objOther->ActiveSelf() && BagManager::Instance()->GetItemCount(Bag::Item::Diamond) < _drawCardBox->GemCost())
        return MessageTip::Create(ConfigManager::GetConfig<TipsConst>()->InsufficientDiamonds);
    Draw();
}

void DrawCell::ClickButtonAd() {
    AdManager::Instance()->ShowRewardedVideo(
        Action<>(BindWeak(this, &DrawCell::Draw)),
        _drawCardsConfig->Id == EpicBoxId ? REWARD_PLACE::AdEpicBox : REWARD_PLACE::AdNormalBox);
}

bool DrawCell::OpenDetail() {
    return StoreManager::Instance()->ShowDrawCardDetail(_drawCardBox, _drawCardsConfig, {});
}

void DrawCell::ClickShowDetail() {
    // If the detail cannot open with the data at hand, the offer is fetched and the detail tried
    // once more. The section is redrawn in between, because that may give this cell the new box
    // and config that OpenDetail reads.
    if (OpenDetail()) return;
    StoreManager::GetDrawCardData(true, BindWeak(this, [this] {
                                      // Runs a copy: the redraw reaches SetData on this cell,
                                      // which overwrites `_reconnectCallback` during the call.
                                      Action<>(_reconnectCallback).InvokeSafe();
                                      OpenDetail();
                                  }));
}

void DrawCell::ClickShowDrawCardDetail() {
    // Wrong language: the title and rules have entries in the texts, so that an English screen does not show Chinese.
    const auto text = MessageLayer::ShowMessage(RulesOf(_drawCardBox->storeId), "抽奖概率", false)->TextContent();
    text->SetFontSize(RulesFontSize);
    text->SetAlignment(TextAlignment::Left);
}

void DrawCards::Awake() {
    // FreshUI is virtual and a member pointer respects that, so in DrawSpecialCard these events
    // redraw the limited boxes.
    _subscriber.Subscribe<Store::DrawCardLvUp>(Bind(this, &DrawCards::FreshUI))
        .Subscribe<App::UI::StoreRefreshEvent>(Bind(this, &DrawCards::FreshUI));
}

void DrawCards::OnEnable() {
    if (!StoreManager::DrawCardData()) StoreManager::GetDrawCardData(false, BindWeak(this, &DrawCards::FreshUI));
    FreshUI();
}

void DrawCards::FreshUI() {
    const auto table = ConfigManager::GetConfig<StoreDrawCardsConfigTable>();
    const auto offer = StoreManager::DrawCardData();
    const List<Ref<DrawCardBox>> boxes =
        offer && offer->boxes ? *offer->boxes : table->Rows().Values().Select(&BoxFromTable);
    FreshDrawCardBox(boxes);
    // Comes after the cells are filled, because filling shows them. Pooled cells that are hidden
    // are tested too; they still hold their last box, so Box() is not null.
    for (const auto& cell : _drawCells) {
        const auto row = table->GetRowData(cell->Box()->storeId);
        // A server box of an unknown store id would throw here and leave the later cells untested.
        if (row && DB::User->MaxChapter() < row->UnlockChapter) SetShown(cell, false);
    }
}

void DrawCards::FreshDrawCardBox(const List<Ref<DrawCardBox>>& boxes) {
    // The pool never shrinks. Going from 3 boxes to 5 creates two cells, and going back to 2 hides
    // the last three for later use.
    while (_drawCells.Count() < boxes.Count()) {
        const auto cell = Instantiate(_drawCell, _content);
        _drawCells.Add(cell);
        cell->GetGameObject()->SetName(Format("DrawCell{0}", _drawCells.Count()));
    }
    for (int i = 0; i < _drawCells.Count(); ++i) {
        // Shown before SetData, which may hide the cell again when its box has ended.
        SetShown(_drawCells[i], boxes.HasIndex(i));
        if (boxes.HasIndex(i)) _drawCells[i]->SetData(boxes[i], BindWeak(this, &DrawCards::FreshUI));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(As<RectTransform>(GetTransform()->Parent()));
}

void DrawSpecialCard::FreshUI() {
    // There is no table fallback here: without an offer the empty list hides the cells. Unlock
    // chapters are not tested either.
    const auto offer = StoreManager::DrawCardData();
    FreshDrawCardBox(offer ? offer->flashBoxes : List<Ref<DrawCardBox>>());
}

}  // namespace App::UI
