// The events of the home screens, the account and the store.
#include "platform/analytics/LogEvent.h"

#include "base/DateTime.h"
#include "config/ConfigManager.h"
#include "config/tables/GiftTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "meta/progression/BagManager.h"
#include "meta/store/StoreManager.h"
#include "platform/analytics/AppsflyerSDK.h"
#include "platform/analytics/EventText.h"
#include "platform/identity/AntiAddictionManager.h"

using App::Analytics::JoinEntries;

namespace {

// Heroes up to this quality are not passed on by HeroGet; qualities 3 and above are.
constexpr int HighestCommonQuality = 2;
constexpr int LineUpSize = 4;
// The day's total has to be above this amount; reaching it exactly is not enough.
constexpr float FirstDayValueDollars = 24;

// Searches the rows one by one for the product id. The result is empty for an unknown id, so
// callers test it before use.
Ref<InappConfig> FindProduct(const std::string& productId) {
    const auto products = ConfigManager::GetConfig<InappConfigTable>()->Rows().Values();
    return products.Find([&](const Ref<InappConfig>& row) { return row->ProductID() == productId; });
}

}  // namespace

void LogEvent::Level_Unlock(int chapter) {
    Track("Level_Unlock")->Add("Level_ID", chapter)->IsNew()->Send();
    // Comes after Send because it may open an event of its own on the same instance. It reports
    // the chapter before the unlocked one, and only in the first 24 hours.
    AF_ChapterUnlock(chapter);
}

void LogEvent::Level_Restore_Open() {
    Track("Level_Restore_Open")->AddMaxChapter()->CommonAttr()->Send();
}

void LogEvent::Level_Restore_Confirm(int day) {
    Track("Level_Restore_Confirm")->Add("RestoreWave", day)->AddMaxChapter()->CommonAttr()->Send();
}

void LogEvent::Level_Restore_Cancel() {
    Track("Level_Restore_Cancel")->AddMaxChapter()->CommonAttr()->Send();
}

void LogEvent::LevelOverAdDoubled(const Map<int, int>& items, int count) {
    Track("Level_Over_AdDoubled")->CommonAttr()->AddMaxChapter();
    Add("CommodityItem", JoinEntries(items))->Add("Get_Num", count)->Send();
}

void LogEvent::Choose_Skill(int id, bool recommended) {
    Track("Choose_Skill")->AddMaxChapter()->CommonAttr();
    Add("Skill_ID", id)->Add("IsRecommend", recommended ? "True" : "False")->Send();
}

void LogEvent::Velocity_Click() {
    Track("Velocity_Click")->AddMaxChapter()->CommonAttr();
    // The stored gear is reported one higher, so gear 0 is sent as 1.
    Add("Velocity_type", DB::User->BattleSpeedGear() + 1)->Send();
}

void LogEvent::StartBeginGame() {
    Track("Start_Begin_Game")->IsNew()->AddMaxChapter()->AddPlayerName()->AddPlayerLevel()->Send();
}

void LogEvent::HomeButtonClick(const std::string& type) {
    Track("Home_Button_Click")->Add("Type", type)->SendWithProgress();
}

void LogEvent::HomeIconClick(const std::string& type) {
    Track("Home_Icon_Click")->Add("Type", type)->CommonAttr()->Send();
}

void LogEvent::HomeFrameOpen(const std::string& name, const std::string& openType) {
    Track("Home_Frame_Open")->Add("Name", name)->Add("OpenType", openType)->CommonAttr()->Send();
}

void LogEvent::Hero_Choose(int heroId, int level, int downHeroId, int downLevel) {
    Track("Hero_Choose")->Add("Hero_ID", heroId)->Add("Hero_Lv", level);
    Add("DownHero_ID", downHeroId)->Add("DownHero_Lv", downLevel)->SendWithProgress();
}

// Sends only attribution events. The hero total is read from DB::Hero, so a hero that is not
// stored there yet is not counted, and the id must have a row in the hero table.
void LogEvent::HeroGet(int id) {
    AF_HeroSum(DB::Hero->GetHeroCountByLevel(1));
    const auto hero = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(id);
    if (hero->Quality > HighestCommonQuality) AF_HeroQuality(hero->Quality);
}

