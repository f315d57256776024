// The card boxes that the server offers.
#pragma once

#include "meta/store/ConsumeItem.h"

namespace App::Store {

class DrawCardBoxAward : public Object {
public:
    Map<int, int> fixedItems;
    /// Reward text, with one entry for each draw pool.
    std::string items;
};

class DrawCardBox : public Object {
public:
    bool IsLimited() const { return expireAt > 0; }
    int GemCost() const;
    /// Whether the item is one of the ways to pay.
    bool Costs(int itemId) const;
    /// The first alternative cost that the bag covers; may be empty.
    Ref<ConsumeItem> AffordableAlternative() const;

    /// A `DrawCardsConfig` id: the contents at the player's draw level.
    int id = 0;
    /// A `StoreDrawCardsConfig` id.
    int storeId = 0;
    int64_t expireAt = 0;
    Map<int, int> consume;
    List<Ref<ConsumeItem>> preConsume;
    /// Empty in a box that was built from the tables.
    Ref<DrawCardBoxAward> award;
};

class DrawCardData : public Object {
public:
    /// Absent when the reply has none, or null: the ordinary boxes then come from the tables.
    std::optional<List<Ref<DrawCardBox>>> boxes;
    List<Ref<DrawCardBox>> flashBoxes;
};

}  // namespace App::Store
