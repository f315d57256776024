// The outcome of a purchase, and the events that announce it.
#pragma once

#include "base/Json.h"
#include "foundation/Prelude.h"
#include "foundation/events/Event.h"
#include "net/UpdateData.h"

namespace App::UI::Common {
class RewardDialog;
}

namespace App::Store {

/// Every value that is not listed is a failure.
enum class InappServerResultState {
    InappStateOK = 0,
    InappStateFailed = 1,
    InappStateRepeated = 4,
    InappStateServerErr = 6
};

class IAPResponseData : public Object {
public:
    /// The gift pack that the purchase belongs to.
    int GiftId = 0;
    bool IsSandbox = false;
    /// The data object of the server's reply.
    Json FullData;
    /// The changes in that reply, once merged.
    Ref<UpdateDataResponseData> UpdateData;
};

class StorePurchaseEvent : public EventBase<InappServerResultState, std::string, Ref<Store::IAPResponseData>,
                                            Ref<UI::Common::RewardDialog>> {
public:
    InappServerResultState ResultState() const { return Field1(); }
    const std::string& ProductId() const { return Field2(); }
    Ref<Store::IAPResponseData> IAPResponseData() const { return Field3(); }
    /// The reward dialog; may be absent.
    Ref<UI::Common::RewardDialog> Dialog() const { return Field4(); }

    bool Success() const {
        return Field1() == InappServerResultState::InappStateOK ||
               Field1() == InappServerResultState::InappStateRepeated;
    }
};

class StoreVoucherPurchaseEvent : public EventBase<std::string, int, int, Ref<UI::Common::RewardDialog>> {
public:
    const std::string& ProductID() const { return Field1(); }
    int GiftID() const { return Field2(); }
    /// The id of the in-app row.
    int PurchaseID() const { return Field3(); }
    /// The reward dialog; may be absent.
    Ref<UI::Common::RewardDialog> Dialog() const { return Field4(); }
};

}  // namespace App::Store
