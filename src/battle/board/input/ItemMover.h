// Carries out one drag of the player.
#pragma once

#include "battle/AsyncOperator.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/TileSlot.h"

namespace App::GamePlay {

/// Exchanges two items, throws one off the board, or lets it spring back. Spends the step itself.
class ItemMover : public AsyncOperator {
public:
    /// While a move runs, gives that one and drops the request.
    Task<> MoveItem(Vector2Int source, Vector2Int target, CancellationToken cancellationToken);
    Task<> MoveItemAsync(Vector2Int source, Vector2Int target, CancellationToken cancellationToken);
    /// Whether the last move changed the board.
    bool Moved() const { return _moved; }

private:
    bool CanThrow(const Tiles::TileSlot& source, Vector2Int target) const;
    Task<> Throw(Ref<Tiles::TileSlot> source, Vector2Int target, CancellationToken cancellationToken);
    Task<> Exchange(Ref<Tiles::TileSlot> source, Ref<Tiles::TileSlot> target, CancellationToken cancellationToken);
    bool ExchangeCostsStep() const;

    Ref<Tween::ItemsMoveAsyncJob> _moveAsyncJob = New<Tween::ItemsMoveAsyncJob>(0);
    bool _moved = false;
};

}  // namespace App::GamePlay
