// Tasks that shield heroes.
#include "battle/behaviours/buffs/HeroShieldBuffTasks.h"

#include "battle/buffs/hero/HeroShieldBuffs.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

TreeStatus AddHeroShieldBuff::OnUpdate() {
    return Serve<HeroShieldBuff>(HeroBuffType::Shield, {Duration, Count, EffectField, EffectValue});
}

TreeStatus AddHeroShieldControlBuff::OnUpdate() {
    return Serve<HeroShieldControlBuff>(HeroBuffType::Shield, {Duration, Count, EffectField, EffectValue});
}

TreeStatus AddHeroShieldStunBuff::OnUpdate() {
    return Serve<HeroShieldStunBuff>(HeroBuffType::Shield, {Duration, Count});
}

TreeStatus AddHeroProbabilityShieldBuff::OnUpdate() {
    return Serve<HeroProbabilityShieldBuff>(HeroBuffType::Shield, {Duration, Probability, Count});
}

TreeStatus AddHeroShieldHpBuff::OnUpdate() {
    return Serve<HeroShieldHpBuff>(HeroBuffType::ShieldHp, {Duration, Value});
}

TreeStatus AddHeroShieldHpDecayBuff::OnUpdate() {
    return Serve<HeroShieldHpDecayBuff>(HeroBuffType::ShieldHp, {Duration, Value + Math::CeilToInt(FloatValue),
                                                                 MaxValue + Math::CeilToInt(MaxFloatValue)});
}

TreeStatus AddHeroAttributeShieldHpBuff::OnUpdate() {
    return Serve<HeroAttributeShieldHpBuff>(HeroBuffType::ShieldHp, {Duration, Value, Field, AttributeValue});
}

TreeStatus AddDiffusibleHeroShieldBuff::OnUpdate() {
    const auto attributes = NewMap<HeroAttributeField, float>();
    for (const ExtraAttribute& attribute : AttributeValue) attributes->Add(attribute.Field, attribute.Value);
    return Serve<DiffusibleHeroShieldBuff>(HeroBuffType::Shield, {Duration, Count, DiffusibleCount, attributes});
}

TreeStatus AddNephthysShieldBuff::OnUpdate() {
    return Serve<NephthysShieldBuff>(HeroBuffType::Stun,
                                     {Duration, MissRatio, MinMissRatio, AttenuationMissRatio, InvincibleDuration, CD});
}

TreeStatus AddHeroInvincibleBuff::OnUpdate() {
    return Serve<HeroInvincibleBuff>(HeroBuffType::Invincible, {Duration});
}

}  // namespace App::GamePlay::Behaviors
