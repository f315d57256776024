// Keeps the list of the enemies inside an object's trigger area.
#pragma once

#include "engine/physics/Collider2D.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {

class Enemy;
class IGameProvider;

/// Sees only the enemies of the battle that the `IGameProvider` on its object names.
class EnemyTriggerEnter2D : public Component, public IContactListener {
public:
    const ListRef<Ref<Enemy>>& Enemies() const { return _enemies; }
    void SetEnemies(ListRef<Ref<Enemy>> enemies) { _enemies = std::move(enemies); }

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

protected:
    void OnEnable() override;
    void OnDisable() override { _enemies->Clear(); }

private:
    ListRef<Ref<Enemy>> _enemies = NewList<Ref<Enemy>>();
    Ref<IGameProvider> _gameProvider;
};

}  // namespace App::GamePlay
