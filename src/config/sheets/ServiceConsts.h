// The constants of the store, adverts, tips and other services around the battles.
#pragma once

#include "config/ConstSheet.h"
#include "config/RewardItem.h"

/// Cool-downs are in seconds.
class AdsConst : public ConstSheet {
public:
    int ChapterEnhanceCount = 0;
    Map<int, float> ChapterEnhanceItems;
    int ChapterEnhanceUnlock = 0;
    int ChapterWinBoxCount = 0;
    int ChapterWinBoxUnlock = 0;
    // An int, like the other timings of this class, so a fraction of a second cannot be stored;
    // NetConst uses floats for that.
    int InterstitialTimeGameOver = 0;
    int InterstitialTimeGamePause = 0;
    int InterstitialUnlock = 0;
    int TransferInterstitialTime = 0;
    int TransferInterstitialUnlock = 0;
    int X3SpeedTimesPerDay = 0;
    int X3SpeedUnlock = 0;
};

class DailySpecialConst : public ConstSheet {
public:
    int DailySpecialCellAdNum = 0;
    int DailySpecialDiamondLimit = 0;
    List<int> DailySpecialLocationLimit;
    int DailySpecialRefreshAd = 0;
    int DailySpecialRefreshCd = 0;
    // The index is the number of paid refreshes already made. With prices 10, 20, 50 the first
    // costs 10, the third 50, and the fourth again 50. An empty list has no last entry to fall
    // back on.
    List<int> DailySpecialRefreshCurrency;  ///< By paid refreshes made; the last serves for the rest.
    // The key picks the kind of condition and the value is its threshold: an entry of 2 to 5 asks
    // for chapter 5, while 1 to 5 asks for player level 5. Further entries have no effect.
    Map<int, int> DailySpecialUnlock;       ///< Only the first entry counts: 1 player level, 2 chapter.
};

class DailyBlessingConstConfig : public ConstSheet {
public:
    bool DailyBlessingUnlock = false;
    int TaskUnlockCondition = 0;
};

class FragmentExchangeConst : public ConstSheet {
public:
    // A reward item object rather than a bare item id such as VoucherItemID, so it is read through
    // the Ref.
    Ref<RewardItem> LordUniversalCVROrangeItem;
    Ref<RewardItem> UniversalCVROrangeItem;
    Ref<RewardItem> UniversalCVRPurpleItem;
};

class StoreConst : public ConstSheet {
public:
    int TipInappID = 0;
    int VoucherItemID = 0;
};

/// Text keys of message tips.
class TipsConst : public ConstSheet {
public:
    // These strings are keys to look up, not words to show. Changing one without a matching text
    // entry leaves the tip without its message.
    std::string AdLoadingFailed;
    std::string AlreadyBestQuality;
    // Starts in lower case, unlike its neighbours, and C++ names are case-sensitive.
    std::string battlepassReceived;
    std::string InsufficientDiamonds;
    std::string InsufficientEnergy;
    std::string InsufficientGold;
    std::string InsufficientMaterials;
    std::string InsufficientTalentStones;
    std::string NetworkConnectionError;
    std::string NetworkError;
    std::string NotMerge;
    std::string NotUnlocked;
    std::string PayServerError;
    std::string ReceivePreviousRewards;
    std::string SlotsFull;
    // The capital F is part of the name here and in SuccessFullyUpgraded, but not in the other
    // success keys, so copy the spelling exactly.
    std::string SuccessFullyBuilt;
    std::string SuccessfullyCopy;
    std::string SuccessfullyDismantled;
    std::string SuccessfullyDismissed;
    std::string SuccessfullyEquipped;
    std::string SuccessFullyUpgraded;
    std::string UnableBuy;
    std::string UnableUpgrade;
};

class TreasureConst : public ConstSheet {
public:
    int TreasureOathUnlockChapter = 0;
    // Separate from TreasureStarUpLimit below; changing one leaves the other as it was.
    int TreasureStarLimit = 0;
    int TreasureStarUpLimit = 0;
    int TreasureUnlockChapter = 0;
};

class RateUsConst : public ConstSheet {
public:
    int RateUsChapter = 0;
};

class LordConst : public ConstSheet {
public:
    int DefultLordId = 0;
    int LordUnlockChapter = 0;
};

/// In seconds.
class NetConst : public ConstSheet {
public:
    // A float, so part of a second can be given, for example 0.5 for half a second.
    float CommonTimeout = 0;
    float LoadingMaskDelay = 0;
    float LoginTimeout = 0;
    float PingTimer = 0;
};
