// Gives a pooled object back when the fight that it belongs to ends.
#include "startup/pools/RecyclePooledObjectOnPostFight.h"

namespace App::Pool {

void RecyclePooledObjectOnPostFight::Start() {
    _pooledObject = GetComponent<PooledObject>();
    // TODO(GameManager): subscribe to GameFightEndEvent on SelfGame and on RivalGame, passing its Game to OnFightEnd.
}

void RecyclePooledObjectOnPostFight::OnFightEnd(const Ref<GamePlay::Game>& game) {
    if (_game == game && _pooledObject && GetGameObject()->ActiveSelf()) _pooledObject->Recycle();
}

}  // namespace App::Pool
