// One cell of the board, and its counterpart beside the board.
#pragma once

#include "battle/board/TileItem.h"

namespace App::GamePlay::Tiles {

namespace Module {
class TileTerrain;
}

class TileSlot : public Object {
public:
    static constexpr int SortingOrder = -3;

    void Init(const Ref<GamePlay::Game>& game, Vector2Int index);
    /// Creates the cell's view under the battle's root.
    void Load();
    /// Slots have no behaviour of their own; scripts may give them one.
    void Update(float deltaTime);
    virtual void RefreshCorner();
    virtual void RefreshTileBackground();
    virtual void RefreshPosition();

    Vector2Int Index() const { return _index; }
    Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    const Ref<GameObject>& GetGameObject() const { return _gameObject; }
    virtual Vector2 Position() const;

    Ref<TileItem> Item() const { return _item; }
    /// Tells the cell's terrains. The previous item is not recycled: it is the caller's from now on.
    void SetItem(Ref<TileItem> item);
    virtual bool Vacant() const { return !_item; }
    /// Loads the item for this battle, puts its view on the cell, shows it and takes it.
    void Place(const Ref<TileItem>& item);

    /// Whether the terrains let an item be put here, and let the player move the one that is here.
    virtual bool CanFill() const;
    virtual bool Interactable() const;
    /// The terrain system's own list; may be absent.
    virtual ListRef<Ref<Module::TileTerrain>> Terrain() const;
    bool HasTerrain() const;

    /// The terrains that are a `T`, in a list of the caller's own.
    template <class T>
    List<Ref<T>> TerrainsOf() const {
        const auto terrains = Terrain();
        return terrains ? AllOfType<T>(*terrains) : List<Ref<T>>();
    }
    /// The item's first `T`; empty also for a vacant slot.
    template <class T>
    Ref<T> GetComponent() const {
        return _item ? _item->GetComponent<T>() : nullptr;
    }
    template <class T>
    List<Ref<T>> ForeachComponent() const {
        return _item ? _item->GetAllComponents<T>() : List<Ref<T>>();
    }

private:
    Vector2Int _index;
    Weak<GamePlay::Game> _game;
    Ref<GameObject> _gameObject;
    Ref<TileItem> _item;
};

/// Never filled, never dragged from, and without terrain.
class GuardianTileSlot : public TileSlot {
public:
    static constexpr int SortingOrder = 1;

    void RefreshCorner() override {}
    void RefreshTileBackground() override;
    bool CanFill() const override { return false; }
    bool Interactable() const override { return false; }
    ListRef<Ref<Module::TileTerrain>> Terrain() const override { return nullptr; }

private:
    Vector3 _gameObjectScale{1.6f, 1.5f, 1};
};

}  // namespace App::GamePlay::Tiles
