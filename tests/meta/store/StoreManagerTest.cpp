// What a purchase result grants, counts and reports.
#include "meta/store/StoreManager.h"

#include "config/ConfigManager.h"
#include "config/tables/ItemTables.h"
#include "config/tables/StoreTables.h"
#include "data/DB.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/EventSubscriber.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/store/DrawCardData.h"
#include "meta/store/IAPManager.h"
#include "meta/store/StoreEvents.h"
#include "meta/store/StorePurchaseEvents.h"
#include "meta/store/VoucherPurchaseDialog.h"
#include "meta/store/draws/DrawCardLevel.h"
#include "tests/support/GameTest.h"
#include "tests/support/ServerTest.h"
#include "tests/support/Tables.h"

namespace App::Store {
namespace {

using enum InappServerResultState;

// Bag id of the item that `Reply` brings and whose count tells whether a purchase was granted.
constexpr int Gems = 1;
constexpr const char* Product = "gems_60";

class StoreManagerTest : public GameTest {
protected:
    // Every reply carries the same goods, 60 gems and a `payCount` of 1, even for the failing
    // states. Whether they reach the bag and the user thus depends on the state passed beside it,
    // and `sandbox` can only affect the report.
    static Ref<IAPResponseData> Reply(bool sandbox) {
        const auto data = New<IAPResponseData>();
        data->IsSandbox = sandbox;
        data->FullData =
            JsonObject{{"UpdateData", JsonObject{{"bag", JsonArray{JsonObject{{"id", Gems}, {"count", 60}}}}}},
                       {"User", JsonObject{{"payCount", 1}, {"payMoney", 6}}}};
        return data;
    }
};

TEST_F(StoreManagerTest, APurchaseGrantsAndCountsButOnlyAFreshRealOneIsReported) {
    struct Case {
        InappServerResultState state;
        bool sandbox;
        bool grants, reports;
    };
    for (const auto& [state, sandbox, grants, reports] :
         {Case{InappStateOK, false, true, true}, Case{InappStateOK, true, true, false},
          Case{InappStateRepeated, false, true, false}, Case{InappStateServerErr, false, false, false},
          Case{InappStateFailed, false, false, false}}) {
        const std::string what = Format("state {0}, sandbox {1}", static_cast<int>(state), sandbox);
        // A granted case leaves 60 gems and a pay count of 1 behind, so both go back to 0 before
        // each case.
        BagManager::Instance()->SetItemCount(Gems, 0, false);
        DB::User->SetPayCount(0);
        // Drops what was reported so far, so that the search for the purchase report sees this
        // case alone.
        TakeReports();
        // Empty until the event arrives. An empty optional equals neither true nor false, so the
        // comparison below also demands that a refused purchase sends its event, with false.
        std::optional<bool> success;
        EventSubscriber subscriber;
        subscriber.Subscribe<StorePurchaseEvent>([&](const StorePurchaseEvent& event) { success = event.Success(); });

        StoreManager::Instance()->PurchaseCallBack(state, Product, "t1", Reply(sandbox));
        Step(2);
        EXPECT_EQ(BagManager::Instance()->GetItemCount(Gems), grants ? 60 : 0) << what;
        EXPECT_EQ(DB::User->PayCount(), grants ? 1 : 0) << what;
        EXPECT_EQ(success, grants) << what;
        EXPECT_EQ(TakeReportNames().find("af_purchase") != std::string::npos, reports) << what;
        // The handler refers to this round's `success`, so it must not outlive the round.
        subscriber.Dispose();
    }
}

TEST_F(StoreManagerTest, ADrawDetailWithoutTheOfferAnswersFalse) {
    EXPECT_FALSE(StoreManager::Instance()->ShowDrawCardDetail(1, {}));
}

// The number of claims already taken is the index into the row's list, where 1 means free and 2
// means by advert; past its end the row is bought. Row 1 with 1 taken finds the 2 at index 1 of
// `1|2|2`: an advert, with 3 - 1 = 2 claims left. With 5 taken the rest is 0, not -2.
TEST_F(StoreManagerTest, FreeAndAdvertClaimsFollowTheRowsListUntilItIsUsedUp) {
    using enum StoreManager::StorePurchaseMethod;
    InstallTable<StoreExchangeConfigTable>({"Id=1 Count=200 FreeAdCount=1|2|2", "Id=2 Count=1000 Gem=30"});
    InstallTable<InappConfigTable>({"Id=1 FreeAdCount=1|2", "Id=2 FreeAdCount=1|2"});
    struct Case {
        int row, taken;
        StoreManager::StorePurchaseMethod gold;
        int goldLeft;
        StoreManager::StorePurchaseMethod gems;
        int gemsLeft;
    };
    for (const auto& [row, taken, gold, goldLeft, gems, gemsLeft] :
         {Case{1, 0, Free, 3, Free, 2}, Case{1, 1, Ad, 2, Ad, 1}, Case{1, 2, Ad, 1, Buy, 0}, Case{1, 3, Buy, 0, Buy, 0},
          Case{1, 5, Buy, 0, Buy, 0}, Case{2, 0, Buy, 0, Buy, 2}}) {
        const std::string what = Format("row {0}, {1} taken", row, taken);
        // Gold claims are counted per row, whereas the gems have a single count for the user.
        DB::User->ExchangeMoneyAdCount.Set(row, taken);
        DB::User->SetGemFreeCount(taken);
        // A value that no case expects, so a gold call that leaves `left` unwritten is noticed.
        int left = -1;
        EXPECT_EQ(StoreManager::Instance()->GetGemExchangeGoldMethod(row, left), gold) << what;
        EXPECT_EQ(left, goldLeft) << what;
        // A row other than the free gems is always bought, but still tells what its own list has left.
        EXPECT_EQ(StoreManager::Instance()->GetBuyGemMethod(row, left), gems) << what;
        EXPECT_EQ(left, gemsLeft) << what;
    }
}

class StoreServerTest : public ServerTest {
protected:
    // The login comes before the subscriptions, so that events sent during it are not recorded.
    StoreServerTest() {
        LogIn();
        _subscriber.Subscribe<DrawCardLvUp>(
            [this](const DrawCardLvUp& event) { Events += Format("level {0} to {1} ", event.PreLv(), event.CurLv()); });
        _subscriber.Subscribe<App::UI::StoreRefreshEvent>([this] { Events += "refresh "; });
    }
    // Both handlers write to `Events` through `this`, so they end before the members are
    // destroyed.
    ~StoreServerTest() override { _subscriber.Dispose(); }

