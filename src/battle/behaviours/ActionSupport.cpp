// What the searches, getters and actions of a tree have in common.
#include "battle/behaviours/ActionSupport.h"

#include "base/Clock.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/Hero.h"

namespace App::GamePlay::Behaviors {

// Gives tree tasks a way to a battle, its board and the heroes on it, along with a few helpers for
// geometry and chance. A missing battle, hero or cell is answered with an empty reference, so
// callers have to test what they get. BoardInFight chains the other lookups: GameInFight applies
// the flag and the test for fighting, and BoardOfGame passes emptiness on.
Ref<Game> ProvidedGameAction::Game() const {
    return KeptProviderGame(*this, _gameProvider, _providerLooked);
}

Ref<Game> KeptProviderGame(const TreeTask& task, Ref<IGameProvider>& provider, bool& looked) {
    // The flag is set before the lookup, so a search that found no provider is not repeated
    // either. Only the provider is kept; the battle is asked for on every call.
    if (!std::exchange(looked, true)) provider = task.GetComponent<IGameProvider>();
    return provider ? provider->Game() : nullptr;
}

Ref<Game> GameInFight(GameFlag flag, const Ref<Game>& selfGame) {
    Ref<Game> game;
    return BehaviorGameUtility::TryGetGame(flag, selfGame, game) ? game : nullptr;
}

Ref<Board> BoardInFight(GameFlag flag, const Ref<Game>& selfGame) {
    return BoardOfGame(GameInFight(flag, selfGame));
}

Ref<Board> BoardOfGame(const Ref<Game>& game) {
    return game ? game->Board() : nullptr;
}

Ref<Tiles::TileSlot> SlotUnder(const Ref<Hero>& hero, const Board& board) {
    // The order matters: the tile index is read only after the hero and its tile are known to
    // exist.
    if (!hero || !hero->TileItem() || !board.CheckIndexValid(hero->TileIndex())) return nullptr;
    return board.Item(hero->TileIndex());
}

Ref<Hero> HeroAtIndex(const Board& board, Vector2Int index) {
    // An index off the board would throw in the board's indexer; such a cell reads as empty.
    return board.CheckIndexValid(index) ? HeroInSlot(*board.Item(index)) : nullptr;
}

bool IsInBox(Vector2 point, Vector2 center, Vector2 reach) {
    const Vector2 low = center - reach;
    const Vector2 high = center + reach;
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

RandomGenerator ClockSeededRandom() {
    constexpr std::int64_t MillisecondsASecond = 1000;
    // The remainder leaves seeds from 0 to 999, so two generators made in the same millisecond
    // draw the same numbers.
    return RandomGenerator(Clock::UtcMilliseconds() % MillisecondsASecond);
}

float TurnAngle(Vector2 from, Vector2 direction) {
    return direction.Magnitude() <= VectorTolerance ? 0 : Vector2::SignedAngle(from, direction);
}

}  // namespace App::GamePlay::Behaviors
