/*
 * Decides whether an advert may be shown, shows it through AdvertisingProxy and tells the caller
 * how it ended. A rewarded video only needs an advert that is ready, while an interstitial must
 * first pass RefuseInterstitial, which also starts the cool-down. A player without adverts gets
 * the reward at once and no interstitials. Apart from these calls, the listeners registered in the
 * constructor turn impression texts into analytics events.
 */
#include "platform/ads/AdManager.h"

#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "data/DB.h"
#include "engine/reflect/JsonMapping.h"
#include "net/http/HttpWaitingTip.h"
#include "platform/ads/AdvertisingProxy.h"
#include "platform/analytics/LogEvent.h"
#include "ui/common/messages/MessageTip.h"

namespace {

/// Touches are blocked this long while an advert comes up.
constexpr float AdvertStartSeconds = 3;
// Compared with the count of play days: on 1 an interstitial is refused as "new", on 2 it may
// come.
constexpr int FirstInterstitialPlayDay = 2;

struct InterstitialRule {
    int CoolDownSeconds = 0;
    int UnlockChapter = 0;
};

InterstitialRule RuleOf(INTER_PLACE place) {
    const auto ads = ConfigManager::GetConfig<AdsConst>();
    switch (place) {
        case INTER_PLACE::AdGamePauseInterstitial: return {ads->InterstitialTimeGamePause, ads->InterstitialUnlock};
        case INTER_PLACE::AdGameOverInterstitial: return {ads->InterstitialTimeGameOver, ads->InterstitialUnlock};
        case INTER_PLACE::AdGameInterstitial: return {ads->TransferInterstitialTime, ads->TransferInterstitialUnlock};
    }
    // Reached only by a value outside the three places; the zeros stand for a cool-down that ends
    // at once and an unlock at chapter 0.
    return {};
}

Ref<AdImpressionData> ReadImpression(const std::string& text) {
    return FromJson<Ref<AdImpressionData>>(Json::Parse(text));
}

void OnRewardImpression(const std::string& text) {
    const auto data = ReadImpression(text);
    LogEvent::I()->Ads_RewardVideoSuc(data);
    LogEvent::I()->Ads_Impression_FireBase(data);
    LogEvent::I()->AF_RewardECPM(data);
}

void OnInterstitialImpression(const std::string& text) {
    const auto data = ReadImpression(text);
    LogEvent::I()->Ads_Interstitial(data);
    LogEvent::I()->Ads_Impression_FireBase(data);
}

void Ignore(const std::string&) {}

}  // namespace

AdManager::AdManager() {
    AdvertisingProxy::Instance()->RegisterRewardListener(&Ignore, &OnRewardImpression);
    AdvertisingProxy::Instance()->RegisterInterstitialListener(&Ignore, &OnInterstitialImpression);
    AdvertisingProxy::Instance()->RegisterBannerListener(&Ignore, &Ignore);
}

void AdManager::ShowRewardedVideo(Action<> onSuccess, Answer onFailure, const std::string& place) {
    if (DB::User->IsNoAds()) {
        onSuccess.Invoke();
        return LogEvent::I()->Ads_Return_NoAds(place);
    }
    LogEvent::I()->Ads_RewardVideoClick(place);
    const auto notReady = [&] {
        onFailure.Invoke(AdResponseConfig::Failed);
        MessageTip::Create(ConfigManager::GetConfig<TipsConst>()->AdLoadingFailed);
    };
    if (!bRewardedVideoOk()) return notReady();

    HttpWaitingTip::Open(HttpWaitingTip::Never, AdvertStartSeconds);
    // An advert that the platform has lost meanwhile answers nothing; the tip goes by itself.
    if (!bRewardedVideoOk()) return;
    // Holds copies, unlike notReady, because it may be called after this function has returned,
    // when references to the parameters would dangle.
    const auto onClosed = [onSuccess, onFailure, place](const std::string& status) {
        HttpWaitingTip::Close();
        // Whatever status is not the success one reaches onFailure unchanged, and no reward is
        // given.
        if (status != AdResponseConfig::Succeeded) return onFailure.Invoke(status);
        LogEvent::I()->Ads_RewardVideoReturn(place);
        onSuccess.Invoke();
    };
    AdvertisingProxy::ShowRewardAds(onClosed, place);
}

void AdManager::ShowRewardedVideo(Action<> onSuccess, Answer onFailure, REWARD_PLACE place) {
    // The enumerator's name is what analytics and the proxy receive, so renaming an enumerator
    // changes the reported place.
    ShowRewardedVideo(std::move(onSuccess), std::move(onFailure), EnumName(place));
}

void AdManager::ShowRewardedVideo(Action<> onSuccess, REWARD_PLACE place) {
    ShowRewardedVideo(std::move(onSuccess), {}, place);
}

void AdManager::ShowRewardedVideo(Answer onFailure, REWARD_PLACE place) {
    ShowRewardedVideo({}, std::move(onFailure), place);
}

void AdManager::ShowRewardedVideo(REWARD_PLACE place) {
    ShowRewardedVideo({}, {}, place);
}

void AdManager::ShowInterstitial(Answer callback, INTER_PLACE place) {
    if (const std::string refusal = RefuseInterstitial(place); !refusal.empty()) return callback.Invoke(refusal);
    // The cool-down has started: an advert that is gone meanwhile still costs it.
    if (!bInterstitialAdOk()) return callback.Invoke(AdResponseConfig::Failed);
    AdvertisingProxy::ShowInterstitialAds(std::move(callback), EnumName(place));
}

// Gives the reason for a refusal, or empty text when the advert may come. It is more than a query:
// passing it starts the cool-down, so it belongs directly before showing. With several reasons,
// the first check that fails names the answer.
std::string AdManager::RefuseInterstitial(INTER_PLACE place) {
    if (DB::User->IsNoAds()) return "noads";
    const InterstitialRule rule = RuleOf(place);
    // With an unlock at chapter 5, a player at chapter 4 is refused and one at chapter 5 goes on.
    if (DB::User->MaxChapter() < rule.UnlockChapter) return "lock";
    if (DB::Track->PlayDays() < FirstInterstitialPlayDay) return "new";
    if (!bInterstitialAdOk()) return AdResponseConfig::Failed;
    if (_interstitiaTime > DateTime::Now()) return "cd";
    // One time serves all places, with the length taken from the place that passed. After a pause
    // advert at 12:00:00 with 60 seconds, a game-over advert gets "cd" until 12:01:00, whatever
    // its own length. The refusals above return before this line and cost nothing.
    _interstitiaTime = DateTime::Now().AddSeconds(rule.CoolDownSeconds);
    return "";
}

bool AdManager::bRewardedVideoOk() const {
    return AdvertisingProxy::IsReadyRewardAd();
}

bool AdManager::bInterstitialAdOk() const {
    return AdvertisingProxy::IsReadyInterstitial();
}
