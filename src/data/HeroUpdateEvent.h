// Announces that the player has gained a hero or raised its level.
#pragma once

#include "foundation/events/Event.h"

namespace UserData {

class HeroUpdateEvent : public EventBase<int, int, int> {
public:
    int HeroId() const { return Field1(); }
    int Level() const { return Field2(); }
    /// 0 for a hero that was not owned.
    int OldLevel() const { return Field3(); }
};

}  // namespace UserData
