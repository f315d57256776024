// Tasks that hinder or hurt heroes, or listen to what happens to them.
#include "battle/behaviours/buffs/HeroControlBuffTasks.h"

#include "battle/buffs/hero/HeroControlBuffs.h"
#include "battle/buffs/hero/HeroDamageBuffs.h"
#include "battle/buffs/hero/HeroListenerBuffs.h"
#include "battle/units/enemies/Enemy.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Behaviors {

using namespace Buff;

// Turns each task's parameters into one buff record and hands it to Serve, which gives a copy to
// Hero and to each listed hero that takes it. The buff type passed along decides what the buff is
// filed under. Who is served and whether control shields may absorb the buff is settled by the
// base class and the overrides in the header. The tasks report success even when nobody was
// served, so a tree cannot branch on that.
TreeStatus AddHeroStunBuff::OnUpdate() {
    return Serve<HeroStunBuff>(HeroBuffType::Stun, {Duration, Delay, HeroColor});
}

TreeStatus AddHeroSilenceBuff::OnUpdate() {
    return Serve<HeroSilenceBuff>(HeroBuffType::Silence, {Duration});
}

// MissRatio comes before Duration here, unlike in the neighbouring records. Both are shared
// floats, so swapping them would still compile.
TreeStatus AddHeroBlindBuff::OnUpdate() {
    return Serve<HeroBlindBuff>(HeroBuffType::Blind, {MissRatio, Duration});
}

// Parses the three paths once; an empty path leaves its asset null, and OnUpdate passes that null
// on in the record.
void AddDiffusibleHeroRenderCurseBuff::OnAwake() {
    HeroBuffTask::OnAwake();
    if (!DelayEffectPath.Value().empty()) _delayEffectAsset = AssetRef::Parse(DelayEffectPath);
    if (!CurseEffectPath.Value().empty()) _curseEffectAsset = AssetRef::Parse(CurseEffectPath);
    if (!EndBuffEffectPath.Value().empty()) _endBuffEffectAsset = AssetRef::Parse(EndBuffEffectPath);
}

TreeStatus AddDiffusibleHeroRenderCurseBuff::OnUpdate() {
    return Serve<DiffusibleHeroRenderCurseBuff>(
        HeroBuffType::Shield, {Duration, Delay, _delayEffectAsset, _curseEffectAsset, EndBuffAttribute, EndBuffValue,
                               EndBuffDistinctID, _endBuffEffectAsset, EndBuffDuration});
}

// Damage is rounded up to whole points, so a total of 10.2 becomes 11 and 0.3 still becomes 1.
TreeStatus AddHeroDotBuff::OnUpdate() {
    return Serve<HeroDotBuff>(BuffType, {Actor(), Duration, Interval, Math::CeilToInt(TotalDamage),
                                         MaxSuperpositionCount, Math::CeilToInt(SuperpositionDamage)});
}

// The path goes into the record unparsed, while the display that Serve builds has a null asset.
TreeStatus AddHeroDelayDamageBuff::OnUpdate() {
    return Serve<HeroDelayDamageBuff>(HeroBuffType::DelayDamageBuff,
                                      {Duration, Ratio, DotDuration, DotInterval, EffectPath, EffectColor});
}

TreeStatus AddHeroHurtListenerBuff::OnUpdate() {
    return Serve<HeroHurtListenerBuff>(BuffType, {Duration, CD, AttackerType});
}

TreeStatus AddHeroHealUponKillBuff::OnUpdate() {
    return Serve<HeroHealUponKillBuff>(HeroBuffType::Shield, {Duration, Percentage});
}

// Outside an enemy's tree the empty lambda adds nothing, and the task still succeeds.
TreeStatus AddHeroTriggerBuff::OnUpdate() {
    // Only an enemy casts it, but the targets' shields are asked all the same.
    if (!_enemy) return ServeTargets([](const Ref<GamePlay::Hero>&) {});
    return Serve<HeroTriggerBuff>(HeroBuffType::Trigger, {_enemy, Key, Duration});
}

}  // namespace App::GamePlay::Behaviors
