// Operations on UTF-8 texts. Comparisons are ordinal; letter case and digits are those of ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "base/List.h"

namespace Base::Strings {

/// Keeps empty pieces, so there is always at least one.
List<std::string> Split(std::string_view text, char separator);
List<std::string> Split(std::string_view text, std::string_view separator);
/// Splits at each of the given characters.
List<std::string> SplitAny(std::string_view text, std::string_view separators);
/// Like `SplitAny`, without the empty pieces.
List<std::string> SplitNonEmpty(std::string_view text, std::string_view separators);
/// Splits at "\r\n", "\n" and "\r".
List<std::string> SplitLines(std::string_view text);

/// Takes any range of values that `ToText` takes.
template <class Range>
std::string Join(std::string_view separator, const Range& items) {
    std::string result;
    bool first = true;
    for (const auto& item : items) {
        if (!std::exchange(first, false)) result += separator;
        result += ToText(item);
    }
    return result;
}

/// These remove white space, also that beyond ASCII such as the ideographic space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
/// These remove the given ASCII characters.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);
std::string_view WithoutByteOrderMark(std::string_view text);

/// Empty or only white space.
bool IsBlank(std::string_view text);
inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
constexpr bool IsDigit(char32_t letter) {
    return letter >= '0' && letter <= '9';
}
/// False for the empty text.
bool IsDigits(std::string_view text);
bool IsWhiteSpace(char32_t letter);

/// Only A to Z change.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Every letter with a lower-case form, by the culture-free mapping of each character.
std::string ToLowerInvariant(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool StartsWithIgnoreCase(std::string_view text, std::string_view part);
bool EndsWithIgnoreCase(std::string_view text, std::string_view part);

/// Byte positions; -1 when the part is missing.
int IndexOf(std::string_view text, std::string_view part, int start = 0);
int LastIndexOf(std::string_view text, std::string_view part);
/// In bytes. Throws `IndexError` for a range outside the text.
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int length);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// The width is in UTF-16 units.
std::string PadLeft(std::string_view text, int width, char filler = ' ');
std::string PadRight(std::string_view text, int width, char filler = ' ');

/// Reads the code point at `position` and moves past it. Malformed input gives U+FFFD, here and below.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
void AppendCodePoint(std::string& text, char32_t letter);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);
int Utf16Length(std::string_view text);

}  // namespace Base::Strings
