// Made-up days that follow the fixed ones of a chapter.
#pragma once

#include "battle/modes/IChapterWave.h"
#include "config/tables/RandomWaveTables.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::ChapterSource {

/// What the two kinds of random wave share: each reads the columns of its own kind of row, at each read.
/// Bosses and the cycled ratios count the random days; attack, experience and skill boxes count all days.
/// A recipe with too short a list throws when that list is read.
template <class Config>
class RandomWaveOf : public Object, public IChapterWave {
public:
    RandomWaveOf(const Ref<Config>& config, int fixedWaveCount)
        : _chapterRandomWaveConfig(config), _fixedWaveCount(fixedWaveCount) {}

    int Day() const override { return _day; }
    void SetDay(int value) { _day = value; }
    /// 1 on the first day after the fixed ones.
    int RandomDay() const { return _day - _fixedWaveCount; }

    int MinStep() const override { return _chapterRandomWaveConfig->StepRange[0]; }
    int MaxStep() const override { return _chapterRandomWaveConfig->StepRange[1]; }
    float EnemyHpRatio() const override { return Cycled(_chapterRandomWaveConfig->HpRatio); }
    float EnemyHpIncreaseRatioPerStep() const override { return _chapterRandomWaveConfig->StepHpRatioAdded; }
    float EnemyAttackRatio() const override {
        return _chapterRandomWaveConfig->AttackRatio * static_cast<float>(_day) + 1;
    }
    float EnemyAttackHeroRatio() const override { return 0; }
    float EnemyAttackIncreaseRatioPerStep() const override { return _chapterRandomWaveConfig->StepAttackRatioAdded; }
    MapRef<int, float> EnemyResistanceRatio() const override { return _chapterRandomWaveConfig->ResistanceFactor; }
    MapRef<int, float> EnemyWeaknessRatio() const override { return _chapterRandomWaveConfig->WeaknessFactor; }
    bool AppearBoss() const override {
        const int period = _chapterRandomWaveConfig->WaveBossAppear;
        return period != 0 && RandomDay() % period == 0;
    }
    int TotalExp() const override { return _chapterRandomWaveConfig->TotalExp * _day; }
    ListRef<IntPair> WaveSkillBoxes() const override {
        const int period = _chapterRandomWaveConfig->ShowSkillSelect;
        return period > 0 && _day % period == 0 ? _chapterRandomWaveConfig->SkillBoxes : nullptr;
    }
    /// Drawn afresh at each walk, each group when the walk reaches it. A boss comes alone.
    LazySequence<EnemyGroupInfo> EnemyGroupInfos() const override {
        return LazySequence<EnemyGroupInfo>([wave = Ref(this)] {
            return LazySequence<EnemyGroupInfo>::Next(
                [wave, boss = wave->AppearBoss(), next = 0]() mutable { return wave->DrawGroup(boss, next++); });
        });
    }
    List<FixedEnemyInfo> FixedEnemyGroupInfos() const override { return {}; }

protected:
    /// The group at `index` of a walk, or nothing past the last.
    std::optional<EnemyGroupInfo> DrawGroup(bool boss, int index) const {
        const Config& recipe = *_chapterRandomWaveConfig;
        if (boss) {
            if (index > 0) return std::nullopt;
            return EnemyGroupInfo{.ID = ListExtend::Random(recipe.BossId), .Delay = 0, .Count = 1};
        }
        if (index >= recipe.EnemyDelay.Count()) return std::nullopt;
        return EnemyGroupInfo{.ID = ListExtend::Random(recipe.EnemyId),
                              .Delay = recipe.EnemyDelay[index],
                              .Count = recipe.EnemyCount[index].GetRandomValue()};
    }

    float Cycled(const List<float>& ratios) const {
        return ratios[ratios.IsEmpty() ? 0 : Math::Max(RandomDay(), 0) % ratios.Count()];
    }

    Ref<Config> _chapterRandomWaveConfig;

private:
    int _fixedWaveCount = 0;
    int _day = 0;
};

class RandomWave : public RandomWaveOf<ChapterRandomWaveConfig> {
public:
    using RandomWaveOf::RandomWaveOf;
};

/// Its enemies also hurt heroes.
class EliteChapterRandomWave : public RandomWaveOf<EliteChapterRandomWaveConfig> {
public:
    using RandomWaveOf::RandomWaveOf;

    float EnemyAttackHeroRatio() const override {
        const List<float>& ratios = _chapterRandomWaveConfig->AttackHeroRatio;
        return ratios.IsEmpty() ? 0 : Cycled(ratios);
    }
};

}  // namespace App::GamePlay::ChapterSource
