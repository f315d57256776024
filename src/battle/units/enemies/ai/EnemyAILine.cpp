/*
 * Steps an enemy through a list of actions. OnEnable wires the elements and starts the first; an
 * element reports its end through OnEnd, which makes GoNext begin the following one. Instant
 * elements do this from inside OnStart, so their starts nest in one call, and Begin limits how
 * many may happen in a frame.
 */
#include "battle/units/enemies/ai/EnemyAILine.h"

#include "battle/Game.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/ai/EnemyAIHelper.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "engine/render/ParticleSystem.h"

namespace App::GamePlay::AI {

namespace {

/// For an effect without particles.
constexpr float DefaultEffectSeconds = 1;

}  // namespace

void EnemyAILine::OnEnable() {
    // Mends a copy just made by the pool, still in no battle, starting its first step and throwing there.
    if (_behaviorOwners.IsEmpty() || !Game()) return;
    for (const Ref<EnemyAILineElement>& element : _behaviorOwners) {
        element->Owner = Owner();
        element->OnEnd = BindWeak(this, &EnemyAILine::GoNext);
    }
    _startsThisFrame = 0;
    // Each enabling runs the line from its first element again, wherever it stood before.
    Begin(0);
}

void EnemyAILine::OnUpdate() {
    _startsThisFrame = 0;
    if (!_currentElement) return;
    // A start put off by Begin is made up here; the element gets its OnStart this frame and its
    // first OnUpdate in a later one.
    if (_isStartPending) {
        Begin(_currentIndex);
    } else {
        _currentElement->OnUpdate();
    }
}

void EnemyAILine::GoNext() {
    if (!_currentElement) return;
    const int next = _currentIndex + 1;
    // With 3 elements, the end of index 2 gives 3: a loop goes on at 3 % 3 = 0, while a line
    // without a loop drops its current element, after which GoNext and OnUpdate do nothing.
    if (_isLoop || _behaviorOwners.HasIndex(next)) {
        Begin(next % _behaviorOwners.Count());
    } else {
        _currentElement = nullptr;
    }
}

void EnemyAILine::Begin(int index) {
    _currentIndex = index;
    _currentElement = _behaviorOwners[index];
    // Stops a loop of instant elements from recursing for ever. With 2 of them, starts 1 and 2
    // run, and the third exceeds the count and waits for the next OnUpdate, which resets the
    // counter.
    _isStartPending = ++_startsThisFrame > _behaviorOwners.Count();
    // Stays the last step: an instant element re-enters Begin from here and changes the index, the
    // element and the pending flag.
    if (!_isStartPending) _currentElement->OnStart();
}

void ELDelay::OnUpdate() {
    _timer += Time::DeltaTime();
    // Time beyond the delay is not carried over, as OnStart sets the timer back to 0.
    if (_timer >= _delay) OnEnd.Invoke();
}

void ELShootBullet::OnStart() {
    const Ref<FireOut> bullet = Owner->Game()->FireOutFactory()->Create(_bulletPrefab, GetTransform()->Position());
    bullet->Init(Owner);
    bullet->GetGameObject()->SetActive(true);
    bullet->GetTransform()->SetLocalScale(Vector3::One);
    OnEnd.Invoke();
}

void ELAttackCircleHero::OnStart() {
    Strike();
    if (_vfxPrefab) PlayEffect();
    // Comes last, because it can start the next element before it returns.
    OnEnd.Invoke();
}

void ELAttackCircleHero::Strike() {
    List<Ref<GamePlay::Hero>> heroes;
    // An inner radius of 0 makes the ring a full disc. The heroes are gathered first, so the board
    // is not being walked while Damage runs.
    EnemyAIHelper::FindHeroes(*Owner, 0, _radius, heroes);
    for (const Ref<GamePlay::Hero>& hero : heroes) {
        hero->Damage({.Damage = Owner->HeroAttack(),
                      .Coefficient = _coefficent,
                      .CriticalChance = _crit,
                      .CriticalExtraRate = _critDamage,
                      .Attacker = Owner,
                      .AttributeType = Owner->AttackAttributeType(),
                      .DamageColor = Color::White,
                      .DamageType = _damageShowType,
                      .HitRate = hero->HitRate()});
    }
}

void ELAttackCircleHero::PlayEffect() {
    const auto particles = _vfxPrefab->GetComponentInChildren<ParticleSystem>(true);
    // Mends an effect without particles crashing the strike for want of a duration: it is given back after a second.
    const Ref<GameObject> effect = UnitEffects::Play(_vfxPrefab, Owner->GetTransform()->Position(),
                                                     particles ? particles->Duration : DefaultEffectSeconds);
    effect->GetTransform()->SetLocalScale(Vector3::One * _vfxScale);
    effect->GetTransform()->SetRotation(Quaternion::Identity);
    UnitEffects::RecycleWithFight(effect, Owner->Game());
}

}  // namespace App::GamePlay::AI
