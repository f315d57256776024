// What a card-draw row derives from its columns.
#include "config/tables/ItemTables.h"

#include <cstdio>

#include "base/Parse.h"
#include "base/Text.h"

List<int> DrawCardsConfig::GetDrawPools() const {
    List<int> pools;
    for (const std::string& piece : Strings::Split(DrawPool, '|')) {
        const auto pool = TryParseInt(piece.substr(0, piece.find(':')));
        if (!pool) {
            // Written to standard output, not to the engine's log, which start-up switches off.
            std::fputs(Format("The draw pools \"{0}\" of box {1} cannot be read\n", DrawPool, Id).c_str(), stdout);
            std::fflush(stdout);
            return {};
        }
        pools.Add(*pool);
    }
    return pools;
}

Map<int, int> FixedItems(const DrawCardsConfig& box) {
    Map<int, int> items;
    for (const std::string& piece : Strings::SplitNonEmpty(box.Items, "|")) {
        const auto item = RewardItem::Parse("item:" + piece);
        items.Set(item->Id, items.GetOrDefault(item->Id) + item->Count);
    }
    return items;
}
