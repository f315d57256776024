// Turns a hero on the board into another one, outside any merge.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay::Tiles::Module {

class TileItemHero;

class HeroIdChange {
public:
    /// Puts a random other hero of the line-up in its place, at its grade, and queues both animations.
    /// False, and nothing changes, when the line-up has no other.
    static bool Apply(const Ref<TileItemHero>& hero);
};

}  // namespace App::GamePlay::Tiles::Module
