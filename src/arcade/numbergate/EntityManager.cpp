/*
 * Queues a mission's enemies and bottles, releases them over time and keeps the list of those in
 * play. The refresher constructors turn the mission's entries into queues, with random hit points
 * and intervals drawn up front. Each `EntityManager::Update` first lets the refreshers release,
 * which adds to the shared list through the game, then updates the living and removes the dead.
 * The field is cleared once the enemy queue is empty and the list holds no enemy.
 */
#include "arcade/numbergate/EntityManager.h"

#include "arcade/numbergate/NumberGateGame.h"
#include "arcade/numbergate/Support.h"
#include "arcade/numbergate/TileBoard.h"
#include "base/Parse.h"
#include "base/Random.h"
#include "base/Text.h"

namespace App::Arcade::NumberGate {

namespace {

constexpr int EnemyLanes = 3;
constexpr float LaneMargin = 0.3f;
constexpr float EnemyStartY = 6;
constexpr float Jitter = 0.2f;
constexpr Vector2 BottleStartCell{4, 25};

/// The ratio of the lowest key that is at least `index`.
float RatioAt(const Map<int, float>& control, int index) {
    // With keys 4 and 9, indexes 0 to 4 take the ratio of 4, 5 to 9 that of 9, and 10 throws, so
    // the highest key has to reach the last index.
    const List<int> keys = control.Keys().Where([index](int key) { return key >= index; });
    if (keys.IsEmpty()) throw KeyError(Format("The mission has no hit-point ratio for index {0}", index));
    return control[std::ranges::min(keys)];
}

int Scaled(int hp, FloatPair range) {
    // The cast drops the fraction: 10 hit points at a factor of 0.97 give 9.
    return static_cast<int>(Random::Range(range.Field1, range.Field2) * hp);
}

}  // namespace

EnemyRefresher::EnemyGroup EnemyRefresher::EnemyGroup::Parse(const std::string& text) {
    const auto fields = Strings::Split(text, ':');
    return {ParseInt(fields[0]), ParseInt(fields[1]), ParseInt(fields[2]), ParseFloat(fields[3])};
}

EnemyRefresher::EnemyRefresher(const Ref<NumberGateGame>& game) : _game(game) {
    const auto mission = game->Mission();
    for (const EnemyGroup& group : mission->Monster.Select(&EnemyGroup::Parse)) {
        const auto row = Detail::RowOf<NumberGateEnemyConfigTable>(group.Id);
        for (int i = 0; i < group.Count; ++i) {
            const int hp = row->HpControl ? Scaled(row->HP, mission->MonsterHP) : row->HP;
            const float ratio = row->HpControl ? RatioAt(mission->EnemyHpControl, i) : 1;
            // Mission types count from 1, those in the queue from 0. An interval of 2 becomes 1.6
            // to 2.4.
            _enemyPool.Add(
                {group.Id, group.Type - 1, hp, ratio, group.Interval * (1 + Random::Range(-Jitter, Jitter))});
        }
    }
    _enemyCount = _enemyPool.Count();
}

void EnemyRefresher::Update(float dt) {
    if (AllCreated()) return;
    _enemyPool.First().Interval -= dt;
    if (_enemyPool.First().Interval > 0) return;
    // At most one is released per call, and the next one's interval starts in full at the
    // following call, whatever this one overshot.
    const EnemyInfo next = _enemyPool.TakeFirst();
    const float laneX = Board::Index2Position(Vector2(Random::Range(0, EnemyLanes), 0)).x;
    CreateEnemy(next.Id, next.Type, next.Hp, next.HpRatio, {laneX + Random::Range(-Jitter, Jitter), EnemyStartY},
                false);
}

Ref<Enemy> EnemyRefresher::CreateEnemy(int id, int type, int hp, float hpRatio, Vector2 position, bool summoned) {
    // With the board's origin at 0, x stays within 0.3 and 2.7, so neither jitter nor a caller's
    // position puts an enemy outside the lanes.
    position.x =
        std::clamp(position.x, Board::_boardOrigin.x + LaneMargin, Board::_boardOrigin.x + EnemyLanes - LaneMargin);
    const auto enemy = New<Enemy>(_game.Lock(), id, type, hp, hpRatio, position, summoned);
    _game->EntityManager()->SpawnEntity(enemy);
    return enemy;
}

BottleRefresher::BottleRefresher(const Ref<NumberGateGame>& game) : _game(game) {
    const auto mission = game->Mission();
    for (const int id : mission->Box) {
        const auto row = Detail::RowOf<NumberGateBoxConfigTable>(id);
        const int hp = row->HPControl ? Scaled(row->Hp, mission->BoxHP) : row->Hp;
        // The pool's size before the addition is the bottle's place in the queue, from 0, and
        // picks its ratio.
        _bottlePool.Add({id, Math::RoundToInt(RatioAt(mission->BoxHpControl, _bottlePool.Count()) * hp)});
    }
}

void BottleRefresher::Update(float dt) {
    _stepRegenTimer += dt;
    if (_stepRegenTimer < StepRegenInterval) return;
    _stepRegenTimer = 0;
    if (_bottlePool.IsEmpty() || _game->EntityManager()->GetEntities<Bottle>().Count() >= BottleCount) return;
    const BottleInfo next = _bottlePool.TakeFirst();
    CreateBottle(next.Id, next.Hp);
}

Ref<Bottle> BottleRefresher::CreateBottle(int id, int hp) {
    const auto bottle = New<Bottle>(_game.Lock(), id, hp, Board::Index2Position(BottleStartCell));
    _game->EntityManager()->SpawnEntity(bottle);
    return bottle;
}

// The game's `EntityManager()` doesn't give this object yet while the refreshers are built, so
// their constructors must not spawn.
EntityManager::EntityManager(const Ref<NumberGateGame>& game)
    : _enemyRefresher(New<NumberGate::EnemyRefresher>(game)),
      _bottleRefresher(New<NumberGate::BottleRefresher>(game)) {}

bool EntityManager::IsAllEnemyDead() const {
    return _enemyRefresher->AllCreated() &&
           !_entities.Any([](const Ref<Entity>& entity) { return As<Enemy>(entity) != nullptr; });
}

void EntityManager::Update(float dt) {
    _enemyRefresher->Update(dt);
    _bottleRefresher->Update(dt);
    // Backwards, since a removal then shifts entries already visited, and what spawns during the
    // walk lands at the end and waits for the next call.
    for (int i = _entities.Count() - 1; i >= 0; --i) {
        const Ref<Entity> entity = _entities[i];
        if (!entity->IsDead()) entity->Update(dt);
        if (!entity->IsDead()) continue;
        if (const auto enemy = As<Enemy>(entity); enemy && !enemy->Summoned) ++_oriEnemyKillCount;
        // One made without hit points never died, and its view would stay in the field with nobody to give it back.
        entity->ReleaseView();
        _entities.RemoveAt(i);
    }
}

Ref<Entity> EntityManager::FindEntityByCollider(const Ref<Collider2D>& collider) const {
    return _entities.Find([&](const Ref<Entity>& entity) { return entity->Collider() == collider; });
}

}  // namespace App::Arcade::NumberGate
