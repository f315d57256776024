// Chapters, their boxes and the scenes they are fought in.
#pragma once

#include "config/ConfigTable.h"
#include "config/Pairs.h"

class AssetRef;

/// One chapter of any game mode.
class ChapterConfig : public Object {
public:
    int Id = 0;
    std::string Name;  ///< Text key.
    List<int> Scenes;
    int PassDay = 0;           ///< The last day.
    int TransferDay = 0;       ///< How many days one scene lasts.
    int BossForecastStep = 0;  ///< Step threshold of the boss warning; below 1 for none.
    std::string ChapterWave;   ///< Asset path of the wave file.
    Map<int, int> Terrain;     ///< First day to terrain group.
    int Hp = 0;                ///< Of the tower.
    int HeroCardMax = 0;
    int CoinMax = 0;
    int HeroBagId = 0;
    int FixedLocationDay = 0;  ///< Spawn positions are restricted up to this day.
    Map<int, int> ItemPerDay;
    List<IntPair> SkillBox1;  ///< Box id and weight.
    List<IntPair> SkillBox2;
    List<IntPair> SkillBox3;
    int VictoryBox = 0;
    Ref<AssetRef> EnemyDeathEffect;
    std::string SkillValueType;  ///< Asset path of a table that replaces skill value rows; may be empty.

    /// The terrain group in force on a day; 0 for none.
    int GetTerrain(int day) const;
};

class ChapterConfigTable : public ConfigTable<ChapterConfig> {
public:
    static constexpr int __col_count = 20;
};

/// A reward for reaching a day of a chapter.
class ChapterBoxConfig : public Object {
public:
    int Id = 0;
    int ChapterId = 0;
    int Day = 0;
    int CardId = 0;
    int CardNum = 0;
    Map<int, int> Items;  ///< Item id to count.
};

class ChapterBoxConfigTable : public PostProcessedConfigTable<ChapterBoxConfig> {
public:
    static constexpr int __col_count = 6;
};

/// The look of a battlefield.
class SceneConfig : public Object {
public:
    int Id = 0;
    Ref<AssetRef> TileSprite1;  ///< Under cells whose column plus row is even.
    Ref<AssetRef> TileSprite2;
    Ref<AssetRef> ScenePrefab;
    Ref<AssetRef> BackgroundImage;
    Ref<AssetRef> TowerImage;
    Ref<AssetRef> HomeLayerGround;
};

class SceneConfigTable : public ConfigTable<SceneConfig> {
public:
    static constexpr int __col_count = 7;
};

/// An experience level within a battle, counted from 1.
class PlayLevelConfig : public Object {
public:
    int Id = 0;
    int Experience = 0;
    List<IntPair> SkillBoxes;  ///< Box id and weight.
};

class PlayLevelConfigTable : public PostProcessedConfigTable<PlayLevelConfig> {
public:
    static constexpr int __col_count = 3;
};
