/*
 * Carries a purchase from a product row to its outcome, by money or by vouchers. Purchase and its
 * variants first refuse an empty product id or a price that is not allowed; CheckLimitAndPay then
 * asks the server about the pack if wanted, and chooses the way to pay. Money goes through the
 * platform service and ends in OnPurchaseEnded, which tells PurchaseCallback. Vouchers go through
 * a server command and end in StoreManager. The price texts come from the catalogue that
 * Initialize requests, and from the product table until it has arrived.
 */
#include "meta/store/IAPManager.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/GiftTables.h"
#include "config/tables/StoreTables.h"
#include "engine/host/PlatformBridge.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/store/StoreManager.h"
#include "meta/store/VoucherPurchaseDialog.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "net/http/HttpWaitingTip.h"
#include "platform/analytics/LogEvent.h"
#include "platform/identity/AntiAddictionManager.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/common/rewards/RewardDialogs.h"

using namespace App::Store;

namespace {

constexpr float WaitingTipDelay = 2;

Ref<InappConfig> Product(int inappId) {
    return ConfigManager::GetConfig<InappConfigTable>()->GetRowData(inappId);
}

List<Ref<InappConfig>> Products() {
    return ConfigManager::GetConfig<InappConfigTable>()->Rows().Values();
}

/// A gift without its row falls back on the product's own name; a chapter pack needs its row.
std::string PackName(const Ref<StoreChapterConfig>& pack) {
    return LanguageManager::Instance()->GetLanguage(pack->Name);
}

std::string PackName(const Ref<GiftConfig>& gift, const InappConfig& product) {
    return LanguageManager::Instance()->GetLanguage(gift ? gift->Name : product.Name);
}

// Null where the platform lacks the class, so both callers test it: Initialize then leaves the
// table prices in use, and DoNormalPurchase ends the purchase as failed.
Ref<PlatformObject> Service() {
    return PlatformBridge::FindClass(IAPManager::PurchaseService)
               ? PlatformBridge::CallStatic(IAPManager::PurchaseService, "getInstance").Instance
               : nullptr;
}

// Wraps a callback in the service's own listener class. The result is read from the first argument
// alone.
Ref<PlatformObject> Listener(const Action<const Json&>& onResult) {
    const auto listener = New<PlatformObject>(std::string(IAPManager::PurchaseService) + "$Listener");
    listener->DefineAction("onResult", [onResult](const PlatformArguments& arguments) { onResult(arguments[0].Data); });
    return listener;
}

}  // namespace

void IAPManager::Initialize() {
    const auto service = Service();
    if (!service) return;
    Json prices = JsonObject();
    for (const auto& product : Products()) {
        // The product id is the key of the request and of the catalogue, so a row without one has
        // nothing to be priced under.
        if (!product->ProductID().empty()) prices.Set(product->ProductID(), product->Rmb);
    }
    service->Call("loadCatalogue", prices, Listener(Bind(this, [this](const Json& texts) {
                      for (const auto& [id, text] : texts.AsObject()) _catalogue.Set(id, text.ToString());
                      // Set only once the texts are stored, because from here on GetLocalizedPrice
                      // reads the catalogue instead of the table.
                      isInitialized = true;
                  })));
}

bool IAPManager::Purchase(const Ref<InappConfig>& config, bool doubled, bool limitCheck) {
    return Purchase(config->ProductID(), doubled, 0, config->Rmb, limitCheck);
}

bool IAPManager::Purchase(const Ref<InappConfig>& config, int giftId, bool limitCheck) {
    return Purchase(config->ProductID(), false, giftId, config->Rmb, limitCheck);
}

// True means only that the id and the price passed. With `limitCheck` the server may still refuse
// the pack later, and as no callback is handed on, that refusal does not reach the caller.
bool IAPManager::Purchase(const std::string& productId, bool doubled, int giftId, float price, bool limitCheck) {
    if (!IAPCheck(productId, price)) return false;
    CheckLimitAndPay(productId, doubled, giftId, limitCheck, {}, VoucherCount());
    return true;
}

// The id must belong to a product row, since the row is used without a test. GetInAppProductId
// accepts an unknown id and gives an empty text.
bool IAPManager::PurchaseByInappId(int inappId, int giftId, bool limitCheck) {
    return Purchase(Product(inappId), giftId, limitCheck);
}

void IAPManager::PurchaseByInappIdWithCallBack(int inappId, int giftId, const Action<bool>& callback, bool limitCheck) {
    const auto product = Product(inappId);
    if (!IAPCheck(product->ProductID(), product->Rmb)) return callback.InvokeSafe(false);
    CheckLimitAndPay(product->ProductID(), false, giftId, limitCheck, callback);
}

