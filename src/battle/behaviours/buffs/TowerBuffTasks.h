// Tasks that put a buff on a whole battle, or strengthen its tower.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/buffs/GameBuffs.h"

namespace App::GamePlay {
class ITowerExtraShield;
}

namespace App::GamePlay::Behaviors {

/// Fails when the chosen battle does not exist.
class AddGameAttributeBuff : public ElementAction {
public:
    SharedInt DistinctID = 0;
    GameFlag Flag{};
    Buff::GameBuffType BuffType{};
    SharedFloat Duration;
    Buff::GameBuffAttributeField EffectField{};
    SharedFloat EffectValue;
    /// Read only when the tree starts.
    SharedString EffectPath;
    SharedColor EffectColor = Color::White;
    SharedInt MaxSuperpositionCount;
    SharedFloat SuperpositionValue;

    void OnAwake() override;
    TreeStatus OnUpdate() override;

private:
    Ref<AssetRef> _effectAsset;
};

/// Each run gives the tower of the own battle one more shield.
class TowerShieldTask : public ElementAction {
public:
    TreeStatus OnUpdate() override;

protected:
    virtual Ref<ITowerExtraShield> CreateShield() const = 0;
};

class AddInvincibleCountTowerShield : public TowerShieldTask {
public:
    SharedInt Count;
    std::string EffectPath;

protected:
    Ref<ITowerExtraShield> CreateShield() const override;
};

class AddPushForceTowerShield : public TowerShieldTask {
public:
    SharedFloat Shield;
    std::string EffectPath;
    std::string BrokenEffectPath;
    SharedFloat BrokenEffectDuration;
    SharedFloat BrokenEffectMove;
    SharedFloat PushForce;

protected:
    Ref<ITowerExtraShield> CreateShield() const override;
};

class AddTaraTowerExtraShield : public TowerShieldTask {
public:
    /// In whose name the breaking shield strikes.
    SharedHero Hero;
    SharedFloat Shield;
    std::string EffectPath;
    SharedFloat EndDamage;
    SharedFloat EndDamageCoefficient;
    SharedFloat Crit;
    SharedFloat CritDamage;
    SharedFloat EndHeroDamage;
    SharedFloat EndHeroDamageCoefficient;

protected:
    Ref<ITowerExtraShield> CreateShield() const override;
};

class AddTowerCountShield : public TowerShieldTask {
public:
    SharedInt Shield;
    SharedBool IgnoreBoss;
    SharedFloat Duration;
    SharedString EffectPath;

protected:
    Ref<ITowerExtraShield> CreateShield() const override;
};

/// Sets no duration, so the shield lasts until the tower's next update.
class AddTowerExtraShield : public TowerShieldTask {
public:
    SharedFloat Shield;
    SharedString EffectPath;

protected:
    Ref<ITowerExtraShield> CreateShield() const override;
};

/// Raises the tower's maximum for today by the sum of the three amounts, and heals as much. Fails when the chosen
/// battle does not exist.
class AddTowerTempMaxHp : public ElementAction {
public:
    SharedFloat AddHpFloat;
    SharedInt AddHp;
    /// Of the present maximum.
    SharedFloat AddHpRatio;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
