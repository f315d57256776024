// One hero's battle power.
#pragma once

#include "base/Object.h"

namespace App::UI::Power {

/// Held by the power model itself, so a change made to what it hands out is the model's.
class HeroPowerData : public Base::Object {
public:
    int power = 0;
    /// What the hero adds as a guardian.
    int support = 0;
};

}  // namespace App::UI::Power
