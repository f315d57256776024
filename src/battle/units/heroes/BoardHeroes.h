// Finds the units of the hero tiles on a board.
#pragma once

#include "foundation/Prelude.h"

namespace App::GamePlay {

class Board;
class Hero;
namespace Tiles {
class TileSlot;
}

/// Empty unless the slot holds a hero tile that is in a fight.
Ref<Hero> HeroInSlot(const Tiles::TileSlot& slot);

/// Row by row, dead ones too. Guardians stand beside the board and are not among them.
List<Ref<Hero>> HeroesOnBoard(const Board& board);

}  // namespace App::GamePlay
