// What a store draw-box row derives from its columns.
#include "config/tables/StoreTables.h"

int StoreDrawCardsConfig::BoxIdAt(int level) const {
    std::optional<int> best;
    for (const int from : LvBox.Keys()) {
        if (from <= level && (!best || from > *best)) best = from;
    }
    return best ? LvBox[*best] : 0;
}
