// The events that battle code sends to behaviour trees under the name of an enumerator.
#pragma once

#include <string>

namespace App::GamePlay {

enum class BehaviorEvents {
    DeadOnDread,
    EnemyDead,
    DeadOnFreeze,
    DeadOnEnchantment,
    EndFight,
    TriggerTakes,
    ReleaseSkill,
    EnemyDeadGlobalEvent,
    HeroDeadGlobalEvent,
    RivalHeroDeadGlobalEvent,
    OnHeroDeadWithBuff,
    HeroDead,
    ShieldBuffAction,
    HeroHurt,
};

const std::string& BehaviorEventName(BehaviorEvents event);

}  // namespace App::GamePlay
