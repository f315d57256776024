// Tasks that hinder or hurt heroes, or listen to what happens to them.
#include "battle/behaviours/buffs/HeroControlBuffTasks.h"

#include "battle/buffs/hero/HeroControlBuffs.h"
#include "battle/buffs/hero/HeroDamageBuffs.h"
#include "battle/buffs/hero/HeroListenerBuffs.h"
#include "battle/units/enemies/Enemy.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

void AddHeroStunBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroStunBuff>(hero, HeroBuffType::Stun, {Duration, Delay, HeroColor});
}

void AddHeroSilenceBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroSilenceBuff>(hero, HeroBuffType::Silence, {Duration});
}

void AddHeroBlindBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroBlindBuff>(hero, HeroBuffType::Blind, {MissRatio, Duration});
}

void AddDiffusibleHeroRenderCurseBuff::OnAwake() {
    HeroBuffTask::OnAwake();
    if (!DelayEffectPath.Value().empty()) _delayEffectAsset = AssetRef::Parse(DelayEffectPath);
    if (!CurseEffectPath.Value().empty()) _effectAsset = AssetRef::Parse(CurseEffectPath);
    if (!EndBuffEffectPath.Value().empty()) _endBuffEffectAsset = AssetRef::Parse(EndBuffEffectPath);
}

void AddDiffusibleHeroRenderCurseBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<DiffusibleHeroRenderCurseBuff>(hero, HeroBuffType::Shield,
                                        {Duration, Delay, _delayEffectAsset, _effectAsset, EndBuffAttribute,
                                         EndBuffValue, EndBuffDistinctID, _endBuffEffectAsset, EndBuffDuration});
}

void AddHeroDotBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroDotBuff>(hero, BuffType,
                      {Actor(), Duration, Interval, Math::CeilToInt(TotalDamage), MaxSuperpositionCount,
                       Math::CeilToInt(SuperpositionDamage)});
}

void AddHeroDelayDamageBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroDelayDamageBuff>(hero, HeroBuffType::DelayDamageBuff,
                              {Duration, Ratio, DotDuration, DotInterval, EffectPath, EffectColor});
}

void AddHeroHurtListenerBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroHurtListenerBuff>(hero, BuffType, {Duration, CD, AttackerType});
}

void AddHeroHealUponKillBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    Give<HeroHealUponKillBuff>(hero, HeroBuffType::Shield, {Duration, Percentage});
}

void AddHeroTriggerBuff::AddBuff(const Ref<GamePlay::Hero>& hero) {
    if (_enemy) Give<HeroTriggerBuff>(hero, HeroBuffType::Trigger, {_enemy, Key, Duration});
}

}  // namespace App::GamePlay::Behaviors
