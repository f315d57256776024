// An enemy of the two-board modes that sends out likenesses of the other side's extra heroes.
#pragma once

#include "battle/modes/LineupData.h"
#include "battle/units/enemies/ai/EnemyAIBase.h"

class BarrackHeroConfig;
class EnemyConfig;
class HeroConfig;
class HeroLevelConfig;

namespace App::GamePlay::AI {

/// Goes round its slots from a random one. The summons grow stronger along a logistic curve.
class HeroBarrack : public EnemyAIBase {
public:
    /// Filled in at the fight start.
    class SummonData : public Object {
    public:
        ChapterSource::HeroData HeroData;
        Ref<EnemyConfig> SummonConfig;
        Ref<BarrackHeroConfig> BarrackConfig;
        Ref<::HeroConfig> HeroConfig;
        Ref<HeroLevelConfig> LevelConfig;
        float HeroMonsterHpLimit = 0;
        float HeroMonsterHpFactor = 0;
        float HeroMonsterAttackLimit = 0;
        float HeroMonsterAttackFactor = 0;
        /// Half of the growth is reached at half this time.
        float HeroMonsterGrowthTime = 0;
    };

    void OnStartFight(const Ref<GamePlay::Game>& game) override;

protected:
    void OnUpdate() override;

private:
    void CreateEnemy(const SummonData& data, int maxHp, int attack, int grade);

    /// The columns between which the summons enter.
    int _startCul = 0;
    int _endCul = 0;
    /// Keys of the other side's extra heroes, one for each slot.
    List<int> _heroIndexes;
    float _timeInterval = 0;
    float _coolDownTime = 0;
    float _totalTime = 0;
    float _attackCoolingTimeFactor = 0;
    /// An entry is empty where the other side has no such hero.
    List<Ref<SummonData>> _summonData;
    int _currentHero = 0;
    int _summonCount = 0;
};

}  // namespace App::GamePlay::AI
