// The views of a terrain, and the choice of its class.
#include "battle/board/terrain/TileTerrain.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/board/terrain/CellTerrains.h"
#include "battle/board/terrain/HeroTerrains.h"
#include "battle/board/terrain/ItemTerrains.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "config/ConfigManager.h"
#include "config/tables/HeroTables.h"
#include "config/tables/TileTables.h"
#include "engine/reflect/TypeOf.h"
#include "engine/render/ParticleSystem.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Tiles::Module {

namespace {

// Turns a terrain id into an object of the right class and gives terrains their shared views and
// helpers. The factory reads the id's config row, finds its type number in a constant table and
// calls the creator stored there. The base constructor then builds a root under the slot's object
// and hangs a visible ground view and a hidden extra view on it, both from the pool. Subclasses
// reach the hero, the cache and the count-down through the protected helpers, and RemoveDecoration
// gives the views back.
struct Kind {
    TileTerrainType Type;
    Ref<TileTerrain> (*Create)(int id, const Ref<TileSlot>& slot);
    const Engine::Type& (*Class)();
};

// The lambda captures nothing, so it converts to a plain function pointer and the table can be
// constant. The type is stored as a function too, and is asked for only when needed.
template <class T>
constexpr Kind KindOf(TileTerrainType type) {
    return {type, [](int id, const Ref<TileSlot>& slot) -> Ref<TileTerrain> { return New<T>(id, slot); }, &TypeOf<T>};
}

// A type that is absent here yields no terrain, so a new value of TileTerrainType needs its line.
// The config stores the numbers: a row of type 109 makes a TerrainWithTileItemCreator, which is
// why the order of the enum must not change.
constexpr Kind Kinds[] = {
    KindOf<TerrainWithHeroAttribute>(TileTerrainType::TerrainWithHeroAttribute),
    KindOf<TerrainWithHeroStunBuff>(TileTerrainType::TerrainWithHeroStunBuff),
    KindOf<TerrainWithHeroLevelChange>(TileTerrainType::TerrainWithHeroLevelChange),
    KindOf<TerrainWithElementsSwitch>(TileTerrainType::TerrainWithElementSwitch),
    KindOf<TerrainWithHeroIdChange>(TileTerrainType::TerrainWithHeroIdRandomChange),
    KindOf<TerrainWithElementNoDragging>(TileTerrainType::TerrainWithElementNoDragging),
    KindOf<TerrainWithHeroCanNotAttack>(TileTerrainType::TerrainWithHeroCanNotAttack),
    KindOf<TerrainWithElementNoFill>(TileTerrainType::TerrainWithElementNoFill),
    KindOf<TerrainWithObstacle>(TileTerrainType::TerrainWithObstacle),
    KindOf<TerrainWithTileItemCreator>(TileTerrainType::TerrainWithTileItemCreator),
    KindOf<TerrainWithScalableHeroAttribute>(TileTerrainType::TerrainWithScalableHeroAttribute),
    KindOf<TerrainWithSwamp>(TileTerrainType::TerrainWithSwamp),
    KindOf<TerrainWithRopeCage>(TileTerrainType::TerrainWithRopeCage),
};

Ref<TileTerrainConfig> TerrainRow(int id) {
    return ConfigManager::GetConfig<TileTerrainConfigTable>()->GetRowData(id);
}

// The pointer leads into the constant table and stays valid. An id without a row matches nothing.
const Kind* FindKind(int id) {
    const auto config = TerrainRow(id);
    for (const Kind& kind : Kinds) {
        if (config && static_cast<int>(kind.Type) == config->Type) return &kind;
    }
    return nullptr;
}

}  // namespace

Ref<TileTerrain> TerrainFactory::CreateTileTerrain(int tileTerrainId, const Ref<TileSlot>& tileSlot) {
    const Kind* kind = FindKind(tileTerrainId);
    return kind ? kind->Create(tileTerrainId, tileSlot) : nullptr;
}

// Tells the class without building a terrain, which would load views and could place an item.
const Engine::Type* TerrainFactory::GetTileTerrainType(int tileTerrainId) {
    const Kind* kind = FindKind(tileTerrainId);
    return kind ? &kind->Class() : nullptr;
}

void TileVFXSelect::SetVFX(int key) {
    // A key that no entry has hides all the objects.
    for (const VFXData& entry : VFXList) entry.ShowObject->SetActive(entry.Key == key);
}