// Sets the levels of all owned heroes as one user property, then offers one level to the four-hero
// milestones.
void LogEvent::HaveHeroLevel() {
    const Map<int, int>& heroes = DB::Hero->Contents;
    if (heroes.IsEmpty()) return;
    Track()->Add("HerosLevel", Json(heroes).Write())->UserSet();
    // The index used below is 3, which exists only from four heroes on. With fewer, the user
    // property is still set but no milestone is checked.
    if (heroes.Count() < LineUpSize) return;
    List<int> levels = heroes.Values();
    levels.Sort();
    AF_4HeroLevel(levels[LineUpSize - 1]);
}

// Walks the configured heroes and looks up how many of each one's level-up item the bag holds.
// Heroes with none are left out, and if the map stays empty no update is sent.
void LogEvent::SetHeroCardsCountAttribute() {
    Map<int, int> cards;
    for (const auto& hero : ConfigManager::GetConfig<HeroConfigTable>()->Rows().Values()) {
        const int count = BagManager::Instance()->GetItemCount(hero->LevelUpItemId);
        if (count >= 1) cards.Add(hero->Id, count);
    }
    if (!cards.IsEmpty()) Track()->Add("HeroCards", JoinEntries(cards))->UserSet();
}

void LogEvent::AccountLoginClick(const std::string& type) {
    Track("Account_Login_Click")->Add("login_type", type)->SendWithProgress();
}

void LogEvent::AccountLoginVerified(const std::string& type) {
    Track("Account_Login_Verified")->Add("login_type", type)->SendWithProgress();
}

void LogEvent::AccountLoginFailed(const std::string& type) {
    Track("Account_Login_Failed")->Add("login_type", type)->SendWithProgress();
}

void LogEvent::AccountLoginResult(const std::string& type, bool success) {
    Track("Account_Login_Result")->Add("login_type", type)->Add("login_success", success)->SendWithProgress();
}

void LogEvent::AccountLogoutClick(const std::string& type) {
    Track("Account_Logout_Click")->Add("login_type", type)->SendWithProgress();
}

void LogEvent::AccountDeleteClick() {
    Track("Account_Delete_Click")->SendWithProgress();
}

void LogEvent::AccountDeleteConfirm() {
    Track("Account_Delete_Confirm")->SendWithProgress();
}

void LogEvent::ShoppingOpen(const std::string& openType) {
    Track("Shoping_Open")->Add("OpenType", openType)->SendWithProgress();
}

// The gift may be shown without a trigger: a null trigger is reported as Trigger_ID 0.
void LogEvent::ShoppingGiftShow(int giftId, int triggerType, const Ref<GiftTriggerConfig>& trigger) {
    Track("Shoping_Gift_Show")->Add("Trigger_ID", trigger ? trigger->Id : 0);
    Add("Trigger_Type", triggerType)->Add("GiftID", giftId)->SendWithProgress();
}

void LogEvent::GiftShow(const std::string& commodityId, const std::string& openWay, const std::string& openType) {
    Track("Gift_Show")->Add("Commodity_ID", commodityId)->Add("OpenWay", openWay)->Add("OpenType", openType);
    // This is the record of the highest chapter, whereas AddChapterWave reports MaxWave for the
    // current chapter.
    Add("MaxWave", DB::User->GetChapterHighestRecord(DB::User->MaxChapter()))->SendWithProgress();
}

void LogEvent::Daily_Special_Click(int itemId, int itemNum, const std::string& itemType) {
    Track("Daily_Special_Click")->Add("ItemID", itemId)->Add("ItemNum", itemNum);
    Add("ItemType", itemType)->SendWithProgress();
}

// Shared by the click and the buy events, so both carry the same attributes and can be compared
// for one product.
void LogEvent::SendCommodityEvent(const std::string& name, const std::string& productId, bool doubled, int giftId) {
    Track(name)->Add("Commodity_ID", productId)->Add("Commodity_State", doubled ? "Doubled" : "Normal");
    Add("GiftID", giftId)->SendWithProgress();
}

void LogEvent::ShoppingCommodityClick(const std::string& productId, bool doubled, int giftId) {
    SendCommodityEvent("Shoping_Commodity_Click", productId, doubled, giftId);
}

void LogEvent::ShoppingCommodityBuy(const std::string& productId, bool doubled, int giftId) {
    SendCommodityEvent("Shoping_Commodity_Buy", productId, doubled, giftId);
}

