// One day of a chapter, as the battle sees it.
#pragma once

#include "base/LazySequence.h"
#include "battle/units/EnemyGroupInfo.h"
#include "config/Pairs.h"
#include "foundation/Prelude.h"

namespace App::GamePlay::ChapterSource {

class IChapterWave {
public:
    virtual ~IChapterWave() = default;

    virtual int Day() const = 0;
    /// The day's steps are drawn between these two, both included.
    virtual int MinStep() const = 0;
    virtual int MaxStep() const = 0;
    virtual float EnemyHpRatio() const = 0;
    virtual float EnemyHpIncreaseRatioPerStep() const = 0;
    virtual float EnemyAttackRatio() const = 0;
    virtual float EnemyAttackHeroRatio() const = 0;
    virtual float EnemyAttackIncreaseRatioPerStep() const = 0;
    /// By attack attribute: the wave's own map, which may be absent.
    virtual MapRef<int, float> EnemyResistanceRatio() const = 0;
    virtual MapRef<int, float> EnemyWeaknessRatio() const = 0;
    virtual bool AppearBoss() const = 0;
    virtual int TotalExp() const = 0;
    /// Box id and weight of the skill boxes offered after the fight: the wave's own list, absent on a day without.
    virtual ListRef<IntPair> WaveSkillBoxes() const = 0;
    /// Each walk produces the groups afresh, one at each step.
    virtual LazySequence<EnemyGroupInfo> EnemyGroupInfos() const = 0;
    virtual List<FixedEnemyInfo> FixedEnemyGroupInfos() const = 0;
};

}  // namespace App::GamePlay::ChapterSource
