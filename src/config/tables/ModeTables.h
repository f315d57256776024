// The game modes beside the main chapters.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

// Holds the rows of several separate modes: timed trials, boss challenges, element trials, a
// star-rated world and legion war rankings. Each row type has its own ConfigTable subclass, which
// contributes nothing but the column count. That count equals the number of fields except for
// InternalWorldConfigTable, where it is one higher. Links between rows are bare numbers, and the
// rows themselves do not verify them.
class AssetRef;

/// A timed trial with several difficulty levels.
class ActivityChapterConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Background;
    Ref<AssetRef> Icon;
    List<int> Weekdays;
    List<std::string> StartDuration;
    std::string Desc;
    // An entry from 20 to 3 means that one attempt takes 3 of item 20.
    Map<int, int> Spend;  ///< Item id to count, for one attempt.
    int MaxCount = 0;
    // Runs parallel to Times: the second entry is the chapter of the second difficulty level, and
    // the second entry of Times is that level's reward factor. A level added or removed here must
    // change at the same position there.
    List<int> ChapterIds;  ///< Per difficulty level.
    int CanClaim = 0;
    // Stays unparsed text, unlike the reward lists of the other modes, which hold RewardItem
    // objects.
    std::string Award;  ///< Reward list text.
    Ref<AssetRef> EntryBg;
    Ref<AssetRef> EntryTitleBg;
    List<float> Times;  ///< Reward factor per difficulty level.
    int TicketId = 0;   ///< The item that pays for a quick clear.
};

class ActivityChapterConfigTable : public ConfigTable<ActivityChapterConfig> {
public:
    static constexpr int __col_count = 16;
};

class BossChallengeChapterConfig : public Object {
public:
    int Id = 0;
    int Chapter = 0;
    int BossId = 0;
    List<int> Resist;
    List<int> Rules;
    List<int> Skills;
    int ChallengeTime = 0;
    int MaxDmg = 0;
};

class BossChallengeChapterConfigTable : public ConfigTable<BossChallengeChapterConfig> {
public:
    static constexpr int __col_count = 8;
};

class ElementTrialConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Icon;
    List<int> ElementLimit;
    List<int> Weekdays;
    int LevelEndTag = 0;
    List<int> Rules;
    int MaxLevel = 0;
    Ref<AssetRef> Prefab;
    std::string LockText;
    // Inside this class the name Map means this field and hides the container template, so a field
    // of type Map<int, int> cannot be added here without qualifying or renaming.
    Ref<AssetRef> Map;
    Ref<AssetRef> MapTop;
    int BuffInfo = 0;
    Ref<AssetRef> Vfx;
};

class ElementTrialConfigTable : public ConfigTable<ElementTrialConfig> {
public:
    static constexpr int __col_count = 14;
};

class ElementTrialChapterConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int TowerId = 0;
    int BossTag = 0;
    int ChapterId = 0;
    int Day = 0;
    List<Ref<RewardItem>> Reward;
    List<Ref<RewardItem>> RewardServer;
};

class ElementTrialChapterConfigTable : public ConfigTable<ElementTrialChapterConfig> {
public:
    static constexpr int __col_count = 8;
};

class ElementTrialAchievementConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int ElementaltrialId = 0;
    int Achievement = 0;
    List<Ref<RewardItem>> Reward;
};

class ElementTrialAchievementConfigTable : public ConfigTable<ElementTrialAchievementConfig> {
public:
    static constexpr int __col_count = 5;
};

/// The file has one more column than the row, which is ignored.
class InternalWorldConfig : public Object {
public:
    int Id = 0;
    int UnlockChapter = 0;
    List<Ref<RewardItem>> FirstReward;
    std::string RandomReward;
    int Star1Condition = 0;
    int Star2Condition = 0;
    int Star3Condition = 0;
    // Each star has three fields of its own: a condition, a reward and a server reward. A fourth
    // star would therefore need three more fields and raise the column count from 14 to 17.
    List<Ref<RewardItem>> Star1Reward;
    List<Ref<RewardItem>> Star1RewardServer;
    List<Ref<RewardItem>> Star2Reward;
    List<Ref<RewardItem>> Star2RewardServer;
    List<Ref<RewardItem>> Star3Reward;
    List<Ref<RewardItem>> Star3RewardServer;
};

class InternalWorldConfigTable : public ConfigTable<InternalWorldConfig> {
public:
    // Counts the ignored column too: 13 fields plus 1 gives 14. Setting it to the number of fields
    // would no longer match the file.
    static constexpr int __col_count = 14;
};

class LegionWarRankRewardConfig : public Object {
public:
    int Id = 0;
    int LeagueId = 0;
    int Ranking = 0;
    // A single item rather than a list, so one ranking row carries one reward for the season and
    // one for the week.
    Ref<RewardItem> SeasonReward;
    Ref<RewardItem> WeekReward;
};

class LegionWarRankRewardConfigTable : public ConfigTable<LegionWarRankRewardConfig> {
public:
    static constexpr int __col_count = 5;
};
