// What the sections of the store tell one another.
#pragma once

#include "foundation/Events.h"

namespace App::UI {

/// Something was drawn, bought or fetched.
class StoreRefreshEvent : public EventBase<> {};

class HasGiftEvent : public EventBase<bool> {
public:
    bool HasGift() const { return Field1(); }
};

class HasChapterEvent : public EventBase<bool> {
public:
    bool HasChapter() const { return Field1(); }
};

}  // namespace App::UI

namespace App::Store {

/// The draw level has risen, and the offer is already that of the new level.
class DrawCardLvUp : public EventBase<int, int> {
public:
    int PreLv() const { return Field1(); }
    int CurLv() const { return Field2(); }
};

}  // namespace App::Store
