// Obstacles and rope cages.
#include "battle/board/terrain/CellTerrains.h"

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "battle/board/terrain/TerrainSystem.h"
#include "config/ConfigManager.h"
#include "config/tables/TileTables.h"
#include "engine/render/SpriteRenderer.h"
#include "startup/assets/AssetRef.h"

namespace App::GamePlay::Tiles::Module {

namespace {

// Keeps the hit points of terrains that block a cell until they're worn down. BreakableTerrain
// holds the shared path: a change goes through SetHp, which also stores the value by way of the
// subclass's StoreHp, and RefreshView then shows the picture for the new value or hides the view.
// The obstacle and the rope cage each choose their own record, and the cage also pauses the hero
// on its cell.
constexpr float BreakEffectSeconds = 3;

}  // namespace

BreakableTerrain::BreakableTerrain(int id, const Ref<TileSlot>& slot, std::string resPrefix)
    : TileTerrain(id, slot), _resPrefix(std::move(resPrefix)) {
    _spriteRenderer = _terrainView->GetComponentInChildren<Engine::SpriteRenderer>(true);
}

void BreakableTerrain::Init(bool isRestore) {
    int hp = 0;
    if (!isRestore) {
        // Done here and not in the constructor, where the subclass's StoreHp can't be reached yet.
        SetHp(Math::ToInt(Parameter(0)));
    } else if (LoadHp(hp)) {
        SetHp(hp);
    } else {
        return;
    }
    // A restored one that was worn down before the record was saved stays hidden.
    if (Active() || isRestore) RefreshView();
}

void BreakableTerrain::SetHp(int value) {
    if (value == _hp) return;
    _hp = value;
    StoreHp(_hp);
}

void BreakableTerrain::AddHp(int addValue) {
    // The test looks at the value before adding: 4 may still grow, 5 may not.
    if (!Active() || _hp >= MaxHp - 1) return;
    SetHp(_hp + addValue);
    RefreshView();
}

void BreakableTerrain::RemoveHp(int removeValue) {
    if (removeValue == 0 || !Active()) return;
    // Must come before SetHp, since the effect is looked up by the current hit points: at 3 an
    // obstacle plays "Obstacle3_Particle" and then shows "Obstacle2".
    PlayBreakEffect();
    SetHp(_hp - removeValue);
    RefreshView();
    // Counted once, on the blow that ends it; later calls return at the top. A blow of 3 against 2
    // leaves -1, which also counts as broken.
    if (!Active()) Game()->GoalCenter()->SetCountStatisticsByTypeParam(_config->Type, 1);
}

void BreakableTerrain::OnSideMatched(const Ref<TileSlot>& /*slot*/) {
    RemoveHp(1);
}

Ref<AssetRef> BreakableTerrain::Resource(const std::string& suffix) const {
    const std::string key = Format("{0}{1}{2}", _resPrefix, _hp, suffix);
    return ConfigManager::GetConfig<TileElementResConfigTable>()->GetRowData(key)->Asset;
}

void BreakableTerrain::RefreshView() {
    _terrainView->GetGameObject()->SetActive(Active());
    // Loaded only while it stands, as there is no picture for 0.
    if (Active()) _spriteRenderer->SetSprite(Resource("")->Load<Sprite>());
}

void BreakableTerrain::PlayBreakEffect() {
    const auto original = Resource(ParticleResSuffix)->Load<GameObject>();
    const auto effect = GameManager::Instance()->GameObjectPool()->Get<Pool::PooledObject>(original);
    effect->GetTransform()->SetPosition(_viewRoot->Position());
    effect->GetTransform()->SetLocalScale(Vector3::One);
    effect->Method = Pool::RecycleMethod::Time;
    effect->Duration = BreakEffectSeconds;
    effect->GetGameObject()->SetActive(true);
}

bool TerrainWithObstacle::LoadHp(int& hp) const {
    return Cache()->TryGetObstacleHp(Slot()->Index(), hp);
}

void TerrainWithObstacle::StoreHp(int hp) {
    Cache()->SetObstacleHp(Slot()->Index(), hp);
}

bool TerrainWithRopeCage::LoadHp(int& hp) const {
    return Cache()->TryGetRopeCageHp(Slot()->Index(), hp);
}

void TerrainWithRopeCage::StoreHp(int hp) {
    Cache()->SetRopeCageHp(Slot()->Index(), hp);
}

void TerrainWithRopeCage::OnHeroCreated(const Ref<GamePlay::Hero>& hero) {
    // A broken cage stays on its cell, so each of these calls must ask whether it still holds.
    if (Active()) SetFightPaused(hero, true);
}

void TerrainWithRopeCage::CancelEffectInFighting() {
    if (Active()) SetFightPaused(Fighter(), false);
}

void TerrainWithRopeCage::ResumeEffectInFighting() {
    if (Active()) SetFightPaused(Fighter(), true);
}

}  // namespace App::GamePlay::Tiles::Module
