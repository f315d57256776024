// What a chapter row derives from its columns.
#include "config/tables/ChapterTables.h"

int ChapterConfig::GetTerrain(int day) const {
    int latest = 0;
    for (const auto& [from, group] : Terrain) {
        if (from <= day) latest = std::max(latest, from);
    }
    return latest > 0 ? Terrain[latest] : 0;
}
