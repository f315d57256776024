/*
 * Gives the analytics counters their starting values and binds the one container, the list of
 * package prices.
 */
#include "data/models/BaseTrack.h"

#include "data/store/ContainerBinding.h"

namespace UserData {

BaseTrack::BaseTrack() {
    BaseTrack::InitData();
    BindContainer(*this, PurchasedPackagePrices, purchasedPackagePrices, "purchasedPackagePrices");
}

// Resets every field, also those marked `Permanent` in the header, such as `firstLoginTime` and
// `region`; the marker does not shield them here.
void BaseTrack::InitData() {
    openAppCount = 0;
    lastLoginDay = 0;
    playDays = 0;
    loginTime = "";
    buyNum = 0;
    buyInterval = "";
    afAdRewardAD = 0;
    afInsertionADs = 0;
    adsRevenue = 0;
    adsRevenueMax = 0;
    lifetimeRevenue = 0;
    firebaseTotalAdsRevenue = 0;
    totalInterstitialSucNum = 0;
    totalRewardVideoSucNum = 0;
    totalBannerNum = 0;
    thatDayResurgenceCount = 0;
    totalResurgenceCount = 0;
    totalConsume = 0;
    winStreak = 0;
    afRewardTotalECPM = 0;
    codeUseNum = 0;
    Renew(purchasedPackagePrices);
    firstLoginTime = 0;
    // Assigned directly, so a derived `SetRegion` does not run.
    region = "";
    thatDayX3SpeedAdsCount = 0;
    playTimeInFirstDay = 0;
    purchasedInFirstDay = 0;
    heroLevelUpCountInFirstDay = 0;
    InitDataFinish();
}

}  // namespace UserData
