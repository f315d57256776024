// A range of integers in a cell, such as "2:5".
#pragma once

#include <string_view>

struct RangeIntConfig {
    int Min = 0;
    int Max = 0;

    /// Throws unless the text begins with two integers.
    static RangeIntConfig Parse(std::string_view text);

    /// Both ends included.
    int GetRandomValue() const;

    bool operator==(const RangeIntConfig&) const = default;
};
