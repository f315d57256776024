// The pairs of numbers that cells hold, such as "3_4".
#pragma once

#include <string_view>

struct IntPair {
    int Field1 = 0;
    int Field2 = 0;

    /// Anything but two integers gives (0, 0).
    static IntPair Parse(std::string_view content, char c);

    bool operator==(const IntPair&) const = default;
};

struct FloatPair {
    float Field1 = 0;
    float Field2 = 0;

    /// Anything but two numbers gives (0, 0).
    static FloatPair Parse(std::string_view content);

    bool operator==(const FloatPair&) const = default;
};
