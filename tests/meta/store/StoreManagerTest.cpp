// What a purchase result grants, counts and reports.
#include "meta/store/StoreManager.h"

#include "data/DB.h"
#include "meta/progression/BagManager.h"
#include "meta/store/StorePurchaseEvents.h"
#include "tests/support/GameTest.h"

namespace App::Store {
namespace {

using enum InappServerResultState;

constexpr int Gems = 1;
constexpr const char* Product = "gems_60";

class StoreManagerTest : public GameTest {
protected:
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
        BagManager::Instance()->SetItemCount(Gems, 0, false);
        DB::User->SetPayCount(0);
        TakeReports();
        std::optional<bool> success;
        EventSubscriber subscriber;
        subscriber.Subscribe<StorePurchaseEvent>([&](const StorePurchaseEvent& event) { success = event.Success(); });

        StoreManager::Instance()->PurchaseCallBack(state, Product, "t1", Reply(sandbox));
        Step(2);
        EXPECT_EQ(BagManager::Instance()->GetItemCount(Gems), grants ? 60 : 0) << what;
        EXPECT_EQ(DB::User->PayCount(), grants ? 1 : 0) << what;
        EXPECT_EQ(success, grants) << what;
        EXPECT_EQ(TakeReportNames().find("af_purchase") != std::string::npos, reports) << what;
        subscriber.Dispose();
    }
}

TEST_F(StoreManagerTest, ADrawDetailWithoutTheOfferAnswersFalse) {
    EXPECT_FALSE(StoreManager::Instance()->ShowDrawCardDetail(1, {}));
}

}  // namespace
}  // namespace App::Store
