// The members of a saved battle that have an encoding of their own. Reading throws on a bad shape.
#pragma once

#include "base/Json.h"
#include "battle/BattleFwd.h"
#include "battle/board/Grid.h"
#include "battle/board/TileSlot.h"
#include "battle/modes/PropertyData.h"

namespace App::GamePlay::LevelRecord {

/// Column by column. A chest is stored as a coin, and an obstacle's hit points as "HeroID".
class TileSlotJsonConverter {
public:
    static Json Write(const Grid<Ref<Tiles::TileSlot>>& slots);
    static Grid<Ref<Tiles::TileSlot>> Read(const Json& json);
};

class GuardianTileSlotJsonConverter {
public:
    static Json Write(const List<Ref<Tiles::GuardianTileSlot>>& slots);
    static List<Ref<Tiles::GuardianTileSlot>> Read(const Json& json);
};

/// As ids; one that has no row any more is dropped.
class SkillListJsonConverter {
public:
    static Json Write(const List<Ref<SkillValueConfig>>& skills);
    static List<Ref<SkillValueConfig>> Read(const Json& json);
};

class PropertyDataJsonConverter {
public:
    static Json Write(const List<Ref<ChapterSource::PropertyData>>& properties);
    static List<Ref<ChapterSource::PropertyData>> Read(const Json& json);
};

}  // namespace App::GamePlay::LevelRecord