void IAPManager::CheckLimitAndPay(const std::string& productId, bool doubled, int giftId, bool limitCheck,
                                  const Action<bool>& callback, std::optional<int> vouchers) {
    const auto product = GetStoreConfig(productId);
    // Captures its values by copy because the server's answer can come after CheckLimitAndPay has
    // returned. Without `limitCheck` it runs at once.
    const auto pay = [=, this](bool allowed) {
        if (!allowed) return callback.InvokeSafe(false);
        // The floor of 1 keeps a player without vouchers on the money way even if the product has
        // no voucher price: with VoucherCoin 0 and no vouchers, 0 >= 1 fails. With VoucherCoin 6,
        // a player needs 6 vouchers, and 5 lead to money.
        if (vouchers.value_or(VoucherCount()) >= std::max(1, product->VoucherCoin))
            return DoVoucherPurchase(productId, doubled, giftId, callback);
        DoNormalPurchase(productId, doubled, giftId);
        // True says that the order was handed on, not that it was paid. The outcome comes through
        // PurchaseCallback.
        callback.InvokeSafe(true);
    };
    limitCheck ? TryPurchaseGift(giftId, product->Id, Bind(this, pay)) : pay(true);
}

bool IAPManager::IAPCheck(const std::string& productId, float price) const {
    if (productId.empty()) {
        Log::Info("IAPManager product is null");
        return false;
    }
    return AntiAddictionManager::Instance()->CheckPurchase(price);
}

// A `giftId` of 0 or less names no pack, so the answer is true without a request. Otherwise
// success and failure both close the waiting tip before they answer.
void IAPManager::TryPurchaseGift(int giftId, int inappId, const Action<bool>& callback) {
    if (giftId <= 0) return callback.InvokeSafe(true);
    HttpWaitingTip::Open(WaitingTipDelay, HttpWaitingTip::Never);
    const auto request = HttpManager::Instance()
                             ->Command("getCanBuyLimitGift", {{"giftId", giftId}, {"inappId", inappId}})
                             ->SetMaskEnable(true);
    request->OnSucceed = [callback](const Json& data) {
        HttpWaitingTip::Close();
        const Json* ok = data.Find("ok");
        // Only an explicit false brings up the message. A reply without `ok` also refuses the
        // purchase, but silently.
        if (ok && !ok->AsBool()) MessageTip::Create("Voucher_Tips10");
        callback.InvokeSafe(ok && ok->AsBool());
    };
    request->OnFailure = [callback](int) {
        HttpWaitingTip::Close();
        callback.InvokeSafe(false);
    };
    HttpHolderExtends::Send(request);
}

// Sent for a pack whose payment did not go through. The reply is only logged, so nothing waits for
// it.
void IAPManager::CancelPurchaseGift(int giftId, int inappId) {
    const auto request = HttpManager::Instance()
                             ->Command("cancelBuyLimitGift", {{"giftId", giftId}, {"inappId", inappId}})
                             ->SetMaskEnable(true);
    request->OnSucceed = [](const Json& data) { Log::Info("cancelBuyLimitGift: {0}", data["ok"].ToString()); };
    HttpHolderExtends::Send(request);
}

void IAPManager::DoNormalPurchase(const std::string& productId, bool doubled, int giftId) {
    const auto product = GetStoreConfig(productId);
    LogEvent::I()->ShoppingCommodityBuy(productId, doubled, giftId);
    const auto service = Service();
    // A missing service ends the purchase by the same path as a failed payment, so the pack is
    // cancelled and PurchaseCallback still hears of it.
    if (!service)
        return OnPurchaseEnded(product, giftId, JsonObject{{"state", InappServerResultState::InappStateFailed}});
    const Json order =
        JsonObject{{"productId", productId}, {"inappId", product->Id}, {"giftId", giftId}, {"doubled", doubled}};
    // The payment service shows its purchase dialog now.
    LogEvent::I()->ShoppingCommodityClick(productId, doubled, giftId);
    service->Call("purchase", order,
                  Listener(Bind(this, [=, this](const Json& result) { OnPurchaseEnded(product, giftId, result); })));
}

void IAPManager::OnPurchaseEnded(const Ref<InappConfig>& config, int giftId, const Json& result) {
    using enum InappServerResultState;
    const auto state = static_cast<InappServerResultState>(result["state"].AsInt());
    // A repeated purchase is granted by StoreManager::PurchaseCallBack just like a new one, so its
    // pack must not be given up. With giftId 7 a failed state cancels the pack, while OK and
    // Repeated do not; with giftId 0 there is nothing to cancel.
    if (giftId > 0 && state != InappStateOK && state != InappStateRepeated) CancelPurchaseGift(giftId, config->Id);
    const auto response = New<IAPResponseData>();
    response->GiftId = giftId;
    // Only a plain true marks a sandbox purchase. StoreManager leaves such purchases out of the
    // log of completed ones.
    response->IsSandbox = result["sandbox"] == Json(true);
    response->FullData = result["data"];
    const std::string transactionId = result["transactionId"].ToString();
    if (state == InappStateOK) LogEvent::I()->LogPurchasePaid(config->ProductID(), giftId, transactionId);
    LogEvent::I()->ShoppingCommodityResult(config->ProductID(), transactionId, giftId, EnumName(state));
    // Runs for failures as well as successes, so the receiver has to look at the state before it
    // grants anything.
    PurchaseCallback.InvokeSafe(state, config->ProductID(), transactionId, response);
}

