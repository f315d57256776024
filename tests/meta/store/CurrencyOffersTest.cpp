// The store's gem and gold sections: which cells they fill, and what a claim by advert holds on to.
#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "data/DB.h"
#include "engine/host/PlatformBridge.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "foundation/layers/LayerManager.h"
#include "meta/store/StoreEvents.h"
#include "meta/store/StorePurchaseEvents.h"
#include "meta/store/panel/CurrencyOffers.h"
#include "platform/ads/AdvertisingProxy.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/ServerTest.h"

namespace App::UI {
namespace {

constexpr int FreeGold = 1;

class CurrencyOffersTest : public ServerTest {
protected:
    CurrencyOffersTest() {
        const auto service = New<PlatformObject>("ads");
        service->Define("isReadyRewardAd", [](const PlatformArguments&) { return PlatformValue(true); });
        service->DefineAction("showRewardAds", [this](const PlatformArguments&) { ++_advertsShown; });
        PlatformBridge::DefineClass(AdvertisingProxy::AdvertisingProxyAndroid->ClassName())
            ->Define("getInstance", [service](const PlatformArguments&) { return PlatformValue(service); });
        LogIn();
    }

    void Open() {
        _panel = Instantiate(AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/store", "HomeStorePanel"),
                             LayerManager::Instance()->RootCanvas()->GetTransform());
        Step(2);
    }

    template <class Cell>
    List<Ref<Cell>> Cells() const {
        return _panel->GetComponentsInChildren<Cell>(true).Where(
            [](const Ref<Cell>& cell) { return cell->GetTransform()->Parent()->Name() == "Packs"; });
    }

    static void Refresh() { GlobalEventSender().DispatchEvent<App::UI::StoreRefreshEvent>(); }

    Ref<GameObject> _panel;
    int _advertsShown = 0;
};

// When a free pack leaves, the gold cells keep what they showed, while a gem cell that is no longer filled is hidden
// and counts no purchase of the pack that it showed before.
TEST_F(CurrencyOffersTest, AGoldCellIsNeverHiddenAndAnUnfilledGemCellCountsNothing) {
    const auto rules = ConfigManager::GetConfig<ConstConfig>();
    rules->StoreExchangeGoldProductCount = 4;
    rules->StoreBuyGemProductCount = 7;
    Open();
    const auto gold = Cells<StoreExchangeMoneyCell>();
    const auto gems = Cells<StoreGemCell>();
    ASSERT_EQ(gold.Count(), 4);
    ASSERT_EQ(gems.Count(), 7);

    DB::User->ExchangeMoneyAdCount.Set(FreeGold, 3);
    DB::User->SetGemFreeCount(99);
    Refresh();
    EXPECT_TRUE(gold[3]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(gems[6]->GetGameObject()->ActiveSelf());

    const std::string lastPack = "gems_8080";
    const int lastRow = 8;
    const int before = DB::User->GemDoubleCountUsed.GetOrDefault(lastRow);
    GlobalEventSender().DispatchEvent<Store::StorePurchaseEvent>(Store::InappServerResultState::InappStateOK, lastPack,
                                                                 Ref<Store::IAPResponseData>(),
                                                                 Ref<UI::Common::RewardDialog>());
    EXPECT_EQ(DB::User->GemDoubleCountUsed.GetOrDefault(lastRow), before + 1);
}

// A fetch may rebuild the store while an advert plays; the watched advert still claims its gold.
TEST_F(CurrencyOffersTest, AnAdvertWatchedAfterItsCellIsGoneStillClaims) {
    DB::User->ExchangeMoneyAdCount.Set(FreeGold, 1);
    Open();
    const auto cell = Cells<StoreExchangeMoneyCell>().First();
    cell->ClickButton();
    ASSERT_EQ(_advertsShown, 1);
    Destroy(_panel);
    Step();
    PlatformBridge::SendMessage("AdvertisingProxy", "OnRewardAdClose", R"({"Status":"succ"})");
    Step();
    AwaitReplies();
    const auto claims = Requests("buyGold");
    ASSERT_EQ(claims.Count(), 1);
    EXPECT_EQ(claims[0]["body"]["isFree"], Json(true));
}

}  // namespace
}  // namespace App::UI
