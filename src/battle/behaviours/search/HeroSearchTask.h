// The base of the tasks that pick heroes from the cells of a board.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace App::GamePlay::Behaviors {

class TREE_CATEGORY("GameCore/Search") HeroSearchTask : public ElementAction {
protected:
    using Slots = List<Ref<Tiles::TileSlot>>;
    using HeroList = List<Ref<GamePlay::Hero>>;

    static Slots SlotsByColumn(const Board& board);
    static Slots SlotsByRow(const Board& board);
    /// Column by column, `reach` cells to each side of `center`, as far as the board goes.
    static Slots SlotsAround(const Board& board, Vector2Int center, Vector2Int reach, bool withCenter);
    /// The cells that the heroes' tile indexes name, also for a hero that has left the board (it names (0, 0)) or has
    /// been destroyed; all cells, by column, when the list is empty.
    static Slots CandidateSlots(const Board& board, const SharedHeroList& heroes);
    /// Half of each side, rounded down.
    static Vector2Int ReachOf(Vector2 size) { return Vector2Int::FloorToInt(size * 0.5f); }

    // An empty filter lets everything pass.
    static bool IsAllowed(const List<int>& filter, int value) { return filter.IsEmpty() || filter.Contains(value); }
    static bool IsAllowed(const SharedIntList& filter, int value) { return !filter || IsAllowed(*filter, value); }
    static bool IsListed(const SharedIntList& list, int value) { return list && list->Contains(value); }
    static bool IsListed(const SharedHeroList& list, const Ref<GamePlay::Hero>& hero) {
        return list && list->Contains(hero);
    }
    static bool PassesLifeTest(const GamePlay::Hero& hero, bool includeDead);
    /// Has a buff of each `required` type, and none of a `banned` one.
    static bool HasBuffs(const GamePlay::Hero& hero, const List<int>& required, const List<int>& banned);

    /// The heroes of these cells that the task admits, in the same order.
    const HeroList& Collect(const Slots& slots);
    /// `tileGrade` ignores the buffs that change a hero's grade for a while.
    virtual bool Admits(const Ref<GamePlay::Hero>& hero, int tileGrade) const = 0;
    /// Puts one cell through the task's filters: `Collect` calls it for each.
    virtual void AddHero(const Ref<Tiles::TileSlot>& slot);
    /// Keeps the hero of a hero tile in the cell when the task admits it.
    virtual void AddItemHero(const Ref<Tiles::TileSlot>& slot);

    /// What `Collect` has kept so far.
    HeroList _itemHeroes;
};

}  // namespace App::GamePlay::Behaviors
