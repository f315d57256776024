// The constants of the side modes and the arcade game.
#pragma once

#include "config/ConstSheet.h"
#include "config/RewardItem.h"

class AssetRef;

/// Activity chapters and the daily challenge.
class ActivityChapterConstConfig : public ConstSheet {
public:
    int ActivityPreShowChapterId = 0;
    int ActivityUnlockChapterId = 0;
    int ChallengeFreeCount = 0;
    int ChallengePreShowChapterId = 0;
    Map<int, int> ChallengeSpend;  ///< Item id to count, once the free attempts are used.
    int ChallengeSpendCount = 0;
    int ChallengeSpendEnergy = 0;
    int ChallengeTaskRefresh = 0;
    int ChallengeUnlockChapterId = 0;
};

/// Chapter sweeps.
class ChapterWipeConst : public ConstSheet {
public:
    int ADWipeNum = 0;
    List<Ref<RewardItem>> DiamondWipeCost;  ///< By sweeps made today; the last serves for the rest.
    int DiamondWipeNum = 0;
    int FreeWipeNum = 0;
    int WipeItemId = 0;
    int WipeStrengthCost = 0;
    int WipeUnlockChapter = 0;
};

class LostTempleConst : public ConstSheet {
public:
    int AdsRecoverEnergyMaxCount = 0;
    int CycleDay = 0;
    List<int> DiamondRecoverEnergyConsume;
    List<int> ExchangeConfig;
    int LostTempleResurrectionCount = 0;
    int MaxHeroEnergy = 0;
    int SupportAdTime = 0;
    List<int> SupportDistribution;
    List<int> SupportHeroPool;
    int SupportShowNum = 0;
    int UnlockLevel = 0;
};

/// Not loaded at start-up.
class GuildActivityConst : public ConstSheet {
public:
    List<std::string> GuildBossChallengeBox;
    int GuildBossChallengeFightStartRuleID = 0;
    List<int> GuildBossChallengeLineupRuleId;
    int GuildBossChallengeResumption = 0;
    int GuildBossChallengeSave = 0;
    int GuildBossChallengeShowLimit = 0;
    int GuildBossChallengeStartTime = 0;
    int GuildBossLineUpChapterId = 0;
    int GuildBossLineUpCostTimes = 0;
    int GuildBossLineUpCostValue = 0;
    int GuildBossLineUpFreeTimes = 0;
    int GuildBossLineUpSceneId = 0;
    int GuildExpeditionFightStartRuleID = 0;
    int GuildExpeditionLineUpChapterId = 0;
    int GuildExpeditionLineUpCostTimes = 0;
    int GuildExpeditionLineUpCostValue = 0;
    int GuildExpeditionLineUpFreeTimes = 0;
    List<int> GuildExpeditionLineupRuleId;
    int GuildExpeditionLineUpSceneId = 0;
};

/// Loaded by the arcade game.
class NumberGateConst : public ConstSheet {
public:
    Ref<AssetRef> BottleBuffEffect;
    Ref<AssetRef> BottleDieEffect;
    std::string BulletFolder;
    int Cost = 0;
    Ref<AssetRef> EnemyDieEffect;
    List<std::string> FirstLevel;  ///< Fixed tile positions of the first game, as "x:y".
    int GetStepTime = 0;
    List<float> LaserBulletWidth;
    List<float> MonsterHP;
    List<float> MonsterInTimeRandom;
    List<int> MonsterInTimeWeight;
    List<float> MonsterScale;
    Ref<AssetRef> SceneSprite1;
    Ref<AssetRef> SceneSprite2;
    Ref<AssetRef> SceneSprite3;
    Ref<AssetRef> SceneSprite4;
    float ThreeLevelScale = 0;
};
