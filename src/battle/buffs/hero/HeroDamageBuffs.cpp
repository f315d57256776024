// Damage over time on a hero, and the buff that turns part of each hit into it.
#include "battle/buffs/hero/HeroDamageBuffs.h"

#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/AttributeTables.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Buff {

namespace {

constexpr float MillisecondsPerSecond = 1000;

Color DamageColorOf(AttackAttributeType type) {
    return ConfigManager::GetConfig<AttackAttributeConfigTable>()
        ->GetRowData(static_cast<int>(type))
        ->DamageColor.Value;
}

}  // namespace

int HeroDotBuffData::GetDPS() const {
    return Math::CeilToInt(static_cast<float>(TotalDamage) / Duration);
}

void HeroDotBuff::OnUpdate(float deltaTime) {
    const Ref<Hero> hero = Owner();
    // A zero or endless duration makes each share infinite or negative: such a dot deals nothing rather than heal.
    if (!hero || Duration() <= 0) return;
    _damageTimer += deltaTime;
    if (_damageTimer < _buffData.Interval) return;
    _damageTimer -= _buffData.Interval;

    const Ref<IAttacker>& attacker = _buffData.Attacker;
    // A dot deferred from a hit without an attacker would throw here, inside its hero's tick; its hits are physical.
    const AttackAttributeType attribute = attacker ? attacker->AttackAttributeType() : AttackAttributeType::Physics;
    hero->Damage({
        .Damage = Math::CeilToInt(static_cast<float>(_buffData.TotalDamage) / (Duration() / _buffData.Interval)),
        .Coefficient = 1,
        .Attacker = attacker,
        .AttributeType = attribute,
        .DamageColor = DamageColorOf(attribute),
        .HitRate = 1,
        .DamageBaseType = DamageBaseType::Dot,
    });
}

void HeroDotBuff::MergeData(const Data& otherData) {
    if (otherData.MaxSuperpositionCount < 1) {
        if (_buffData.GetDPS() < otherData.GetDPS()) _buffData = otherData;
    } else if (_superpositionCount < otherData.MaxSuperpositionCount) {
        ++_superpositionCount;
        const int total = _buffData.TotalDamage + otherData.SuperpositionDamage;
        _buffData = otherData;
        _buffData.TotalDamage = total;
    }
}

int HeroDelayDamageBuff::DoDelayDamage(int damage, const Ref<IAttacker>& attacker) {
    const int now = Math::ToInt(_buffData.Ratio * static_cast<float>(damage));
    AddDelayDamage(damage - now, attacker);
    return now;
}

void HeroDelayDamageBuff::AddDelayDamage(int damage, const Ref<IAttacker>& attacker) {
    const Ref<Hero> hero = Owner();
    if (!hero || hero->Dead() || damage < 1) return;
    Ref<IHeroBuffProvider> caster = As<IHeroBuffProvider>(attacker);
    if (!caster) caster = hero;

    const Ref<HeroBuffSet>& buffs = hero->BuffSet();
    // Parts deferred in one millisecond would share a key and merge, losing the smaller: each gets a key of its own.
    buffs->AddBuff<HeroDotBuff>({attacker, _buffData.DotDuration, _buffData.DotInterval, damage},
                                {AssetRef::Parse(_buffData.EffectPath), _buffData.EffectColor}, caster,
                                Math::ToInt(Time::GameSeconds() * MillisecondsPerSecond), HeroBuffType::DelayDamage,
                                buffs->NewKeyVariant());
}

}  // namespace App::GamePlay::Buff
