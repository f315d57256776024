// Recipes for the waves that follow a chapter's fixed ones, and the waves of guild wars.
#pragma once

#include "battle/units/ResistanceInfo.h"
#include "config/ConfigTable.h"
#include "config/Pairs.h"
#include "config/RangeIntConfig.h"

/// How to make up a wave.
class ChapterRandomWaveConfig : public Object {
public:
    int Id = 0;
    int WaveBossAppear = 0;   ///< A boss comes every so many days; 0 for never.
    int ShowSkillSelect = 0;  ///< Skill boxes come every so many days; 0 for never.
    ListRef<IntPair> SkillBoxes = NewList<IntPair>();
    List<int> StepRange;
    List<RangeIntConfig> EnemyCount;  ///< Per group.
    List<float> EnemyDelay;           ///< Per group; decides the number of groups.
    List<int> EnemyId;
    List<int> BossId;
    MapRef<int, float> ResistanceFactor = NewMap<int, float>();
    MapRef<int, float> WeaknessFactor = NewMap<int, float>();
    List<float> HpRatio;    ///< Taken cyclically by day.
    float AttackRatio = 0;  ///< Growth per day.
    float StepHpRatioAdded = 0;
    float StepAttackRatioAdded = 0;
    int CardPeriod = 0;
    int CardCount = 0;
    int CoinPeriod = 0;
    Map<int, int> ItemCount;
    int TotalExp = 0;  ///< Multiplied by the day.
};

class ChapterRandomWaveConfigTable : public ConfigTable<ChapterRandomWaveConfig> {
public:
    static constexpr int __col_count = 20;
};

/// The same for an arena chapter, keyed by the chapter's id.
class EliteChapterRandomWaveConfig : public Object {
public:
    int Id = 0;
    int WaveBossAppear = 0;
    int ShowSkillSelect = 0;
    ListRef<IntPair> SkillBoxes = NewList<IntPair>();
    List<int> StepRange;
    List<RangeIntConfig> EnemyCount;
    List<float> EnemyDelay;
    List<int> EnemyId;
    List<int> BossId;
    MapRef<int, float> ResistanceFactor = NewMap<int, float>();
    MapRef<int, float> WeaknessFactor = NewMap<int, float>();
    List<float> HpRatio;
    float AttackRatio = 0;
    List<float> AttackHeroRatio;  ///< Taken cyclically by day.
    float StepHpRatioAdded = 0;
    float StepAttackRatioAdded = 0;
    int CardPeriod = 0;
    int CardCount = 0;
    int CoinPeriod = 0;
    Map<int, int> ItemCount;
    int TotalExp = 0;
};

class EliteChapterRandomWaveConfigTable : public ConfigTable<EliteChapterRandomWaveConfig> {
public:
    static constexpr int __col_count = 21;
};

/// Loaded by path, for scripts.
class GuildWarChapterWaveConfig : public Object {
public:
    int Id = 0;
    List<IntPair> SkillBoxes;
    int EnemyHp = 0;
    List<std::string> AttackType;
    List<int> BossShow;
    List<int> EnemyShow;
    int Time = 0;
    List<std::string> SpecialSkill;
    List<std::string> GuildReportdes;
    List<App::GamePlay::AttackResistanceInfo> AttributeResitance;
    List<int> BattlepointChange;
};

class GuildWarChapterWaveConfigTable : public ConfigTable<GuildWarChapterWaveConfig> {
public:
    static constexpr int __col_count = 11;
};
