// Which gifts the triggers offer, and how offers and cool-downs end.
#include "meta/store/gifts/GiftManager.h"

#include "config/sheets/ConstConfig.h"
#include "config/tables/GiftTables.h"
#include "data/DB.h"
#include "foundation/time/TimeUtil.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace App::Gifts {
namespace {

// Equals the TriggerType=8 of the trigger rows below. An offer stored under this type is tied to a
// slot in StarGiftSlot, not to its end time alone.
constexpr int Star = 8;

class GiftManagerTest : public GameTest {
protected:
    GiftManagerTest() {
        // The limits cover the cases a chain meets: 1 is sold out after one purchase, 0 is passed
        // over from the start, and -1 stays on sale.
        InstallTable<GiftConfigTable>({"Id=11 PurchaseLimitCount=1", "Id=12 PurchaseLimitCount=0",
                                       "Id=13 PurchaseLimitCount=-1", "Id=21 PurchaseLimitCount=1 NextPurchaseId=22",
                                       "Id=22 PurchaseLimitCount=1", "Id=23 PurchaseLimitCount=-1"});
        // CdGroup pairs a group with minutes, so 1:10|2:10 cools groups 1 and 2 for 600 seconds
        // each when the trigger fires.
        InstallTable<GiftTriggerConfigTable>(
            {"Id=1 Group=1 TriggerType=5 TriggerValue=1 CdGroup=1:10|2:10 GiftChain=11|12|13",
             "Id=2 Group=9 TriggerType=8 GiftChain=21|22", "Id=3 Group=9 TriggerType=8 GiftChain=23",
             "Id=4 Group=9 TriggerType=8 TriggerParam=101:90:99 GiftChain=13"});
        ConfigManager::GetConfig<ConstConfig>()->PeriodGiftGroupLimit = {0, 0};
        // Comes last, so that whatever the manager reads while it starts comes from the rows
        // installed above.
        Gifts()->InitData();
    }

