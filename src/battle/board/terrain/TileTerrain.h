// The base of whatever lies on a cell and changes how it plays.
#pragma once

#include "battle/board/TileSlot.h"
#include "battle/board/terrain/TerrainListeners.h"

class AssetRef;
class TileTerrainConfig;

namespace Engine {
class ParticleSystem;
}

namespace App::Pool {
class PooledObject;
}

namespace App::GamePlay::Tiles::Module {

class TerrainSystem;
class TileItemHero;
class TileTerrainCacheData;

enum class TileTerrainType {
    None = 0,
    TerrainWithHeroAttribute = 100,
    TerrainWithHeroStunBuff,
    TerrainWithHeroLevelChange,
    TerrainWithElementSwitch,
    TerrainWithHeroIdRandomChange,
    TerrainWithElementNoDragging,
    TerrainWithHeroCanNotAttack,
    TerrainWithElementNoFill,
    TerrainWithObstacle,
    TerrainWithTileItemCreator,
    TerrainWithScalableHeroAttribute,
    TerrainWithSwamp,
    TerrainWithRopeCage,
};

/// A cell holds one terrain of each value; they are no flags.
enum class TileTerrainLayer { None = 0, UnderHero = 1, AboveHero = 16, All = 17 };

/// Shows one of several objects, such as the digits of a count-down.
class TileVFXSelect : public Engine::Component {
public:
    struct VFXData {
        int Key = 0;
        Ref<GameObject> ShowObject;
    };

    void SetVFX(int key);

    List<VFXData> VFXList;
};

class TileTerrain : public Object {
public:
    virtual Ref<GamePlay::Game> Game() const { return _game.Lock(); }
    /// Called once the terrain is in its cell's list.
    virtual void Init(bool isRestore);
    /// Safe to repeat.
    virtual void RemoveDecoration();
    virtual void Update(float deltaTime);
    void SetVisible(bool visible);

    int Id() const;
    int Layer() const;
    const Ref<TileTerrainConfig>& Config() const { return _config; }
    /// Either may be empty. The extra view starts hidden.
    const Ref<Pool::PooledObject>& TerrainView() const { return _terrainView; }
    const Ref<Pool::PooledObject>& TerrainExtraView() const { return _terrainExtraView; }

protected:
    TileTerrain(int id, const Ref<TileSlot>& slot);

    /// Throws when the row has too few.
    float Parameter(int index) const;
    Ref<TileSlot> Slot() const { return _slot.Lock(); }
    Ref<TerrainSystem> System() const;
    Ref<TileTerrainCacheData> Cache() const;
    std::string CellKey() const;
    /// Empty unless a hero stands on the cell.
    Ref<TileItemHero> HeroTile() const;
    /// The unit of the hero on the cell; empty for grade 1 and outside a fight.
    Ref<GamePlay::Hero> Fighter() const;
    /// Pauses nest, so each needs its own resume. `hero` may be empty.
    static void SetFightPaused(const Ref<GamePlay::Hero>& hero, bool paused);
    void ShowCountDown(int intervalDays, int daysSince);
    void PlayExtraView();
    /// Shows the extra view and plays the particle system given, both of which may be empty.
    void PlayExtraView(const Ref<Engine::ParticleSystem>& particles);
    /// The particle system among the extra view's children; empty without either.
    Ref<Engine::ParticleSystem> ExtraParticle() const;

    Ref<TileTerrainConfig> _config;
    Ref<Pool::PooledObject> _terrainView;
    Ref<Pool::PooledObject> _terrainExtraView;
    Ref<Transform> _viewRoot;

private:
    Ref<Pool::PooledObject> LoadView(const Ref<AssetRef>& prefab, bool active);

    Weak<GamePlay::Game> _game;
    Weak<TileSlot> _slot;
};

class TerrainFactory {
public:
    /// Both give nothing for an id without a row, or a row of no known type.
    static Ref<TileTerrain> CreateTileTerrain(int tileTerrainId, const Ref<TileSlot>& tileSlot);
    static const Engine::Type* GetTileTerrainType(int tileTerrainId);
};

}  // namespace App::GamePlay::Tiles::Module
