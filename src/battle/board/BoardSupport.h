// Shorthands that the board's classes share.
#pragma once

#include "battle/board/TileItem.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/GameViewConst.h"
#include "startup/assets/AssetRef.h"
#include "startup/pools/GameObjectPool.h"

namespace App::GamePlay::BoardSupport {

Ref<GameViewConst> ViewConst();
Ref<GamePlayConst> PlayConst();
int MaxGradeOf(int heroID);

/// An inactive copy from the pool of the battles.
Ref<GameObject> TakePooled(const Ref<AssetRef>& prefab);
/// An active copy at a place in the world.
Ref<Pool::PooledObject> ShowEffect(const Ref<AssetRef>& prefab, Vector3 position);
void RecycleAfter(const Ref<Pool::PooledObject>& effect, float seconds);
/// Takes an empty or destroyed object too.
void ReturnToPool(const Ref<GameObject>& view);

/// Puts a fresh item into a slot and queues the animation with which it appears.
void Spawn(const Ref<Game>& game, const Ref<Tiles::TileItem>& item, Vector2Int index);
/// Recycles the item, unless something else has done so by the time of the call.
Action<> RecyclerOf(const Ref<Tiles::TileItem>& item);

/// A chance of 0 draws no number.
bool Draw(float chance);

}  // namespace App::GamePlay::BoardSupport
