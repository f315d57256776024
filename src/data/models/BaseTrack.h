// The stored fields of the counters behind the analytics reports.
#pragma once

#include "data/models/ModelPrelude.h"

namespace UserData {

// Stores the counters, revenue sums and login times behind the analytics reports. Each single
// value has a getter that reads the field and a setter that passes it to `Store` with its name;
// the list of prices is reached through a bound container. The class only records: callers work
// out new totals, decide when a day has ended and set the daily counters back. `InitData` runs in
// the constructor, before the binding, and gives every field its first value.
class BaseTrack : public DataModel {
public:
    BaseTrack();

    void InitData() override;

    int OpenAppCount() const { return openAppCount; }
    // Stores the full new value and adds nothing: with 4 starts counted, the fifth passes 5, not
    // 1.
    void SetOpenAppCount(int value) { Store(openAppCount, value, "openAppCount"); }
    /// The UTC day of the year of the last start.
    int LastLoginDay() const { return lastLoginDay; }
    // A day of the year falls back to its lowest value each 1 January, so a new day can have a
    // smaller number than the last; compare for a difference, not for greater.
    void SetLastLoginDay(int value) { Store(lastLoginDay, value, "lastLoginDay"); }
    int PlayDays() const { return playDays; }
    void SetPlayDays(int value) { Store(playDays, value, "playDays"); }
    const std::string& LoginTime() const { return loginTime; }
    void SetLoginTime(const std::string& value) { Store(loginTime, value, "loginTime"); }
    int BuyNum() const { return buyNum; }
    void SetBuyNum(int value) { Store(buyNum, value, "buyNum"); }
    /// The date of the last purchase, as "yyyyMMddHHmmss".
    const std::string& BuyInterval() const { return buyInterval; }
    // The fixed width with the year first lets two such dates be compared as plain text.
    void SetBuyInterval(const std::string& value) { Store(buyInterval, value, "buyInterval"); }
    int AfAdRewardAD() const { return afAdRewardAD; }
    void SetAfAdRewardAD(int value) { Store(afAdRewardAD, value, "afAdRewardAD"); }
    int AfInsertionADs() const { return afInsertionADs; }
    void SetAfInsertionADs(int value) { Store(afInsertionADs, value, "afInsertionADs"); }
    float AdsRevenue() const { return adsRevenue; }
    void SetAdsRevenue(float value) { Store(adsRevenue, value, "adsRevenue"); }
    float AdsRevenueMax() const { return adsRevenueMax; }
    // Makes no comparison with the present value, so a caller keeping a maximum must compare
    // first.
    void SetAdsRevenueMax(float value) { Store(adsRevenueMax, value, "adsRevenueMax"); }
    float LifetimeRevenue() const { return lifetimeRevenue; }
    void SetLifetimeRevenue(float value) { Store(lifetimeRevenue, value, "lifetimeRevenue"); }
    float FirebaseTotalAdsRevenue() const { return firebaseTotalAdsRevenue; }
    void SetFirebaseTotalAdsRevenue(float value) { Store(firebaseTotalAdsRevenue, value, "firebaseTotalAdsRevenue"); }
    int TotalInterstitialSucNum() const { return totalInterstitialSucNum; }
    void SetTotalInterstitialSucNum(int value) { Store(totalInterstitialSucNum, value, "totalInterstitialSucNum"); }
    int TotalRewardVideoSucNum() const { return totalRewardVideoSucNum; }
    void SetTotalRewardVideoSucNum(int value) { Store(totalRewardVideoSucNum, value, "totalRewardVideoSucNum"); }
    int TotalBannerNum() const { return totalBannerNum; }
    void SetTotalBannerNum(int value) { Store(totalBannerNum, value, "totalBannerNum"); }
    int ThatDayResurgenceCount() const { return thatDayResurgenceCount; }
    // Leaves `totalResurgenceCount` alone, so counting one event in both takes two calls.
    void SetThatDayResurgenceCount(int value) { Store(thatDayResurgenceCount, value, "thatDayResurgenceCount"); }
    int TotalResurgenceCount() const { return totalResurgenceCount; }
    void SetTotalResurgenceCount(int value) { Store(totalResurgenceCount, value, "totalResurgenceCount"); }
    float TotalConsume() const { return totalConsume; }
    void SetTotalConsume(float value) { Store(totalConsume, value, "totalConsume"); }
    int WinStreak() const { return winStreak; }
    void SetWinStreak(int value) { Store(winStreak, value, "winStreak"); }
    float AfRewardTotalECPM() const { return afRewardTotalECPM; }
    void SetAfRewardTotalECPM(float value) { Store(afRewardTotalECPM, value, "afRewardTotalECPM"); }
    int CodeUseNum() const { return codeUseNum; }
    void SetCodeUseNum(int value) { Store(codeUseNum, value, "codeUseNum"); }
    int64_t FirstLoginTime() const { return firstLoginTime; }
    // `InitData` leaves 0 here. Field and parameter are 64 bits wide, so values above 2147483647
    // fit.
    void SetFirstLoginTime(int64_t value) { Store(firstLoginTime, value, "firstLoginTime"); }
    const std::string& Region() const { return region; }
    // The one virtual setter of the class. An override has to call this version, or `Store`, for
    // the region to be kept.
    virtual void SetRegion(const std::string& value) { Store(region, value, "region"); }
    int ThatDayX3SpeedAdsCount() const { return thatDayX3SpeedAdsCount; }
    void SetThatDayX3SpeedAdsCount(int value) { Store(thatDayX3SpeedAdsCount, value, "thatDayX3SpeedAdsCount"); }
    int PlayTimeInFirstDay() const { return playTimeInFirstDay; }
    void SetPlayTimeInFirstDay(int value) { Store(playTimeInFirstDay, value, "playTimeInFirstDay"); }
    float PurchasedInFirstDay() const { return purchasedInFirstDay; }
    // A `float`, where the other first-day values are whole numbers, so fractions of an amount are
    // kept.
    void SetPurchasedInFirstDay(float value) { Store(purchasedInFirstDay, value, "purchasedInFirstDay"); }
    int HeroLevelUpCountInFirstDay() const { return heroLevelUpCountInFirstDay; }
    void SetHeroLevelUpCountInFirstDay(int value) {
        Store(heroLevelUpCountInFirstDay, value, "heroLevelUpCountInFirstDay");
    }

