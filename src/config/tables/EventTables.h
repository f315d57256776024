// Live events and idle rewards.
#pragma once

#include "config/ConfigTable.h"
#include "config/RewardItem.h"

// Describes the rows behind daily blessings, gains, a seven-day task event, offline awards and
// timed activities. Rows carry data without logic, and each table names its row type and a column
// count equal to that row's fields. Some tables use ConfigTable and others
// PostProcessedConfigTable, one of them with string keys.
class AssetRef;

/// The days take the rows in turn, in file order.
class DailyBlessingConfig : public Object {
public:
    // The turn follows a row's place in the file, not this number. Inserting or moving a row
    // therefore shifts which day gets which blessing.
    int Id = 0;
    List<int> RuleId;
    std::string Description;
};

class DailyBlessingConfigTable : public ConfigTable<DailyBlessingConfig> {
public:
    static constexpr int __col_count = 3;
};

/// Keyed by `GainType`.
class GainConfig : public Object {
public:
    int Id = 0;
    std::string Name;
    Ref<AssetRef> Icon;
};

class GainConfigTable : public ConfigTable<GainConfig> {
public:
    static constexpr int __col_count = 3;
};

class SevenDaysChestConfig : public Object {
public:
    int Id = 0;
    int Score = 0;
    List<Ref<RewardItem>> Award;
};

class SevenDaysChestConfigTable : public PostProcessedConfigTable<SevenDaysChestConfig> {
public:
    static constexpr int __col_count = 3;
};

/// The server's task list overwrites `Target` and `Score`.
class SevenDaysTaskConfig : public Object {
public:
    int Id = 0;
    int Day = 0;
    std::string TaskType;
    // The file's value holds until the server's list arrives, so anything computed from it earlier
    // has to be computed again.
    int Target = 0;
    int Score = 0;
    List<Ref<RewardItem>> Award;
    std::string Desc;
};

class SevenDaysTaskConfigTable : public PostProcessedConfigTable<SevenDaysTaskConfig> {
public:
    static constexpr int __col_count = 7;
};

class SevenDaysTaskDesConfig : public Object {
public:
    std::string Id;
    std::string Desc;
};

class SevenDaysTaskDesConfigTable : public PostProcessedConfigTable<SevenDaysTaskDesConfig, std::string> {
public:
    static constexpr int __col_count = 2;
};

class OfflineAwardConfig : public Object {
public:
    // Takes the place of an Id, which this row lacks.
    int MaxChapter = 0;
    int Gold = 0;
    int Exp = 0;
    // Kept as raw text, like NumRange and FastPool, so it has to be parsed before awards can be
    // drawn from it.
    std::string Pool;
    std::string NumRange;
    std::string FastPool;
};

class OfflineAwardConfigTable : public PostProcessedConfigTable<OfflineAwardConfig> {
public:
    static constexpr int __col_count = 6;
};

class PassActivityConfig : public Object {
public:
    int Id = 0;
    std::string ActivityName;
    // The start and end are strings, so parse them before comparing them with a clock.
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

class PassActivityConfigTable : public ConfigTable<PassActivityConfig> {
public:
    static constexpr int __col_count = 12;
};
