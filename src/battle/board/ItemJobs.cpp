// Animations that collect items while the board changes, and play together afterwards.
#include "battle/board/ItemJobs.h"

#include "battle/board/BoardSupport.h"
#include "battle/board/TileCapabilities.h"
#include "engine/tween/Tweens.h"

namespace App::GamePlay::Tween {

using Tiles::TileItem;
using Tiles::Module::ICreateAsync;
using Tiles::Module::IDestroyAsync;

// Items wait in a set, so one that is added twice is still animated once.
void ItemCreateAsyncJob::AddItem(const Ref<TileItem>& item) {
    _items2Create.Add(item);
}

// To be called between adding the items and running the job. Items without a creation animation
// are skipped here and stay as they are.
void ItemCreateAsyncJob::PreProcess() {
    for (const Ref<TileItem>& item : _items2Create) {
        if (const auto animation = item->GetComponent<ICreateAsync>()) animation->PreProcess();
    }
}

Task<> ItemCreateAsyncJob::ExecuteAsync(CancellationToken cancellationToken) {
    const SequenceRef sequence = Tweens::Sequence();
    if (Delay > 0) sequence->AppendInterval(Delay);
    // The set is taken out before the loop, so an item added from here on waits for the next run.
    for (const Ref<TileItem>& item : std::exchange(_items2Create, {})) {
        if (const auto animation = item->GetComponent<ICreateAsync>()) sequence->Join(animation->GetCreateTween());
    }
    co_await sequence->SetEase(Ease::Flash)->Wait(cancellationToken);
}

void ItemDestroyAsyncJob::AddItem(const Ref<TileItem>& item) {
    _items2Destroy.Add(item);
}

// The caller has the item back only when this returns true. An item whose run has begun has
// already left the set, and gives false.
bool ItemDestroyAsyncJob::CancelItem(const Ref<TileItem>& item) {
    return _items2Destroy.Remove(item);
}

Task<> ItemDestroyAsyncJob::ExecuteAsync(CancellationToken cancellationToken) {
    const SequenceRef sequence = Tweens::Sequence();
    for (const Ref<TileItem>& item : std::exchange(_items2Destroy, {})) {
        // An animated item is recycled by its own tween. One without an animation has nothing to
        // wait for, so it goes back to its pool at once.
        if (const auto animation = item->GetComponent<IDestroyAsync>()) {
            sequence->Join(animation->GetDestroyTween());
        } else {
            item->Recycle();
        }
    }
    co_await sequence->SetEase(Ease::Flash)->Wait(cancellationToken);
}

// Moves are only noted, in the order of the calls. That order becomes the order of the points on
// the path.
void ItemsMoveAsyncJob::AddMove(const Ref<TileItem>& item, Vector2 position, bool destroyed) {
    _moveData.Add({item, position, destroyed});
}

// Gathers the noted moves by item. Moves of one item to (0,1), then to (0,2) with `destroyed`,
// then to (0,3) give the path (0,1), (0,2), and the third move is dropped.
void ItemsMoveAsyncJob::JoinMovesToPaths() {
    for (const ItemMoveData& move : _moveData) {
        const int known = _doMoveData.FindIndex([&](const DoMoveData& path) { return path.Item == move.Item; });
        if (known < 0) _doMoveData.Add({move.Item, false, {}});
        DoMoveData& path = known < 0 ? _doMoveData.Last() : _doMoveData[known];
        if (path.Destroyed) continue;
        // The point is added before the flag is copied, so the move that destroys the item still
        // counts as its last stretch.
        path.Path.Add(move.Position);
        path.Destroyed = move.Destroyed;
    }
    _moveData.Clear();
}

Task<> ItemsMoveAsyncJob::ExecuteAsync(CancellationToken cancellationToken) {
    JoinMovesToPaths();
    const SequenceRef sequence = Tweens::Sequence();
    for (DoMoveData& move : _doMoveData) {
        // Mends a failed refill: a terrain may have recycled the item since its move was queued, leaving no picture.
        if (!move.Item->GetTransform()) continue;
        const TweenRef travel = Tweens::Path(move.Item->GetTransform(), std::move(move.Path), Duration);
        // The callback holds its own reference, because the list is cleared while the tween is
        // still to play.
        if (move.Destroyed) travel->OnComplete([item = move.Item] { item->Recycle(); });
        sequence->Join(travel);
    }
    // Cleared before the wait, so that moves noted during the animation start new paths in the
    // next run.
    _doMoveData.Clear();
    if (Delay > 0) sequence->SetDelay(Delay);
    co_await sequence->SetEase(Ease)->Wait(cancellationToken);
}

}  // namespace App::GamePlay::Tween
