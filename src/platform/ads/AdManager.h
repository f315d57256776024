// Decides whether an advert may be shown, shows it and reports the outcome.
#pragma once

#include "base/DateTime.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"
#include "platform/ads/AdTypes.h"

class AdManager : public Singleton<AdManager> {
public:
    using Answer = Action<std::string>;

    AdManager();

    /// Runs one of the two actions when it is given. A player who owns the no-advert gift succeeds
    /// at once. `onFailure` gets "fail", or the status with which the advert was closed; an advert that is ready at
    /// the first question and gone at the second gets no answer.
    void ShowRewardedVideo(Action<> onSuccess, Answer onFailure, const std::string& place);
    void ShowRewardedVideo(Action<> onSuccess, Answer onFailure, REWARD_PLACE place);
    void ShowRewardedVideo(Action<> onSuccess, REWARD_PLACE place);
    void ShowRewardedVideo(Answer onFailure, REWARD_PLACE place);
    void ShowRewardedVideo(REWARD_PLACE place);

    /// `callback` gets the reason for a refusal ("noads", "lock", "new", "fail", "cd"), or later the close status.
    void ShowInterstitial(Answer callback, INTER_PLACE place);

    bool bRewardedVideoOk() const;
    bool bInterstitialAdOk() const;

    // This build shows no banners and has no crash reporter.
    void ShowBanner() {}
    void HideBanner() {}
    void SetCrashlyticsResponseID(const std::string& responseId, const std::string& type) {}
    void _log(const std::string& message) {}

    /// Read by nothing.
    bool bFlagBannerShow = false;

private:
    /// Empty when the advert may be shown; the cool-down has then begun.
    std::string RefuseInterstitial(INTER_PLACE place);

    /// The earliest moment of the next interstitial.
    DateTime _interstitiaTime;
};
