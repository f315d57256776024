/*
 * Answers what a card box costs and which alternative price the bag covers, passing over empty
 * entries in `preConsume`.
 */
#include "meta/store/DrawCardData.h"

#include "meta/progression/BagManager.h"

namespace App::Store {

// A box without a diamond price gives 0.
int DrawCardBox::GemCost() const {
    return consume.GetOrDefault(IdOf(Bag::Item::Diamond));
}

bool DrawCardBox::Costs(int itemId) const {
    return consume.ContainsKey(itemId) ||
           preConsume.Any([itemId](const Ref<ConsumeItem>& cost) { return cost && cost->id == itemId; });
}

Ref<ConsumeItem> DrawCardBox::AffordableAlternative() const {
    return preConsume.Find([](const Ref<ConsumeItem>& cost) {
        return cost && BagManager::Instance()->CheckItemEnough(cost->id, cost->count);
    });
}

}  // namespace App::Store
