// Announces new figures of battle power.
#pragma once

#include "foundation/Events.h"

namespace App::UI::Power {

/// Also sent when the total stays the same.
class TotalBattlePowerChanged : public EventBase<int, int> {
public:
    int OldPower() const { return Field1(); }
    int NewPower() const { return Field2(); }
};

}  // namespace App::UI::Power
