// Large numbers in short form, and emoji in what players write.
#pragma once

#include <cstdint>
#include <string>

namespace App::Utility {

class StringUtils {
public:
    /// From 10,000 on with a unit and at most `digit` decimals: 12345 is "12.3K".
    static std::string FormatCurrency(std::int64_t value, int digit = 1);
    /// Rounds down.
    static float Round(float value, int digits);

    static bool HasEmoji(const std::string& str);
    /// One question mark for each UTF-16 unit.
    static std::string ReplaceEmoji(const std::string& str);
};

}  // namespace App::Utility

using App::Utility::StringUtils;
