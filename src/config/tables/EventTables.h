// Live events and idle rewards.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

class AssetRef;

/// The days take the rows in turn, in file order.
class DailyBlessingConfig : public Object {
public:
    int Id = 0;
    List<int> RuleId;
    std::string Description;
};

class DailyBlessingConfigTable : public ConfigTable<DailyBlessingConfig> {};

/// Keyed by `GainType`.
class GainConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Icon;
};

class GainConfigTable : public ConfigTable<GainConfig> {};

class SevenDaysChestConfig : public Object {
public:
    int Id = 0;
    int Score = 0;
    List<Ref<RewardItem>> Award;
};

class SevenDaysChestConfigTable : public PostProcessedConfigTable<SevenDaysChestConfig> {};

/// The server's task list overwrites `Target` and `Score`.
class SevenDaysTaskConfig : public Object {
public:
    int Id = 0;
    int Day = 0;
    std::string TaskType;
    int Target = 0;
    int Score = 0;
    List<Ref<RewardItem>> Award;
    std::string Desc;
};

class SevenDaysTaskConfigTable : public PostProcessedConfigTable<SevenDaysTaskConfig> {};

class SevenDaysTaskDesConfig : public Object {
public:
    std::string Id;
    std::string Desc;
};

class SevenDaysTaskDesConfigTable : public PostProcessedConfigTable<SevenDaysTaskDesConfig, std::string> {};

class OfflineAwardConfig : public Object {
public:
    int MaxChapter = 0;
    int Gold = 0;
    int Exp = 0;
    std::string Pool;
    std::string NumRange;
    std::string FastPool;
};

class OfflineAwardConfigTable : public PostProcessedConfigTable<OfflineAwardConfig> {};

class PassActivityConfig : public Object {
public:
    int Id = 0;
    std::string ActivityName;
    std::string ActivityStartTime;
    std::string ActivityEndTime;
    int OpenType = 0;
    int DuringExtend = 0;
    std::string UnlockCondition;
    int TargetTask = 0;
    std::string ReminderDialog;
    std::string RootLayer;
    Ref<AssetRef> EntranceEffect;
    List<int> InappId;
};

class PassActivityConfigTable : public ConfigTable<PassActivityConfig> {};
