// One terrain of a layout, and the cell it lies on.
#include "battle/board/terrain/TileTerrainData.h"

#include "base/Parse.h"
#include "base/Text.h"

namespace App::GamePlay::Tiles {

TileTerrainData TileTerrainData::Parse(std::string_view content) {
    const auto parts = Strings::Split(content, ':');
    return {.Index = {ParseInt(parts[0]), ParseInt(parts[1])}, .Id = ParseInt(parts[2])};
}

}  // namespace App::GamePlay::Tiles
