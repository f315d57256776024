// The base of the tasks that pick heroes from the cells of a board.
#include "battle/behaviours/search/HeroSearchTask.h"

#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/heroes/Hero.h"
#include "config/tables/HeroTables.h"

namespace App::GamePlay::Behaviors {

// Turns a board into an ordered list of cells and filters the heroes that stand on them. A derived
// task picks its cells with one of the slot builders and hands them to Collect, which empties
// _itemHeroes and, by default, sends each cell through AddHero and AddItemHero to the derived
// Admits. The order of the cells becomes the order of the heroes. Collect returns a reference to
// that one list, so its next call overwrites what an earlier caller still refers to.
HeroSearchTask::Slots HeroSearchTask::SlotsByColumn(const Board& board) {
    // From (0, 0), a reach of the full size goes past the last column and row, and the clamps cut
    // it back to exactly the whole board.
    return SlotsAround(board, Vector2Int::Zero, board.Size(), true);
}

HeroSearchTask::Slots HeroSearchTask::SlotsByRow(const Board& board) {
    return Slots::From(board);
}

HeroSearchTask::Slots HeroSearchTask::SlotsAround(const Board& board, Vector2Int center, Vector2Int reach,
                                                  bool withCenter) {
    // Near an edge the block shrinks instead of shifting: on a 5 by 5 board, centre (0, 2) with
    // reach (1, 1) gives columns 0 to 1 and rows 1 to 3.
    const int lastColumn = Math::Min(center.x + reach.x, board.ColumnCount() - 1);
    const int lastRow = Math::Min(center.y + reach.y, board.RowCount() - 1);
    Slots slots;
    for (int x = Math::Max(0, center.x - reach.x); x <= lastColumn; ++x) {
        for (int y = Math::Max(0, center.y - reach.y); y <= lastRow; ++y) {
            if (withCenter || Vector2Int(x, y) != center) slots.Add(board.Item(x, y));
        }
    }
    return slots;
}

HeroSearchTask::Slots HeroSearchTask::CandidateSlots(const Board& board, const SharedHeroList& heroes) {
    if (!heroes || heroes->IsEmpty()) return SlotsByColumn(board);
    Slots slots;
    for (const Ref<Hero>& hero : *heroes) {
        // An empty entry, or a hero's index off the board, would throw here: neither names a cell.
        if (hero.Get() && board.CheckIndexValid(hero->TileIndex())) slots.Add(board.Item(hero->TileIndex()));
    }
    return slots;
}

bool HeroSearchTask::PassesLifeTest(const Hero& hero, bool includeDead) {
    return includeDead || !hero.Dead();
}

bool HeroSearchTask::HasBuffs(const Hero& hero, const List<int>& required, const List<int>& banned) {
    const auto has = [&](int type) { return hero.BuffSet()->HasBuffType(static_cast<Buff::HeroBuffType>(type)); };
    return required.All(has) && !banned.Any(has);
}

const HeroSearchTask::HeroList& HeroSearchTask::Collect(const Slots& slots) {
    _itemHeroes.Clear();
    for (const Ref<Tiles::TileSlot>& slot : slots) AddHero(slot);
    return _itemHeroes;
}

void HeroSearchTask::AddHero(const Ref<Tiles::TileSlot>& slot) {
    AddItemHero(slot);
}

void HeroSearchTask::AddItemHero(const Ref<Tiles::TileSlot>& slot) {
    const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
    // A hero tile can be without a hero, so that is tested before Admits, whose overrides may
    // dereference it.
    if (tile && tile->Hero() && Admits(tile->Hero(), tile->GradeConfig()->Grade)) _itemHeroes.Add(tile->Hero());
}

}  // namespace App::GamePlay::Behaviors
