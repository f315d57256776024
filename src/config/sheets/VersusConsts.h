// The constants of the modes fought against a rival.
#pragma once

#include "config/ConstSheet.h"

// Gathers the tuning values of three rival modes: an arena, a ranked battle and a legion war. Each
// class is a separate ConstSheet made of fields alone, and the modes that read them apply the
// rules. Every field of the arena sheet appears again in the ranked sheet with the same name and
// type, yet the two share no base that declares them. A value changed for one therefore does not
// reach the other, and code that serves both must be told which sheet to read.
class AssetRef;

class PVPArenaConst : public ConstSheet {
public:
    int ArrangeCost = 0;
    // With 3 here, a player who has spent two steps cannot save yet and one who has spent three
    // can. Zero sets no minimum.
    int ArrangeMinStep = 0;  ///< Steps to spend before a line-up can be saved.
    List<int> ArrangeNum;
    // The client and the server each have their own settlement offset, so check
    // ServerSettlementTimeOffset as well when moving the settlement time.
    int ClientSettlementTimeOffset = 0;
    int Exchange_Daily_Num = 0;
    int ExpandMaxNum = 0;
    int GiftSetId = 0;
    int LordConsumeStepEnergy = 0;
    int LordDailyEnergy = 0;
    int LordMaxEnergyStep = 0;
    int MatchPlayerMinNum = 0;
    int MatchPoolNum = 0;
    int MatchRobotMaxNum = 0;
    int MaxCombo = 0;
    int MaxTicket = 0;
    List<int> MergeRule;
    int PlaceMatchNum = 0;
    int PointItemId = 0;
    int ScoreRangeExpand = 0;
    int ScoreRangeFirst = 0;
    int ServerSettlementTimeOffset = 0;
    int ShowPreviewChapter = 0;
    // Text despite its name, so it must be parsed before it can serve as a number.
    std::string TaskListNum;
    int TicketItemId = 0;
    List<int> TicketPrice;
    int TicketRefill = 0;
    int TicketSellMax = 0;
    int UnlockChapter = 0;
};

class PVPRankedBattleConst : public ConstSheet {
public:
    int ArrangeCost = 0;
    int ArrangeMinStep = 0;
    List<int> ArrangeNum;
    int ClientSettlementTimeOffset = 0;
    // Losing streaks are described by three values, a count, a limit and a ratio, and winning
    // streaks by a matching three. The two sets are independent, so they need not be symmetrical.
    int ConsecutiveLose = 0;
    int ConsecutiveLoseLimit = 0;
    float ConsecutiveLoseRatio = 0;
    int ConsecutiveWin = 0;
    int ConsecutiveWinLimit = 0;
    float ConsecutiveWinRatio = 0;
    int Exchange_Daily_Num = 0;
    int ExpandMaxNum = 0;
    List<int> FightRules;
    int FormalAdjustRatio = 0;
    // A string, whereas PositionFluctuationRatio is an int, so the formal and the position values
    // cannot be read by the same code.
    std::string FormalFluctuationRatio;
    int GiftSetId = 0;
    int LordConsumeStepEnergy = 0;
    int LordDailyEnergy = 0;
    int LordMaxEnergyStep = 0;
    int MatchPlayerMinNum = 0;
    int MatchPoolNum = 0;
    int MatchRobotMaxNum = 0;
    int MaxCombo = 0;
    int MaxTicket = 0;
    List<int> MergeRule;
    int OneClickFormation_Num_Dia = 0;
    int OneClickFormation_Num_DiaCost = 0;
    int OneClickFormation_Num_Free = 0;
    int OneClickFormation_RefreshTicketItemID = 0;
    int PlaceMatchNum = 0;
    int PointItemId = 0;
    int PositionAdjustRatio = 0;
    int PositionFluctuationRatio = 0;
    int PositionInitScore = 0;
    float PositionStableRatio = 0;
    int PVPWarningTime = 0;
    int RevengeAddScore = 0;
    int RevengeReduceScore = 0;
    int ScoreRangeExpand = 0;
    int ScoreRangeFirst = 0;
    int ServerSettlementTimeOffset = 0;
    int ShowPreviewChapter = 0;
    std::string TaskListNum;
    int TicketItemId = 0;
    List<int> TicketPrice;
    int TicketRefill = 0;
    int TicketSellMax = 0;
    int UnlockChapter = 0;
};

/// The `HeroMonster` lists hold one entry per hero quality.
class LegionWarGamePlayConst : public ConstSheet {
public:
    int AttackHeroMin = 0;
    float BarrackCoolingTimeFactor = 0;
    int ChapterId = 0;
    float DefeatTokenRate = 0;
    float DefenseParticipationRate = 0;
    Map<int, float> DefenseRewardDecrease;
    float DefenseSuccessRate = 0;
    // The number is part of the field name, so a rule list is chosen by naming it, not by an
    // index. A fifth rule would need a new field here, another on the self side, and code that
    // selects them.
    List<int> FatigueRivalRules1;
    List<int> FatigueRivalRules2;
    List<int> FatigueRivalRules3;
    List<int> FatigueRivalRules4;
    List<int> FatigueSelfRules1;
    List<int> FatigueSelfRules2;
    List<int> FatigueSelfRules3;
    List<int> FatigueSelfRules4;
    List<int> FightRules;
    int FightTime = 0;
    // The quality's position links this list with HeroMonsterATKLimit, HeroMonsterGrowthTime,
    // HeroMonsterHPFactor and HeroMonsterHPLimit. With five qualities each needs five entries in
    // the same order; a shorter list leaves the highest index out of range.
    List<float> HeroMonsterATKFactor;
    // One value for all qualities, unlike the lists around it; HeroMonsterHPGrowParam is the same
    // for health.
    float HeroMonsterAtkGrowParam = 0;
    List<float> HeroMonsterATKLimit;
    List<int> HeroMonsterGrowthTime;
    List<float> HeroMonsterHPFactor;
    float HeroMonsterHPGrowParam = 0;
    List<float> HeroMonsterHPLimit;
    Ref<AssetRef> HeroMonsterIconEnemy;
    Ref<AssetRef> HeroMonsterIconPlayer;
    // Distinct from ChapterId above: the line-up has a chapter of its own.
    int LineupChapterID = 0;
    List<int> LineupRules;
    float NoDefenseParticipationRate = 0;
    int RewardItemId = 0;
    int RivalFightSceneId = 0;
    int SelfFightSceneId = 0;
    float VictoryTokenRate = 0;
};
