// Tasks that mark enemies so that certain heroes deal them more damage.
#pragma once

#include "battle/behaviours/buffs/AddBuffBase.h"
#include "battle/buffs/HeroBuffType.h"

namespace App::GamePlay::Behaviors {

class EnemyMarkerTask : public AddBuffBase {
public:
    SharedFloat Duration;
    SharedFloat EffectValue;
    /// The outcome for the last enemy.
    SharedBool AddBuffSuccess;

    TreeStatus OnUpdate() override = 0;

protected:
    template <class T>
    TreeStatus Mark(const typename T::Data& data) {
        return ServeEnemies(
            [&](const Ref<GamePlay::Enemy>& enemy) { AddBuffSuccess = AddResistedBuff<T>(enemy, data); });
    }
};

class AddAssignHeroAttributeBuff : public EnemyMarkerTask {
public:
    /// Hero ids.
    SharedIntList Heros;

    TreeStatus OnUpdate() override;
};

class AddCombineHeroAttributeBuff : public EnemyMarkerTask {
public:
    SharedInt HashID;
    Buff::HeroBuffType HeroBuffType{};
    SharedFloat ExtraValue;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

    TreeStatus OnUpdate() override;
};

class AddSingleHeroAttribute : public EnemyMarkerTask {
public:
    SharedInt HashID;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
