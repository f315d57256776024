// Closes the gaps on the board and lets new items in.
#include "battle/board/BoardFiller.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/merging/MergeSolver.h"

namespace App::GamePlay {

using Tiles::TileItem;
using Tiles::TileSlot;

namespace {

// Settles the board in its slots first and shows the result afterwards. A refill waits out its
// delay, then repeats a step over the whole grid, in which items descend and new ones enter at the
// last row, until a step changes nothing. Each change takes effect in the slots at once and adds a
// move to one shared job. That job is played when the slots are final, and only then may the
// solver look for merges.
float ToWholeMilliseconds(float seconds) {
    return static_cast<float>(Math::ToInt(seconds * 1000)) / 1000;
}

}  // namespace

void BoardFiller::Init(const Map<int, int>& appearHero) {
    _tileItemCreator->Init(Game(), appearHero);
}

void BoardFiller::CalculateHeroMergeWeightAdded(int heroID) {
    _tileItemCreator->CalculateHeroMergeWeightAdded(heroID);
}

Task<> BoardFiller::Refill(bool autoResolve, float delay, CancellationToken cancellationToken) {
    return Run([&] { return RefillAsync(autoResolve, delay, cancellationToken); });
}

Task<> BoardFiller::RefillAsync(CancellationToken cancellationToken) {
    return RefillAsync(true, 0, cancellationToken);
}

Task<> BoardFiller::RefillAsync(bool autoResolve, float delay, CancellationToken cancellationToken) {
    const auto game = Game();
    // Clearing the flag makes one move of the player count once, however many refills follow it.
    // In a later merge round the flag stays as it is.
    if (game->Solver()->CurrentMoveMergeRound() == 1 && CalculateWeightSign) {
        CalculateWeightSign = false;
        _tileItemCreator->CalculateCreateWeightAdded();
    }
    if (delay > 0) co_await Delay(ToWholeMilliseconds(delay), cancellationToken);

    bool changed = false;
    while (RefillStepAsync()) changed = true;
    if (changed) {
        _moveAsyncJob->Duration = BoardSupport::ViewConst()->TileItemDropDuration;
        _moveAsyncJob->Ease = Ease::Linear;
        co_await _moveAsyncJob->ExecuteAsync(cancellationToken);
    }
    // Runs even when nothing has moved.
    if (autoResolve) co_await game->Solver()->SolveAsync(cancellationToken);
}

bool BoardFiller::RefillStepAsync() {
    const Board& board = *Game()->Board();
    bool changed = false;
    // Going up from row 0 lets a whole column shift in one step. With 10 rows and a gap at row 2,
    // 3 falls to 2, then 4 to 3, up to 9 to 8. No item is met twice, as it lands in a row already
    // visited.
    for (const Ref<TileSlot>& slot : board) {
        const Vector2Int index = slot->Index();
        if (index.y == 0 || !slot->CanFill()) continue;
        if (!slot->Vacant()) changed |= Descend(index);
        // Checked after the descent, so a cell that was just vacated is filled in the same step.
        if (index.y == board.RowCount() - 1 && IsRefillable(index)) {
            Enter(index);
            changed = true;
        }
    }
    return changed;
}

bool BoardFiller::Descend(Vector2Int from) {
    const Board& board = *Game()->Board();
    for (const int sideways : {0, -1, 1}) {
        const Vector2Int to{from.x + sideways, from.y - 1};
        // Straight down comes first. A diagonal move is allowed only into a cell that its own
        // column cannot supply.
        if (!IsRefillable(to) || (sideways != 0 && !IsShadowed(to))) continue;

        const Ref<TileItem> item = board.Item(from)->Item();
        board.Item(to)->SetItem(item);
        board.Item(from)->SetItem(nullptr);
        _moveAsyncJob->AddMove(item, board.Item(to)->Position(), false);
        return true;
    }
    return false;
}

void BoardFiller::Enter(Vector2Int index) {
    const Board& board = *Game()->Board();
    const Ref<TileItem> item = CreateItem(Game(), index.x);
    // With 10 rows the item starts at row 20, 11 tiles beyond the last row.
    item->GetTransform()->SetPosition(board.Index2Position({index.x, 2 * board.RowCount()}));
    item->Show();
    board.Item(index)->SetItem(item);
    _moveAsyncJob->AddMove(item, board.Item(index)->Position(), false);
}

bool BoardFiller::IsRefillable(Vector2Int index) const {
    const Board& board = *Game()->Board();
    return board.CheckIndexValid(index) && board.Item(index)->Vacant() && board.Item(index)->CanFill();
}

// True when nothing will ever come straight down into the cell.
bool BoardFiller::IsShadowed(Vector2Int index) const {
    // The nearest blocked or occupied cell above decides. For (1, 3), a vacant (1, 4) under a
    // blocked (1, 5) gives true, while an item in an open (1, 4) gives false. If all are open and
    // vacant, a new item can still enter from the last row.
    const Board& board = *Game()->Board();
    for (int y = index.y + 1; y < board.RowCount(); ++y) {
        const Ref<TileSlot> above = board.Item(index.x, y);
        if (!above->CanFill()) return true;
        if (!above->Vacant()) return false;
    }
    return false;
}

Ref<TileItem> BoardFiller::CreateItem(const Ref<GamePlay::Game>& game, int column) {
    if (_tileItemCustomCreator) {
        if (Ref<TileItem> item = _tileItemCustomCreator->CreateItem(game, column)) return item;
    }
    return _tileItemCreator->CreateItem(game, column);
}

}  // namespace App::GamePlay
