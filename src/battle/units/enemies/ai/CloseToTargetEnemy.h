// Carries a projectile towards an enemy until it is close enough.
#pragma once

#include "battle/units/projectiles/FireOutBehaviours.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay {
class Enemy;
}

namespace App::GamePlay::AI {

/// Disabled, it waits; it ends with the shot's return to its pool.
class CloseToTargetEnemy : public FireOutBehaviourBase, public Pool::IBeforeRecycle {
public:
    /// `onComplete` runs within `distance` of the enemy (0.1 when that is not positive), or when the enemy is gone.
    void InitMove(const Ref<Enemy>& enemy, float distance, float speed, Action<> onComplete);
    /// Also completes.
    void CancelMove();

protected:
    void Update() override;
    void OnBeforeRecycle() override;

private:
    /// Ends the homing on its own: at the enemy, or once the enemy is gone.
    void Arrive();

    bool _moving = false;
    Ref<Enemy> _enemy;
    int _enemyLife = 0;
    Action<> _onComplete;
    float _distance = 0;
    float _speed = 0;
};

}  // namespace App::GamePlay::AI
