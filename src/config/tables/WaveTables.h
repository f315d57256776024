// The fixed waves of a chapter: one file per chapter, one row per day from 1 without gaps.
#pragma once

#include "battle/modes/IChapterWave.h"
#include "config/ConfigTable.h"

namespace Detail {
/// The `Type` of a wave whose day brings the boss.
constexpr int BossWaveType = 2;
}  // namespace Detail

/// The columns with which both kinds of wave file begin.
class WaveRow : public Object, public App::GamePlay::ChapterSource::IChapterWave {
    int _day = 0;

public:
    int Type = 0;
    ListRef<IntPair> SkillBoxes = NewList<IntPair>();
    List<int> StepRange;
    List<App::GamePlay::EnemyGroupInfo> EnemyGroup;
    List<App::GamePlay::FixedEnemyInfo> FixedEnemyGroup;
    MapRef<int, float> ResistanceFactor = NewMap<int, float>();
    MapRef<int, float> WeaknessFactor = NewMap<int, float>();
    float HpRatio = 0;
    float AttackRatio = 0;

    int Day() const override { return _day; }
    void SetDay(int day) { _day = day; }
    int MinStep() const override { return StepRange[0]; }
    int MaxStep() const override { return StepRange[1]; }
    float EnemyHpRatio() const override { return HpRatio; }
    float EnemyAttackRatio() const override { return AttackRatio; }
    MapRef<int, float> EnemyResistanceRatio() const override { return ResistanceFactor; }
    MapRef<int, float> EnemyWeaknessRatio() const override { return WeaknessFactor; }
    bool AppearBoss() const override { return Type == ::Detail::BossWaveType; }
    ListRef<IntPair> WaveSkillBoxes() const override { return SkillBoxes; }
    LazySequence<App::GamePlay::EnemyGroupInfo> EnemyGroupInfos() const override {
        return LazySequence<App::GamePlay::EnemyGroupInfo>::Of(EnemyGroup);
    }
    List<App::GamePlay::FixedEnemyInfo> FixedEnemyGroupInfos() const override { return FixedEnemyGroup; }
};

/// A day of a main, activity or daily-challenge chapter.
class ChapterWave : public WaveRow {
public:
    float StepHpRatioAdded = 0;
    float StepAttackRatioAdded = 0;
    int CardCount = 0;
    Map<int, int> ItemCount;

    float EnemyHpIncreaseRatioPerStep() const override { return StepHpRatioAdded; }
    float EnemyAttackHeroRatio() const override { return 0; }
    float EnemyAttackIncreaseRatioPerStep() const override { return StepAttackRatioAdded; }
    int TotalExp() const override { return _totalExp; }
    void SetTotalExp(int totalExp) { _totalExp = totalExp; }

    /// Touches this object only: every load of a wave file makes its own rows.
    void SetHpRatio(float ratio) { HpRatio = ratio; }

private:
    int _totalExp = 0;
};

class ChapterWaveTable : public ConfigTable<ChapterWave> {
public:
    static constexpr int __col_count = 15;
};

/// A day of an elite, arena or legion-war chapter.
class EliteChapterWave : public WaveRow {
public:
    float AttackHeroRatio = 0;
    float StepHpRatioAdded = 0;
    float StepAttackRatioAdded = 0;
    int CardCount = 0;
    Map<int, int> ItemCount;

    float EnemyHpIncreaseRatioPerStep() const override { return StepHpRatioAdded; }
    float EnemyAttackHeroRatio() const override { return AttackHeroRatio; }
    float EnemyAttackIncreaseRatioPerStep() const override { return StepAttackRatioAdded; }
    int TotalExp() const override { return _totalExp; }
    void SetTotalExp(int totalExp) { _totalExp = totalExp; }

private:
    int _totalExp = 0;
};

class EliteChapterWaveTable : public ConfigTable<EliteChapterWave> {
public:
    static constexpr int __col_count = 16;
};
