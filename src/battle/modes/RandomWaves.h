// Made-up days that follow the fixed ones of a chapter.
#pragma once

#include "battle/modes/IChapterWave.h"
#include "config/tables/RandomWaveTables.h"

namespace App::GamePlay::ChapterSource {

/// Bosses and the cycled ratios count the random days; attack, experience and skill boxes count all days.
/// A recipe with too short a list throws when that list is read.
class RandomWave : public Object, public IChapterWave {
public:
    RandomWave(const Ref<ChapterRandomWaveConfig>& config, int fixedWaveCount)
        : _chapterRandomWaveConfig(config), _fixedWaveCount(fixedWaveCount) {}

    int Day() const override { return _day; }
    void SetDay(int value) { _day = value; }
    /// 1 on the first day after the fixed ones.
    int RandomDay() const { return _day - _fixedWaveCount; }

    int MinStep() const override { return _chapterRandomWaveConfig->StepRange[0]; }
    int MaxStep() const override { return _chapterRandomWaveConfig->StepRange[1]; }
    float EnemyHpRatio() const override { return Cycled(_chapterRandomWaveConfig->HpRatio); }
    float EnemyHpIncreaseRatioPerStep() const override { return _chapterRandomWaveConfig->StepHpRatioAdded; }
    float EnemyAttackRatio() const override;
    float EnemyAttackHeroRatio() const override { return 0; }
    float EnemyAttackIncreaseRatioPerStep() const override { return _chapterRandomWaveConfig->StepAttackRatioAdded; }
    Map<int, float> EnemyResistanceRatio() const override { return _chapterRandomWaveConfig->ResistanceFactor; }
    Map<int, float> EnemyWeaknessRatio() const override { return _chapterRandomWaveConfig->WeaknessFactor; }
    bool AppearBoss() const override;
    int TotalExp() const override { return _chapterRandomWaveConfig->TotalExp * _day; }
    List<IntPair> WaveSkillBoxes() const override;
    /// Drawn afresh at each call. A boss comes alone.
    List<EnemyGroupInfo> EnemyGroupInfos() const override;
    List<FixedEnemyInfo> FixedEnemyGroupInfos() const override { return {}; }

protected:
    float Cycled(const List<float>& ratios) const;

private:
    Ref<ChapterRandomWaveConfig> _chapterRandomWaveConfig;
    int _fixedWaveCount = 0;
    int _day = 0;
};

/// Its enemies also hurt heroes.
class EliteChapterRandomWave : public RandomWave {
public:
    EliteChapterRandomWave(const Ref<EliteChapterRandomWaveConfig>& config, int fixedWaveCount);

    float EnemyAttackHeroRatio() const override { return _attackHeroRatio.IsEmpty() ? 0 : Cycled(_attackHeroRatio); }

private:
    List<float> _attackHeroRatio;
};

}  // namespace App::GamePlay::ChapterSource
