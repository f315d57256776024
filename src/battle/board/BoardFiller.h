// Closes the gaps on the board and lets new items in.
#pragma once

#include "battle/AsyncOperator.h"
#include "battle/board/ItemJobs.h"
#include "battle/board/TileItemCreator.h"

namespace App::GamePlay {

/// Items fall toward row 0; "above" a cell is toward the last row.
class BoardFiller : public AsyncOperator {
public:
    void Init(const Map<int, int>& appearHero);
    void CalculateHeroMergeWeightAdded(int heroID);

    /// Joins the refill that an earlier call started, if that is still running.
    Task<> Refill(bool autoResolve, float delay, CancellationToken cancellationToken);
    /// These do not count as the operator's task. The first resolves and has no delay.
    Task<> RefillAsync(CancellationToken cancellationToken);
    Task<> RefillAsync(bool autoResolve, float delay, CancellationToken cancellationToken);

    const Ref<Tiles::TileItemCreator>& TileItemCreator() const { return _tileItemCreator; }
    /// Asked before the weighted creator; may be empty.
    const Ref<Tiles::Module::ITileItemCreator>& TileItemCustomCreator() const { return _tileItemCustomCreator; }
    void SetTileItemCustomCreator(Ref<Tiles::Module::ITileItemCreator> creator) { _tileItemCustomCreator = creator; }

    /// A move of the player has not yet been counted in the creation weights.
    bool CalculateWeightSign = false;

private:
    /// Moves each item by at most one row. False when the board is settled.
    bool RefillStepAsync();
    bool Descend(Vector2Int from);
    void Enter(Vector2Int index);
    bool IsRefillable(Vector2Int index) const;
    bool IsShadowed(Vector2Int index) const;
    Ref<Tiles::TileItem> CreateItem(const Ref<GamePlay::Game>& game, int column);

    Ref<Tween::ItemsMoveAsyncJob> _moveAsyncJob = New<Tween::ItemsMoveAsyncJob>(0);
    Ref<Tiles::Module::ITileItemCreator> _tileItemCustomCreator;
    Ref<Tiles::TileItemCreator> _tileItemCreator = New<Tiles::TileItemCreator>();
};

}  // namespace App::GamePlay
