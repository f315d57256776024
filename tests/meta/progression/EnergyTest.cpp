#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "data/DB.h"
#include "engine/ui/Image.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/layers/PopupLayerContent.h"
#include "foundation/widgets/Button.h"
#include "meta/progression/energy/EnergyManager.h"
#include "meta/progression/energy/EnergyViews.h"
#include "meta/progression/events/PatrolRevenue.h"
#include "standins/device/Device.h"
#include "tests/support/Screens.h"
#include "tests/support/ServerTest.h"

namespace {

using Energy = GameTest;
using EnergyPurchase = ServerTest;

/// With the phone's adverts.
class AdvertOffer : public ServerTest {
protected:
    AdvertOffer() { Device::Install(); }

    /// Closes the popup while the advert that it started plays, then finishes the advert: the one request it sends.
    Json CloseThenFinishTheAdvert(const Ref<PopupLayerContent>& popup, const std::string& command) {
        popup->Close();
        StepSeconds(1);
        EXPECT_FALSE(popup);
        EXPECT_TRUE(Screens::Find("FinishAdvert"));
        Screens::Tap("FinishAdvert");
        Step(2);
        AwaitReplies();
        const auto sent = Requests(command);
        return sent.Count() == 1 ? sent.Last()["body"] : Json();
    }
};

TEST_F(Energy, ComesBackByWholePeriodsUpToItsCap) {
    ConfigManager::GetConfig<ConstConfig>()->EnergyRecoverMax = 30;
    ConfigManager::GetConfig<ConstConfig>()->EnergyRecoverDuration = 300;
    const struct {
        int Count, Elapsed, CountAfter, ElapsedAfter;
    } cases[] = {{10, 650, 12, 50}, {10, 299, 10, 299}, {29, 650, 30, 0}, {45, 650, 45, 0}};
    for (const auto& each : cases) {
        DB::Bag->Contents.Set(2, each.Count);
        DB::User->SetLastEnergyRecoverTime(StartUtcMilliseconds / 1000 - each.Elapsed);
        EXPECT_EQ(EnergyManager::Instance()->Energy(), each.CountAfter);
        EXPECT_EQ(EnergyManager::Instance()->ElapsedTime(), each.ElapsedAfter);
    }
}

// Where the rules sell energy for gold, the gem offer asks for gold instead.
TEST_F(EnergyPurchase, IsSoldForGoldWhereTheRulesSaySo) {
    const auto rules = ConfigManager::GetConfig<ConstConfig>();
    rules->IsEnergyUseGold = true;
    Arrange(R"({"items": {"0": 1500, "1": 0, "2": 0}})");
    LogIn();
    const auto popup = App::Energy::EnergyPurchaseLayer::Create();
    Step(2);
    EXPECT_TRUE(popup->GetTransform()->IsChildOf(LayerManager::Instance()->GetLayer(LayerId::Screen)->Root));
    const auto offer = popup->GetComponentInChildren<App::Energy::GemsPurchaseItem>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->GetTransform()->Find("ButtonBuy/Row/Icon")->GetComponent<Image>()->GetSprite()->Name(), "gold");
    const auto buy = [&] { offer->GetTransform()->Find("ButtonBuy")->GetComponent<Oxbow::UI::Button>()->ClickSelf(); };

    buy();
    AwaitReplies();
    EXPECT_EQ(Requests("buyEnergy").Last()["body"]["type"], 2);
    EXPECT_EQ(OnServer("Bag.contents.0"), 1500 - rules->EnergyRecoverCostGold);
    EXPECT_EQ(OnServer("Bag.contents.2"), rules->EnergyRecoverPurchase);
    EXPECT_EQ(DB::User->PurchaseEnergyRecoverCount(), 1);

    // Gold short of the price: the lack box, and no request.
    buy();
    AwaitReplies();
    EXPECT_EQ(Requests("buyEnergy").Count(), 1);
}

// The advert option buys once the advert has been watched, also when its popup was closed while the advert played.
TEST_F(AdvertOffer, BuysItsEnergyAlsoWhenThePopupHasGoneWhileItPlayed) {
    LogIn();
    const auto popup = App::Energy::EnergyPurchaseLayer::Create();
    Step(2);
    const auto offer = popup->GetComponentInChildren<App::Energy::AdsPurchaseItem>();
    ASSERT_TRUE(offer);
    offer->GetTransform()->Find("ButtonBuy")->GetComponent<Oxbow::UI::Button>()->ClickSelf();
    const Json body = CloseThenFinishTheAdvert(popup, "buyEnergy");
    ASSERT_FALSE(body.IsNull()) << "one energy purchase is sent";
    EXPECT_EQ(body["type"], 0);
    EXPECT_EQ(DB::User->AdEnergyRecoverCount(), 1);
}

// The same for the fast patrol that an advert pays for.
TEST_F(AdvertOffer, MakesItsFastPatrolAlsoWhenThePopupHasGoneWhileItPlayed) {
    LogIn();
    const auto popup = App::UI::PatrolRevenue::FastPatrolLayer::Create();
    Step(2);
    popup->Initialize(JsonObject{{"time", 3600}, {"fastTimes", 0}, {"adFastTimes", 1}, {"items", JsonObject()}});
    popup->ClickButtonAds();
    const Json body = CloseThenFinishTheAdvert(popup, "receiveFastOfflineAward");
    ASSERT_FALSE(body.IsNull()) << "one fast patrol is asked for";
    EXPECT_EQ(body["type"], 0);
}

}  // namespace
