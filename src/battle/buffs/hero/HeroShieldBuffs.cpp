// Hero buffs that absorb hit points, whole hits or control effects.
#include "battle/buffs/hero/HeroShieldBuffs.h"

#include "base/Random.h"
#include "battle/GameManager.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/DamageShowSystem.h"
#include "battle/units/heroes/Hero.h"

namespace App::GamePlay::Buff {

// Runs the hero shields that the templates of the header cannot cover alone. A hit point shield
// takes an incoming amount in Damage and returns what is left of it, while the control shields
// answer Action with whether they blocked. Uses are counted down in the buff's own copy of its
// record, and most shields call SetEnded when the last one goes. The Nephthys buff instead
// rewrites the attack itself, led by a small state machine that OnUpdate moves on.
void HeroShieldHpDecayBuff::OnAdded() {
    // The cap limits the amount but not the speed below: Value 100 with MaxValue 80 over 8 seconds
    // starts at 80 and melts 13 a second, 12.5 rounded up.
    _value = Math::Min(_buffData.Value, _buffData.MaxValue);
    // A zero duration would divide by zero and an endless one would make the shield grow: such a shield does not melt.
    _decaySpeed = Duration() > 0 ? Math::CeilToInt(static_cast<float>(_buffData.Value) / Duration()) : 0;
}

void HeroShieldHpDecayBuff::OnUpdate(float deltaTime) {
    // Each update takes at least a whole point while the shield melts, so a high frame rate melts it sooner.
    Damage(Math::CeilToInt(static_cast<float>(_decaySpeed) * deltaTime));
}

void HeroShieldHpDecayBuff::MergeData(const Data& otherData) {
    if (otherData.Duration <= Duration()) return;
    _buffData = otherData;
    // What is left is topped up to the new cap: 30 left plus 50 under a cap of 60 gives 60.
    _value = Math::Min(_value + otherData.Value, otherData.MaxValue);
}

void HeroAttributeShieldHpBuff::OnAdded() {
    // Sets the amount; without it the shield would start at 0.
    HeroHpShieldOf::OnAdded();
    ChangeAttribute(_buffData.Field, _buffData.AttributeValue);
}

int HeroShieldBuff::Damage(int value) {
    if (_buffData.Count < 1) return value;
    // One use takes a hit of any size. Action draws on the same count.
    --_buffData.Count;
    return 0;
}

bool HeroShieldStunBuff::Action() {
    if (--_buffData.Count < 1) SetEnded();
    return true;
}

void HeroShieldStunBuff::MergeData(const Data& otherData) {
    KeepLongerDuration(otherData.Duration);
    _buffData.Count = Math::Max(_buffData.Count, otherData.Count);
}

bool HeroProbabilityShieldBuff::Action() {
    // A failed roll costs no use.
    if (_buffData.Count < 1 || Random::Value() > _buffData.Probability) return false;
    if (--_buffData.Count < 1) SetEnded();
    return true;
}

void DiffusibleHeroShieldBuff::OnAdded() {
    for (const auto& [field, amount] : *_buffData.AttributeValue) ChangeAttribute(field, amount);
}

void DiffusibleHeroShieldBuff::OnRemoved() {
    // Takes back what OnAdded gave, so the shared map must not change in between.
    for (const auto& [field, amount] : *_buffData.AttributeValue) ChangeAttribute(field, -amount);
}

bool DiffusibleHeroShieldBuff::Action() {
    if (_buffData.Count < 1) return false;
    // Counted down before the copy is passed: Count 3 with 2 passes hands on 2 and 1. A pass is
    // spent even when no hero is found.
    --_buffData.Count;
    if (_buffData.DiffusibleCount > 0) {
        --_buffData.DiffusibleCount;
        const Ref<Hero> heir = RandomHero();
        if (heir) {
            heir->BuffSet()->AddBuff<DiffusibleHeroShieldBuff>(_buffData, DisplayData(), Caster(), DistinctID(),
                                                               BuffType());
        }
    }
    if (_buffData.Count < 1) SetEnded();
    return true;
}

void NephthysShieldBuff::OnAdded() {
    _state = State::None;
    _invTimer = 0;
    _cdTimer = 0;
    _missRatio = Math::Max(_buffData.MissRatio, _buffData.MinMissRatio);
}

void NephthysShieldBuff::OnUpdate(float deltaTime) {
    if (_state == State::Invincible) {
        _invTimer += deltaTime;
        if (_invTimer >= _buffData.InvincibleDuration) {
            _invTimer = 0;
            _state = State::CD;
        }
    } else if (_state == State::CD) {
        _cdTimer += deltaTime;
        if (_cdTimer >= _buffData.CD) {
            _cdTimer = 0;
            _state = State::None;
        }
    }
}

// During the cooldown the hit goes through unchanged.
void NephthysShieldBuff::DoAction(AttackContext& attackContext) {
    if (_state == State::Invincible) {
        attackContext.Damage = 0;
        attackContext.DamageType = DamageShowType::Resistance;
    } else if (_state == State::None) {
        DoMiss(attackContext);
    }
}

void NephthysShieldBuff::DoMiss(AttackContext& context) {
    if (Random::Value() > _missRatio) return;
    context.Damage = 0;
    context.DamageType = DamageShowType::Miss;
    if (const auto& numbers = GameManager::Instance()->DamageShowSystem()) {
        numbers->AddDamage(0, Vector2(Owner()->GetTransform()->Position()), context.DamageColor, DamageShowType::Miss);
    }
    _state = State::Invincible;
    // With a floor of 0.2 and a step of 0.2, a chance of 0.5 falls to 0.3, then stays at 0.2.
    _missRatio = Math::Max(_buffData.MinMissRatio, _missRatio - _buffData.AttenuationMissRatio);
}

}  // namespace App::GamePlay::Buff
