// Finds a battle's enemies inside an area.
#pragma once

#include "battle/BattleFwd.h"
#include "foundation/Prelude.h"

namespace Engine {
class Collider2D;
}

namespace App::GamePlay::EnemySearch {

class IEnemyQueryRequester {
public:
    virtual ~IEnemyQueryRequester() = default;
    virtual List<Ref<Enemy>>& QueryResultReceiver() = 0;
};

class IRectangleParamProvider {
public:
    virtual ~IRectangleParamProvider() = default;
    virtual Vector3 QueryCenter() const = 0;
    /// The full width and height.
    virtual Vector2 QueryRange() const = 0;
};

class IRotateRectangleParamProvider {
public:
    virtual ~IRotateRectangleParamProvider() = default;
    /// Degrees.
    virtual float Angle() const = 0;
};

class ICircleParamProvider {
public:
    virtual ~ICircleParamProvider() = default;
    virtual Vector3 QueryCenter() const = 0;
    virtual float QueryRadius() const = 0;
};

class EnemyQuerySystem : public Object {
public:
    static constexpr int MaxColliders = 128;

    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    void SetGame(const Ref<GamePlay::Game>& game) { _game = game; }
    int QueryLayer() const;

    /// Refills the requester's list, unsorted, from its rectangle or else its circle. Allocates nothing.
    void Query(const Ref<IEnemyQueryRequester>& requester);

    /// The steps of `Query`: each query gives the number of colliders it wrote into the cache.
    int DoRectangleQuery(const IRectangleParamProvider& area, float angle);
    int DoCircleQuery(const ICircleParamProvider& area);
    void OutputResult(int count, List<Ref<Enemy>>& result);

private:
    Weak<GamePlay::Game> _game;
    List<Ref<Collider2D>> _collidersCache = List<Ref<Collider2D>>(MaxColliders);
};

}  // namespace App::GamePlay::EnemySearch
