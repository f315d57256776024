#include "config/ConfigManager.h"
#include "config/sheets/ConstConfig.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "foundation/labels/UserLabelGetters.h"
#include "platform/ads/AdManager.h"
#include "platform/ads/AdvertisingProxy.h"
#include "platform/analytics/AppsflyerSDK.h"
#include "platform/analytics/LogEvent.h"
#include "platform/analytics/LogEventLogin.h"
#include "platform/device/KGUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screens.h"

namespace {

using Analytics = GameTest;

// Three logins are compared: a new player, the same day again, and 86400 seconds later. The daily
// report is missing from the second and back in the third, while `userSetOnce` belongs to the very
// first login alone.
TEST_F(Analytics, OnlyTheFirstLaunchOfADayCountsAPlayDay) {
    LogEventLogin::Init();
    const auto first = TakeReports();
    EXPECT_EQ(first.Last().Properties.Write(), R"({"FirstBegin":true,"IsNew":true})");
    EXPECT_EQ(first.Select([](const Report& report) { return report.Name; }),
              (List<std::string>{"LoginDaily_FirstDay", "userSet", "userSetOnce", "Start_Login"}));
    LogEventLogin::Init();
    EXPECT_EQ(TakeReportNames(), "userSet Start_Login ");
    Clock::Advance(86400);
    LogEventLogin::Init();
    EXPECT_EQ(TakeReportNames(), "af_login_2_in_2day LoginDaily_FirstDay userSet Start_Login ");
}

// The first login lies exactly 172800 seconds, two days, in the past. At that moment four opened
// boxes still count for the two-day milestone; one second later five add nothing. Hero level 7
// sends the steps 5 and 7 together, so level 9 adds just its own, and three purchase calls give
// `af_purchase_6` a single time.
TEST_F(Analytics, MilestonesAreSentOnceAndOnlyInsideTheirWindow) {
    const auto event = LogEvent::I();
    DB::Track->SetFirstLoginTime(DateTime::UtcNow().ToUnixSeconds() - 172800);
    event->AF_4HeroLevel(7);
    event->AF_4HeroLevel(9);
    for (int i = 0; i < 3; ++i) event->AF_Purchase(3);
    event->AF_BoxOpen(4);
    Clock::Advance(1);
    event->AF_BoxOpen(5);
    EXPECT_EQ(TakeReportNames(), "af_hero4_lev5 af_hero4_lev7 af_hero4_lev9 af_purchase_6 af_boxopen_3_in_2day ");
}

TEST_F(Analytics, ConversionDataSetsTheLabels) {
    using Oxbow::UserLabel::UserLabelGetters;
    const auto reader = New<SDKAppsFlyerDelegate>();
    reader->OnConversionDataSuccess("{}");
    EXPECT_TRUE(UserLabelGetters::Organic());
    // An array where an object is expected must pass without an exception, since nothing here
    // would catch one.
    reader->OnConversionDataSuccess("[]");
    // An absent text comes empty; neither it nor an unreadable one changes anything.
    for (const char* text : {"", "nonsense"}) EXPECT_NO_THROW(reader->OnConversionDataSuccess(text)) << text;
    EXPECT_TRUE(UserLabelGetters::Organic());
    reader->OnConversionDataSuccess(R"({"media_source":"x","campaign":"c","is_first_launch":true})");
    EXPECT_FALSE(UserLabelGetters::Organic());
    EXPECT_EQ(TakeReports().Last().Properties.Write(), R"({"Source":"x"})");
    // The flag given as text stops the call with an error, but the labels were written before it
    // was read. With no `media_source` in this text the player has become organic again, although
    // the previous text had made him non-organic.
    EXPECT_THROW(reader->OnConversionDataSuccess(R"({"is_first_launch":"true"})"), FormatError);
    EXPECT_TRUE(UserLabelGetters::Organic()) << "the labels set before the bad flag stay set";
}

TEST_F(Analytics, AMapWithoutThePlatformsJsonClassIsLoggedAndGivesNothing) {
    // The reset takes the platform's classes away, so the conversion fails on its lookup. That
    // failure must end as one logged error and an empty result, not as an exception in the caller.
    PlatformBridge::Reset();
    EXPECT_FALSE(KGUtils::ConvertDictionaryToJsonObject(std::nullopt));
    EXPECT_TRUE(TakeErrors().IsEmpty()) << "no map asks nothing of the platform";
    EXPECT_FALSE(KGUtils::ConvertDictionaryToJsonObject(JsonObject{{"a", 1}}));
    const List<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors[0].starts_with("ThinkingAnalytics: unexpected exception: ")) << errors[0];
}

