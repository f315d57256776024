// Moves a battle into its next scene, taking only the best few heroes along.
#pragma once

#include "battle/AsyncOperator.h"

namespace App::GamePlay {

class SceneTransfer : public AsyncOperator {
public:
    SceneTransfer();

    /// Ends once the new board is refilled.
    Task<> Transfer(CancellationToken cancellationToken);

private:
    using Items = List<Ref<Tiles::TileItem>>;

    Task<> TransferAsync(CancellationToken token);
    Task<> Leave(Items travellers, CancellationToken token);
    Task<> ChangeScene(CancellationToken token);
    Task<> Arrive(Items travellers, CancellationToken token);
    void ShowTerrains(bool visible);

    Ref<Tween::ItemDestroyAsyncJob> _destroyAsyncJob;
    Ref<Tween::ItemsMoveAsyncJob> _moveAsyncJob;
};

}  // namespace App::GamePlay