// The id must have a config row; the factory makes sure of that before it calls a constructor. The
// views are ready when a subclass constructor runs, so that one can already show its count-down.
TileTerrain::TileTerrain(int id, const Ref<TileSlot>& slot)
    : _config(TerrainRow(id)), _game(slot->Game()), _slot(slot) {
    _viewRoot = GameObject::Create("TerrainView")->GetTransform();
    _viewRoot->SetParent(slot->GetGameObject()->GetTransform(), false);
    _terrainView = LoadView(_config->GroundPrefab, true);
    _terrainExtraView = LoadView(_config->ExtraPrefab, false);
}

Ref<Pool::PooledObject> TileTerrain::LoadView(const Ref<AssetRef>& prefab, bool active) {
    const auto original = prefab ? prefab->Load<GameObject>() : nullptr;
    if (!original) return nullptr;
    const auto view = GameManager::Instance()->GameObjectPool()->Get<Pool::PooledObject>(original);
    view->GetTransform()->SetParent(_viewRoot, false);
    // A pooled view may still have the place and size of its last use, so both are set again from
    // the prefab.
    view->GetTransform()->SetLocalPosition(original->GetTransform()->LocalPosition());
    view->GetTransform()->SetLocalScale(original->GetTransform()->LocalScale());
    view->GetGameObject()->SetActive(active);
    return view;
}

void TileTerrain::Init(bool /*isRestore*/) {}

void TileTerrain::Update(float /*deltaTime*/) {}

void TileTerrain::RemoveDecoration() {
    // The members are emptied as they are read, so a second call finds nothing to recycle. The
    // views go back to the pool before the root is destroyed, as they are its children and would
    // be destroyed with it.
    for (const auto& view : {std::exchange(_terrainView, nullptr), std::exchange(_terrainExtraView, nullptr)}) {
        if (view) view->Recycle();
    }
    // Mends a crash: removing a terrain whose decoration a group change already removed would destroy a forgotten root.
    if (_viewRoot) Engine::Destroy(_viewRoot->GetGameObject());
    _viewRoot = nullptr;
}

// Needs the view root, so it must not be called after RemoveDecoration.
void TileTerrain::SetVisible(bool visible) {
    _viewRoot->GetGameObject()->SetActive(visible);
}

int TileTerrain::Id() const {
    return _config->Id;
}

int TileTerrain::Layer() const {
    return _config->Layer;
}

float TileTerrain::Parameter(int index) const {
    return _config->Parameters[index];
}

Ref<TerrainSystem> TileTerrain::System() const {
    return _game->Board()->TerrainSystem();
}

Ref<TileTerrainCacheData> TileTerrain::Cache() const {
    return System()->CacheData();
}

// State belongs to the cell and not to the object, which is how a terrain made anew on a restore
// finds what its predecessor stored.
std::string TileTerrain::CellKey() const {
    return TileTerrainCacheData::Vector2IntToString(_slot->Index());
}

// Looked up on each call, so after a swap it gives the hero who stands there now.
Ref<TileItemHero> TileTerrain::HeroTile() const {
    return _slot->GetComponent<TileItemHero>();
}

Ref<GamePlay::Hero> TileTerrain::Fighter() const {
    const auto tile = HeroTile();
    return tile && tile->GradeConfig()->Grade != 1 ? tile->Hero() : nullptr;
}

void TileTerrain::SetFightPaused(const Ref<GamePlay::Hero>& hero, bool paused) {
    // Mends a crash: a hero tile without a unit (its grade has no fight template) swapped onto the cell mid-fight.
    if (!hero) return;
    // Works on the skills one by one, so a resume must reach the same hero that was paused, even
    // if it has changed cells since.
    for (const auto& skill : hero->BehaviorSkills()) paused ? skill->PauseFight() : skill->ResumeFight();
}

void TileTerrain::ShowCountDown(int intervalDays, int daysSince) {
    const auto digits = _terrainView ? _terrainView->GetComponent<TileVFXSelect>() : nullptr;
    // With an interval of 3, days 1, 2 and 3 since the last change show 3, 2 and 1, and from day 4
    // on it shows 0. That is when the effect is due, as the terrains wait until the days exceed
    // the interval. The upper bound keeps day 0 at 3 instead of 4.
    if (digits) digits->SetVFX(Math::Clamp(intervalDays - daysSince + 1, 0, intervalDays));
}

void TileTerrain::PlayExtraView() {
    // Mends a crash in the before-fight pass: a terrain row may have no extra view, or one without particles.
    if (!_terrainExtraView) return;
    // The view starts hidden, so it is switched on before its particles play. It then stays on,
    // and a later call plays them again.
    _terrainExtraView->GetGameObject()->SetActive(true);
    if (const auto particles = _terrainExtraView->GetComponentInChildren<ParticleSystem>(true)) particles->Play(true);
}

}  // namespace App::GamePlay::Tiles::Module