// The constructor must define the platform class before a test touches `AdvertisingProxy`, because
// the proxy fetches its instance on first use. Both advert kinds share the readiness flags, so a
// test that sets them affects rewarded and interstitial adverts alike.
struct Adverts : GameTest {
    Adverts() {
        const auto service = New<PlatformObject>("ads");
        for (const char* call : {"isReadyRewardAd", "isReadyInterstitial"}) {
            service->Define(call, [this](const PlatformArguments&) {
                // The answer is copied before the flag drops. With `readyOnce` set, the first
                // question therefore gets true and later ones get false, which plays an advert
                // that vanishes between two checks.
                const bool answer = ready;
                if (readyOnce) ready = false;
                return PlatformValue(answer);
            });
        }
        for (const char* call : {"showRewardAds", "showInterstitialAds"}) {
            service->DefineAction(call, [this](const PlatformArguments& args) { seen += args[0].AsText() + " "; });
        }
        PlatformBridge::DefineClass(AdvertisingProxy::AdvertisingProxyAndroid->ClassName())
            ->Define("getInstance", [this, service](const PlatformArguments&) {
                // The same service object is handed out on repeated calls; the counter tells how
                // often it was asked for.
                ++instancesGiven;
                return PlatformValue(service);
            });
    }

    int instancesGiven = 0;
    bool ready = true;
    /// Ready only for the first question.
    bool readyOnce = false;
    std::string seen;
    AdManager::Answer note = [this](const std::string& answer) { seen += answer + " "; };
};

TEST_F(Adverts, TheProxyIsFetchedOnFirstUseAndKept) {
    EXPECT_TRUE(AdvertisingProxy::IsReadyRewardAd());
    EXPECT_TRUE(AdvertisingProxy::IsReadyInterstitial());
    EXPECT_EQ(instancesGiven, 1);
}

// At the start several obstacles stand at once, and the steps take them away one by one. Each
// answer thus proves which check comes first: bought no-ads gift, locked chapter, too few play
// days, advert not ready.
TEST_F(Adverts, InterstitialsAreRefusedInOrder) {
    const auto show = [&] { AdManager::Instance()->ShowInterstitial(note, INTER_PLACE::AdGameOverInterstitial); };
    const int noAdsGift = ConfigManager::GetConfig<ConstConfig>()->GiftNoAdsId;
    ConfigManager::GetConfig<AdsConst>()->InterstitialUnlock = 2;
    ConfigManager::GetConfig<AdsConst>()->InterstitialTimeGameOver = 60;
    ready = false;
    DB::User->GiftPurchaseCount.Set(noAdsGift, 1);
    show();
    DB::User->GiftPurchaseCount.Set(noAdsGift, 0);
    show();
    DB::User->Chapters.Set(2, 0);
    show();
    DB::Track->SetPlayDays(2);
    // This refusal for lack of an advert must not start the 60 second cool-down, as the next call
    // shows one with no time passed. The call after that is within the cool-down and answers `cd`.
    show();
    ready = true;
    show();
    show();
    EXPECT_EQ(seen, "noads lock new fail AdGameOverInterstitial cd ");
}

// The close report is sent twice per round, and the second must find no waiting action. For `succ`
// the round gives `AdPower reward`, from the show call and the reward callback; a cancelled or
// unreadable report goes to `note` as `cancel` or `fail` and gives no reward.
TEST_F(Adverts, RewardsComeOnceAndOnlyWhenWatched) {
    for (const char* report : {R"({"Status":"succ"})", R"({"Status":"cancel"})", "nonsense"}) {
        AdManager::Instance()->ShowRewardedVideo([&] { seen += "reward "; }, note, REWARD_PLACE::AdPower);
        PlatformBridge::SendMessage("AdvertisingProxy", "OnRewardAdClose", report);
        PlatformBridge::SendMessage("AdvertisingProxy", "OnRewardAdClose", report);
        Step();
    }
    EXPECT_EQ(seen, "AdPower reward AdPower cancel AdPower fail ");
}