    static int LevelUpDialogs() {
        return LayerManager::Instance()->RootCanvas()->GetComponentsInChildren<UI::DrawCardLvUpDialog>().Count();
    }

    // One string keeps the order of the two kinds of event as well as their number; each entry
    // ends with a space.
    std::string Events;

private:
    EventSubscriber _subscriber;
};

TEST_F(StoreServerTest, OnlyARiseOfTheDrawLevelFetchesTheOfferAgainAndOpensItsDialog) {
    DB::User->SetDrawCardLv(3);
    // Counted from here because the login may have fetched the offer already.
    const int fetches = Requests("getStoreConfigV2").Count();
    // First a fall from 3 to 2, then the same level again. Both store the level and the experience
    // but count as no rise.
    for (const int level : {2, 2}) {
        StoreManager::Instance()->UserDataHandler(JsonObject{{"drawCardLv", level}, {"drawCardExp", 7}});
        AwaitReplies();
        EXPECT_EQ(DB::User->DrawCardLv(), level);
        EXPECT_EQ(DB::User->DrawCardExp(), 7);
    }
    EXPECT_EQ(Requests("getStoreConfigV2").Count(), fetches);
    EXPECT_EQ(LevelUpDialogs(), 0);
    EXPECT_EQ(Events, "");

    // The rise is measured from the stored level, which is 2 by now and no longer 3, hence "level
    // 2 to 4". The exact match below also shows that this fetch sends no refresh event.
    StoreManager::Instance()->UserDataHandler(JsonObject{{"drawCardLv", 4}});
    AwaitReplies();
    EXPECT_EQ(DB::User->DrawCardLv(), 4);
    EXPECT_EQ(Requests("getStoreConfigV2").Count(), fetches + 1);
    EXPECT_EQ(LevelUpDialogs(), 1);
    EXPECT_EQ(Events, "level 2 to 4 ");
    EXPECT_TRUE(StoreManager::DrawCardData());
}

TEST_F(StoreServerTest, ALimitedBoxIsDrawnByItsOwnCommandAndEveryDrawIsCounted) {
    // The constructor has logged in already; the second login brings the chapter and the gems
    // arranged here to the client.
    Arrange(R"({"chapter": 3, "items": {"1": 5000}})");
    LogIn();
    StoreManager::GetDrawCardData(false, {});
    AwaitReplies();
    const auto offer = StoreManager::DrawCardData();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->boxes.has_value());
    // Both lists must hold a box, as the loop below takes the first of each.
    ASSERT_FALSE(offer->boxes->IsEmpty());
    ASSERT_FALSE(offer->flashBoxes.IsEmpty());

