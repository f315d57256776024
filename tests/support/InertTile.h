// A tile item that takes up a cell and does nothing else.
#pragma once

#include "battle/board/items/SpriteTile.h"

namespace App::GamePlay::Tiles::Module {

class InertTile : public SpriteTile {
public:
    Ref<GameObject> LoadView(const Ref<TileItem>&, const Ref<Pool::GameObjectPool>& pool) override {
        return TakeView(pool, nullptr);
    }
};

}  // namespace App::GamePlay::Tiles::Module
