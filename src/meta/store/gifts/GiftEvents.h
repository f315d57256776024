// What is announced about gift packs.
#pragma once

#include "foundation/Events.h"

namespace App::Gifts {

/// A gift was put on offer (`ShowInShop`) or removed.
class ShowGiftChangedEvent : public EventBase<bool> {
public:
    bool ShowInShop() const { return Field1(); }
};

/// A trigger has put a gift on offer.
class StarGiftUpdatedEvent : public EventBase<int> {
public:
    /// A `GiftTriggerType`.
    int Type() const { return Field1(); }
};

class StarGiftUpdateRedDotEvent : public EventBase<int, bool, bool> {
public:
    int GiftID() const { return Field1(); }
    bool State() const { return Field2(); }
    bool NotSendEvent() const { return Field3(); }
};

/// Only scripts send this.
class StarGiftPopWindowEvent : public EventBase<int, int, int> {
public:
    int GiftID() const { return Field1(); }
    int Type() const { return Field2(); }
    int TriggerID() const { return Field3(); }
};

/// A bought gift has made way for its follow-up.
class GiftUpdatedEvent : public EventBase<> {};

}  // namespace App::Gifts
