#include "battle/units/enemies/EnemyTriggerEnter2D.h"

#include "battle/Game.h"
#include "battle/units/enemies/Enemy.h"

namespace App::GamePlay {

void EnemyTriggerEnter2D::OnEnable() {
    _enemies->Clear();
    _gameProvider = GetComponent<IGameProvider>();
}

void EnemyTriggerEnter2D::OnTriggerEnter2D(Ref<Collider2D> other) {
    if (other->GetGameObject()->Layer() != _gameProvider->Game()->EnemyLayer()) return;
    if (const auto enemy = other->GetComponent<Enemy>()) _enemies->Add(enemy);
}

void EnemyTriggerEnter2D::OnTriggerExit2D(Ref<Collider2D> other) {
    // Mends an enemy staying listed once recycled onto the other board's layer, or destroyed, before it is reported.
    if (other) _enemies->Remove(other->GetComponent<Enemy>());
    _enemies->RemoveAll([](const Ref<Enemy>& enemy) { return !enemy; });
}

}  // namespace App::GamePlay
