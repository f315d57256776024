// The one way to report analytics: a builder, and the catalogue of named events on top of it.
#pragma once

#include "base/Json.h"
#include "engine/reflect/Enums.h"
#include "foundation/Prelude.h"
#include "platform/ads/AdTypes.h"

class GiftTriggerConfig;

namespace App::GamePlay {
class Game;
}

/// A product as the platform's store describes it.
struct StoreProduct {
    std::string Id;
    std::string TransactionId;
    std::string CurrencyCode;
    float LocalizedPrice = 0;
};

/// `LogEvent::I()->Track("Name")->Add("Key", 1)->IsNew()->Send();`
/// There is one event under construction: finish a chain before starting another, also while computing a value.
/// A chain with an empty name sets user properties.
class LogEvent : public Object {
public:
    using Chain = Ref<LogEvent>;

    static constexpr const char* AdPlatformName = "GroMore";
    static constexpr const char* CurrencyName = "CNY";
    /// The prefix of the stored keys that remember which milestones were sent.
    static constexpr const char* AF_KEY = "af_track_";
    /// The start of each line that the debug log shows for an event.
    static constexpr const char* tag = "DataPoint  :  ";

    static Chain I();

    Chain Track(const std::string& name = "");
    Chain Add(const std::string& key, const Json& value);
    Chain Add(const std::string& key, std::same_as<std::optional<double>> auto value) {
        return Add(key, Json(value.value_or(0.0)));
    }
    template <class E>
        requires std::is_enum_v<E>
    Chain Add(const std::string& key, E value) {
        return Add(key, Json(EnumName(value)));
    }
    /// The flag has no effect.
    void Send(bool immediately = false);
    /// To the attribution service.
    void SendAF();
    void UserSet();
    void UserSetOnce();
    void UserAdd();

    void SetSuperProperties(const JsonObject& properties);
    /// The next event of this name carries the time since this call.
    void TimeEvent(const std::string& name);
    void LogTrack(const std::string& title, const JsonObject& properties);
    std::string GetPresetProperties();
    std::string IntListToString(const List<int>& list);

    // Common properties.
    Chain AddMaxChapter();
    Chain IsNew();
    /// The current chapter and `IsNew`.
    Chain CommonAttr();
    Chain AddPlayerName();
    Chain AddPlayerLevel();
    Chain AddMainChapterHeroLevel();
    Chain AddGuardianHeroLevel();
    Chain AddGameStatistics(const Json& statistics);

    // Properties of the player's battle.
    Chain AddHeroLevelInfo();
    /// The sum of the levels, and "id:level|...".
    std::pair<int, std::string> GetHeroLevelInfo(const Ref<App::GamePlay::Game>& game);
    Chain AddGuardianHeroInfo();
    Chain AddHeroBondInfo(const Ref<App::GamePlay::Game>& game);
    Chain AddHeroDamageInfo();
    Chain AddMonterKillInfo(const Ref<App::GamePlay::Game>& game);
    Chain AddBoardHeroInfo();
    Chain AddPvpAddBoardHeroInfo(bool isOppo);
    Chain AddChapterWave();
    Chain AddLevelCommonInfo();

    // The life of a battle. "Finish" is a defeat.
    void Level_Start_Common(int chapter);
    void Level_Start_DailyChallenge();
    void Level_Start_Activity();
    void Level_Restore();
    void Level_Restore_DailyChallenge();
    void Level_Restore_Activity();
    void Level_Quit();
    void Level_Finish();
    void Level_Win();
    void Level_Quit_DailyChallenge();
    void Level_Finish_DailyChallenge();
    void Level_Win_DailyChallenge();
    void Level_Quit_Activity();
    void Level_Finish_Activity();
    void Level_Win_Activity();
    void Level_Revive(const std::string& type);
    void Level_GamePause();
    void Level_GamePauseClose(const std::string& type);
    void Level_Unlock(int chapter);
    void Level_Restore_Open();
    void Level_Restore_Confirm(int day);
    void Level_Restore_Cancel();
    void LevelOverAdDoubled(const Map<int, int>& items, int count);
    void Choose_Skill(int id, bool recommended);
    void Velocity_Click();

    // Home and heroes.
    void StartBeginGame();
    void HomeButtonClick(const std::string& type);
    void HomeIconClick(const std::string& type);
    void HomeFrameOpen(const std::string& name, const std::string& openType);
    void Hero_Choose(int heroId, int level, int downHeroId, int downLevel);
    void HeroGet(int id);
    void HaveHeroLevel();
    void SetHeroCardsCountAttribute();

    // The account.
    void AccountLoginClick(const std::string& type);
    void AccountLoginVerified(const std::string& type);
    void AccountLoginFailed(const std::string& type);
    void AccountLoginResult(const std::string& type, bool success);
    void AccountLogoutClick(const std::string& type);
    void AccountDeleteClick();
    void AccountDeleteConfirm();

    // The store.
    void ShoppingOpen(const std::string& openType);
    void ShoppingGiftShow(int giftId, int triggerType, const Ref<GiftTriggerConfig>& trigger);
    void GiftShow(const std::string& commodityId, const std::string& openWay, const std::string& openType);
    void Daily_Special_Click(int itemId, int itemNum, const std::string& itemType);
    void ShoppingCommodityClick(const std::string& productId, bool doubled, int giftId);
    void ShoppingCommodityBuy(const std::string& productId, bool doubled, int giftId);
    void LogPurchasePaid(const std::string& productId, int giftId, const std::string& transactionId);
    void LogPurchasePending(const std::string& productId, int giftId, const std::string& transactionId, int state);
    void ShoppingCommodityResult(const std::string& productId, const std::string& transactionId, int giftId,
                                 const std::string& result);
    void LogPurchaseComplete(const std::string& productId, const std::string& transactionId,
                             const std::string& currency, float price, int quantity);
    void LogPurchaseComplete(const StoreProduct& product);
    void SendClaimVoucherUserSet();

