// Gives a pooled object back when the fight that it belongs to ends.
#include "startup/pools/RecyclePooledObjectOnPostFight.h"

#include "battle/Game.h"
#include "battle/GameManager.h"

namespace App::Pool {

void RecyclePooledObjectOnPostFight::Start() {
    _pooledObject = GetComponent<PooledObject>();
    if (!_game) return;
    const auto onFightEnd = [this](const GamePlay::GameFightEndEvent& event) { OnFightEnd(event.Game()); };
    _eventSubscriber.Subscribe<GamePlay::GameFightEndEvent>(BindWeak(this, onFightEnd), _game);
    // Both boards share the pool, so a later life may belong to the other one.
    if (const auto other = GamePlay::GameManager::Instance()->GetRivalGame(_game.Lock()); other && _game != other) {
        _eventSubscriber.Subscribe<GamePlay::GameFightEndEvent>(BindWeak(this, onFightEnd), other);
    }
}

void RecyclePooledObjectOnPostFight::OnFightEnd(const Ref<GamePlay::Game>& game) {
    if (_game == game && _pooledObject && GetGameObject()->ActiveSelf()) _pooledObject->Recycle();
}

}  // namespace App::Pool
