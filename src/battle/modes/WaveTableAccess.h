// Reading either kind of wave file.
#pragma once

#include "config/ConfigManager.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/WaveTables.h"

namespace App::GamePlay::Detail {

template <class Table>
Ref<Table> RequireWaves(const ChapterConfig& chapter) {
    const auto table = ConfigManager::LoadTableCSV<Table>(chapter.ChapterWave);
    // Mends a null table error at the first wave or reward: a wave file that is missing fails the start instead.
    if (!table) throw KeyError(Format("Chapter {0} has no wave file {1}", chapter.Id, chapter.ChapterWave));
    return table;
}

/// The hero cards and the items of the days up to `lastDay`; an item keeps the place where it first appears.
template <class Table>
std::pair<int, Map<int, int>> SumWaveRewards(const Table& waves, int lastDay) {
    int cards = 0;
    Map<int, int> items;
    for (const auto& [day, wave] : waves.Rows()) {
        if (day > lastDay) continue;
        cards += wave->CardCount;
        for (const auto& [id, count] : wave->ItemCount) items.GetOrAdd(id) += count;
    }
    return {cards, items};
}

}  // namespace App::GamePlay::Detail
