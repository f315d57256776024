// The general constants: energy, unlock chapters and gift settings.
#pragma once

#include "config/ConstSheet.h"
#include "config/RewardItem.h"

// Holds general settings as plain public fields, without logic of its own. Numbers start at 0,
// flags at false, and texts, lists and maps empty, so a field that nobody fills reads as that
// default and not as an error.
class ConstConfig : public ConstSheet {
public:
    int ActivityExchangePage = 0;
    List<int> ActivityExchangeRedPoint;
    int BattlePowerGuideUnlockChapter = 0;
    int ChapterFundUnlockedCondition = 0;
    int ChapterGiftUnlockedCondition = 0;
    std::string DeleteAccountInput;
    Map<int, int> DemonKingExtraTransformationCoin;
    int DemonKingTransferItemID = 0;
    std::string DiscordDefaultUrl;
    std::string DiscordPath;
    float DrawCard1Value1 = 0;
    float DrawCard1Value2 = 0;
    float DrawCard1Value3 = 0;
    float DrawCard1Value4 = 0;
    float DrawCard1Value5 = 0;
    int DrawCardUnlockedCondition = 0;
    int ElementalTrialPageLevelCount = 0;
    int ElementalTrialUnlockChapter = 0;
    int ElementTalentUnlockChapter = 0;
    int EnergyCost = 0;
    int EnergyRecoverAd = 0;
    int EnergyRecoverAdTime = 0;  ///< Refills per day.
    int EnergyRecoverCostDiamond = 0;
    int EnergyRecoverCostGold = 0;
    // A larger number slows recovery: at 300, twelve points take 3600 seconds.
    int EnergyRecoverDuration = 0;  ///< Seconds per point.
    int EnergyRecoverMax = 0;
    int EnergyRecoverPurchase = 0;
    int EnergyRecoverPurchaseTime = 0;  ///< Purchases per day.
    // Plain text that a reader must parse first, unlike `IdentityVerifyAward`, whose entries are
    // `RewardItem` objects already.
    std::string FirstRechargeReward;    ///< Reward list text.
    int FirstRechargeUnlockChapter = 0;
    std::string GatheringGiftTime;
    int GiftEntranceCount = 0;
    int GiftNoAdsId = 0;
    int GiftPeriodChapterLimit = 0;
    List<int> GiftPermanent;
    int GrowthFundUnlockedCondition = 0;
    std::string HeroEquipmentResetCost;
    int HeroEquipmentUnlockChapter = 0;
    List<int> HeroInit;
    List<Ref<RewardItem>> IdentityVerifyAward;
    bool IsEnergyUseGold = false;
    int MainEntranceCount = 0;
    int NewcomerGiftClose = 0;
    int NewcomerGiftOpen = 0;
    // Position gives each entry its meaning, so the order must stay: {7, 3600, 2} puts product 7
    // on offer for 3600 seconds, from chapter 2 on.
    List<int> NovicePackInfo;  ///< Product id, seconds on offer, first chapter.
    bool OpenFightStory = false;
    bool OpenGiftNoAds = false;
    bool OpenResVersionTipWhenReturnGame = false;
    int PatrolRevenueUnlockedCondition = 0;
    // Matched to the slots by position: {3, 8} opens the first slot at chapter 3 and the second at
    // 8. Taking out an entry shifts those after it.
    List<int> PeriodGiftGroupLimit;  ///< Unlock chapter per star-gift slot.
    int PiggyBankUnlockCondition = 0;
    int RankListUnlockChapter = 0;
    int RightEntranceCount = 0;
    int SevenDaysUnlockedCondition = 0;
    int StoreBuyGemProductCount = 0;
    int StoreExchangeGoldProductCount = 0;
    int SupportSkillsUnlockChapter = 0;
    int TravelingMerchantExpireAt = 0;
    int TravelingMerchantStartAt = 0;
    int TravelingMerchantUnlockCondition = 0;
    int TutorialsSkipMinStep = 0;
    std::string UserInit;
};
