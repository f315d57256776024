// One terrain of a layout, and the cell it lies on.
#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace App::GamePlay::Tiles {

struct TileTerrainData {
    Vector2Int Index;
    int Id = 0;

    /// "x:y:id"; throws on other text.
    static TileTerrainData Parse(std::string_view content);

    bool operator==(const TileTerrainData&) const = default;
};

}  // namespace App::GamePlay::Tiles
