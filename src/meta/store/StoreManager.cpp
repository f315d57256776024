/*
 * Keeps the current draw offer and brings the user data up to date after draws and purchases. An
 * offer is fetched, a box from it is shown and drawn, and the reply updates the counters before
 * dialogs and events go out. Finished purchases come in through PurchaseCallBack or
 * VoucherPurchaseCallBack and leave as events for the interface and scripts. User data from server
 * replies also passes through UserDataHandler, which notices a new draw level and fetches the
 * offer again.
 */
#include "meta/store/StoreManager.h"

#include "base/Crypto.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/ItemTables.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "engine/host/Application.h"
#include "engine/host/Settings.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/time/TimeUtil.h"
#include "meta/store/IAPManager.h"
#include "meta/store/draws/DrawCardDetail.h"
#include "meta/store/draws/DrawCardDialog.h"
#include "meta/store/draws/DrawCardLevel.h"
#include "net/CommonResponseDataHandle.h"
#include "net/http/HttpManager.h"
#include "platform/analytics/LogEvent.h"
#include "platform/device/KGUtils.h"
#include "script/LuaBridges.h"
#include "ui/common/messages/MessageTip.h"
#include "ui/common/rewards/RewardDialogs.h"

namespace App::Store {

using LuaScript::LuaDataPasser;

namespace {

using Method = StoreManager::StorePurchaseMethod;

// Replaced as a whole by a complete reply and emptied by a failed request, so it can be null at
// any time between fetches. An incomplete reply leaves the previous offer in place.
Oxbow::Static<Ref<DrawCardData>> Offer;

// `taken` is the index of the next claim. With claims {1, 1, 2} and 1 taken, `left` is 2 and the
// method is the second entry; with 3 or more taken, `left` is 0 and only buying remains. The
// numbers in the table must match the values of the enum.
Method NextClaim(const List<int>& claims, int taken, int& left) {
    left = std::max(0, claims.Count() - taken);
    return claims.HasIndex(taken) ? static_cast<Method>(claims[taken]) : Method::Buy;
}

// The server's counts win when the reply has a user section. Otherwise the draw is counted here,
// so a box drawn 7 times becomes 8, and `free` matters only in this case.
void CountDraw(const Json& user, bool free, int storeId) {
    if (!user.IsNull()) {
        StoreManager::MergeCounts(user["lastFreeDrawCardTime"], DB::User->LastFreeDrawCardTime);
        StoreManager::MergeCounts(user["drawCardTimes"], DB::User->DrawCardTimes);
        return;
    }
    if (free) DB::User->LastFreeDrawCardTime.Set(storeId, static_cast<int>(TimeManager::ServerTimeUTC()));
    DB::User->DrawCardTimes.Set(storeId, DB::User->DrawCardTimes.GetOrDefault(storeId) + 1);
}

JsonObject IncomeFields(int64_t rmb) {
    JsonObject fields{{"site_id", Settings::Current().IncomeSiteId},
                      {"time_ts", TimeUtil::GetTimeStamp()},
                      {"os_version", SystemInfo::OperatingSystem()},
                      {"model", SystemInfo::DeviceModel()},
                      {"language", "cn"},
                      {"event_type", "IAP"},
                      {"data_type", 0},
                      {"data_value", rmb},
                      {"imei", SystemInfo::DeviceUniqueIdentifier()}};
    // A blank identifier is left out altogether, which also keeps it out of the signature. `oaid`
    // is added below even when it is blank.
    const auto addUnlessBlank = [&](const char* key, const std::string& value) {
        if (!Strings::Trim(value).empty()) fields.Add(key, value);
    };
    addUnlessBlank("android_id", KGUtils::GetAndroidID().value_or(""));
    addUnlessBlank("google_aid", KGUtils::GetAdvertisingID());
    fields.Add("oaid", KGUtils::StrOaid);
    return fields;
}

// Sorting makes the text independent of the order in which the fields were added: b=2 and a=1
// become "a=1&b=2&", followed by the key. A field added after signing would not be covered.
std::string IncomeSignature(const JsonObject& fields) {
    List<std::string> keys = fields.Keys();
    std::ranges::sort(keys);
    std::string text;
    for (const std::string& key : keys) text += key + "=" + fields[key].ToString() + "&";
    return Crypto::Md5Hex(text + "secretKey=" + Settings::Current().IncomeSigningKey);
}

}  // namespace

StoreManager::StoreManager() {
    CommonResponseDataHandle::SubscribeUser(BindWeak(this, &StoreManager::UserDataHandler));
}

void StoreManager::Destroy() {
    // Must name the same object and method as the constructor did, as that pair identifies the
    // subscription to remove.
    CommonResponseDataHandle::Unsubscribe(BindWeak(this, &StoreManager::UserDataHandler));
    Singleton::Destroy();
}

Ref<DrawCardData> StoreManager::DrawCardData() {
    return *Offer;
}

// `success` runs only after a complete offer has been stored, so it may read the offer straight
// away. It does not run after a failure or a reply that lacks either list.
void StoreManager::GetDrawCardData(bool showMask, Action<> success) {
    const auto request = HttpManager::Instance()->Command("getStoreConfigV2")->SetReconnectEnable(showMask);
    request->OnSucceed = [success](const Json& data) {
        if (!data.ContainsKey("boxes") || !data.ContainsKey("flashBoxes"))
            return Log::Warning("The reply to getStoreConfigV2 is incomplete");
        *Offer = FromJson<Ref<Store::DrawCardData>>(data);
        success.InvokeSafe();
    };
    request->OnFailure = [](int) { *Offer = nullptr; };
    HttpHolderExtends::Send(request);
}

bool StoreManager::ShowDrawCardDetail(int storeId, const Action<>& onSuccess) {
    // Mends a crash: before the first fetch, or after a reply without boxes, there is no list to search, and an item
    // link then answers false.
    if (!*Offer || !(*Offer)->boxes) return false;
    const auto box =
        (*Offer)->boxes->Find([storeId](const Ref<DrawCardBox>& each) { return each->storeId == storeId; });
    return box &&
           ShowDrawCardDetail(box, ConfigManager::GetConfig<DrawCardsConfigTable>()->GetRowData(box->id), onSuccess);
}

// False when the box has no award to show. `onSuccess` runs as the detail opens and again after a
// successful draw made from it, so it must bear being called more than once.
bool StoreManager::ShowDrawCardDetail(const Ref<DrawCardBox>& drawCardBox, const Ref<DrawCardsConfig>& drawCardsConfig,
                                      const Action<>& onSuccess) {
    if (!drawCardBox->award) return false;
    onSuccess.InvokeSafe();
    LayerManager::Instance()
        ->LoadContent<UI::DrawCardDetail>(LayerId::Screen, "ui/store/DrawCardDetail")
        ->SetData(drawCardsConfig, drawCardBox,
                  Bind(this, [=, this] { DrawCard(true, drawCardBox, drawCardsConfig, onSuccess); }));
    return true;
}

void StoreManager::DrawCard(bool free, const Ref<DrawCardBox>& drawCardBox, const Ref<DrawCardsConfig>& drawCardsConfig,
                            const Action<>& onSuccess) {
    const int storeId = drawCardBox->storeId;
    const auto request = HttpManager::Instance()
                             ->Command(drawCardBox->IsLimited() ? "drawFlashCard" : "drawCardV2", {{"id", storeId}})
                             ->SetMaskEnable(true);
    request->OnSucceed = Bind(this, [=, this](const Json& data) {
        // The counters are updated first, so that the callback and the refresh event already see
        // the state after the draw.
        ApplyDraw(data, free, storeId, drawCardsConfig);
        onSuccess.InvokeSafe();
        DispatchEvent<App::UI::StoreRefreshEvent>();
    });
    HttpHolderExtends::Send(request);
}

void StoreManager::ApplyDraw(const Json& data, bool free, int storeId, const Ref<DrawCardsConfig>& config) {
    const int count = DB::User->DrawCardCount() + 1;
    DB::User->SetDrawCardCount(count);
    LogEvent::I()->AF_BoxOpen(count);
    LogEvent::I()->AF_BoxOpenIn24H(count);

    const auto update = CommonResponseDataHandle::UpdateDataResponse(data);
    // Comes before the test for an empty update, because the draw has to be counted even if there
    // is nothing to show.
    CountDraw(data["User"], free, storeId);
    if (!update) return;
    UI::DrawCardDialog::Create(update, config);
    RewardDialog::TryCreate(CommonResponseDataHandle::CreateNormalRewardResponseData(update));
}

// The old level is read before the new one is stored, as the comparison needs both. Going from 3
// to 4 refetches the offer and opens the dialog; a repeated 4 does neither. Experience is taken
// even if the reply has no level.
void StoreManager::UserDataHandler(const Json& userData) {
    if (const Json* experience = userData.Find("drawCardExp")) DB::User->SetDrawCardExp(experience->AsInt());
    if (!userData.ContainsKey("drawCardLv")) return;
    const int before = DB::User->DrawCardLv(), level = userData["drawCardLv"].AsInt();
    if (before < level) BoxLvUp(before, level);
    DB::User->SetDrawCardLv(level);
    if (before < level) UI::DrawCardLvUpDialog::Create();
}

// The event waits for the new offer, so it is not sent if the fetch fails. The level dialog does
// not depend on it.
void StoreManager::BoxLvUp(int preLv, int curLv) {
    GetDrawCardData(false, Bind(this, [=, this] { DispatchEvent<DrawCardLvUp>(preLv, curLv); }));
}

void StoreManager::PurchaseCallBack(InappServerResultState state, const std::string& productId,
                                    const std::string& transactionID, const Ref<IAPResponseData>& data) {
    using enum InappServerResultState;
    Ref<RewardDialog> dialog;
    // A repeated purchase still gets its goods, but below only a first OK outside the sandbox is
    // logged as complete, so one payment is not reported twice.
    if (state == InappStateOK || state == InappStateRepeated) {
        dialog = GrantPurchase(productId, data);
    } else {
        const auto tips = ConfigManager::GetConfig<TipsConst>();
        MessageTip::Create(state == InappStateServerErr ? tips->PayServerError : tips->UnableBuy);
    }
    if (state == InappStateOK && !data->IsSandbox) {
        const auto product = IAPManager::GetStoreConfig(productId);
        LogEvent::I()->LogPurchaseComplete(productId, transactionID, IAPManager::Currency, product ? product->Rmb : 0,
                                           1);
    }
    // Sent for every state, with an empty dialog after a failure. Listeners have to test for
    // success themselves.
    DispatchEvent<StorePurchaseEvent>(state, productId, data, dialog);
}

// Applies the award first, then tells the scripts, then stores the pay counts, all before
// PurchaseCallBack sends its event. An unknown product skips only the scripts; the award is still
// given.
Ref<RewardDialog> StoreManager::GrantPurchase(const std::string& productId, const Ref<IAPResponseData>& data) {
    data->UpdateData = CommonResponseDataHandle::UpdateDataResponse(data->FullData);
    const auto dialog = RewardDialog::TryCreate(data->UpdateData);
    if (const auto product = IAPManager::GetStoreConfig(productId))
        LuaDataPasser::LuaPurchaseProcessor.InvokeSafe(product->Id, data->GiftId, data->FullData);

    const Json& user = data->FullData["User"];
    // Fields missing from the reply leave the stored values alone, instead of setting them to
    // zero.
    if (const Json* count = user.Find("payCount")) DB::User->SetPayCount(count->AsInt());
    if (const Json* money = user.Find("payMoney")) DB::User->SetPayMoney(money->AsFloat());
    StoreManager::MergeCounts(user["giftPurchaseCount"], DB::User->GiftPurchaseCount);
    return dialog;
}

void StoreManager::VoucherPurchaseCallBack(const std::string& productID, int giftID, int purchaseID,
                                           const Ref<RewardDialog>& dialog) {
    // The award is already applied by PurchaseWithVoucher, so the scripts get an empty reply and
    // only the ids.
    LuaDataPasser::LuaPurchaseProcessor.InvokeSafe(purchaseID, giftID, Json());
    DispatchEvent<StoreVoucherPurchaseEvent>(productID, giftID, purchaseID, dialog);
}

Method StoreManager::GetGemExchangeGoldMethod(int id, int& adCount) const {
    return NextClaim(ConfigManager::GetConfig<StoreExchangeConfigTable>()->GetRowData(id)->FreeAdCount,
                     DB::User->ExchangeMoneyAdCount.GetOrDefault(id), adCount);
}

// The free gem count is a single number and not kept by product, so only FreeGemProductId may use
// the claim. `adCount` is filled in for other ids too.
Method StoreManager::GetBuyGemMethod(int id, int& adCount) const {
    const Method claim = NextClaim(ConfigManager::GetConfig<InappConfigTable>()->GetRowData(id)->FreeAdCount,
                                   DB::User->GemFreeCount(), adCount);
    return id == FreeGemProductId ? claim : Method::Buy;
}

// Values are replaced, not added, and ids that are not mentioned stay. Stored {1: 2, 2: 5} merged
// with {"2": 6} gives {1: 2, 2: 6}.
void StoreManager::MergeCounts(const Json& counts, Oxbow::DataCenter::DBDictionary<int, int>& stored) {
    if (counts.IsNull()) return;
    for (const auto& [id, count] : counts.AsObject()) stored.Set(ParseInt(id), count.AsInt());
}

void StoreManager::InternalPurchaseIncome(int64_t rmb) const {
    const Settings& settings = Settings::Current();
    // Sent and forgotten: without a host setting the request fails unheard.
    const JsonObject fields = IncomeFields(rmb);
    const std::string host = settings.IncomeReportUrl + (settings.IncomeReportUrl.ends_with('/') ? "" : "/");
    const auto request = New<Engine::HttpRequest>(
        HttpMethod::Post, host + "growth_dispatcher/api/cost_income/?signature=" + IncomeSignature(fields));
    request->SetHeader("Content-Type", "application/json");
    // The body is written from the same fields that were signed. Collecting them anew could change
    // the timestamp, and the signature would no longer fit.
    request->Body = Json(fields).Write();
    request->Send();
}

}  // namespace App::Store