// The manager asks twice whether an advert is ready, and here the second answer is no. Neither
// callback runs then, so no close report will remove the waiting tip, and it has to vanish by
// itself within the 3.1 seconds stepped below.
TEST_F(Adverts, AnAdvertLostAtTheSecondQuestionAnswersNothingAndItsTipGoesByItself) {
    readyOnce = true;
    AdManager::Instance()->ShowRewardedVideo([&] { seen += "reward "; }, note, REWARD_PLACE::AdRevive);
    Step();
    EXPECT_TRUE(Screens::Find("HttpWaitingTip"));
    StepSeconds(3.1f);
    EXPECT_EQ(seen, "");
    EXPECT_FALSE(Screens::Find("HttpWaitingTip")) << "the screen stays blocked";
}

// Unlock level 0 and two play days remove the earlier refusals. The first call passes the first
// readiness check, starts the cool-down and then loses its advert, so it answers `fail`; the
// second finds an advert ready but answers `cd`.
TEST_F(Adverts, AnInterstitialLostAfterTheCoolDownStartedFailsAndStillCostsIt) {
    ConfigManager::GetConfig<AdsConst>()->InterstitialUnlock = 0;
    ConfigManager::GetConfig<AdsConst>()->InterstitialTimeGameOver = 60;
    DB::Track->SetPlayDays(2);
    readyOnce = true;
    AdManager::Instance()->ShowInterstitial(note, INTER_PLACE::AdGameOverInterstitial);
    ready = true;
    readyOnce = false;
    AdManager::Instance()->ShowInterstitial(note, INTER_PLACE::AdGameOverInterstitial);
    EXPECT_EQ(seen, "fail cd ");
}

TEST_F(Adverts, UnreadableInterstitialAndImpressionReportsAreErrorsThatAnswerNothing) {
    ConfigManager::GetConfig<AdsConst>()->InterstitialUnlock = 0;
    DB::Track->SetPlayDays(2);
    AdManager::Instance()->ShowInterstitial(note, INTER_PLACE::AdGameOverInterstitial);
    PlatformBridge::SendMessage("AdvertisingProxy", "OnInterstitialAdClose", "nonsense");
    // Drops the reports made by showing the advert, so that the empty list expected below speaks
    // for the impressions alone.
    TakeReports();
    PlatformBridge::SendMessage("AdvertisingProxy", "OnRewardAdImpression", "nonsense");
    PlatformBridge::SendMessage("AdvertisingProxy", "OnInterstitialAdImpression", "{");
    Step();
    EXPECT_EQ(seen, "AdGameOverInterstitial ");
    EXPECT_EQ(TakeReportNames(), "");
    // One error for the close report and one for each of the two impression reports.
    EXPECT_EQ(TakeErrors().Count(), 3);
    // The action still waits for a report that can be read.
    PlatformBridge::SendMessage("AdvertisingProxy", "OnInterstitialAdClose", R"({"Status":"cancel"})");
    Step();
    EXPECT_EQ(seen, "AdGameOverInterstitial cancel ");
}

TEST_F(Adverts, TheFourthImpressionReportsTheAverageValuesReached) {
    // The returned manager is not used here; the call makes sure that it exists before impressions
    // reach the proxy.
    AdManager::Instance();
    for (int i = 0; i < 4; ++i) {
        // Draining at the start of each round leaves just the reports of the fourth impression for
        // the check after the loop. Four equal values of 16000 keep the average at 16000, which
        // reaches both the 110 and the 150 step.
        TakeReports();
        AdvertisingProxy::Instance()->OnRewardAdImpression(R"({"Value":16000})");
    }
    EXPECT_TRUE(TakeReportNames().ends_with("userSet Avg_af_RV4_ecpm110_cn Avg_af_RV4_ecpm150_cn "));
}

}  // namespace
