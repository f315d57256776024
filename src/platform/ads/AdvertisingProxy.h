// The bridge to the adverts on the phone's side.
#pragma once

#include "engine/host/PlatformBridge.h"
#include "foundation/Prelude.h"
#include "foundation/Static.h"
#include "platform/ads/AdTypes.h"

/// Every call goes to the one instance of the adverts' class, which the phone's side defines.
class AdvertisingProxy : public Component {
public:
    using Listener = Action<std::string>;

    static inline Ref<PlatformObject> AdvertisingProxyAndroid =
        PlatformBridge::BindClass("com.oxbow.ads.common.AdvertisingProxy");

    /// The mediation platform in use.
    static inline std::string NativeSourceName;

    static Ref<AdvertisingProxy> Instance();
    static void Initialize(const std::string& name);
    static JsonObject GetInitParams(const std::string& name);

    /// `closeAction` gets the status of the close report, and replaces one that still waits.
    static void ShowRewardAds(Listener closeAction, const std::string& placement);
    static bool IsReadyRewardAd();
    static void ShowInterstitialAds(Listener closeAction, const std::string& placement);
    static bool IsReadyInterstitial();
    static void ShowBanner();
    static void HideBanner();
    static void ShowSplash();

    static PlatformValue CallAndroidFunc(const std::string& method, const PlatformArguments& args = {});
    static void CallAndroidFuncOnMain(const std::string& method, const PlatformArguments& args = {});

    void RegisterRewardListener(const Listener& onLoaded, const Listener& onImpression);
    void RegisterInterstitialListener(const Listener& onLoaded, const Listener& onImpression);
    void RegisterBannerListener(const Listener& onLoaded, const Listener& onImpression);

    // Called by name from the phone's side.
    void OnRewardAdLoaded(const std::string& text) { _reward.Loaded.Invoke(text); }
    void OnRewardAdShow(const std::string& text) { std::exchange(_reward.Shown, {}).Invoke(text); }
    /// A report that cannot be read counts as "fail".
    void OnRewardAdClose(const std::string& text);
    void OnRewardAdImpression(const std::string& text) { _reward.Impression.Invoke(text); }
    void OnInterstitialAdLoaded(const std::string& text) { _interstitial.Loaded.Invoke(text); }
    void OnInterstitialAdShow(const std::string& text) { std::exchange(_interstitial.Shown, {}).Invoke(text); }
    /// A report that cannot be read is an error, and answers nothing.
    void OnInterstitialAdClose(const std::string& text);
    void OnInterstitialAdImpression(const std::string& text) { _interstitial.Impression.Invoke(text); }
    void OnBannerLoaded(const std::string& text) { _banner.Loaded.Invoke(text); }
    void OnBannerImpression(const std::string& text) { _banner.Impression.Invoke(text); }

    /// The listeners of one kind of advert.
    struct Slots {
        void Register(const Listener& onLoaded, const Listener& onImpression);

        Listener Loaded, Shown, Closed, Impression;
    };

private:
    /// What the class's "getInstance" gave on first use.
    static inline Oxbow::Static<Ref<PlatformObject>> _proxyInstance;

    Slots _reward, _interstitial, _banner;
};
