// A gift offer or a cool-down, as the player data keeps it.
#pragma once

#include <cstdint>

namespace App::Gifts {

struct GiftSaveData {
    int type = 0;
    /// Unix seconds.
    std::int64_t endTime = 0;

    bool operator==(const GiftSaveData&) const = default;
};

}  // namespace App::Gifts
