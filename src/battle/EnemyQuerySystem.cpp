// Finds a battle's enemies inside an area.
#include "battle/EnemyQuerySystem.h"

#include "battle/Game.h"
#include "battle/units/enemies/Enemy.h"
#include "engine/physics/Physics2D.h"

namespace App::GamePlay::EnemySearch {

// Turns a requester's shape into a physics overlap on the enemy layer and delivers the enemies
// found. `Query` picks the shape, an overlap call fills the shared collider cache, and
// `OutputResult` reads that many entries and empties them. As the cache is shared, one query's
// output must be taken before the next query starts.
int EnemyQuerySystem::QueryLayer() const {
    return Layers::MaskOf(_game->EnemyLayer());
}

void EnemyQuerySystem::Query(const Ref<IEnemyQueryRequester>& requester) {
    requester->QueryResultReceiver().Clear();
    int count = 0;
    // A requester that offers both shapes is treated as a rectangle, and without a rotation
    // provider the angle is 0.
    if (const auto rectangle = As<IRectangleParamProvider>(requester)) {
        const auto rotation = As<IRotateRectangleParamProvider>(requester);
        count = DoRectangleQuery(*rectangle, rotation ? rotation->Angle() : 0);
    } else if (const auto circle = As<ICircleParamProvider>(requester)) {
        count = DoCircleQuery(*circle);
    }
    OutputResult(count, requester->QueryResultReceiver());
}

int EnemyQuerySystem::DoRectangleQuery(const IRectangleParamProvider& area, float angle) {
    const Vector3 centre = area.QueryCenter();
    return Physics2D::OverlapBox({centre.x, centre.y}, area.QueryRange(), angle, _collidersCache, QueryLayer());
}

int EnemyQuerySystem::DoCircleQuery(const ICircleParamProvider& area) {
    const Vector3 centre = area.QueryCenter();
    return Physics2D::OverlapCircle({centre.x, centre.y}, area.QueryRadius(), _collidersCache, QueryLayer());
}

void EnemyQuerySystem::OutputResult(int count, List<Ref<Enemy>>& result) {
    result.Clear();
    const int enemyLayer = _game->EnemyLayer();
    for (int i = 0; i < count; ++i) {
        const auto& collider = _collidersCache[i];
        if (collider->GetGameObject()->Layer() == enemyLayer) {
            if (Ref<Enemy> enemy = collider->GetComponent<Enemy>()) result.Add(std::move(enemy));
        }
        // Comes last because `collider` refers to this very slot. Emptying it keeps the cache from
        // holding colliders alive between queries.
        _collidersCache[i] = nullptr;
    }
}

}  // namespace App::GamePlay::EnemySearch
