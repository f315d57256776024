// Tasks that shield heroes.
#include "battle/behaviours/buffs/HeroShieldBuffTasks.h"

#include "battle/buffs/hero/HeroShieldBuffs.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

// Packs the parameters of each shield task into the record of its buff and passes it to Give for
// one hero. Shields with a count are filed as Shield and those with an amount as ShieldHp, while
// two tasks use Stun and Invincible. The values in braces follow the member order of the buff's
// Data, so a reordered record needs the same change here.
void AddHeroShieldBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroShieldBuff>(hero, HeroBuffType::Shield, {Duration, Count, EffectField, EffectValue});
}

// Takes the same four values as HeroShieldBuff; only the buff class differs.
void AddHeroShieldControlBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroShieldControlBuff>(hero, HeroBuffType::Shield, {Duration, Count, EffectField, EffectValue});
}

void AddHeroShieldStunBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroShieldStunBuff>(hero, HeroBuffType::Shield, {Duration, Count});
}

// Probability stands between Duration and Count in this record.
void AddHeroProbabilityShieldBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroProbabilityShieldBuff>(hero, HeroBuffType::Shield, {Duration, Probability, Count});
}

void AddHeroShieldHpBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroShieldHpBuff>(hero, HeroBuffType::ShieldHp, {Duration, Value});
}

// Only the float parts are rounded, each on its own: Value 100 with FloatValue 20.3 gives 121, and
// MaxValue 200 with MaxFloatValue 0 stays 200.
void AddHeroShieldHpDecayBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroShieldHpDecayBuff>(
        hero, HeroBuffType::ShieldHp,
        {Duration, Value + Math::CeilToInt(FloatValue), MaxValue + Math::CeilToInt(MaxFloatValue)});
}

void AddHeroAttributeShieldHpBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroAttributeShieldHpBuff>(hero, HeroBuffType::ShieldHp, {Duration, Value, Field, AttributeValue});
}

// Builds a new map on each call, so the buffs of two heroes share none. It is filled before Give,
// and an empty list yields an empty map rather than null.
void AddDiffusibleHeroShieldBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    const auto attributes = NewMap<HeroAttributeField, float>();
    for (const ExtraAttribute& attribute : AttributeValue) attributes->Add(attribute.Field, attribute.Value);
    Give<DiffusibleHeroShieldBuff>(hero, HeroBuffType::Shield, {Duration, Count, DiffusibleCount, attributes});
}

// The values are all shared floats, so a swapped pair would compile unnoticed; keep them in the
// order of Data.
void AddNephthysShieldBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<NephthysShieldBuff>(hero, HeroBuffType::Stun,
                             {Duration, MissRatio, MinMissRatio, AttenuationMissRatio, InvincibleDuration, CD});
}

void AddHeroInvincibleBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroInvincibleBuff>(hero, HeroBuffType::Invincible, {Duration});
}

}  // namespace App::GamePlay::Behaviors
