// A gift offer or a cool-down, as the player data keeps it.
#pragma once

#include <cstdint>

#include "base/Object.h"

namespace App::Gifts {

/// Held by the user model itself, so a change made to what it hands out is the model's.
class GiftSaveData : public Base::Object {
public:
    int type = 0;
    /// Unix seconds.
    std::int64_t endTime = 0;
};

}  // namespace App::Gifts
