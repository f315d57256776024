// Where adverts are shown, and what the phone's side reports about them.
#pragma once

#include <string>

#include "base/Object.h"

/// The platform and analytics know a placement by its name.
enum class REWARD_PLACE {
    None,
    AdRevive,
    AdPower,
    AdGiveCoin,
    AdGiveDiamond,
    AdNormalBox,
    AdEpicBox,
    AdOfflineQuickEarnings,
    AdRefreshTask,
    ADDailySpecial,
    ADDailySpecialRefresh,
    AdRefreshSkill,
    AdVictoryBox,
    AdTask,
    ADBeforeStart,
    AdGamePlayX3Speed,
};

enum class INTER_PLACE { AdGamePauseInterstitial, AdGameOverInterstitial, AdGameInterstitial };

class AdImpressionData : public Base::Object {
public:
    /// The advert's format.
    std::string AdsType;
    /// The network that filled it.
    std::string Mediation;
    std::string AdUnit;
    float Value = 0;
    std::string Precision;
    std::string Placement;
    std::string CurrencyCode;
};

/// The report of a closed advert.
class AdResponseConfig : public Base::Object {
public:
    /// Watched to its reward.
    static constexpr const char* Succeeded = "succ";
    static constexpr const char* Failed = "fail";

    std::string Placement;
    std::string Status;
    std::string Mediation;
};
