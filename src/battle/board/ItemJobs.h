// Animations that collect items while the board changes, and play together afterwards.
#pragma once

#include "battle/AsyncOperator.h"
#include "battle/board/TileItem.h"
#include "engine/tween/Ease.h"

// Within `App::GamePlay` this namespace hides the engine's class, which is therefore written `Engine::Tween`.
namespace App::GamePlay::Tween {

class ItemCreateAsyncJob : public AsyncJob {
public:
    explicit ItemCreateAsyncJob(int executionOrder) : AsyncJob(executionOrder) {}

    void AddItem(const Ref<Tiles::TileItem>& item);
    bool Any() const { return !_items2Create.IsEmpty(); }
    /// Keeps the waiting items out of sight until they are animated.
    void PreProcess();
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

    float Delay = 0;

private:
    Set<Ref<Tiles::TileItem>> _items2Create;
};

/// Owns the items that it is given, and recycles them. Whoever adds one also empties its slot.
class ItemDestroyAsyncJob : public AsyncJob {
public:
    explicit ItemDestroyAsyncJob(int executionOrder) : AsyncJob(executionOrder) {}

    void AddItem(const Ref<Tiles::TileItem>& item);
    /// False when the item was not waiting.
    bool CancelItem(const Ref<Tiles::TileItem>& item);
    bool Any() const { return !_items2Destroy.IsEmpty(); }
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

private:
    Set<Ref<Tiles::TileItem>> _items2Destroy;
};

struct ItemMoveData {
    Ref<Tiles::TileItem> Item;
    Vector2 Position;
    bool Destroyed = false;
};

/// The moves of one item make one path, which takes `Duration` however long it is.
class ItemsMoveAsyncJob : public AsyncJob {
public:
    struct DoMoveData {
        Ref<Tiles::TileItem> Item;
        bool Destroyed = false;
        List<Vector3> Path;
    };

    explicit ItemsMoveAsyncJob(int executionOrder) : AsyncJob(executionOrder) {}

    /// With `destroyed` the path ends here, and the item is recycled on arrival.
    void AddMove(const Ref<Tiles::TileItem>& item, Vector2 position, bool destroyed);
    Task<> ExecuteAsync(CancellationToken cancellationToken) override;

    float Duration = 0.5f;
    Engine::Ease Ease = Engine::Ease::Linear;
    float Delay = 0;

private:
    void JoinMovesToPaths();

    List<ItemMoveData> _moveData;
    List<DoMoveData> _doMoveData;
};

}  // namespace App::GamePlay::Tween
