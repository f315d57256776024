// The five kinds of extra tower shield.
#include "battle/units/tower/TowerShields.h"

#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/units/UnitEffects.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/enemies/ai/EnemyMovers.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"
#include "config/ConfigManager.h"
#include "config/tables/AttributeTables.h"
#include "config/tables/HeroTables.h"
#include "engine/tween/Tweens.h"
#include "meta/progression/SkinManager.h"

namespace App::GamePlay {

// Implements the extra shields that Tower asks, in turn, how much of a hit they let through. A
// shield shows its effect when it is built and loses points or a count in Damage. When one breaks,
// the base Break queues its removal from the tower and recycles the effect, and only then do the
// overrides push, strike or announce, so a further hit on the tower set off by that skips the
// broken shield. Clear empties a shield without any of those consequences. The timed shield is
// also registered as an updater, so both a hit and the clock can break it.
void TowerShieldBase::Clear() {
    _shield = 0;
    RecycleEffect();
}

int TowerShieldBase::SpendPoints(int value) {
    // Strictly less, so a hit that equals the points breaks the shield and passes 0. With 30
    // points, a hit of 10 leaves 20, while a hit of 45 breaks it and passes 15.
    if (value < _shield) {
        _shield -= value;
        return 0;
    }
    // The points are set to 0 and the rest is kept before Break runs, so whatever Break sets off
    // already finds the shield empty.
    const int rest = value - std::exchange(_shield, 0);
    Break();
    return rest;
}

void TowerShieldBase::Break() {
    // The tower only queues this, so the shield stays in its list while the rest of Break runs.
    _game->Tower()->RemoveExtraShield(this);
    RecycleEffect();
}

void TowerShieldBase::ShowEffect(const std::string& path) {
    if (path.empty()) return;
    _effectPooledObject = UnitEffects::Show(UnitEffects::Load(path), _game->Root(), {0, _game->Tower()->Y()});
}

void TowerShieldBase::RecycleEffect() {
    // The handle is cleared as it is handed over, so a second call cannot give the same object
    // back to the pool twice.
    UnitEffects::Recycle(std::exchange(_effectPooledObject, nullptr));
}

// The base is built before _data, so the count is read while the data parameter still holds its
// object; after the move only _data may be used. The other shields rely on the same order.
InvincibleCountTowerShield::InvincibleCountTowerShield(Ref<Data> data, const Ref<Game>& game)
    : TowerShieldBase(game, data->Count), _data(std::move(data)) {
    ShowEffect(_data->EffectPath);
}

int InvincibleCountTowerShield::Damage(const Ref<IAttacker>& attacker, int value) {
    // The effect goes with the first hit after the last one swallowed: with a count of 2, the
    // third hit removes it and passes whole.
    if (_shield <= 0) RecycleEffect();
    // A hit of 0 or less uses up no count.
    if (_shield <= 0 || value <= 0) return value;
    --_shield;
    return 0;
}

PushForceTowerShield::PushForceTowerShield(Ref<Data> data, const Ref<Game>& game)
    : TowerShieldBase(game, data->Shield), _data(std::move(data)) {
    ShowEffect(_data->EffectPath);
}

void PushForceTowerShield::Clear() {
    TowerShieldBase::Clear();
    // The broken effect has its own handle, which the base does not know, so it is taken back here
    // even while it is still playing.
    UnitEffects::Recycle(std::exchange(_brokenEffectPooledObject, nullptr));
}

void PushForceTowerShield::Break() {
    TowerShieldBase::Break();
    for (const Ref<Enemy>& enemy : _game->EnemyRefresher()->AliveEnemies()) {
        // Enemies without this mover are passed over.
        if (const auto mover = enemy->GetComponent<AI::EnemyAutoMove>()) mover->AddForce(_data->PushForce);
    }
    PlayBrokenVFX();
}

void PushForceTowerShield::PlayBrokenVFX() {
    const float y = _game->Tower()->Y();
    // Shown for as long as the tween below runs, so the movement fills the effect's whole life.
    _brokenEffectPooledObject = UnitEffects::ShowFor(_data->BrokenEffectDuration,
                                                     UnitEffects::Load(_data->BrokenEffectPath), _game->Root(), {0, y});
    if (!_brokenEffectPooledObject) return;

    const Ref<Transform>& transform = _brokenEffectPooledObject->GetTransform();
    // On the rival's side the effect is turned half round and travels the other way: with a move
    // of 3 it ends at y - 3 instead of y + 3.
    if (_game->IsRival()) transform->SetLocalEulerAngles({0, 0, 180});
    const float move = _game->IsRival() ? -_data->BrokenEffectMove : _data->BrokenEffectMove;
    // Mends a pooled copy given back early still moving by its last life's tween against the new one.
    Tweens::Kill(transform);
    Tweens::MoveY(transform, y + move, _data->BrokenEffectDuration);
}

// Unlike its siblings, this one accepts null data or a null game: it then starts with 0 points,
// logs an error and shows no segments.
TaraTowerExtraShield::TaraTowerExtraShield(Ref<Data> data, const Ref<Game>& game)
    : TowerShieldBase(game, data && game ? data->Shield : 0), _data(std::move(data)) {
    if (!_data) {
        Log::Error("[TaraTowerExtraShield] Data parameter is null");
    } else if (!game) {
        Log::Error("[TaraTowerExtraShield] Game parameter is null");
    } else {
        ShowEffects();
    }
}

void TaraTowerExtraShield::ShowEffects() {
    Ref<GameObject> segment = UnitEffects::Load(_data->EffectPath);
    if (!segment) return;
    if (const Ref<Hero> hero = As<Hero>(_data->Attacker); hero && hero->ID() > 0) {
        const auto skins = SkinManager::Instance();
        const auto skin = skins->GetHeroSkinConfig(hero->ID(), _game);
        // The skin's version replaces the segment only if the skin has a resource under the
        // segment's own name; otherwise the loaded one stays.
        if (skin && skin->SkinResource.ContainsKey(segment->Name())) {
            segment = Cast<GameObject>(skins->GetSkinResrouce(segment->Name(), _game->IsRival()));
        }
    }

    // Centres the row on x = 0: ten segments one unit apart run from -4.5 to 4.5.
    constexpr float left = -(EffectShowCount - 1) * EffectShowInterval / 2;
    const float y = _game->Tower()->Y();
    for (int i = 0; i < EffectShowCount; ++i) {
        _effects.Add(UnitEffects::Show(segment, _game->Root(), {left + i * EffectShowInterval, y}));
    }
}

void TaraTowerExtraShield::UpdateEffects() {
    if (_effects.IsEmpty()) return;
    // Rounded up, so a segment stays lit while points remain: 30 of 200 give 1.5, which shows 2.
    // The cast keeps the division from dropping the fraction, and Max avoids dividing by 0.
    const float shown = Math::Ceil(static_cast<float>(_shield) * EffectShowCount / Math::Max(_data->Shield, 1));
    for (int i = 0; i < _effects.Count(); ++i) {
        if (_effects[i]) _effects[i]->SetActive(i < shown);
    }
}

int TaraTowerExtraShield::Damage(const Ref<IAttacker>& attacker, int value) {
    const int rest = SpendPoints(value);
    // If the hit broke the shield, Break has already emptied the segments and this does nothing.
    UpdateEffects();
    return rest;
}

void TaraTowerExtraShield::Clear() {
    _shield = 0;
    // Uses the list of segments alone, since this shield never calls ShowEffect and the base holds
    // no effect for it.
    for (const Ref<GameObject>& segment : _effects) UnitEffects::Recycle(segment);
    _effects.Clear();
}

void TaraTowerExtraShield::Break() {
    // Comes before the check, so the segments are taken back even when the game or its tower is
    // gone.
    Clear();
    if (!_game || !_game->Tower()) {
        return Log::Warning("[TaraTowerExtraShield] Game or Tower is null during shield break");
    }
    TowerShieldBase::Break();
    // Outside a fight the shield just disappears, without its closing hits.
    if (!_game->FightGround()->Fighting()) return;
    if (!_game->EnemyRefresher()) {
        return Log::Warning("[TaraTowerExtraShield] EnemyRefresher is null during shield break");
    }
    DamageEnemies();
    DamageRivalHeroes();
}

AttackContext TaraTowerExtraShield::MakeHit(float damage, float coefficient) const {
    const AttackAttributeType element = _data->Attacker->AttackAttributeType();
    const auto row = ConfigManager::GetConfig<AttackAttributeConfigTable>()->GetRowData(static_cast<int>(element));
    // Mends an attribute without a colour row failing the shield's hit on the enemies, which would then be lost.
    return {.Damage = Math::ToInt(damage),
            .Coefficient = coefficient,
            .Attacker = _data->Attacker,
            .AttributeType = element,
            .DamageColor = row ? row->DamageColor.Value : Color::White,
            .HitRate = 1};
}

void TaraTowerExtraShield::DamageEnemies() {
    AttackContext hit = MakeHit(_data->EndDamage, _data->EndDamageCoefficient);
    hit.CriticalChance = _data->Crit;
    hit.CriticalExtraRate = _data->CritDamage;
    // An exception ends the loop for the enemies still to come, but is caught here so that the hit
    // on the rival's heroes still follows and the tower's own hit is finished.
    try {
        for (const Ref<Enemy>& enemy : _game->EnemyRefresher()->AliveEnemyList()) {
            if (enemy && !enemy->Dead()) enemy->Damage(hit);
        }
    } catch (const std::exception& error) {
        Log::Error("[TaraTowerExtraShield] Error damaging enemies during shield break: {0}", error.what());
    }
}

void TaraTowerExtraShield::DamageRivalHeroes() {
    using Behaviors::BehaviorGameUtility;

    Ref<Game> rival;
    // Only PVP has a rival; elsewhere the break ends with the enemies.
    if (!BehaviorGameUtility::OnPVP() || !BehaviorGameUtility::TryGetGame(Behaviors::GameFlag::Rival, _game, rival)) {
        return;
    }
    if (!rival->Board()) return Log::Warning("[TaraTowerExtraShield] Rival board is null during shield break");

    try {
        // Sets no critical values, unlike the hit on the enemies.
        const AttackContext hit = MakeHit(_data->EndHeroDamage, _data->EndHeroDamageCoefficient);
        for (const Ref<Hero>& hero : HeroesOnBoard(*rival->Board())) {
            if (!hero->Dead()) hero->Damage(hit);
        }
    } catch (const std::exception& error) {
        Log::Error("[TaraTowerExtraShield] Error damaging rival heroes during shield break: {0}", error.what());
    }
}

TowerCountShield::TowerCountShield(Ref<Data> data, const Ref<Game>& game)
    : TowerShieldBase(game, data->Shield), _data(std::move(data)) {
    ShowEffect(_data->EffectPath);
}

int TowerCountShield::Damage(const Ref<IAttacker>& attacker, int value) {
    const Ref<Enemy> enemy = As<Enemy>(attacker);
    // The boss's hit passes whole, costs no count and is not announced.
    if (_data->IgnoreBoss && enemy && enemy->IsBoss()) return value;

    _game->DispatchEvent<TowerCountShieldBeAttackedEvent>(_data->Creator);
    // The hit that takes the last count is swallowed as well: with a count of 3, the third hit
    // breaks the shield and still passes 0.
    if (--_shield <= 0) Break();
    return 0;
}

void TowerCountShield::Break() {
    TowerShieldBase::Break();
    // Sent after the removal is queued, so a listener that leads to another hit does not meet this
    // shield again.
    _game->DispatchEvent<TowerExtraShieldBrokenEvent>(_data->Creator);
}

TowerExtraShield::TowerExtraShield(Ref<Data> data, const Ref<Game>& game)
    : TowerShieldBase(game, data->Shield), _data(std::move(data)) {
    ShowEffect(_data->EffectPath);
    // The clock therefore starts when the shield is made, not when it is added to the tower. The
    // game must already have its tower.
    game->Tower()->RegisterUpdate(this);
}

void TowerExtraShield::Clear() {
    _shield = 0;
    _timer = 0;
}

void TowerExtraShield::Update(float deltaTime) {
    _timer += deltaTime;
    // With a duration of 2 and steps of 0.5 it breaks on the fourth update. Points may be left
    // then, but the next hit drops the shield before asking it.
    if (_timer >= _data->Duration) Break();
}

void TowerExtraShield::Break() {
    TowerShieldBase::Break();
    // Without this the timer would stay past its duration and every later update would break the
    // shield and announce it again.
    _game->Tower()->UnregisterUpdate(this);
    _game->DispatchEvent<TowerExtraShieldBrokenEvent>(_data->Creator);
}

}  // namespace App::GamePlay