// Reached only with enough vouchers when called from CheckLimitAndPay. The dialog lets the player
// choose money after all; SkipVoucherPurchase spends the vouchers without asking. Either way the
// callback gets true once the order has started, before its result is known.
void IAPManager::DoVoucherPurchase(const std::string& productId, bool doubled, int giftId,
                                   const Action<bool>& callback) {
    const auto product = GetStoreConfig(productId);
    const auto withMoney = [=, this] {
        DoNormalPurchase(productId, doubled, giftId);
        callback.InvokeSafe(true);
    };
    const auto withVouchers = [=, this] {
        PurchaseWithVoucher(productId, product, giftId);
        callback.InvokeSafe(true);
    };
    if (StoreManager::Instance()->SkipVoucherPurchase) return withVouchers();
    LayerManager::Instance()
        ->LoadContent<VoucherPurchaseDialog>(LayerId::Popup, "ui/store/VoucherPurchaseDialog")
        ->Initialize(product, Bind(this, withMoney), Bind(this, withVouchers));
}

// This way bypasses PurchaseCallback. The award is applied when the server replies, and
// StoreManager then sends the voucher event, which therefore stands for a purchase that succeeded.
void IAPManager::PurchaseWithVoucher(const std::string& productId, const Ref<InappConfig>& config, int giftId) {
    const JsonObject order{
        {"giftId", giftId}, {"inappId", config->Id}, {"currency", Currency}, {"platform", "android"}};
    const auto request = HttpManager::Instance()->Command("shoppingByVoucher", order)->SetMaskEnable(true);
    request->OnSucceed = Bind(this, [=, this](const Json& data) {
        const auto dialog = CommonResponseDataHandle::ReceiveAwardWithDialog(data);
        MessageTip::Create(
            Format(LanguageManager::Instance()->GetLanguage("Voucher_Tips9"), GetLocalizedVoucherCount(config->Id)));
        StoreManager::Instance()->VoucherPurchaseCallBack(productId, giftId, config->Id, dialog);
    });
    HttpHolderExtends::Send(request);
}

Ref<InappConfig> IAPManager::GetStoreConfig(const std::string& productId) {
    return Products().Find([&](const Ref<InappConfig>& product) { return product->ProductID() == productId; });
}

std::string IAPManager::GetProductIdById(const Ref<InappConfig>& config) {
    return config->ProductID();
}

std::string IAPManager::GetInAppProductId(int inappId) const {
    const auto product = Product(inappId);
    return product ? product->ProductID() : "";
}

// The product's function decides which table `giftId` belongs to, so the same number can name a
// chapter pack or a gift. Other products ignore it and use their own text as it stands.
std::string IAPManager::GetProductName(const Ref<InappConfig>& config, int giftId) const {
    if (config->ProductFunction == EnumName(ShowType::ChapterPack))
        return PackName(ConfigManager::GetConfig<StoreChapterConfigTable>()->GetRowData(giftId));
    if (config->ProductFunction == "Gift")
        return PackName(ConfigManager::GetConfig<GiftConfigTable>()->Rows().GetOrDefault(giftId), *config);
    return config->Namedes;
}

// Before the catalogue arrives, a product with Rmb 30 shows "¥ 30". Afterwards the text is looked
// up by product id, and the table price is not used again.
std::string IAPManager::GetLocalizedPrice(const Ref<InappConfig>& config) const {
    return isInitialized ? GetLocalizedPrice(config->ProductID()) : Format("¥ {0}", config->Rmb);
}

std::string IAPManager::GetLocalizedPrice(const std::string& productId) const {
    return _catalogue.GetOrDefault(productId);
}

std::string IAPManager::GetLocalizedPriceByInappId(int inappId) const {
    return GetLocalizedPrice(Product(inappId));
}

// VoucherCoin is itself the key into the voucher table. If it is 6 and row 6 lists 30 for
// Currency, the result is 30; without the catalogue, the row or that currency it stays 6.
int IAPManager::GetLocalizedVoucherCount(int inappId) const {
    const int count = Product(inappId)->VoucherCoin;
    const auto local = ConfigManager::GetConfig<InappVoucherConfigTable>()->Rows().GetOrDefault(count);
    return isInitialized && local && local->Currency.ContainsKey(Currency) ? local->Currency[Currency] : count;
}

// The old price is kept as a dollar amount, so its local text is borrowed from a product whose
// UsDollor equals it. For 10, a product at 10 dollars lends its price text; if there is none, the
// result is "$10".
std::string IAPManager::GetShowOriginalPrice(const Ref<InappConfig>& config) const {
    const auto alike = Products().Find(
        [&](const Ref<InappConfig>& product) { return product->UsDollor == config->ShowOriginalPrice; });
    return alike ? GetLocalizedPrice(alike) : Format("${0}", config->ShowOriginalPrice);
}

int IAPManager::VoucherCount() {
    return BagManager::Instance()->GetItemCount(ConfigManager::GetConfig<StoreConst>()->VoucherItemID);
}
