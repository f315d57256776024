// What is derived from a store draw-box row's columns.
#include "config/tables/StoreTables.h"

int DrawBoxIdAt(const StoreDrawCardsConfig& row, int level) {
    std::optional<int> best;
    for (const int from : row.LvBox.Keys()) {
        if (from <= level && (!best || from > *best)) best = from;
    }
    return best ? row.LvBox[*best] : 0;
}
