// Terrains that put, change or move the items on their cells.
#pragma once

#include "battle/board/terrain/TileTerrain.h"

namespace App::GamePlay::Tiles::Module {

/// Puts an item on its cell if that is vacant. Parameters: an item code, and the item's grade or hit points.
class TerrainWithTileItemCreator : public TileTerrain {
public:
    /// The codes from 1 to this one name a place in the line-up.
    static constexpr int LastHeroCode = 4;
    static constexpr int RandomHeroCode = 5;
    static constexpr int CoinCode = 10;
    static constexpr int BoxCode = 11;
    static constexpr int ObstacleCode = 20;

    TerrainWithTileItemCreator(int id, const Ref<TileSlot>& slot);

private:
    void Create();
    Ref<TileItem> MakeItem(int code) const;
};

/// Changes its hero's grade before a fight. Parameters: the change, and the days in between.
class TerrainWithHeroLevelChange : public TileTerrain, public IBeforeFightStartListener, public IDayChangeListener {
public:
    TerrainWithHeroLevelChange(int id, const Ref<TileSlot>& slot);

    void Init(bool isRestore) override;
    void OnBeforeFightStart() override;
    void OnDayChanged(int day) override;

private:
    int DaysSinceChange(int day) const;

    int _gradeOffset;
    int _intervalDays;
    /// Of the extra view, taken when the terrain is made; may be empty.
    Ref<Engine::ParticleSystem> _extraParticle;
};

/// Turns its hero into another one of the line-up before each fight.
class TerrainWithHeroIdChange : public TileTerrain, public IBeforeFightStartListener {
public:
    TerrainWithHeroIdChange(int id, const Ref<TileSlot>& slot) : TileTerrain(id, slot) {}

    void OnBeforeFightStart() override;
};

/// The items of all such cells are shuffled before a fight. Parameter: the days in between.
class TerrainWithElementsSwitch : public TileTerrain, public IDayChangeListener {
public:
    TerrainWithElementsSwitch(int id, const Ref<TileSlot>& slot);

    int IntervalDays() const { return _intervalDays; }
    void Init(bool isRestore) override;
    void RemoveDecoration() override;
    void OnDayChanged(int day) override;

    static Task<> ProcessBeforeFightStart(Ref<GamePlay::Game> game, CancellationToken token);

private:
    int _intervalDays;
    /// Of the extra view, taken when the terrain is made; forgotten with the decoration.
    Ref<Engine::ParticleSystem> _extraParticle;
};

}  // namespace App::GamePlay::Tiles::Module
