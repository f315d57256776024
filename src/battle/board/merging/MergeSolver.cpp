// The solver's cycle: merge what matches, refill, and solve again.
#include "battle/board/merging/MergeSolver.h"

#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/terrain/TerrainListeners.h"
#include "battle/board/terrain/TileTerrain.h"
#include "foundation/audio/AudioManager.h"

namespace App::GamePlay {

using namespace Tiles::Module;
using Tiles::TileItem;
using Tiles::TileSlot;

namespace {

constexpr int SmallestSound = 3;
constexpr int LargestSound = 5;

}  // namespace

Task<> MergeSolver::Solve(CancellationToken cancellationToken) {
    return Run([&] { return SolveAsync(cancellationToken); });
}

// One round of the cascade. After a match, the refill leads to the next solve; without one, the
// board is quiet and the post-merge actions run.
Task<> MergeSolver::SolveAsync(CancellationToken cancellationToken) {
    FindMatches();
    const bool matched = !_matches.IsEmpty();
    if (matched) MergeMatches();
    // Cleared after MergeMatches, which reads the moved cells, and before the wait, so that later
    // rounds of the cascade do not take them for a fresh move.
    _movedIndices.Clear();
    _operatedIndices.Clear();
    co_await (matched ? WhenAll(DoAsyncJobsPostSolved(cancellationToken)) : RunPostMergeActions(cancellationToken));
}

List<Task<>> MergeSolver::DoAsyncJobsPostSolved(CancellationToken cancellationToken) {
    const auto game = Game();
    return {game->DestroyAndCreateViewAsync(cancellationToken),
            game->Filler()->RefillAsync(true, BoardSupport::ViewConst()->RefillDelayPostMerge, cancellationToken)};
}

Task<> MergeSolver::RunPostMergeActions(CancellationToken cancellationToken) {
    const auto game = Game();
    // A skill from a chest may add a row during the walk.
    for (const auto slots = game->Board()->GetEnumerator(); slots->MoveNext();) {
        const auto action = slots->Current()->GetComponent<IPostMergeAsync>();
        if (!action) continue;
        co_await action->ExecutePostMergeAsync(game, cancellationToken);
        // Whatever an action has queued is carried out, with a refill, before the next slot is
        // visited, so later actions meet a settled board. That refill can start further merges.
        if (game->DestroyAsyncJob()->Any()) co_await WhenAll(DoAsyncJobsPostSolved(cancellationToken));
    }
}

// The order of steps carries the logic. Rounds are counted first, because combo steps and
// first-match bonuses read the counters. Matched items leave their slots before any merge puts new
// ones there. Larger matches go first and so have the first choice of landing cells. Matches
// return to the pool only after the whole loop, since recycling clears their cells.
void MergeSolver::MergeMatches() {
    CountRound();
    const OriginItems origins = TakeMatchedItems();
    NotifySides(origins.Keys());
    _matches.SortByDescending([](const Ref<Match>& match) { return match->Size(); });
    for (const Ref<Match>& match : _matches) {
        GrantComboSteps(*match);
        Merge(match, origins);
    }
    for (const Ref<Match>& match : _matches) _matchPool.Recycle(match);
    _matches.Clear();
}

// Combos start with the second matching solve of a move. A move with three such solves raises
// ComboCount twice and ThreeComboCount once.
void MergeSolver::CountRound() {
    ++_currentDayMergeRound;
    ++_currentMoveMergeRound;
    if (_currentMoveMergeRound >= 2) ++Game()->ComboCount;
    if (_currentMoveMergeRound >= 3) ++Game()->ThreeComboCount;
}

// Matches may share a cell, hence TryAdd. All items are collected before the first slot is
// emptied, and the map keeps them at hand for Merge, which can no longer find them on the board.
MergeSolver::OriginItems MergeSolver::TakeMatchedItems() {
    const Board& board = *Game()->Board();
    OriginItems origins;
    for (const Ref<Match>& match : _matches) {
        for (const Vector2Int index : match->Indices()) {
            if (const Ref<TileItem> item = board.Item(index)->Item()) origins.TryAdd(index, item);
        }
    }
    for (const auto& origin : origins) {
        // The slot is read again instead of using the collected item, so one that has been emptied
        // in the meantime is skipped.
        if (const Ref<TileItem> item = board.Item(origin.Key)->Item()) AddItemToRemove(item);
    }
    return origins;
}

// Takes the cells of all matches in the round together, so a cell of one match is not notified as
// the neighbour of another. A listener that borders two matched cells is told twice.
void MergeSolver::NotifySides(const List<Vector2Int>& matched) {
    for (const auto& [origin, side] : GetMatchSides(matched)) {
        const Ref<TileSlot> slot = Game()->Board()->Item(side);
        for (const auto& terrain : slot->TerrainsOf<ISideMatchedListener>()) terrain->OnSideMatched(slot);
        for (const auto& component : slot->ForeachComponent<ISideMatchedListener>()) component->OnSideMatched(slot);
    }
}

void MergeSolver::GrantComboSteps(const Match& match) {
    // The first round of a move gives 0 and earns nothing; the second gives combo 1. This runs for
    // each match, so two matches in one combo round are both rewarded.
    const int combo = _currentMoveMergeRound - 1;
    if (combo < 1) return;
    const auto game = Game();
    const int steps = game->ChapterDataSource()->GetComboStepIncrease(game, combo);
    if (steps >= 1) game->AddComboStep(steps, match.CenterTileTile());
}

void MergeSolver::Merge(const Ref<Match>& match, const OriginItems& origins) {
    const List<Vector2Int>& cells = match->Indices();
    const int moved = cells.FindIndex([this](Vector2Int cell) { return _movedIndices.Contains(cell); });
    // Must be set before ProcessMerge, because the landing order starts from the moved cell. If
    // the move touched several cells of the group, the first in the list counts.
    match->MovedIndex = moved < 0 ? InvalidIndex : cells[moved];

    // The first item able to process the merge acts for the whole group, so its hero, grade and
    // level shape the results. If none can, the merge ends here, without a sound or a call to the
    // terrain.
    const int merger = cells.FindIndex([&](Vector2Int cell) {
        const auto face = origins[cell]->GetComponent<IMerge>();
        return face && face->CanProcessMerge();
    });
    if (merger < 0) return;

    // ProcessMerge may sort the match's cells, and `cells` refers to that same list, so the
    // positions found above must not be used after this call.
    origins[cells[merger]]->GetComponent<IMerge>()->ProcessMerge(Game(), match, _matchCreationOccupied);
    // Merges of more than five share the sound of five.
    AudioManager::Instance()->PlaySound(
        Format("Eliminate_{0}", Math::Clamp(match->Size(), SmallestSound, LargestSound)));
    for (const Vector2Int cell : cells) {
        for (const auto& terrain : Game()->Board()->Item(cell)->TerrainsOf<IElementMatchedListener>()) {
            terrain->OnMatched(cells);
        }
    }
}

// The item must still know its index, since that is how its slot is found. Emptying the slot here,
// ahead of the destroy job, lets a merge result take the cell in the same round.
void MergeSolver::AddItemToRemove(const Ref<TileItem>& item) {
    Game()->DestroyAsyncJob()->AddItem(item);
    Game()->Board()->Item(item->Index())->SetItem(nullptr);
}

// Puts the item back only if the job still held it. Call it before something new enters the slot,
// as the present occupant is not looked at.
void MergeSolver::CancelItemToRemove(const Ref<TileItem>& item) {
    if (Game()->DestroyAsyncJob()->CancelItem(item)) Game()->Board()->Item(item->Index())->SetItem(item);
}

// Neighbours off the board are left out, so callers can look up each side without a check of their
// own.
List<MergeSolver::Side> MergeSolver::GetSurroundIndices(Vector2Int origin) const {
    List<Side> sides;
    for (const Vector2Int side : Tiles::IndexHelper::GetCubicSurround(origin)) {
        if (Game()->Board()->CheckIndexValid(side)) sides.Add({origin, side});
    }
    return sides;
}

List<MergeSolver::Side> MergeSolver::GetMatchSides(const List<Vector2Int>& indices) const {
    List<Side> sides;
    for (const Vector2Int origin : indices) sides.AddRange(GetSurroundIndices(origin));
    // Drops pairs that point back into the group, so that matched cells do not count as their own
    // neighbours.
    sides.RemoveAll([&](const Side& side) { return indices.Contains(side.second); });
    return sides;
}

}  // namespace App::GamePlay
