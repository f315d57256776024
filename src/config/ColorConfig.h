// The two ways in which a cell holds a colour.
#pragma once

#include <string_view>

#include "foundation/Prelude.h"

/// "red|green|blue", with an optional "|alpha".
struct ColorConfig {
    Color Value{0, 0, 0, 0};

    /// Bad text gives (0, 0, 0, 0).
    static ColorConfig Parse(std::string_view text);

    operator Color() const { return Value; }
};

/// "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
struct ColorHexConfig {
    Color Value{1, 1, 1, 1};

    /// Bad text gives white.
    static ColorHexConfig Parse(std::string_view text);

    operator Color() const { return Value; }
};
