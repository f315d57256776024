// Anything that belongs to one battle.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {

class Game;

class IGameProvider {
public:
    virtual ~IGameProvider() = default;

    virtual Ref<GamePlay::Game> Game() const = 0;
};

}  // namespace App::GamePlay
