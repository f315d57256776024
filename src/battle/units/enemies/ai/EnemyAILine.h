// A scripted row of actions for an enemy that has no behaviour tree.
#pragma once

#include "battle/units/FightElement.h"
#include "battle/units/enemies/ai/EnemyAIBase.h"

namespace App::GamePlay::AI {

/// One action. It calls `OnEnd` when it has finished, from `OnStart` if it is instant.
class EnemyAILineElement : public Component {
public:
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;

    Ref<Enemy> Owner;
    Action<> OnEnd;
};

/// Runs its elements in order. A loop of instant elements makes one lap a frame.
class EnemyAILine : public EnemyAIBase {
public:
    /// Starts the next element at once, also while the line is disabled.
    void GoNext();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Begin(int index);

    List<Ref<EnemyAILineElement>> _behaviorOwners;
    bool _isLoop = false;
    Ref<EnemyAILineElement> _currentElement;
    int _currentIndex = 0;
    int _startsThisFrame = 0;
    bool _isStartPending = false;
};

class ELDelay : public EnemyAILineElement {
public:
    void OnStart() override { _timer = 0; }
    void OnUpdate() override;

private:
    float _delay = 3;
    float _timer = 0;
};

class ELShootBullet : public EnemyAILineElement {
public:
    void OnStart() override;
    void OnUpdate() override {}

private:
    Ref<GameObject> _bulletPrefab;
};

/// Strikes every hero within a circle around the enemy.
class ELAttackCircleHero : public EnemyAILineElement {
public:
    void OnStart() override;
    void OnUpdate() override {}

private:
    void Strike();
    void PlayEffect();

    float _radius = 1.5f;
    float _coefficent = 1;
    DamageShowType _damageShowType = DamageShowType::Normal;
    float _crit = 0;
    float _critDamage = 0;
    Ref<GameObject> _vfxPrefab;
    float _vfxScale = 1;
    /// Templates may set it; the strike uses the enemy's own attack.
    float _damage = 0;
};

}  // namespace App::GamePlay::AI
