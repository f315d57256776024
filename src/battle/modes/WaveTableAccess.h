// Reading either kind of wave file.
#pragma once

#include "config/ConfigManager.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/WaveTables.h"

namespace App::GamePlay::Detail {

/// The chapter's row; empty, after a report, when it has none.
inline Ref<ChapterConfig> ChapterRow(int chapterID) {
    return ConfigManager::GetConfig<ChapterConfigTable>()->GetRowData(chapterID);
}

/// Empty when the wave file is missing.
template <class Table>
Ref<Table> LoadWaves(const ChapterConfig& chapter) {
    return ConfigManager::LoadTableCSV<Table>(chapter.ChapterWave);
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