    static Ref<GiftManager> Gifts() { return GiftManager::Instance(); }
    static Ref<GiftSaveData> Entry(int type, int64_t endTime) {
        const auto entry = New<GiftSaveData>();
        entry->type = type;
        entry->endTime = endTime;
        return entry;
    }
    static List<int> Offers() { return DB::User->GiftShowTime.Keys(); }
};

// D counts whole days to a midnight, so D:0 ends tonight and D:2 two days later; T adds hours and
// M minutes. An empty limit, an unknown unit, a third part or a value that is no number falls back
// to 12 hours, 43200 seconds.
TEST_F(GiftManagerTest, TimeLimitsGiveTheEndOfTheOffer) {
    const int64_t now = GiftManager::Now();
    const int64_t today = now - now % TimeUtil::SecondsPerDay;
    const std::pair<const char*, int64_t> cases[] = {
        {"D:0", today + 86400}, {"D:2", today + 3 * 86400}, {"T:3", now + 10800},   {"M:30", now + 1800},
        {"", now + 43200},      {"X:1", now + 43200},       {"T:1:2", now + 43200}, {"T:soon", now + 43200}};
    // The gift has no Id set, so each pass writes its offer under key 0, where the check reads it.
    const auto gift = New<GiftConfig>();
    for (const auto& [limit, end] : cases) {
        gift->TimeLimit = limit;
        Gifts()->AddNewShowGiftLayer(gift, 1, nullptr, false, false);
        EXPECT_EQ(DB::User->GiftShowTime.Item(0)->endTime, end) << limit;
    }
}

// Gift 11 has reached its limit of 1 and gift 12 allows none, so the chain falls through to 13.
// Group 2 is already cooling for 9000 seconds; that neither blocks a trigger of group 1 nor gets
// cut to the new 600.
TEST_F(GiftManagerTest, AChainOffersItsFirstGiftOnSaleAndCoolsItsGroups) {
    const int64_t later = GiftManager::Now() + 9000;
    DB::User->GiftPurchaseCount.Set(11, 1);
    DB::User->GiftGroupCd.Set(2, Entry(1, later));
    EXPECT_FALSE(Gifts()->CheckGetItemTriggerGift(2));
    EXPECT_TRUE(Gifts()->CheckGetItemTriggerGift(1));
    EXPECT_EQ(Offers(), List<int>{13});
    EXPECT_EQ(DB::User->GiftGroupCd.Item(1)->endTime, GiftManager::Now() + 600);
    EXPECT_EQ(DB::User->GiftGroupCd.Item(2)->endTime, later);

    // With the offer gone, the cool-down of group 1 alone still refuses the trigger.
    Gifts()->RemoveShowGift(13);
    EXPECT_FALSE(Gifts()->CheckGetItemTriggerGift(1));
}

// While gift 11 is permanent and unsold, the chain does not move on to 13. The refused check must
// leave group 1 without a cool-down, or the last check could not pass.
TEST_F(GiftManagerTest, APermanentGiftEndsItsChainUntilItIsBoughtOut) {
    DB::User->GiftPermanent.Add(11);
    Gifts()->RemoveShowGift(11);
    EXPECT_FALSE(Gifts()->CheckGetItemTriggerGift(1));

    DB::User->GiftPurchaseCount.Set(11, 1);
    Gifts()->RemoveShowGift(11);
    EXPECT_TRUE(Gifts()->CheckGetItemTriggerGift(1));
}

TEST_F(GiftManagerTest, StoredOffersEndQuietlyButStarGiftsWaitForTheirSlot) {
    const int64_t now = GiftManager::Now();
    DB::User->StarGiftSlot.Set(1, 2);
    // An end equal to the current second counts as over, so 12 is dropped on loading while 13 and
    // 11, one second later, remain. Gift 21 has ended too, but slot 1 still holds its trigger 2.
    DB::User->GiftShowTime.Set(12, Entry(5, now));
    DB::User->GiftShowTime.Set(13, Entry(5, now + 1));
    DB::User->GiftShowTime.Set(21, Entry(Star, now));
    DB::User->GiftShowTime.Set(11, Entry(5, now + 1));
    DB::User->GiftGroupCd.Set(1, Entry(5, now + 1));
    // Bought out, yet a restored timer only ends the offer: the store keeps listing it.
    DB::User->GiftPurchaseCount.Set(11, 1);
    DB::User->GiftPermanent.Add(11);
    Gifts()->InitData();
    EXPECT_EQ(Offers(), (List<int>{13, 21, 11}));

    int events = 0;
    EventSubscriber subscriber;
    subscriber.Subscribe<ShowGiftChangedEvent>(Action<>([&] { ++events; }))
        .Subscribe<StarGiftUpdateRedDotEvent>(Action<>([&] { ++events; }));
    // Two seconds carry the clock past the stored ends at now + 1, for the offers and the
    // cool-down alike.
    StepSeconds(2);
    subscriber.Dispose();
    EXPECT_EQ(Offers(), List<int>{21});
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(DB::User->GiftPermanent.Contains(11));
    EXPECT_EQ(DB::User->GiftGroupCd.Count(), 0);
}

TEST_F(GiftManagerTest, AnEndedStarGiftIsReplacedByTheGiftOfTheDrawnTrigger) {
    DB::User->StarGiftSlot.Set(1, 2);
    DB::User->GiftShowTime.Set(21, Entry(Star, GiftManager::Now()));
    // Trigger 3 takes over slot 1 from trigger 2, and its gift 23 replaces the ended 21 instead of
    // joining it.
    Gifts()->CheckTriggerStarGift(0, {ConfigManager::GetConfig<GiftTriggerConfigTable>()->GetRowData(3)});
    EXPECT_EQ(DB::User->StarGiftSlot[1], 3);
    EXPECT_EQ(Offers(), List<int>{23});

    Gifts()->RemoveShowGift(23);
    // Ending the star gift fills the slot again at once; the new offer is 21, the first gift in
    // the chain of trigger 2.
    Gifts()->StarGiftEnd(23, 3);
    EXPECT_EQ(Offers(), List<int>{21});
    // Gift 21 names 22 as its NextPurchaseId, so 22 takes its place in the offers.
    Gifts()->AddNextGift(21, 2);
    EXPECT_EQ(Offers(), List<int>{22});
}

}  // namespace
}  // namespace App::Gifts
