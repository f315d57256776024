// The identifiers of the mediation platforms. Only the `android` records are read.
#pragma once

#include "engine/assets/Asset.h"

// Initialize passes one of these texts to GetInitParams, which picks the settings asset by it, and
// sends the same text on to the phone's side.
struct AdsNative {
    static constexpr const char* Admob = "Admob";
    static constexpr const char* Ironsource = "Ironsource";
    static constexpr const char* AppLovinMax = "AppLovinMax";
    static constexpr const char* GroMore = "GroMore";
};

struct AdUnitIds {
    std::string AppID;
    std::string RewardUnitID;
    std::string InterstitialID;
    std::string BannerID;
};

class AdmobAdSetting : public Engine::Asset {
public:
    AdUnitIds android, iOS;
};

class AppLovinMaxSetting : public Engine::Asset {
public:
    // Derives from the shared record so that AddUnits can take it; the additional identifiers are
    // copied one by one in GetInitParams.
    struct Ids : AdUnitIds {
        std::string SDKKey;
        std::string AdmobAppID;
        std::string ApsAppID;
        std::string ApsRewardUUID;
        std::string ApsInterstitialUUID;
        std::string ApsBannerUUID;
    };

    Ids android, iOS;
};

class GroMoreSetting : public Engine::Asset {
public:
    struct Ids : AdUnitIds {
        std::string AdmobAppID;
        std::string SplashID;
    };

    Ids android, iOS;
};

class IronsourceSetting : public Engine::Asset {
public:
    // Holds no advert units, so this platform's start parameters consist of the AppID alone.
    struct Ids {
        std::string AppID;
        std::string AdmobAppID;
    };

    Ids android, iOS;
};
