// Tasks that put a buff on a whole battle, or strengthen its tower.
#include "battle/behaviours/buffs/TowerBuffTasks.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/buffs/GameBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/tower/TowerShields.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Behaviors {

// Strengthens a battle or its tower in three ways: an attribute buff on a chosen battle, an extra
// shield on the own tower, or a higher tower maximum for today. The shield tasks share one
// OnUpdate, which calls the CreateShield of the concrete class; that fills a new data object and
// builds the shield from it and the own battle. The two tasks that choose a battle fail when there
// is none, whereas the shield tasks succeed without adding anything. The effect path of the
// attribute buff is parsed here once, and an empty one leaves the asset null.
void AddGameAttributeBuff::OnAwake() {
    ElementAction::OnAwake();
    if (!EffectPath.Value().empty()) _effectAsset = AssetRef::Parse(EffectPath);
}

TreeStatus AddGameAttributeBuff::OnUpdate() {
    const Ref<GamePlay::Game> target = BehaviorGameUtility::GetGame(Flag, Game());
    if (!target) return TreeStatus::Failure;
    // A projectile casts no buff and goes back to its pool before its buff ends, so its caster casts in its place.
    target->GameBuffSet()->AddBuff<Buff::GameAttributeBuff>(
        {Duration, EffectField, EffectValue, MaxSuperpositionCount, SuperpositionValue}, {_effectAsset, EffectColor},
        Actor(), DistinctID, BuffType);
    return TreeStatus::Success;
}

// CreateShield runs only when there is a battle, so its overrides can pass Game() on unchecked.
// Each run creates a new shield and keeps no hold on earlier ones.
TreeStatus TowerShieldTask::OnUpdate() {
    if (const Ref<GamePlay::Game> game = Game()) game->Tower()->AddExtraShield(CreateShield());
    return TreeStatus::Success;
}

Ref<ITowerExtraShield> AddInvincibleCountTowerShield::CreateShield() const {
    const auto data = New<InvincibleCountTowerShield::Data>();
    data->Count = Count;
    data->EffectPath = EffectPath;
    return New<InvincibleCountTowerShield>(data, Game());
}

Ref<ITowerExtraShield> AddPushForceTowerShield::CreateShield() const {
    const auto data = New<PushForceTowerShield::Data>();
    // Shield is a shared float here and is converted to a whole number; AddTowerCountShield has an
    // integer and passes it unchanged.
    data->Shield = Math::ToInt(Shield);
    data->EffectPath = EffectPath;
    data->BrokenEffectPath = BrokenEffectPath;
    data->BrokenEffectDuration = BrokenEffectDuration;
    data->BrokenEffectMove = BrokenEffectMove;
    data->PushForce = PushForce;
    return New<PushForceTowerShield>(data, Game());
}

Ref<ITowerExtraShield> AddTaraTowerExtraShield::CreateShield() const {
    const auto data = New<TaraTowerExtraShield::Data>();
    // The attacker is the hero named by the parameter, not the unit that runs the tree, and is
    // empty when Hero is.
    data->Attacker = Hero.Value();
    data->Shield = Math::ToInt(Shield);
    data->EffectPath = EffectPath;
    data->EndDamage = EndDamage;
    data->EndDamageCoefficient = EndDamageCoefficient;
    data->Crit = Crit;
    data->CritDamage = CritDamage;
    data->EndHeroDamage = EndHeroDamage;
    data->EndHeroDamageCoefficient = EndHeroDamageCoefficient;
    return New<TaraTowerExtraShield>(data, Game());
}

Ref<ITowerExtraShield> AddTowerCountShield::CreateShield() const {
    const auto data = New<TowerCountShield::Data>();
    // The creator is the tree's own unit.
    data->Creator = _fightElement;
    data->Shield = Shield;
    data->IgnoreBoss = IgnoreBoss;
    data->Duration = Duration;
    data->EffectPath = EffectPath.Value();
    return New<TowerCountShield>(data, Game());
}

Ref<ITowerExtraShield> AddTowerExtraShield::CreateShield() const {
    const auto data = New<TowerExtraShield::Data>();
    data->Creator = _fightElement;
    data->Shield = Math::ToInt(Shield);
    data->EffectPath = EffectPath.Value();
    return New<TowerExtraShield>(data, Game());
}

// With AddHpFloat 0.5, AddHp 100, AddHpRatio 0.1 and a maximum of 2000, the amount is 0.5 + 100 +
// 200 = 300.5. The attribute gets 300.5 and the heal is rounded down to 300.
TreeStatus AddTowerTempMaxHp::OnUpdate() {
    const Ref<GamePlay::Game> game = BehaviorGameUtility::GetGame(TargetGame, Game());
    if (!game) return TreeStatus::Failure;
    // Computed before the attribute is added, so the ratio applies to the old maximum. A later run
    // starts from whatever maximum the tower has by then.
    const float amount =
        AddHpFloat + static_cast<float>(AddHp.Value()) + AddHpRatio * static_cast<float>(game->Tower()->MaxHp());
    // The maximum goes up before the heal, so that a heal limited by the maximum has room even on
    // an undamaged tower.
    game->SkillSet()->AddTodayEffectiveAttributes(TodayEffectiveAttributeType::TowerHp, amount);
    game->Tower()->Heal(Math::FloorToInt(amount));
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