    // Adverts. A placement is reported by its name.
    Chain Ads_CommonAttr(const std::string& place);
    Chain Ads_CommonAttr(REWARD_PLACE place);
    void Ads_Return_NoAds(const std::string& place);
    void Ads_RewardVideoClick(const std::string& place);
    void Ads_RewardVideoClick(REWARD_PLACE place);
    void Ads_RewardVideoReturn(const std::string& place);
    void Ads_RewardVideoReturn(REWARD_PLACE place);
    void Ads_RewardVideoSuc(const Ref<AdImpressionData>& data);
    void Ads_RewardVideoSuc(const std::string& place);
    void Ads_RewardVideoSuc(REWARD_PLACE place);
    void Ads_Interstitial(const Ref<AdImpressionData>& data);
    void Ads_Interstitial(const std::string& place);
    void Ads_Interstitial(INTER_PLACE place);
    void Ads_NoAdsOpen(const std::string& type);
    void Ads_Gift_Click(const std::string& productId, const std::string& type);
    void Ads_Gift_Buy(const std::string& productId);
    void AdsPostback(const Ref<AdImpressionData>& data);

    // Attribution milestones. The windows count from the first launch.
    bool Within24Hours() const;
    bool Within48Hours() const;
    void AF_Level(int value);
    void AF_Purchase(float amount);
    void AF_MainChapter(int value);
    void AF_PlayerLevel(int value);
    void AF_ChapterUnlock(int chapter);
    void AF_AppOpen(int openCount);
    void AF_BoxOpen(int openCount);
    void AF_BoxOpenIn24H(int count);
    void AF_HeroLevelUpCountIn24H();
    void AF_HeroQuality(int quality);
    void AF_4HeroLevel(int level);
    void AF_Purvalue24In24H(const std::string& productId);
    void AF_AdRewardAD();
    void AF_RewardECPM(const Ref<AdImpressionData>& data);
    /// Counts the minutes played until the first day is over.
    void RecordRealPlayTimeInFirstDay();

    // These report nothing until a script patch gives them a body.
    Chain ChapterTime() { return this; }
    void SetUserProperty(const std::string& name, const std::string& value) {}
    void AF_Revival(int count) {}
    void AF_HeroSum(int count) {}
    void AF_FirstLogin() {}
    void AF_FirstPurchaseByPrice(const std::string& productId) {}
    void AF_ChapterFailureWithin24Hours(int chapter) {}
    void AF_HeroLevelUpWithin24Hours(int heroId) {}
    void AF_InsertionADs() {}
    void Ads_Impression_FireBase(const Ref<AdImpressionData>& data) {}

private:
    void SendWithProgress();
    void TimeEndEvents(const std::string& modeSuffix);
    Chain AddLevelType(int chapter);
    Chain AddRuleId();
    Chain AddActivityInfo();
    Chain AddPlayCounts();
    Chain TrackLevelEnd(const std::string& name);
    Chain TrackChapterEnd(const std::string& name);
    void SendDailyChallengeEnd(const std::string& name);
    void SendActivityEnd(const std::string& name);
    void SendCommodityEvent(const std::string& name, const std::string& productId, bool doubled, int giftId);

    void TrackArrayAF(const std::string& key, int value, const List<int>& table);
    void TrackArrayWithFormatAF(const std::string& format, int value, const List<int>& table);
    void SendAFOnce(const std::string& name);
    void AF_PlayTimeWithin24Hours(int minutes);

    std::string _keySend;
    JsonObject _keyValuePairs;

    // The values at which a counter sends its attribution milestone.
    static inline const List<int> _AF_Chapter{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                              13, 14, 15, 16, 17, 18, 19, 20, 30, 40, 50};
    static inline const List<int> _AF_PlayerLevel{1, 2, 3, 5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    static inline const List<int> _AF_PlayerLevelIn2Days{8, 9, 10};
    static inline const List<int> _AF_ChapterUnlockIn1Day{2, 3, 4};
    static inline const List<int> _AF_AppOpenCountIn2Days{2, 3};
    static inline const List<int> _AF_BoxOpenCountIn2Days{3, 4, 5};
    /// Read by nothing, as `_AF_Revival` and `sFirebaseAnalyticsExclusions`.
    static inline const List<int> _AF_Hero{4, 6, 8, 10, 12, 14, 16, 18, 20};
    static inline const List<int> _AF_4Hero_Level{5, 7, 9, 11};
    static inline const List<int> _AF_PlayTimeFirstDay{150, 300};
    static inline const List<int> _AF_BoxOpenCount24In24H{4, 5};
    static inline const List<int> _AF_HeroLevelUpCountIn24H{15};
    const List<int> _AF_AdRewardAD{1, 3, 7, 10, 15};
    const List<int> _AF_Level{1};
    const List<int> _AF_Purchase{6};
    const List<int> _AF_Revival{10, 15, 20, 25};
    /// From how many rewarded adverts on which average values count.
    const Map<int, List<int>> af_reward_ecpm{
        {4, {110, 150, 200}}, {5, {110, 150, 200, 250}}, {6, {110, 150, 200, 250}}, {7, {110, 150, 200, 250}}};
    const List<std::string> sFirebaseAnalyticsExclusions{"Level_Start"};
};
