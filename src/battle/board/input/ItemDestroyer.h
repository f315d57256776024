// Removes items from the board and refills it.
#pragma once

#include "battle/AsyncOperator.h"
#include "battle/board/ItemJobs.h"

namespace App::GamePlay {

/// While one of its operations runs, the others give that one and drop their request.
class ItemDestroyer : public AsyncOperator {
public:
    Task<> DestroyItem(List<Vector2Int> indices, CancellationToken cancellationToken);
    Task<> DestroyItemAsync(List<Vector2Int> indices, CancellationToken cancellationToken);
    /// Whether the last call removed anything.
    bool Destroyed() const { return _destroyedAny; }

    /// Draws whether the coin talent leaves a coin in place of a hero that the player removes.
    bool DrawCoinTalent() const;

private:
    Ref<Tween::ItemDestroyAsyncJob> _destroyAsyncJob = New<Tween::ItemDestroyAsyncJob>(0);
    bool _destroyedAny = false;
};

}  // namespace App::GamePlay
