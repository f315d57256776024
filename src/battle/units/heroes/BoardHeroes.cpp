// Finds the units of the hero tiles on a board.
#include "battle/units/heroes/BoardHeroes.h"

#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"

namespace App::GamePlay {

Ref<Hero> HeroInSlot(const Tiles::TileSlot& slot) {
    const auto tile = slot.GetComponent<Tiles::Module::TileItemHero>();
    return tile ? tile->Hero() : nullptr;
}

List<Ref<Hero>> HeroesOnBoard(const Board& board) {
    List<Ref<Hero>> heroes;
    for (const Ref<Tiles::TileSlot>& slot : board) {
        if (Ref<Hero> hero = HeroInSlot(*slot)) heroes.Add(std::move(hero));
    }
    return heroes;
}

}  // namespace App::GamePlay
