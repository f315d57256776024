// What an enemy does to those around it as it dies. A forced death sets off none of it.
#pragma once

#include "battle/buffs/HeroBuffType.h"
#include "battle/units/enemies/ai/EnemyAIBase.h"

class EnemyBuffConfig;

namespace App::GamePlay {
class Hero;
}

namespace App::GamePlay::AI {

/// Gives the enemy a death effect of its own.
class EnemyDeadVfx : public EnemyAIBase {
public:
    void OnStartFight(const Ref<GamePlay::Game>& game) override;

private:
    std::string _vfxPath;
};

class EnemyDeathRingBase : public EnemyAIBase {
public:
    void OnDied(bool forced) override;

protected:
    virtual void Burst() = 0;

    float _innerRadius = 0;
    float _outerRadius = 0;
};

class EnemyAddAttributeBuffWhenDying : public EnemyDeathRingBase {
protected:
    void OnEnable() override;
    void Burst() override;

private:
    int _buffId = 0;
    float _duration = 0;
    float _effectValue = 0;
    int _maxSuperpositionCount = 0;
    float _superpositionValue = 0;
    Ref<EnemyBuffConfig> _config;
    List<Ref<Enemy>> _targetEnemies;
};

/// Reaches the heroes in the ring, then shows an effect.
class EnemyExplosionBase : public EnemyDeathRingBase {
protected:
    virtual void Affect(const Ref<GamePlay::Hero>& hero) = 0;
    void Burst() override;

private:
    void PlayVfx();

    Ref<GameObject> _partical;
    /// Takes the place of `_partical` when set.
    std::string _particalPath;
    float _particalDuration = 0;
    List<Ref<GamePlay::Hero>> _targetHeroes;
};

class EnemyExplode : public EnemyExplosionBase {
protected:
    void Affect(const Ref<GamePlay::Hero>& hero) override;

private:
    float _damageCoefficient = 0;
};

class EnemyExplodeAddBuff : public EnemyExplosionBase {
protected:
    void Affect(const Ref<GamePlay::Hero>& hero) override;

private:
    int _distinctId = 0;
    Buff::HeroBuffType _buffType{};
    Buff::HeroAttributeField _effectField{};
    float _buffValue = 0;
    float _buffDuration = 0;
    std::string _buffEff;
};

}  // namespace App::GamePlay::AI
