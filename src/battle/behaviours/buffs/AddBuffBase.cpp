// The base of the tasks that put a buff of the enemy buff table on enemies.
#include "battle/behaviours/buffs/AddBuffBase.h"

#include "base/Random.h"
#include "battle/units/EnemyResistanceSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"

namespace App::GamePlay::Behaviors {

void AddBuffBase::OnAwake() {
    ElementAction::OnAwake();
    if (BuffID == 0) {
        Log::Error("注意！错误！配置表没东西");
        return;
    }
    _config = ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(BuffID);
    // A BuffID missing from the table would throw at every start of the tree; the task then adds nothing.
    if (_config) _buffType = static_cast<Buff::EnemyBuffType>(_config->Type);
}

bool AddBuffBase::Resist(const Ref<GamePlay::Enemy>& enemy, float& duration) const {
    enemy->ResistanceSet()->BuffResistant(_buffType, duration);
    return duration != 0;
}

bool AddBuffBase::Lands() const {
    return _config && PassesHitRate(_hero);
}

bool PassesHitRate(const Ref<GamePlay::Hero>& hero) {
    return !hero || Random::Value() <= hero->HitRate();
}

}  // namespace App::GamePlay::Behaviors
