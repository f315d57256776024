/*
 * Shortens large amounts for display, and finds or replaces emoji by looking at UTF-16 units.
 */
#include "ui/common/StringUtils.h"

#include "base/Text.h"

namespace App::Utility {

using namespace Base;

namespace {

constexpr int ShortenFrom = 10'000;
constexpr std::array unitList{"", "K", "M", "G", "T"};

/// The surrogates and the private-use area, which follow each other.
bool IsEmojiUnit(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xF8FF;
}

}  // namespace

std::string StringUtils::FormatCurrency(std::int64_t value, int digit) {
    if (value < ShortenFrom) return ToText(value);
    float scaled = value;
    std::size_t unit = 0;
    // The limit holds at every unit, so 1,234,567 stays "1234.5K" while 12,345,678 becomes
    // "12.3M". Past the last unit the number just grows.
    for (; scaled >= ShortenFrom && unit + 1 < unitList.size(); ++unit) scaled /= 1000;
    return Format("{0}{1}", Round(scaled, digit), unitList[unit]);
}

float StringUtils::Round(float value, int digits) {
    const float scale = std::pow(10.0f, static_cast<float>(digits));
    // Goes down for negative values too: -1.25 to one digit is -1.3.
    return std::floor(value * scale) / scale;
}

bool StringUtils::HasEmoji(const std::string& str) {
    return std::ranges::any_of(Strings::ToUtf16(str), IsEmojiUnit);
}

std::string StringUtils::ReplaceEmoji(const std::string& str) {
    std::u16string units = Strings::ToUtf16(str);
    // An emoji stored as a surrogate pair turns into two question marks.
    std::ranges::replace_if(units, IsEmojiUnit, u'?');
    return Strings::FromUtf16(units);
}

}  // namespace App::Utility
