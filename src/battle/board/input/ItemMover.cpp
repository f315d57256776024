// Carries out one drag of the player.
#include "battle/board/input/ItemMover.h"

#include "base/Random.h"
#include "battle/FightGround.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/BoardSupport.h"
#include "battle/board/TileFactory.h"
#include "battle/board/input/ItemDestroyer.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/merging/MergeSolver.h"
#include "battle/skills/SkillSet.h"

namespace App::GamePlay {

using Tiles::TileItem;
using Tiles::TileSlot;

namespace {

// Settles a drag in one of three ways: the item leaves over an edge, trades places with another,
// or slides back to its cell. MoveItemAsync checks the source and makes the choice. Throw and
// Exchange change the slots and set _moved first, and only then wait for the shared move job.
// After that, a throw ends in a refill and an exchange in a run of the solver.
bool CanExchangeWith(const Board& board, Vector2Int target) {
    if (!board.CheckIndexValid(target)) return false;
    const Ref<TileSlot> slot = board.Item(target);
    return slot->CanFill() && slot->Interactable() && !slot->Vacant();
}

}  // namespace

Task<> ItemMover::MoveItem(Vector2Int source, Vector2Int target, CancellationToken cancellationToken) {
    return Run([&] { return MoveItemAsync(source, target, cancellationToken); });
}

Task<> ItemMover::MoveItemAsync(Vector2Int source, Vector2Int target, CancellationToken cancellationToken) {
    _moved = false;
    const Ref<Board> board = Game()->Board();
    // A drag from outside the board or from an empty cell ends here, with Moved() false and
    // nothing animated.
    if (!board->CheckIndexValid(source) || board->Item(source)->Vacant()) co_return;
    _moveAsyncJob->Duration = BoardSupport::ViewConst()->TileItemMoveDuration;

    const Ref<TileSlot> slot = board->Item(source);
    if (slot->Interactable() && CanThrow(*slot, target)) {
        co_await Throw(slot, target, cancellationToken);
    } else if (slot->Interactable() && CanExchangeWith(*board, target)) {
        co_await Exchange(slot, board->Item(target), cancellationToken);
    } else {
        // The item is still in its slot; only its picture may have been dragged away, so it moves
        // to the slot's own position.
        _moveAsyncJob->AddMove(slot->Item(), slot->Position(), false);
        co_await _moveAsyncJob->ExecuteAsync(cancellationToken);
    }
}

// Any edge will do but the one at which items enter.
bool ItemMover::CanThrow(const TileSlot& source, Vector2Int target) const {
    // With 5 columns, a target with x of -1 or 5, or with y of -1, counts as over the edge.
    const bool overEdge = target.x < 0 || target.x >= Game()->Board()->ColumnCount() || target.y < 0;
    return overEdge && source.Item()->CanDestroyDirectly();
}

Task<> ItemMover::Throw(Ref<TileSlot> source, Vector2Int target, CancellationToken cancellationToken) {
    const auto game = Game();
    // Asked before the slot is emptied, since a vacant slot has no component to give.
    const bool wasHero = source->GetComponent<Tiles::Module::TileItemHero>() != nullptr;
    // Mirrors the source at the target, so that the item flies on past the edge: from (0, 2) over
    // (-1, 2) it goes to (-2, 2).
    _moveAsyncJob->AddMove(source->Item(), game->Board()->Index2Position(2 * target - source->Index()), true);
    source->SetItem(nullptr);
    _moved = true;
    game->ConsumeStep(1);
    co_await _moveAsyncJob->ExecuteAsync(cancellationToken);

    if (wasHero && game->Destroyer()->DrawCoinTalent()) {
        // The coin takes the cell and the board is solved before the refill, which would otherwise
        // find the cell empty.
        BoardSupport::Spawn(game, TileFactory::CreateCoin(), source->Index());
        co_await game->DestroyAndCreateViewAndSolveAsync(cancellationToken);
    }
    co_await game->Filler()->RefillAsync(cancellationToken);
}

Task<> ItemMover::Exchange(Ref<TileSlot> source, Ref<TileSlot> target, CancellationToken cancellationToken) {
    const auto game = Game();
    const Ref<TileItem> dragged = source->Item();
    // Both items are held here because the first SetItem overwrites the source's reference.
    const Ref<TileItem> displaced = target->Item();
    source->SetItem(displaced);
    target->SetItem(dragged);
    _moveAsyncJob->AddMove(dragged, target->Position(), false);
    _moveAsyncJob->AddMove(displaced, source->Position(), false);
    game->Solver()->OperatedIndices().AddRange(std::array{source->Index(), target->Index()});
    _moved = true;
    if (ExchangeCostsStep()) game->ConsumeStep(1);
    co_await _moveAsyncJob->ExecuteAsync(cancellationToken);

    // The slots have already been exchanged, so the target, listed first, is where the dragged
    // item now lies.
    game->Solver()->MovedIndices().AddRange(std::array{target->Index(), source->Index()});
    co_await game->Solver()->SolveAsync(cancellationToken);
}

bool ItemMover::ExchangeCostsStep() const {
    if (Game()->FightGround()->Fighting()) return false;
    // The value is a fraction: 0.25 makes draws 0 to 25 free, while 26 to 99 cost a step. Zero is
    // tested apart, since a draw of 0 would otherwise be free even without the talent.
    const float freeChance =
        Game()->SkillSet()->GetGlobalFieldValue(SkillField::GlobalTalentExchangeItemNotConsumeStep);
    // The draw that equals the percentage is free too; the talent is balanced on that.
    return freeChance == 0 || Random::Range(0, 100) > Math::FloorToInt(freeChance * 100);
}

}  // namespace App::GamePlay
