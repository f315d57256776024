// Gives a pooled object back when the fight that it belongs to ends.
#pragma once

#include "foundation/Events.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay {
class Game;
}

namespace App::Pool {

class RecyclePooledObjectOnPostFight : public Component {
public:
    /// Call right after adding the component.
    void Init(const Ref<GamePlay::Game>& game) { _game = game; }

protected:
    void Start() override;
    void OnDestroy() override { _eventSubscriber.Dispose(); }

private:
    void OnFightEnd(const Ref<GamePlay::Game>& game);

    Oxbow::EventSystem::EventSubscriber _eventSubscriber;
    Ref<PooledObject> _pooledObject;
    Weak<GamePlay::Game> _game;
};

}  // namespace App::Pool
