/*
 * Carries the store's two purchase events to the script's "OnPurchase" from awake until the
 * component is destroyed. Both are narrowed to a product id and a gift id, so the script cannot
 * tell them apart.
 */
#include "script/LuaOnPurchase.h"

namespace LuaScript {

using App::Store::StorePurchaseEvent;
using App::Store::StoreVoucherPurchaseEvent;

void LuaOnPurchase::OnAwake() {
    _eventSubscriber.Subscribe<StorePurchaseEvent>(Bind(this, &LuaOnPurchase::OnStorePurchase))
        .Subscribe<StoreVoucherPurchaseEvent>(Bind(this, &LuaOnPurchase::OnVoucherPurchase));
}

void LuaOnPurchase::OnDestroy() {
    LuaBehaviour::OnDestroy();
    _eventSubscriber.Dispose();
}

void LuaOnPurchase::OnStorePurchase(const StorePurchaseEvent& event) {
    // The response data is read after the success test, so a failed purchase never reaches it.
    if (event.Success()) Notify(event.ProductId(), event.IAPResponseData()->GiftId);
}

void LuaOnPurchase::OnVoucherPurchase(const StoreVoucherPurchaseEvent& event) {
    Notify(event.ProductID(), event.GiftID());
}

void LuaOnPurchase::Notify(const std::string& productId, int giftId) {
    Get<Action<std::string, int>>("OnPurchase").Invoke(productId, giftId);
}

}  // namespace LuaScript