    int draws = DB::User->DrawCardCount();
    for (const auto& box : {offer->boxes->First(), offer->flashBoxes.First()}) {
        // A box with an expiry is a limited one and has its own command; the counts before the
        // draw are read per box because each draw changes them.
        const std::string command = box->expireAt > 0 ? "drawFlashCard" : "drawCardV2";
        const int sent = Requests(command).Count(), before = DB::User->DrawCardTimes.GetOrDefault(box->storeId);
        Events.clear();
        int succeeded = 0;
        StoreManager::Instance()->DrawCard(
            true, box, ConfigManager::GetConfig<DrawCardsConfigTable>()->GetRowData(box->id), [&] { ++succeeded; });
        AwaitReplies();
        const auto requests = Requests(command);
        ASSERT_EQ(requests.Count(), sent + 1) << command;
        // The request names the box by its `storeId`, while the row passed to `DrawCard` was found
        // by `id`.
        EXPECT_EQ(requests.Last()["body"]["id"], box->storeId) << command;
        EXPECT_EQ(succeeded, 1) << command;
        // The draw's experience may raise the level, which follows the refresh.
        EXPECT_TRUE(Events.starts_with("refresh ")) << Events;
        // The overall count must rise by exactly one with each box, whichever command drew it; the
        // count kept under the `storeId` need only grow.
        EXPECT_EQ(DB::User->DrawCardCount(), ++draws) << command;
        EXPECT_GT(DB::User->DrawCardTimes.GetOrDefault(box->storeId), before) << command;
    }
}

// The vouchers held cover the price when `Purchase` is called and are taken away before the
// server's check is answered. The voucher dialog opens all the same, so the way of paying was
// settled at the call. Emptying the bag after the replies would no longer show this.
TEST_F(StoreServerTest, ALimitedGiftIsPaidAsTheVouchersHeldBeforeItsCheckAllow) {
    constexpr int RevivePack = 111, Voucher = 20;
    const auto product = ConfigManager::GetConfig<InappConfigTable>()->GetRowData(21);
    BagManager::Instance()->SetItemCount(Voucher, product->VoucherCoin);
    EXPECT_TRUE(IAPManager::Instance()->Purchase(product, RevivePack, true));
    BagManager::Instance()->SetItemCount(Voucher, 0);
    AwaitReplies();
    EXPECT_EQ(Requests("getCanBuyLimitGift").Count(), 1);
    EXPECT_EQ(LayerManager::Instance()->RootCanvas()->GetComponentsInChildren<VoucherPurchaseDialog>().Count(), 1);
}

}  // namespace
}  // namespace App::Store
