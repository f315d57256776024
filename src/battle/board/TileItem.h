// Whatever stands in a slot: a pooled container of pooled components.
#pragma once

#include "battle/units/IGameProvider.h"
#include "foundation/Prelude.h"
#include "startup/pools/ObjectPool.h"

namespace App::GamePlay {
class Game;
}

namespace App::GamePlay::Tiles {

class TileItem;

template <class T, class Handles>
List<Ref<T>> AllOfType(const Handles& handles) {
    List<Ref<T>> found;
    for (const auto& handle : handles) {
        if (Ref<T> match = As<T>(handle)) found.Add(std::move(match));
    }
    return found;
}

namespace Module {

/// A part of a tile item; no component of the scene. Only its kinds are made.
class Component : public Object, public Pool::IReusable, public IGameProvider {
public:
    ~Component() override = 0;

    template <class T>
    static Ref<T> CreateComponent() {
        return Pools().Get<T>();
    }
    /// Empty when `type` is no component.
    static Ref<Component> CreateComponent(const Engine::Type& type);
    static void CleanPool();

    void Recycle();
    void OnActive() override;
    void OnRecycle() override;
    void Destroy() override;

    /// Empty while pooled.
    Ref<TileItem> Owner() const { return _owner.Lock(); }
    void SetOwner(const Ref<TileItem>& owner) { _owner = owner; }
    Ref<GamePlay::Game> Game() const override;

protected:
    /// On leaving the pool, before there is an owner.
    virtual void OnEnable() {}
    /// On returning to the pool, while there is still an owner.
    virtual void OnDisable() {}

private:
    static Pool::ObjectPoolSet& Pools();

    Weak<TileItem> _owner;
};

}  // namespace Module

/// What an item is and can do follows from its components; `TileFactory` assembles them.
/// Whoever takes an item out of its slot recycles it or places it again.
class TileItem : public Object, public Pool::IReusable, public IGameProvider {
public:
    static Ref<TileItem> Create();
    static void CleanUp();

    template <class T>
    Ref<T> AddComponent() {
        Ref<T> component = Module::Component::CreateComponent<T>();
        Attach(component);
        return component;
    }
    /// Empty, after a report, when the type is no component.
    Ref<Module::Component> AddComponent(const Engine::Type& componentType);

    /// `T` is a component class or a capability. The first in the order of adding; may be empty.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (Ref<T> match = As<T>(component)) return match;
        }
        return nullptr;
    }
    template <class T>
    List<Ref<T>> GetAllComponents() const {
        return AllOfType<T>(_components);
    }
    template <class T, class Visit>
    void ForeachComponent(Visit visit) const {
        for (const Ref<T>& component : GetAllComponents<T>()) visit(component);
    }
    /// For scripts.
    Ref<Module::Component> GetComponent(const Engine::Type& componentType) const;

    /// False for an obstacle, which the player can neither throw off nor destroy by holding.
    bool CanDestroyDirectly() const;

    /// Makes the view under the battle's root; the caller places and shows it.
    void Load(const Ref<GamePlay::Game>& game);
    void Show();
    void Hide();
    void Recycle();
    void OnActive() override {}
    void OnRecycle() override;
    void Destroy() override;

    /// Of the slot that took the item last.
    Vector2Int Index() const { return _index; }
    void SetIndex(Vector2Int index) { _index = index; }
    /// Empty before `Load` and after `Recycle`.
    const Ref<GameObject>& GetGameObject() const { return _gameObject; }
    const Ref<Transform>& GetTransform() const { return _transform; }
    Ref<GamePlay::Game> Game() const override { return _game.Lock(); }
    /// Changes with every recycling, so that a holder can tell this life from the next.
    int Life() const { return _life; }

private:
    void Attach(const Ref<Module::Component>& component);
    void Clear();

    Vector2Int _index;
    Ref<GameObject> _gameObject;
    Ref<Transform> _transform;
    List<Ref<Module::Component>> _components;
    Weak<GamePlay::Game> _game;
    int _life = 0;
};

}  // namespace App::GamePlay::Tiles
