// Assembles the kinds of tile item from their components.
#pragma once

#include "battle/board/TileItem.h"

namespace App::GamePlay {

/// The items have no view yet.
class TileFactory {
public:
    /// The grade is capped at the hero's highest.
    static Ref<Tiles::TileItem> CreateHero(int heroID, int grade, int level);
    static Ref<Tiles::TileItem> CreateCoin();
    /// A negative `id` leaves the skill box to be drawn when the chest opens.
    static Ref<Tiles::TileItem> CreateBox(int grade, int id);
    static Ref<Tiles::TileItem> CreateGuardianHero(int heroID, int level);
    static Ref<Tiles::TileItem> CreateObstacle(int startHp);
};

}  // namespace App::GamePlay
