// What the searches, getters and actions of a tree have in common.
#pragma once

#include "base/Random.h"
#include "battle/behaviours/ElementTasks.h"
#include "battle/behaviours/GameFlag.h"
#include "battle/behaviours/SharedVariables.h"

namespace App::GamePlay {
class Board;
class IGameProvider;
namespace Tiles {
class TileSlot;
}
}  // namespace App::GamePlay

namespace App::GamePlay::Behaviors {

/// An action that needs a battle, but not a unit.
class ProvidedGameAction : public ActionTask {
protected:
    /// Empty when the tree's object belongs to no battle.
    Ref<GamePlay::Game> Game() const;

private:
    mutable Ref<IGameProvider> _gameProvider;
    /// The provider is looked up once, on first use.
    mutable bool _providerLooked = false;
};

/// The battle of the `IGameProvider` of `task`'s object, which is looked up on the first call only.
Ref<GamePlay::Game> KeptProviderGame(const TreeTask& task, Ref<IGameProvider>& provider, bool& looked);

// Both are empty unless the battle that `flag` chooses is fighting.
Ref<Game> GameInFight(GameFlag flag, const Ref<Game>& selfGame);
Ref<Board> BoardInFight(GameFlag flag, const Ref<Game>& selfGame);

/// Empty without a battle.
Ref<Board> BoardOfGame(const Ref<Game>& game);
/// The slot under the hero's tile. Empty for none, and for a hero that has left the board.
Ref<Tiles::TileSlot> SlotUnder(const Ref<Hero>& hero, const Board& board);
/// Empty also for an index outside the board.
Ref<Hero> HeroAtIndex(const Board& board, Vector2Int index);

/// `reach` is half the box's size. The edges count.
bool IsInBox(Vector2 point, Vector2 center, Vector2 reach);

/// A generator of its own for a task, seeded with the millisecond of the clock within its second. Its draws leave the
/// shared ones alone, and a battle that starts on a whole second meets the same seeds on the same frames again.
RandomGenerator ClockSeededRandom();

/// The signed angle in degrees from `from` to `direction`, which an effect or a shot turns by. 0 for a direction no
/// longer than `VectorTolerance`.
float TurnAngle(Vector2 from, Vector2 direction);

/// Like `ItemsOf`, without the placeholders of a line search and without destroyed units.
template <class T>
List<Ref<T>> UnitsOf(const SharedList<Ref<T>>& parameter) {
    if (!parameter) return {};
    // A placeholder throws when read, and so does a destroyed unit once its frame has dropped its parts.
    return parameter->Where([](const Ref<T>& unit) { return static_cast<bool>(unit); });
}

/// `single`, if it holds a unit, then the units of `several`.
template <class T>
List<Ref<T>> UnitsOf(const Shared<Ref<T>>& single, const SharedList<Ref<T>>& several) {
    List<Ref<T>> units = UnitsOf(several);
    if (single) units.Insert(0, single.Value());
    return units;
}

/// At most `count` items from the front; none for a negative count.
template <class T>
List<T> Leading(List<T> items, int count) {
    items.Resize(Math::Clamp(count, 0, items.Count()));
    return items;
}

/// Not a number, or infinite, for a unit or tower without any maximum hit points.
template <class Body>
float ShareOfMaxHp(const Body& body) {
    return static_cast<float>(body.Hp()) / static_cast<float>(body.MaxHp());
}

/// The world position of a component or an object.
template <class Placed>
Vector3 WorldPointOf(const Placed& placed) {
    return placed->GetTransform()->Position();
}

}  // namespace App::GamePlay::Behaviors
