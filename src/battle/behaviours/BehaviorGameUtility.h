// Finds the battle or board that a `GameFlag` stands for.
#pragma once

#include "battle/behaviours/GameFlag.h"
#include "foundation/Prelude.h"

namespace App::GamePlay {
class Board;
class Game;
}  // namespace App::GamePlay

namespace App::GamePlay::Behaviors {

class BehaviorGameUtility {
public:
    /// Empty for the rival of a one-board battle.
    static Ref<Game> GetGame(GameFlag flag, const Ref<Game>& selfGame);
    /// True while that battle exists and is fighting. Sets `game` either way.
    static bool TryGetGame(GameFlag flag, const Ref<Game>& selfGame, Ref<Game>& game);
    /// Empties `board` unless that battle is fighting.
    static bool TryGetBoard(GameFlag flag, const Ref<Game>& selfGame, Ref<Board>& board);
    static bool OnPVP();
};

}  // namespace App::GamePlay::Behaviors