// Marks the paid stage only; the purchase counters are raised in LogPurchaseComplete.
void LogEvent::LogPurchasePaid(const std::string& productId, int giftId, const std::string& transactionId) {
    Track("Shoping_Commodity_Paid")->Add("Commodity_ID", productId)->Add("GiftID", giftId);
    Add("Dill_ID", transactionId)->CommonAttr()->Send();
}

void LogEvent::LogPurchasePending(const std::string& productId, int giftId, const std::string& transactionId,
                                  int state) {
    Track("Shoping_Commodity_Pending")->Add("Commodity_ID", productId)->Add("GiftID", giftId);
    Add("Dill_ID", transactionId)->Add("State", state)->CommonAttr()->Send();
}

void LogEvent::ShoppingCommodityResult(const std::string& productId, const std::string& transactionId, int giftId,
                                       const std::string& result) {
    Track("Shoping_Commodity_Result")->Add("Commodity_ID", productId)->Add("Dill_ID", transactionId);
    Add("GiftID", giftId)->Add("transaction_result", result)->SendWithProgress();
    // Every result is reported, but only this exact text goes on to the attribution events, so a
    // changed spelling in the caller would stop them without an error.
    if (result != "InappStateOK") return;
    AF_FirstPurchaseByPrice(productId);
    AF_Purvalue24In24H(productId);
}

// Adds up what the player spends in the first 24 hours. A later purchase or an unknown product
// changes nothing.
void LogEvent::AF_Purvalue24In24H(const std::string& productId) {
    const auto product = FindProduct(productId);
    if (!Within24Hours() || !product) return;
    DB::Track->SetPurchasedInFirstDay(DB::Track->PurchasedInFirstDay() + product->UsDollor);
    // Purchases of 20 and 4 make 24 and send nothing; one more of 1 makes 25 and sends the event.
    // SendAFOnce keeps later purchases from repeating it.
    if (DB::Track->PurchasedInFirstDay() > FirstDayValueDollars) SendAFOnce("purvalue_24_in_24h");
}

void LogEvent::LogPurchaseComplete(const std::string& productId, const std::string& transactionId,
                                   const std::string& currency, float price, int quantity) {
    // The counters need the configured prices, so a product missing from the table skips this
    // block, while the AppsFlyer event below is still sent.
    if (const auto product = FindProduct(productId)) {
        DB::Track->SetBuyInterval(DateTime::Today().ToString("yyyyMMddHHmmss"));
        DB::Track->SetTotalConsume(DB::Track->TotalConsume() + product->UsDollor);
        AntiAddictionManager::Instance()->ModifyRechargeAmount(product->Rmb);
        // Raised before the user properties are built, so PayNum includes this purchase.
        DB::Track->SetBuyNum(DB::Track->BuyNum() + 1);
        Track()->Add("PayNum", DB::Track->BuyNum())->Add("PayMoney", DB::User->PayMoney())->UserSet();
        // The purchase milestones add up the Rmb price, while TotalConsume above adds up the
        // UsDollor price.
        AF_Purchase(product->Rmb);
        // The income is passed on as a whole number of hundredths: a price of 6 becomes 600, and
        // what is left below one hundredth is dropped.
        StoreManager::Instance()->InternalPurchaseIncome(Math::FloorToInt(product->Rmb * 100));
    }
    using Name = AFInAppEventParameterName;
    // Goes straight to the SDK instead of through Track, with the price and currency given by the
    // caller rather than the configured prices. CONTENT_TYPE carries the transaction id.
    AppsflyerSDK::SendEvent(AFInAppEventType::PURCHASE, {{Name::CONTENT_ID, productId},
                                                         {Name::CURRENCY, currency},
                                                         {Name::REVENUE, ToText(price)},
                                                         {Name::CONTENT_TYPE, transactionId},
                                                         {Name::QUANTITY, ToText(quantity)}});
}

// A store product always counts as a quantity of 1 and uses its localized price with the matching
// currency code.
void LogEvent::LogPurchaseComplete(const StoreProduct& product) {
    LogPurchaseComplete(product.Id, product.TransactionId, product.CurrencyCode, product.LocalizedPrice, 1);
}

// Sends the purchase count as it stands; unlike LogPurchaseComplete it does not raise BuyNum.
void LogEvent::SendClaimVoucherUserSet() {
    Track()->Add("PayNum", DB::Track->BuyNum())->Add("payMoney", DB::User->PayMoney())->UserSet();
}
