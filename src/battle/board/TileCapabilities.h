// What the components of a tile item can do. The first component that has a capability answers for the item.
#pragma once

#include "battle/board/Grid.h"

namespace Engine {
class SpriteRenderer;
class Tween;
}  // namespace Engine

namespace App::Pool {
class GameObjectPool;
}

namespace App::GamePlay {

class FightGround;
class Game;
class Match;

namespace Tiles {
class TileItem;
class TileSlot;
}  // namespace Tiles

class IHighlightable {
public:
    virtual ~IHighlightable() = default;
    virtual void SetHighlight(bool highlight) = 0;
};

}  // namespace App::GamePlay

namespace App::GamePlay::Tiles::Module {

class ITileView {
public:
    virtual ~ITileView() = default;
    virtual Ref<GameObject> LoadView(const Ref<TileItem>& item, const Ref<Pool::GameObjectPool>& pool) = 0;
};

class ICreateAsync {
public:
    virtual ~ICreateAsync() = default;
    /// Keeps the item out of sight until its animation starts.
    virtual void PreProcess() = 0;
    virtual Ref<Engine::Tween> GetCreateTween() = 0;
};

class IDestroyAsync {
public:
    virtual ~IDestroyAsync() = default;
    /// Recycles the item when it ends.
    virtual Ref<Engine::Tween> GetDestroyTween() = 0;
};

class IMerge {
public:
    virtual ~IMerge() = default;
    virtual bool CanMerge() const = 0;
    /// Items match when these are equal.
    virtual int MergeID() const = 0;
    /// The shortest and the longest line that the item accepts.
    virtual int MergeRequireMin() const = 0;
    virtual int MergeRequireMax() const = 0;
    /// The merge tip may suggest throwing the item off the board.
    virtual bool DropSuggestEnabled() const = 0;
    /// The item may be the one that carries out the merge of its group.
    virtual bool CanProcessMerge() const = 0;
    /// The item may join further matches of the same search.
    virtual bool CanRepeatMerge() const = 0;
    /// The match's slots have been emptied. `occupiedMap` marks the cells that merges of this round have filled.
    virtual void ProcessMerge(const Ref<GamePlay::Game>& game, const Ref<Match>& match,
                              const Ref<BoolGrid>& occupiedMap) = 0;
};

class MergeExtension {
public:
    /// Asks only the target whether it can merge at all.
    static bool CheckMatch(const Ref<IMerge>& source, const Ref<IMerge>& target) {
        return target && target->CanMerge() && source->MergeID() == target->MergeID();
    }
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    /// Empty while the item has no view.
    virtual Ref<Engine::SpriteRenderer> SpriteRenderer() const = 0;
};

class IFightElement {
public:
    virtual ~IFightElement() = default;
    virtual void StartFight(const Ref<FightGround>& ground) = 0;
    virtual void EndFight() = 0;
};

/// Terrains implement this too.
class IItemHealth {
public:
    virtual ~IItemHealth() = default;
    virtual int Hp() const = 0;
    virtual void AddHp(int addValue) = 0;
    virtual void RemoveHp(int removeValue) = 0;
};

/// Terrains implement this too.
class ISideMatchedListener {
public:
    virtual ~ISideMatchedListener() = default;
    /// Once for each matched cell beside `slot`, which is the listener's own.
    virtual void OnSideMatched(const Ref<TileSlot>& slot) = 0;
};

class IBeforeDestroy {
public:
    virtual ~IBeforeDestroy() = default;
    /// The item is being cleared; none of its components has been recycled yet.
    virtual void BeforeDestroy() = 0;
};

class IPostMergeAsync {
public:
    virtual ~IPostMergeAsync() = default;
    /// Runs once the board has no more matches.
    virtual Task<> ExecutePostMergeAsync(Ref<GamePlay::Game> game, CancellationToken cancellationToken) = 0;
};

}  // namespace App::GamePlay::Tiles::Module
