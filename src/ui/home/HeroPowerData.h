// One hero's battle power.
#pragma once

namespace App::UI::Power {

struct HeroPowerData {
    int power = 0;
    /// What the hero adds as a guardian.
    int support = 0;

    bool operator==(const HeroPowerData&) const = default;
};

}  // namespace App::UI::Power
