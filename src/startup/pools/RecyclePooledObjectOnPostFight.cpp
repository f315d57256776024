// Gives a pooled object back when the fight that it belongs to ends.
#include "startup/pools/RecyclePooledObjectOnPostFight.h"

#include "battle/Game.h"
#include "battle/GameManager.h"

namespace App::Pool {

void RecyclePooledObjectOnPostFight::Start() {
    _pooledObject = GetComponent<PooledObject>();
    const auto onFightEnd = [this](const GamePlay::GameFightEndEvent& event) { OnFightEnd(event.Game()); };
    // Both boards share the pool, so a later life may belong to either; a board that is missing is heard globally.
    const auto manager = GamePlay::GameManager::Instance();
    _eventSubscriber.Subscribe<GamePlay::GameFightEndEvent>(BindWeak(this, onFightEnd), manager->SelfGame())
        .Subscribe<GamePlay::GameFightEndEvent>(BindWeak(this, onFightEnd), manager->RivalGame());
}

void RecyclePooledObjectOnPostFight::OnFightEnd(const Ref<GamePlay::Game>& game) {
    if (_game == game && _pooledObject && GetGameObject()->ActiveSelf()) _pooledObject->Recycle();
}

}  // namespace App::Pool
