// What fills the board and what lies on its cells.
#pragma once

#include "battle/board/terrain/TileTerrainData.h"
#include "config/ConfigTable.h"

class AssetRef;

/// With n heroes in a battle, rows 0 to n - 1 are theirs and row n is the coin's.
class TileCreatorWeightConfig : public Object {
public:
    int Id = 0;
    int Weight = 0;
    int WeightAdded1 = 0;  ///< Growth by creation.
    int WeightAdded2 = 0;  ///< Growth by merging.
};

class TileCreatorWeightConfigTable : public PostProcessedConfigTable<TileCreatorWeightConfig> {
public:
    static constexpr int __col_count = 4;
};

class TileElementResConfig : public Object {
public:
    std::string Id;
    Ref<AssetRef> Asset;
};

class TileElementResConfigTable : public ConfigTable<TileElementResConfig, std::string> {
public:
    static constexpr int __col_count = 2;
};

class TileTerrainConfig : public Object {
public:
    int Id = 0;
    int Type = 0;
    int Layer = 0;  ///< A cell holds one terrain per layer.
    List<float> Parameters;
    std::string Note;
    Ref<AssetRef> GroundPrefab;
    Ref<AssetRef> ExtraPrefab;
    Ref<AssetRef> Icon;
    std::string Describe;
};

class TileTerrainConfigTable : public ConfigTable<TileTerrainConfig> {
public:
    static constexpr int __col_count = 9;
};

/// A layout of terrains.
class TileTerrainGroupConfig : public Object {
public:
    int Id = 0;
    List<App::GamePlay::Tiles::TileTerrainData> FixedTerrains;
    List<int> RandomTerrains;
};

class TileTerrainGroupConfigTable : public ConfigTable<TileTerrainGroupConfig> {
public:
    static constexpr int __col_count = 3;
};

/// A recipe of the automatic merge.
class OneClickFormationConfig : public Object {
public:
    int Id = 0;
    int MinStep = 0;
    List<int> RequireSkills;
    int RequireAll = 0;
    std::string CreateRule;  ///< "quality:grade:least:most|...".
    std::string FillRule;    ///< "row:grade:count|...".
    int FreeWeight = 0;
    int DiamonWeight = 0;
};

class OneClickFormationConfigTable : public ConfigTable<OneClickFormationConfig> {
public:
    static constexpr int __col_count = 8;
};
