// A fixed row of steps that a projectile carries out without a tree.
#include "battle/units/projectiles/FireOutAILine.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/extend/ListExtend.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::AI {

Ref<FireOut> FireOutAILine::Owner() {
    if (!_owner) _owner = GetComponent<FireOut>();
    return _owner;
}

Ref<FightElement> FireOutAILine::Caster() {
    return Owner() ? _owner->Caster() : nullptr;
}

void FireOutAILine::OnEnable() {
    if (_behaviorOwners.IsEmpty()) return Log::Error("No behavior owners");
    // Mends a copy just made by the pool, still without a caster, starting its first step and throwing there.
    if (!Caster()) return;

    for (const Ref<FireOutAILineElement>& step : _behaviorOwners) {
        step->Owner = Owner();
        step->Caster = Caster();
        step->OnEnd = BindWeak(this, &FireOutAILine::GoNext);
    }
    StartLap(nullptr);
}

void FireOutAILine::OnDisable() {
    _currentElement = nullptr;
    _lapWaiting = false;
    _lapParam = nullptr;
}

void FireOutAILine::Update() {
    if (!_currentElement) return;
    const Ref<Game> game = Owner()->Game();
    if (!game || game->Pause()) return;

    if (!_lapWaiting) {
        _currentElement->OnUpdate();
    } else if (_lapFrame != Time::FrameCount()) {
        StartLap(std::exchange(_lapParam, nullptr));
    }
}

void FireOutAILine::StartLap(const Ref<Object>& param) {
    _lapFrame = Time::FrameCount();
    _lapWaiting = false;
    StartStep(0, param);
}

void FireOutAILine::StartStep(int index, const Ref<Object>& param) {
    _currentIndex = index;
    _currentElement = _behaviorOwners[index];
    _currentElement->OnStart(param);
}

void FireOutAILine::GoNext(bool success, Ref<Object> param) {
    if (!_currentElement) return;

    if (!success) {
        if (_autoRecycle) return Recycle();
        const FireOutAILineElement& step = *_currentElement;
        Log::Warning("FireOutAILine failed: {0}", Demangle(typeid(step).name()));
    } else if (_behaviorOwners.HasIndex(_currentIndex + 1)) {
        StartStep(_currentIndex + 1, param);
    } else if (!_isLoop) {
        _currentElement = nullptr;
        if (_autoRecycle) Recycle();
    } else if (_lapFrame != Time::FrameCount()) {
        StartLap(param);
    } else {
        // Mends a loop of instant steps handing over without end: a lap that ends in its own frame waits a frame.
        _lapWaiting = true;
        _lapParam = std::move(param);
    }
}

void FireOutAILine::Recycle() {
    GetComponent<Pool::PooledObject>()->Recycle();
}

void FLFindRandomHeroTile::OnStart(const Ref<Object>& param) {
    Ref<Board> board;
    if (!Behaviors::BehaviorGameUtility::TryGetBoard(GameFlag, Caster->Game(), board)) return OnEnd(false, nullptr);

    const List<Ref<Hero>> candidates = HeroesOnBoard(*board).Where(
        [&](const Ref<Hero>& hero) { return hero->Grade() >= _minGrade && (_includeDead || !hero->Dead()); });
    if (candidates.IsEmpty()) return OnEnd(false, nullptr);
    OnEnd(true, board->Item(ListExtend::Random(candidates)->TileIndex()));
}

void FLMoveToTileSlot::OnStart(const Ref<Object>& param) {
    _isMoving = false;
    _tileSlot = As<Tiles::TileSlot>(param);
    if (!_tileSlot) return OnEnd(false, nullptr);

    const Vector2 way = _tileSlot->Position() - Owner->GetTransform()->Position().XY();
    if (way == Vector2::Zero) return OnEnd(true, _tileSlot);
    _distance = way.Magnitude();
    _velocity = way * _speed;
    _isMoving = true;
}

void FLMoveToTileSlot::OnUpdate() {
    if (!_isMoving) return;

    const Vector2 step = _velocity * Time::DeltaTime();
    Transform& transform = *Owner->GetTransform();
    transform.SetPosition(transform.Position() + step);
    _distance -= step.Magnitude();
    if (_distance > 0) return;

    _isMoving = false;
    OnEnd(true, _tileSlot);
}

void FLDamageTileHero::OnStart(const Ref<Object>& param) {
    const auto slot = As<Tiles::TileSlot>(param);
    const Ref<Hero> hero = slot ? HeroInSlot(*slot) : nullptr;
    if (!hero) return OnEnd(false, nullptr);

    Attack(*hero);
    PlayEffect(*hero);
    OnEnd(true, nullptr);
}

void FLDamageTileHero::Attack(Hero& hero) const {
    // Only enemies have an attack against heroes; another attacker's hit carries no values.
    const Ref<Enemy> enemy = As<Enemy>(Caster);
    if (!enemy) {
        if (Is<IAttacker>(Caster)) hero.Damage({});
        return;
    }

    hero.Damage({.Damage = enemy->HeroAttack(),
                 .Coefficient = static_cast<float>(_coeffcient),
                 .CriticalChance = _crit,
                 .CriticalExtraRate = _critDamage,
                 .Attacker = enemy,
                 .AttributeType = enemy->AttackAttributeType(),
                 .DamageColor = Color::White,
                 .HitRate = hero.HitRate()});
}

void FLDamageTileHero::PlayEffect(const Hero& hero) const {
    if (!_vfxPrefab) return;

    const Ref<GameObject> effect = UnitEffects::Take(_vfxPrefab);
    const Ref<Transform>& transform = effect->GetTransform();
    transform->SetLocalScale(Vector3::One * _vfxScale);
    transform->SetLocalRotation(Quaternion::Identity);
    // Mends an effect without particles failing the hit for want of a duration: it goes back when the fight ends.
    if (const auto particles = effect->GetComponentInChildren<ParticleSystem>(true)) {
        UnitEffects::RecycleAfter(effect, particles->Duration);
    }
    UnitEffects::RecycleWithFight(effect, Owner->Game());
    // Mends the pool's inactive copy never being seen nor given back, and a shown one standing where the pool left it.
    transform->SetPosition(hero.GetTransform()->Position());
    effect->SetActive(true);
}

}  // namespace App::GamePlay::AI
