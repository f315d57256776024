#include "battle/units/enemies/ai/EnemyBehaviours.h"

#include "battle/Game.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/ai/EnemyAIHelper.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "engine/animation/SkeletonAnimation.h"

namespace App::GamePlay::AI {

namespace {

/// In floats, as the share is shown: 6 of 10 is 60.0000038 and so not down to 60.
bool IsHurtTo(const Enemy& enemy, int percent) {
    return enemy.GetHpRatio() * 100 <= static_cast<float>(percent);
}

}  // namespace

void EnemyBlink::OnUpdate() {
    if (_hasBlinked || (!stage.IsEmpty() && !stage.Contains(Owner()->Stage())) || !IsHurtTo(*Owner(), hpRatio)) return;
    _hasBlinked = true;
    Translate({0, -distance * AwayFromTower()});
}

void EnemySpeedUp::OnUpdate() {
    if (_hasSpeedUp || (hpRatio > 0 && !IsHurtTo(*Owner(), hpRatio))) return;
    // The raw world y on either board: unlike the blink, this has no mirrored form.
    if (distance > 0 && Position().y - _bottomPos > distance) return;
    _hasSpeedUp = true;
    Owner()->SetSpeedRate(speedRate);
}

void EnemyChangeAttackModifyByHpPercentage::OnUpdate() {
    if (Owner()->Dead()) return;
    const float value = Math::Clamp(_modify * (1 - Owner()->GetHpRatio()), _minValue, _maxValue);
    if (Math::Approximately(value, _preValue)) return;
    Owner()->BuffSet()->ChangeAttribute(Buff::EnemyAttributeField::AttackModify, value - _preValue);
    _preValue = value;
}

void EnemyChangeDamageModifyByBuffCount::OnUpdate() {
    if (Owner()->Dead()) return;
    Buff::EnemyBuffSet& buffs = *Owner()->BuffSet();
    const float value = Math::Clamp(_modify * buffs.Buffs().Count(), _minValue, _maxValue);
    if (Math::Approximately(value, _preValue)) return;
    buffs.ChangeAttribute(Buff::EnemyAttributeField::DamageModify, value - _preValue);
    Remember(value);
}

void EnemyChangeDamageModifyByBuffCount::Remember(float value) {
    _preValue = value;
    // Mends a template without particles failing at every change of the modifier.
    if (_defenceParticle) _defenceParticle->SetActive(value < 0);
    if (_vulnerableParticle) _vulnerableParticle->SetActive(value > 0);
}

void EnemyDisableHero::SetHeroBehaviorDisable(const Ref<GamePlay::Hero>& hero) {
    const auto skill = hero->GetComponent<HeroBehaviorSkill>();
    // Mends a hero without a behaviour holder failing here and, once listed, failing the enemy's death.
    if (!skill) return;
    _heroes.Add({hero, hero->Life()});
    skill->PauseFight();
}

void EnemyDisableHero::OnDied(bool forced) {
    // Mends a second resume of the listed heroes when the enemy dies twice in one life, as endless stages allow.
    for (const auto& [hero, life] : std::exchange(_heroes, {})) {
        // Mends resuming a hero recycled since into a new life, whose pauses this enemy never made.
        if (hero && hero->Life() == life) hero->GetComponent<HeroBehaviorSkill>()->ResumeFight();
    }
    EnemyAIBase::OnDied(forced);
}

SkeletonAnimation& EnemySkeletonController::Animation() {
    if (!_animation) _animation = GetComponentInChildren<SkeletonAnimation>(true);
    return *_animation;
}

void EnemySkeletonController::OnStartFight(const Ref<GamePlay::Game>& game) {
    EnemyAIBase::OnStartFight(game);
    Animation().TimeScale = 1;
    if (game->Pause()) OnGamePause();
}

void EnemySkeletonController::OnDied(bool forced) {
    EnemyAIBase::OnDied(forced);
    Animation().TimeScale = 0;
}

void EnemySkeletonController::OnSpeedRateChanged(float rate) {
    Animation().TimeScale = rate;
}

void EnemySkeletonController::OnGamePause() {
    _timeScaleBeforePause = std::exchange(Animation().TimeScale, 0);
}

void EnemySkeletonController::OnGameResume() {
    Animation().TimeScale = _timeScaleBeforePause;
}

void EnemySkeletonController::SetAnimationName(const std::string& animName, bool loop) {
    Animation().Loop = loop;
    Animation().SetAnimationName(animName);
}

void EnemySkeletonController::SetAnimationSkin(const std::string& skinName) {
    Animation().InitialSkinName = skinName;
    Animation().Initialize(true);
}

void EnemySuicideOnTime::OnUpdate() {
    if (_timer > _delayTime) Owner()->Die(false, nullptr, true);
    _timer += Time::DeltaTime();
}

void EnemySummonerBase::Summon() {
    EnemyAIHelper::SummonMonster(Owner(), summonId, summonCount, summonXPosition, summonYPosition,
                                 GetTransform()->Position(), 0);
}

void EnemySummon::OnUpdate() {
    _timeInterval += Time::DeltaTime();
    if (_timeInterval <= coolDownTime) return;
    _timeInterval = 0;
    Summon();
}

void EnemySplit::OnDied(bool forced) {
    if (!forced) Summon();
    EnemyAIBase::OnDied(forced);
}

}  // namespace App::GamePlay::AI
