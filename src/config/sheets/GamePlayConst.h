// The fixed numbers of a battle's rules.
#pragma once

#include "config/ConstSheet.h"
#include "config/Pairs.h"

// Holds the limits, costs and layout numbers of a battle as plain public fields, with the
// auto-merge settings in a second sheet of the same kind. Neither sheet has logic of its own or
// checks its values. Numbers start at 0 and lists and maps empty, so users see those defaults
// until the fields are filled.
class GamePlayConst : public ConstSheet {
public:
    int ActivityResurrectionCount = 0;
    float AttackSpeedAddMax = 0;
    float AttackSpeedReduceMax = 0;
    int BoardInitColumnCount = 0;
    int BoardInitRowCount = 0;
    int DailyChallengeResurrectionCount = 0;
    // One list feeds both uses, so an added id changes what a new player owns as well as who is
    // lined up.
    List<int> DefaultHeroIds;  ///< A new player's heroes and line-up.
    int DefaultMaxFightSpeedGear = 0;
    List<int> EffectiveOnlyTodaySkillFields;
    float EnemyMaxDefenseRatio = 0;
    // The position is the gear, so {1, 1.5, 2} gives three gears; a scale put in between renumbers
    // the later ones.
    List<float> FightSpeedList;  ///< Time scale per speed gear.
    float GameEnemyAppearYPoint = 0;
    // Relative to the last row and not to the top of the board: 0.5 lies half a row beyond it.
    float GameEnemyArriveYPoint = 0;  ///< The tower line, in rows past the last.
    int GlobalTalentQuadMergeRestoreHeroHpCount = 0;
    int GlobalTalentQuadMergeRestoreTowerHpCount = 0;
    int GlobalTalentSystemUnlockInternalChapter = 0;
    float HeroFourMergeExtraGradeProbability = 0;
    float HeroMaxDefenseRatio = 0;
    float HeroMinAttackInterval = 0;
    float HeroThreeMergeOneMoreProbability = 0;
    int LastBossBattleFixTime = 0;
    int LordConsumeStepEnergy = 0;
    int LordDailyEnergy = 0;
    int LordMaxEnergyStep = 0;
    int MainChapterMaxId = 0;
    float MergeTipDelay = 0;
    int MergeTipEnabled = 0;
    int MergeTipMaxDropHeroGrade = 0;
    int MergeTipThreshold = 0;
    float PushFix = 0;
    int PVPComboMaxStep = 0;
    float PVPGameEnemyAppearYPointOffset = 0;
    int PVPRageBuffID = 0;
    float PVPRageBuffTime = 0;
    float PVPRageBuffValue = 0;
    int PVPRivalGameSenceId = 0;
    int PVPSelfGameSenceId = 0;
    int PVPStartGameRuleId = 0;
    int RefreshSkillDiamondCost = 0;
    int RefreshSkillDiamondCostCount = 0;
    int ResurgenceDiamondCost = 0;
    int ResurrectionADDailyCount = 0;
    float ResurrectionAdHealMaxHpRatio = 0;
    int ResurrectionCount = 0;
    int ResurrectionTimeCount = 0;
    int RetainSkillLimitCount = 0;
    List<IntPair> RuleAddBoxPosition;
    // These name value rows, each a single grade of a skill, so a skill's own id does not belong
    // here.
    List<int> SafetySkills;  ///< Skill value ids that top up a short offer.
    int SceneTransferHeroCount = 0;
    int SkillRecommendMaxChapter = 0;
    int SkillRefreshAdPlayCount = 0;
    int SkillRefreshUnlockChapter = 0;
    int SkipNeedStep = 0;
    float SpeedSlowDownCoefficient = 0;
    List<int> TacticalOrderSystemForbiddenMode;
    int TacticalOrderSystemUnlockInternalChapter = 0;
    float TowerMaxDefenseRatio = 0;
};

// Both maps start empty, so a reader must allow for a key without an entry.
class AutoMergeConst : public ConstSheet {
public:
    Map<int, int> AutoMerge_Num_DiaCost;
    Map<int, int> AutoMerge_Num_Free;
    int AutoMerge_RefreshTicketItemID = 0;
};
