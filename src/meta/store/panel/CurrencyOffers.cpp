/*
 * Fills the gem and gold sections with reused cells and carries a tap through to a claim or a
 * purchase. A cell asks StoreManager for its current claim each time it draws or is tapped, so a
 * claim used up elsewhere shows at the next redraw. Claims go to the server at once or after a
 * rewarded video. The reply is first taken into the user's data; then the cell redraws, and
 * StoreRefreshEvent makes both sections choose their rows again.
 */
#include "meta/store/panel/CurrencyOffers.h"

#include "base/Parse.h"
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "engine/reflect/Enums.h"
#include "engine/ui/Layout.h"
#include "foundation/language/LanguageExtend.h"
#include "foundation/time/TimeManager.h"
#include "meta/progression/BagManager.h"
#include "meta/store/IAPManager.h"
#include "meta/store/panel/HomeStorePanel.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "platform/ads/AdManager.h"
#include "ui/common/messages/MessageLayers.h"
#include "ui/common/messages/MessageTip.h"

namespace App::UI {

namespace {

using Method = StoreManager::StorePurchaseMethod;

// How a row can be had at this moment. Buy doubles as "no claim", so a default Claim offers
// nothing for free.
struct Claim {
    Method Way = Method::Buy;
    int Left = 0;

    bool Exists() const { return Way != Method::Buy; }
    // Drawing a claim also needs the server's time; until that is synced the cell shows its price.
    // Taps go by the method alone.
    bool IsShown() const { return Exists() && TimeManager::IsServerTimeSynced(); }
};

Claim ClaimOf(const Ref<InappConfig>& row) {
    Claim claim;
    claim.Way = StoreManager::Instance()->GetBuyGemMethod(row->Id, claim.Left);
    return claim;
}

Claim ClaimOf(const Ref<StoreExchangeConfig>& row) {
    Claim claim;
    claim.Way = StoreManager::Instance()->GetGemExchangeGoldMethod(row->Id, claim.Left);
    return claim;
}

/// An advert claim also lays out `advert` again, which holds the icon and the count.
void ShowClaim(const Claim& claim, const Ref<GameObject>& adIcon, const Ref<Text>& label,
               const Ref<GameObject>& advert) {
    // Callers come here with a claim that is shown, so what is not Free is an advert. With 2 left,
    // its label is the translated word followed by "(2)"; a plain free claim shows the word alone.
    const bool byAdvert = claim.Way != Method::Free;
    adIcon->SetActive(byAdvert);
    label->SetText(LanguageManager::Instance()->GetLanguage("Free") + (byAdvert ? Format("({0})", claim.Left) : ""));
    if (byAdvert) LayoutRebuilder::ForceRebuildLayoutImmediate(advert->GetComponent<RectTransform>());
}

void ShowPack(const Ref<Image>& image, const Ref<AssetRef>& picture) {
    ReplacePicture(image, picture);
    // The native size is that of the picture now set, so this has to follow the replacement.
    image->SetNativeSize();
}

/// Shows at most `limit` of the rows, leaving out those whose claims are used up, in the first cells. Returns how
/// many cells it filled; those behind them keep what they showed.
template <class Cell, class Row>
int FillCells(List<Ref<Cell>>& cells, const Ref<Cell>& original, const Ref<Transform>& parent,
              const List<Ref<Row>>& rows, int limit) {
    // Rows without a free count always stay; the others stay only as long as they have a claim,
    // since they are not sold once it is gone.
    const auto offered =
        rows.Where([](const Ref<Row>& row) { return row->FreeAdCount.IsEmpty() || ClaimOf(row).Exists(); });
    // At least one row is shown even for a limit of 0, but never more than there are: limit 0 with
    // 5 rows gives 1, limit 6 with 4 rows gives 4, and no rows give 0.
    const int count = std::min(offered.Count(), std::max(1, limit));
    while (cells.Count() < count) cells.Add(Instantiate(original, parent));
    for (int i = 0; i < count; ++i) {
        cells[i]->SetData(offered[i]);
        SetShown(cells[i], true);
    }
    return count;
}

}  // namespace

void ProductFree::Awake() {
    LanguageManager::Instance()->AddEventHandler(BindWeak(this, &ProductFree::FreshUI));
}

void ProductFree::OnDestroy() {
    // The manager may already be gone at shutdown, so it is asked for only while it exists.
    if (LanguageManager::HasInstance())
        LanguageManager::Instance()->RemoveEventHandler(BindWeak(this, &ProductFree::FreshUI));
}

void ProductFree::SetData(const Ref<InappConfig>& config, const Ref<StoreGemCell>& cell) {
    _config = config;
    // Kept weakly, because the cell itself holds this part and a strong link back would keep both
    // alive. Nothing is drawn here; the cell calls FreshUI when it is ready.
    _cell = cell;
}

void ProductFree::FreshUI() {
    // Language changes also reach the parts of unused cells, which have no row.
    if (!_config) return;
    const Claim claim = ClaimOf(_config);
    SetShown(_priceText, !claim.IsShown());
    _adObject->SetActive(claim.IsShown());
    _redDot->SetActive(claim.IsShown());
    if (claim.IsShown()) {
        SetShown(_cell.Lock(), true);
        ShowClaim(claim, _adIcon, _claimText, _adObject);
    } else if (_config->Id != StoreManager::FreeGemProductId) {
        _priceText->SetText(IAPManager::Instance()->GetLocalizedPrice(_config));
    } else {
        // The free product without a claim has no price to fall back on. Its neighbours are laid
        // out first and the whole scroll content after them, as the outer layout builds on the
        // inner sizes.
        if (const auto cell = _cell.Lock())
            LayoutRebuilder::ForceRebuildLayoutImmediate(As<RectTransform>(cell->GetTransform()->Parent()));
        if (const auto panel = Home::HomeStorePanel::Instance()) panel->FreshLayout();
    }
}

// True means that a claim was started, not that it succeeded: the advert or the request may still
// be running. StoreGemCell::ClickButton goes on to a paid purchase only on false.
bool ProductFree::FreeReward() {
    const Claim claim = ClaimOf(_config);
    // Held, not bound: the store may rebuild its sections while the advert plays, and the watched advert still claims.
    const Action<> post = [part = Ref<ProductFree>(this)] { part->HttpPostFreeProduct(true); };
    if (claim.Way == Method::Free) {
        post();
    } else if (claim.Exists()) {
        AdManager::Instance()->ShowRewardedVideo(post, REWARD_PLACE::AdGiveDiamond);
    }
    return claim.Exists();
}

void ProductFree::HttpPostFreeProduct(bool isFree) {
    const auto request =
        HttpManager::Instance()->Command("freeGem", {{"id", StoreManager::FreeGemProductId}})->SetMaskEnable(true);
    // The handler holds the part, so the reply can still be booked after the cell has left the
    // store.
    request->OnSucceed = [part = Ref<ProductFree>(this), isFree](const Json& data) {
        CommonResponseDataHandle::ReceiveAward(data);
        const Json& user = data["User"];
        // A count from the server replaces the local one. Only a reply without user data makes a
        // free claim count itself, for example from 1 to 2.
        if (const Json* count = user.Find("gemFreeCount")) DB::User->SetGemFreeCount(count->AsInt());
        if (user.IsNull() && isFree) DB::User->SetGemFreeCount(DB::User->GemFreeCount() + 1);
        part->FreshUI();
        GlobalEventSender().DispatchEvent<App::UI::StoreRefreshEvent>();
    };
    HttpHolderExtends::Send(request);
}

void StoreGemCell::Awake() {
    _subscriber.Subscribe<Store::StorePurchaseEvent>(Bind(this, &StoreGemCell::PurchaseFinish))
        .Subscribe<Store::StoreVoucherPurchaseEvent>(Bind(this, &StoreGemCell::OnStoreVoucherPurchaseEvent));
}

void StoreGemCell::SetData(const Ref<InappConfig>& config) {
    _config = config;
    // Passed on even when null, so that the part forgets its row as well and stops redrawing it.
    _productFree->SetData(config, this);
    if (config) FreshUI();
}

void StoreGemCell::FreshUI() {
    const int gems = _config->Items[0]->Count;
    _nameText->SetText(ToText(gems));
    _otherNameText->SetText(ToText(gems));
    if (_config->Id != StoreManager::FreeGemProductId)
        _priceText->SetText(IAPManager::Instance()->GetLocalizedPrice(_config));
    ShowPack(_picture, _config->Icon);
    // Must run before HasFree is asked below, which reads whether this call left the advert object
    // active.
    _productFree->FreshUI();

    // A row without an entry counts as never used. With a DoubleCount of 3 and 1 used, 2 are left;
    // at 0 the badge goes, and an open claim hides it too.
    const int left = _config->DoubleCount - DB::User->GemDoubleCountUsed.GetOrDefault(_config->Id);
    const bool doubled = left >= 1 && !_productFree->HasFree();
    SetShown(_doubleBadge, doubled);
    SetShown(_doubleText, doubled);
    SetShown(_discountLine, doubled);
    SetShown(_nameText, doubled);
    SetShown(_otherNameText, !doubled);
    if (!doubled) return;
    _doubleText->SetText("+" + ToText(gems * 2));
    ShowInEveryLanguage(_doubleDescription, "ChargePurchaseLayer_buytime_1", {left});
}

void StoreGemCell::FreshAdCellUI() {
    if (_config && _config->Id == StoreManager::FreeGemProductId) FreshUI();
}

void StoreGemCell::ClickButton() {
    // The badge's visible state is passed along, so the purchase is made on the terms the player
    // was shown.
    if (!_productFree->FreeReward()) IAPManager::Instance()->Purchase(_config, _doubleBadge->ActiveSelf(), false);
}

void StoreGemCell::PurchaseFinish(const Store::StorePurchaseEvent& event) {
    // The two purchase events name a row differently: this one by ProductID(), the voucher event
    // by the row's Id.
    if (_config && event.Success() && event.ProductId() == _config->ProductID()) CountPurchase();
}

void StoreGemCell::OnStoreVoucherPurchaseEvent(const Store::StoreVoucherPurchaseEvent& event) {
    if (_config && event.PurchaseID() == _config->Id) CountPurchase();
}

void StoreGemCell::CountPurchase() {
    // Booked before the redraw, which works out what is left from it: with a DoubleCount of 1, the
    // first purchase takes the badge away.
    DB::User->GemDoubleCountUsed.Set(_config->Id, DB::User->GemDoubleCountUsed.GetOrDefault(_config->Id) + 1);
    FreshUI();
}

void StorePurchaseGem::Start() {
    _subscriber.Subscribe<App::UI::StoreRefreshEvent>(Bind(this, &StorePurchaseGem::UpdateContent));
    // OnEnable comes before Start when the section first appears and finds no cells yet, so the
    // first fill happens here.
    UpdateContent();
}

void StorePurchaseGem::UpdateContent() {
    auto rows = ConfigManager::GetConfig<InappConfigTable>()->Rows().Values().Where(
        [](const Ref<InappConfig>& row) { return row->ProductFunction == EnumName(ShowType::Diamonds); });
    // Sorted before the limit cuts the list, so the cheapest rows are the ones that stay.
    rows.SortBy([](const Ref<InappConfig>& row) { return row->UsDollor; });
    // All cells are hidden first because FillCells shows those it fills and leaves the rest as
    // they are.
    for (const auto& cell : _cells) SetShown(cell, false);
    const int filled = FillCells(_cells, _cellTemplate, _content, rows,
                                 ConfigManager::GetConfig<ConstConfig>()->StoreBuyGemProductCount);
    // Mends a doubled count: a hidden cell that kept its row would count each purchase of that row a second time.
    for (int i = filled; i < _cells.Count(); ++i) _cells[i]->SetData(nullptr);
}

void StorePurchaseGem::RefreshCells() {
    for (const auto& cell : _cells) cell->FreshAdCellUI();
}

void StoreExchangeMoneyCell::SetData(const Ref<StoreExchangeConfig>& config) {
    _config = config;
    if (config) FreshUI();
}

void StoreExchangeMoneyCell::FreshUI() {
    _goldText->SetText(ToText(_config->Count));
    _priceText->SetText(ToText(_config->Gem));
    ShowPack(_picture, _config->Icon);
    // Asked once per redraw, so that price, advert and red dot agree with each other.
    const Claim claim = ClaimOf(_config);
    _priceObject->SetActive(!claim.IsShown());
    _adObject->SetActive(claim.IsShown());
    _redDot->SetActive(claim.IsShown());
    if (claim.IsShown()) ShowClaim(claim, _adIcon, _claimText, _adObject);
}

void StoreExchangeMoneyCell::FreshAdCellUI() {
    // Claims change the look of rows with a free count alone; the others, and cells without a row,
    // are skipped.
    if (_config && !_config->FreeAdCount.IsEmpty()) FreshUI();
}

void StoreExchangeMoneyCell::ClickButton() {
    switch (ClaimOf(_config).Way) {
        case Method::Free: return ExchangeMoney(true);
        case Method::Ad:
            // Held with its row, not bound: the store may be rebuilt while the advert plays, which still claims.
            return AdManager::Instance()->ShowRewardedVideo(
                Action<>([cell = Ref<StoreExchangeMoneyCell>(this), row = _config] { cell->ExchangeMoney(row, true); }),
                REWARD_PLACE::AdGiveCoin);
        case Method::Buy:
            // Nothing is sent until the player answers. The diamonds are checked in OnConfirmed,
            // against the balance at that moment rather than at the tap.
            ConfirmLayer::ShowConfirmLayer(
                IdOf(Bag::Item::Money), _config->Count, IdOf(Bag::Item::Diamond), _config->Gem,
                [cell = Ref<StoreExchangeMoneyCell>(this), row = _config](std::string answer) {
                    cell->OnConfirmed(row, std::move(answer));
                });
    }
}

void StoreExchangeMoneyCell::OnConfirmed(const Ref<StoreExchangeConfig>& row, std::string answer) {
    if (answer != "ok") return;
    BagManager::Instance()->CheckItemEnough(IdOf(Bag::Item::Diamond), row->Gem) ? ExchangeMoney(row, false)
                                                                                : MessageTip::Create("tipText_05");
}

void StoreExchangeMoneyCell::ExchangeMoney(bool isFree) {
    // Uses the row the cell holds now. The delayed paths call the other form with the row that was
    // tapped.
    ExchangeMoney(_config, isFree);
}

void StoreExchangeMoneyCell::ExchangeMoney(const Ref<StoreExchangeConfig>& row, bool isFree) {
    const int id = row->Id;
    const auto request =
        HttpManager::Instance()->Command("buyGold", {{"id", id}, {"isFree", isFree}})->SetMaskEnable(true);
    request->OnSucceed = [cell = Ref<StoreExchangeMoneyCell>(this), id, isFree](const Json& data) {
        CommonResponseDataHandle::ReceiveAward(data);
        auto& claims = DB::User->ExchangeMoneyAdCount;
        if (const Json& counts = data["User"]["exchangeMoneyAdCount"]; !counts.IsNull()) {
            // The keys arrive as text, so "3": 1 sets the count of row 3 to 1. Rows that the reply
            // does not name keep theirs, and one Save covers the whole batch.
            for (const auto& [key, count] : counts.AsObject()) claims.AsDict().Set(ParseInt(key), count.AsInt());
            claims.Save();
        }
        if (data["User"].IsNull() && isFree) claims.Set(id, claims.GetOrDefault(id) + 1);
        // Goes through the form that checks for a row, since the cell may have lost its own while
        // the request ran.
        cell->FreshAdCellUI();
        GlobalEventSender().DispatchEvent<App::UI::StoreRefreshEvent>();
    };
    HttpHolderExtends::Send(request);
}

void StoreExchangeMoney::Start() {
    _subscriber.Subscribe<App::UI::StoreRefreshEvent>(Bind(this, &StoreExchangeMoney::UpdateContent));
    UpdateContent();
}

void StoreExchangeMoney::UpdateContent() {
    // Gold rows are taken in the table's order, so that order decides which ones the limit keeps.
    FillCells(_cells, _cellTemplate, _content, ConfigManager::GetConfig<StoreExchangeConfigTable>()->Rows().Values(),
              ConfigManager::GetConfig<ConstConfig>()->StoreExchangeGoldProductCount);
}

void StoreExchangeMoney::RefreshCells() {
    for (const auto& cell : _cells) cell->FreshAdCellUI();
}

}  // namespace App::UI
