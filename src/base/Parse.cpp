// Strict, locale-free reading of numbers.
#include "base/Parse.h"

#include <charconv>

#include "base/Text.h"

namespace Base {

namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";

// Trims blanks, checks the first character, then requires that the number fills the rest of the
// text. `value` is meaningful only when no error is returned.
template <class T>
std::errc Read(std::string_view text, T& value) {
    // For blank text the search gives `npos`, and adding 1 wraps it to 0, which leaves an empty
    // text.
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    const std::size_t body = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // Refuses an empty text, a lone sign and a double sign such as "+-5", as well as "inf" and
    // "nan", which `from_chars` would accept for floats.
    if (body == text.size() || !(Strings::IsDigit(text[body]) || text[body] == '.')) return std::errc::invalid_argument;
    // `from_chars` takes a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Tested before `error`, so trailing characters count as malformed even after a number that is
    // too large.
    if (end != last) return std::errc::invalid_argument;
    if constexpr (std::is_floating_point_v<T>) {
        // `from_chars` reports too small and too large alike, so a wider type tells them apart:
        // "1e-50" as a float becomes 0, while "1e50" stays an error. The initial 1 skips the
        // branch when the first read succeeded or the wider one fails too.
        long double wide = 1;
        if (error != std::errc()) std::from_chars(first, last, wide);
        if (wide > -1 && wide < 1) {
            value = static_cast<T>(wide);
            return {};
        }
    }
    return error;
}

template <class T>
T Parse(std::string_view text) {
    T value{};
    const std::errc error = Read(text, value);
    if (error == std::errc()) return value;
    // For an int, "3000000000" is out of range, while "1.5" is malformed because reading stops at
    // the point.
    if (error == std::errc::result_out_of_range)
        throw OverflowError(Format("the number \"{0}\" is out of range", text));
    throw FormatError(Format("\"{0}\" is not {1}", text, std::is_integral_v<T> ? "a whole number" : "a number"));
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    T value{};
    // Malformed and out of range both give an empty result.
    return Read(text, value) == std::errc() ? std::optional(value) : std::nullopt;
}

}  // namespace

// clang-format off
int ParseInt(std::string_view text) { return Parse<int>(text); }
std::int64_t ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
double ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParse<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }
// clang-format on

bool ParseBool(std::string_view text) {
    if (const auto value = TryParseBool(text)) return *value;
    throw FormatError(Format("\"{0}\" is neither true nor false", text));
}

std::optional<bool> TryParseBool(std::string_view text) {
    // Case and surrounding blanks do not matter, but only the two words count: "1" gives an empty
    // result.
    const std::string word = Strings::ToLower(Strings::Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

}  // namespace Base
