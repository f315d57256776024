// Whatever stands in a slot: a pooled container of pooled components.
#include "battle/board/TileItem.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/TileCapabilities.h"
#include "battle/board/items/TileItemObstacle.h"
#include "engine/reflect/TypeOf.h"
#include "foundation/Static.h"

namespace App::GamePlay::Tiles {

namespace {

// Items and their components are pooled apart: recycling an item sends its components back one by
// one, and a later item may be assembled from any of them.
Oxbow::Static<Pool::ObjectPoolOf<TileItem>> itemPool;
Oxbow::Static<Pool::ObjectPoolSet> componentPools;

}  // namespace

namespace Module {

Component::~Component() = default;

Pool::ObjectPoolSet& Component::Pools() {
    return *componentPools;
}

// The type is checked before the pools are asked, so a foreign type never gets a pool here.
Ref<Component> Component::CreateComponent(const Engine::Type& type) {
    return type.IsA(TypeOf<Component>()) ? As<Component>(Pools().Get(type)) : nullptr;
}

void Component::CleanPool() {
    Pools().Clear();
}

void Component::Recycle() {
    Pools().Recycle(this);
}

void Component::OnActive() {
    OnEnable();
}

// `OnDisable` runs first because it may still need the owner, and through it the battle.
void Component::OnRecycle() {
    OnDisable();
    _owner = nullptr;
}

void Component::Destroy() {
    _owner = nullptr;
}

// Goes through the owner, so it may be called only while the component is attached; in `OnEnable`
// it is too early.
Ref<Game> Component::Game() const {
    return _owner->Game();
}

}  // namespace Module

Ref<TileItem> TileItem::Create() {
    return itemPool->Get();
}

void TileItem::CleanUp() {
    itemPool->Clear();
}

// The component has already left the pool by now, so its `OnEnable` ran without an owner.
void TileItem::Attach(const Ref<Module::Component>& component) {
    _components.Add(component);
    component->SetOwner(this);
}

Ref<Module::Component> TileItem::AddComponent(const Engine::Type& componentType) {
    Ref<Module::Component> component = Module::Component::CreateComponent(componentType);
    if (component) {
        Attach(component);
    } else {
        Log::Error(Format("Add component failed Type:{0}", componentType.FullName()));
    }
    return component;
}

// Matches derived types and interfaces as well, and gives the first match in the order of adding.
Ref<Module::Component> TileItem::GetComponent(const Engine::Type& componentType) const {
    return _components.Find([&](const auto& component) { return TypeOfObject(*component).IsA(componentType); });
}

bool TileItem::CanDestroyDirectly() const {
    return !GetComponent<Module::TileItemObstacle>();
}

// The battle is set even for an item without a view. Such an item keeps an empty game object and
// transform, so it can be neither shown nor placed.
void TileItem::Load(const Ref<GamePlay::Game>& game) {
    _game = game;
    const auto view = GetComponent<Module::ITileView>();
    if (!view) return;
    _gameObject = view->LoadView(this, GameManager::Instance()->GameObjectPool());
    _transform = _gameObject->GetTransform();
    _transform->SetParent(game->Root(), false);
}

void TileItem::Show() {
    _gameObject->SetActive(true);
}

void TileItem::Hide() {
    _gameObject->SetActive(false);
}

void TileItem::Recycle() {
    itemPool->Recycle(this);
}

void TileItem::OnRecycle() {
    Clear();
}

void TileItem::Destroy() {
    Clear();
}

// Ends this life of the item, whether it is pooled or destroyed.
void TileItem::Clear() {
    // Counted before the listeners run, so a holder that compares `Life` already sees the item as
    // gone.
    ++_life;
    // A separate pass before the recycling, so that every listener still finds its sibling
    // components, the view and the owner in place.
    for (const auto& component : _components) {
        if (const auto listener = As<Module::IBeforeDestroy>(component)) listener->BeforeDestroy();
    }
    for (const auto& component : _components) component->Recycle();
    _components.Clear();
    _gameObject = nullptr;
    // An empty transform also tells `ItemsMoveAsyncJob` that the item has no picture left to move.
    _transform = nullptr;
}

}  // namespace App::GamePlay::Tiles
