// Goals and scaling of the daily challenge.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

class AssetRef;

/// A goal that a challenge can set.
class DailyChallengeGoalConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    int TaskType = 0;  ///< Key of the goal's type row.
    std::string Desc;  ///< Text key; {0} is `TagetParam`, {1} `TargetCount`.
    Ref<AssetRef> TaskIcon;
    int TagetParam = 0;
    float TargetCount = 0;
    int Weight = 0;
    List<Ref<RewardItem>> Award;
    std::string Comment;
};

class DailyChallengeGoalConfigTable : public ConfigTable<DailyChallengeGoalConfig> {
public:
    static constexpr int __col_count = 10;
};

/// How the progress of one kind of goal is shown.
class DailyChallengeGoalTypeConfig : public Object {
public:
    int Id = 0;
    bool ShowProgress = false;
    bool ShowPercent = false;
    std::string Comment;
};

class DailyChallengeGoalTypeConfigTable : public ConfigTable<DailyChallengeGoalTypeConfig> {
public:
    static constexpr int __col_count = 4;
};

/// Scaling by the highest chapter that the player has reached.
class DailyChallengeRadioConfig : public Object {
public:
    int Id = 0;
    List<float> EnemyHpRadio;  ///< One entry for each day.
    float RewardRadio = 0;
};

class DailyChallengeRadioConfigTable : public ConfigTable<DailyChallengeRadioConfig> {
public:
    static constexpr int __col_count = 3;
};

class DailyChallengeBuffConfig : public Object {
public:
    int Id = 0;
    int Weight = 0;
    std::string Buffs;
    std::string Debuffs;
};

class DailyChallengeBuffConfigTable : public ConfigTable<DailyChallengeBuffConfig> {
public:
    static constexpr int __col_count = 4;
};

class DailyChallengeChapterConfig : public Object {
public:
    int Id = 0;
    int MaxChapter = 0;
    std::string Master;
    float Ratio = 0;
};

class DailyChallengeChapterConfigTable : public ConfigTable<DailyChallengeChapterConfig> {
public:
    static constexpr int __col_count = 4;
};

class DailyChallengeRandomLevelConfig : public Object {
public:
    int Id = 0;
    int Weight = 0;
    Map<int, int> Chapters;
};

class DailyChallengeRandomLevelConfigTable : public ConfigTable<DailyChallengeRandomLevelConfig> {
public:
    static constexpr int __col_count = 3;
};
