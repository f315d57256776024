// Tells a script of purchases.
#pragma once

#include "meta/store/StorePurchaseEvents.h"
#include "script/LuaBehaviour.h"

namespace LuaScript {

/// Calls the script's "OnPurchase" with the product id and the gift id, after each purchase that succeeded.
class LuaOnPurchase : public LuaBehaviour {
protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnStorePurchase(const App::Store::StorePurchaseEvent& event);
    void OnVoucherPurchase(const App::Store::StoreVoucherPurchaseEvent& event);
    void Notify(const std::string& productId, int giftId);

    EventSubscriber _eventSubscriber;
};

}  // namespace LuaScript
