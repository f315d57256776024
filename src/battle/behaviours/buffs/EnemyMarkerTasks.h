// Tasks that mark enemies so that certain heroes deal them more damage.
#pragma once

#include "battle/behaviours/buffs/AddBuffBase.h"
#include "battle/buffs/HeroBuffType.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"

namespace App::GamePlay::Behaviors {

class EnemyMarkerTask : public AddBuffBase {
public:
    SharedFloat Duration;
    SharedFloat EffectValue;
    /// The outcome for the last enemy.
    SharedBool AddBuffSuccess;

    TreeStatus OnUpdate() override = 0;

protected:
    /// Gives each living target a copy of `data`, through the task's own `AddBuff`.
    template <class Self, class Data>
    TreeStatus Mark(Self& self, const Data& data) {
        return ServeEnemies([&](const Ref<GamePlay::Enemy>& enemy) { AddBuffSuccess = self.AddBuff(enemy, data); });
    }
};

class AddAssignHeroAttributeBuff : public EnemyMarkerTask {
public:
    /// Hero ids.
    SharedIntList Heros;

    TreeStatus OnUpdate() override;

    /// Applies the enemy's resistance first; false when nothing is left of the duration.
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::AssignHeroAttributeBuffData& data);
};

class AddCombineHeroAttributeBuff : public EnemyMarkerTask {
public:
    SharedInt HashID;
    Buff::HeroBuffType HeroBuffType{};
    SharedFloat ExtraValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

    TreeStatus OnUpdate() override;

    /// Applies the enemy's resistance first; false when nothing is left of the duration.
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::CombineHeroAttributeBuffData& data);
};

class AddSingleHeroAttribute : public EnemyMarkerTask {
public:
    SharedInt HashID;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

    TreeStatus OnUpdate() override;

    /// Applies the enemy's resistance first; false when nothing is left of the duration.
    virtual bool AddBuff(const Ref<GamePlay::Enemy>& enemy, const Buff::SingleHeroAttributeBuffData& data);
};

}  // namespace App::GamePlay::Behaviors