    // Has no setter; changes go through this container, which the constructor binds to
    // `purchasedPackagePrices`.
    DBList<float> PurchasedPackagePrices;

protected:
    virtual void InitDataFinish() {}

    // The numbers have no initialiser here, so a field added without a line in `InitData` starts
    // with an indeterminate value.
    DB_VALUE(Save, Remote, Remote) int openAppCount;
    DB_VALUE(Permanent, Local, Local) int lastLoginDay;
    DB_VALUE(Save, Remote, Remote) int playDays;
    DB_VALUE(Save, Remote, Remote) std::string loginTime;
    DB_VALUE(Save, Remote, Remote) int buyNum;
    DB_VALUE(Save, Remote, Remote) std::string buyInterval;
    DB_VALUE(Save, Remote, Remote) int afAdRewardAD;
    DB_VALUE(Save, Remote, Remote) int afInsertionADs;
    DB_VALUE(Save, Remote, Remote) float adsRevenue;
    DB_VALUE(Save, Remote, Remote) float adsRevenueMax;
    DB_VALUE(Save, Remote, Remote) float lifetimeRevenue;
    DB_VALUE(Save, Remote, Remote) float firebaseTotalAdsRevenue;
    DB_VALUE(Save, Remote, Remote) int totalInterstitialSucNum;
    DB_VALUE(Save, Remote, Remote) int totalRewardVideoSucNum;
    DB_VALUE(Save, Remote, Remote) int totalBannerNum;
    DB_VALUE(Save, Remote, Remote) int thatDayResurgenceCount;
    DB_VALUE(Save, Remote, Remote) int totalResurgenceCount;
    // The last marker is `Max` here and on `afRewardTotalECPM`; the other fields repeat their
    // second marker.
    DB_VALUE(Save, Remote, Max) float totalConsume;
    DB_VALUE(Save, Remote, Remote) int winStreak;
    DB_VALUE(Permanent, Remote, Max) float afRewardTotalECPM;
    DB_VALUE(Save, Remote, Remote) int codeUseNum;
    DB_VALUE(Save, Remote, Remote) ListRef<float> purchasedPackagePrices;
    DB_VALUE(Permanent, Local, Local) int64_t firstLoginTime;
    DB_VALUE(Permanent, Local, Local) std::string region;
    DB_VALUE(Save, Remote, Remote) int thatDayX3SpeedAdsCount;
    DB_VALUE(Save, Remote, Remote) int playTimeInFirstDay;
    DB_VALUE(Save, Remote, Remote) float purchasedInFirstDay;
    DB_VALUE(Save, Remote, Remote) int heroLevelUpCountInFirstDay;
};

}  // namespace UserData
