// The base of the tasks that put a buff of the enemy buff table on enemies.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"

namespace App::GamePlay::Behaviors {

/// Calls `serve` with `single`, then with each of `several`, as far as they live.
template <class Serve>
void ServeLivingEnemies(const SharedEnemy& single, const SharedEnemyList& several, Serve serve) {
    if (const Ref<GamePlay::Enemy> enemy = single.Value(); enemy && !enemy->Dead()) serve(enemy);
    for (const Ref<GamePlay::Enemy>& enemy : ItemsOf(several)) {
        if (!enemy->Dead()) serve(enemy);
    }
}

/// Whether an application by `hero` lands: it misses when a draw in [0, 1] exceeds its hit rate. Others never miss.
bool PassesHitRate(const Ref<GamePlay::Hero>& hero);

class AddBuffBase : public ElementAction {
public:
    /// A row of the enemy buff table. Without one the task adds nothing.
    int BuffID = 0;
    SharedEnemy Enemy;
    SharedEnemyList Enemies;

    void OnAwake() override;
    TreeStatus OnUpdate() override = 0;

    /// That of the row, once the tree has started.
    Buff::EnemyBuffType BuffType() const { return _buffType; }
    void SetBuffType(Buff::EnemyBuffType type) { _buffType = type; }

protected:
    /// Calls `serve` with `Enemy`, then with each of `Enemies`, as far as they live. Always succeeds.
    template <class Serve>
    TreeStatus ServeEnemies(Serve serve) {
        ServeLivingEnemies(Enemy, Enemies, serve);
        return TreeStatus::Success;
    }

    /// False when a hero misses by its hit rate, or the enemy's set refuses.
    template <class T>
    bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const typename T::Data& buffData) {
        return Lands() && enemy->BuffSet()->AddBuff<T>(buffData, Actor(), _config, _buffType);
    }

    /// Likewise, after the enemy's resistance has shortened the buff.
    template <class T>
    bool AddResistedBuff(const Ref<GamePlay::Enemy>& enemy, typename T::Data buffData) {
        return Resist(enemy, buffData.Duration) && AddBuff<T>(enemy, buffData);
    }

    /// Shortens `duration`, which wears the resistance down. False when nothing is left of it.
    bool Resist(const Ref<GamePlay::Enemy>& enemy, float& duration) const;
    /// Whether there is a row, and a casting hero passes its hit-rate roll.
    bool Lands() const;

    Ref<EnemyBuffConfig> _config;

private:
    Buff::EnemyBuffType _buffType = Buff::EnemyBuffType::None;
};

}  // namespace App::GamePlay::Behaviors
