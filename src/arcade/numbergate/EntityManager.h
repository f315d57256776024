// The living enemies and bottles, and the queues that they come from.
#pragma once

#include "arcade/numbergate/Entities.h"

namespace App::Arcade::NumberGate {

// Declares the two timed release queues and the manager that owns them and the list of entities in
// play. The refreshers take entries from the front of their pools and hand the new entity to the
// manager through a weak reference to the game, so they don't keep the game alive. The manager's
// `Update` drives both queues, and its queries read the list.
class EnemyRefresher : public Object {
public:
    struct EnemyGroup {
        int Count = 0;
        int Id = 0;
        /// From 1.
        int Type = 0;
        float Interval = 0;

        /// "count:id:type:interval"
        static EnemyGroup Parse(const std::string& text);
    };

    struct EnemyInfo {
        int Id = 0;
        int Type = 0;
        int Hp = 0;
        // Handed on to the `Enemy` apart from `Hp`; a bottle's ratio is already multiplied into
        // its `Hp`.
        float HpRatio = 1;
        /// After the release of the one before.
        float Interval = 0;
    };

    explicit EnemyRefresher(const Ref<NumberGateGame>& game);

    /// The mission's own enemies.
    int EnemyCount() const { return _enemyCount; }
    bool AllCreated() const { return _enemyPool.IsEmpty(); }
    void Update(float dt);
    Ref<Enemy> CreateEnemy(int id, int type, int hp, float hpRatio, Vector2 position, bool summoned);

private:
    Weak<NumberGateGame> _game;
    List<EnemyInfo> _enemyPool;
    // Taken at construction, as the pool shrinks with each release.
    int _enemyCount = 0;
};

class BottleRefresher : public Object {
public:
    struct BottleInfo {
        int Id = 0;
        int Hp = 0;
    };

    /// Alive at once.
    static constexpr int BottleCount = 10;
    // Seconds between two tries, each of which releases at most one bottle.
    static constexpr float StepRegenInterval = 0.5f;

    explicit BottleRefresher(const Ref<NumberGateGame>& game);

    void Update(float dt);
    Ref<Bottle> CreateBottle(int id, int hp);

private:
    Weak<NumberGateGame> _game;
    List<BottleInfo> _bottlePool;
    float _stepRegenTimer = 0;
};

class EntityManager : public Object {
public:
    explicit EntityManager(const Ref<NumberGateGame>& game);

    // Inside this class the getter hides the type of the same name, hence the `NumberGate::`.
    const Ref<NumberGate::EnemyRefresher>& EnemyRefresher() const { return _enemyRefresher; }
    const Ref<NumberGate::BottleRefresher>& BottleRefresher() const { return _bottleRefresher; }
    // Of the mission's own enemies. Those that reach the gate count as killed.
    int OriEnemyCount() const { return _enemyRefresher->EnemyCount(); }
    int OriEnemyKillCount() const { return _oriEnemyKillCount; }
    bool IsAllEnemyDead() const;

    void Update(float dt);
    void SpawnEntity(const Ref<Entity>& entity) { _entities.Add(entity); }
    Ref<Entity> FindEntityByCollider(const Ref<Collider2D>& collider) const;
    template <class T>
    List<Ref<T>> GetEntities() const {
        // A fresh list, so the caller can spawn or remove while it walks the result.
        List<Ref<T>> found;
        for (const auto& entity : _entities) {
            if (const auto match = As<T>(entity)) found.Add(match);
        }
        return found;
    }

private:
    List<Ref<Entity>> _entities;
    Ref<NumberGate::EnemyRefresher> _enemyRefresher;
    Ref<NumberGate::BottleRefresher> _bottleRefresher;
    int _oriEnemyKillCount = 0;
};

}  // namespace App::Arcade::NumberGate
