// Composite formats and the text of numbers.
#include "base/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Base {

namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int IntegerDigits = 19;
constexpr int LargestWidth = 999;
constexpr auto Missing = std::string_view::npos;

/// The value 0.Digits x 10^Point. Zero has no digits.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Point = 0;

    int Length() const { return static_cast<int>(Digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Length() ? Digits[index] : '0'; }
    std::string Sign() const { return Negative && !Digits.empty() ? "-" : ""; }

    void RoundTo(int significant) {
        const bool up = DigitAt(significant) >= '5';
        Digits.resize(std::clamp(significant, 0, Length()));
        while (!Digits.empty() && Digits.back() == (up ? '9' : '0')) Digits.pop_back();
        if (!up) return;
        if (Digits.empty()) {
            Digits = "0";
            ++Point;
        }
        ++Digits.back();
    }
};

struct Layout {
    int MinWhole = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
};

std::optional<int> ReadSmallNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value >= -LargestWidth && value <= LargestWidth ? std::optional(value) : std::nullopt;
}

Decimal ToDecimal(std::int64_t value) {
    Decimal result{value < 0, std::to_string(value).substr(value < 0 ? 1 : 0)};
    result.Point = result.Length();
    result.RoundTo(IntegerDigits);
    return result;
}

Decimal ToDecimal(double value, int significant) {
    const std::string text = fmt::format("{:.{}e}", std::fabs(value), significant - 1);
    const std::size_t exponent = text.find('e');
    Decimal result{value < 0, text[0] + text.substr(2, exponent - 2), std::stoi(text.substr(exponent + 1)) + 1};
    result.RoundTo(significant);
    return result;
}

std::string WriteFixed(Decimal number, Layout layout) {
    number.RoundTo(number.Point + layout.MaxDecimals);
    if (number.Digits.empty()) number.Point = 0;
    std::string text = number.Sign();
    for (int place = std::max(number.Point, layout.MinWhole); place > 0; --place) {
        text += number.DigitAt(number.Point - place);
        if (layout.Grouped && place > 1 && place % 3 == 1) text += ',';
    }
    const int decimals = std::max(number.Length() - number.Point, layout.MinDecimals);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.Point + i);
    return text;
}

std::string WriteGeneral(Decimal number, int significant) {
    number.RoundTo(significant);
    const int exponent = number.Digits.empty() ? 0 : number.Point - 1;
    const Layout everyDigit{.MaxDecimals = LargestWidth};
    if (exponent > -5 && exponent < significant) return WriteFixed(number, everyDigit);
    number.Point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(number, everyDigit), exponent);
}

/// One run of digit places, with literal text before and after it.
std::string WritePicture(Decimal number, std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    if (first == Missing) return std::string(picture);
    const std::size_t last = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string_view places = picture.substr(first, last - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));

    Layout layout{.MinWhole = 0,
                  .MinDecimals = static_cast<int>(fraction.rfind('0') + 1),
                  .MaxDecimals = static_cast<int>(fraction.size()),
                  .Grouped = whole.find(',') != Missing};
    for (char place : whole) layout.MinWhole += place == '0' || (place == '#' && layout.MinWhole > 0) ? 1 : 0;
    if (picture.find('%') != Missing) number.Point += 2;

    std::string text = WriteFixed(number, layout);
    text.insert(text.starts_with('-') ? 1 : 0, picture.substr(0, first));
    return text.append(picture.substr(last));
}

template <class T>
std::string WriteNumber(T value, std::string_view format) {
    constexpr bool isInteger = std::is_integral_v<T>;
    constexpr int significant = isInteger ? IntegerDigits : std::is_same_v<T, float> ? FloatDigits : DoubleDigits;
    Decimal number;
    if constexpr (isInteger) {
        if (format.empty()) return std::to_string(value);
        number = ToDecimal(value);
    } else {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        number = ToDecimal(value, significant);
    }
    if (format.empty()) return WriteGeneral(number, significant);

    const std::optional<int> precision = ReadSmallNumber(format.substr(1));
    const bool isStandard =
        std::isalpha(static_cast<unsigned char>(format[0])) && (format.size() == 1 || precision >= 0);
    if (!isStandard) return WritePicture(number, format);

    const int decimals = precision.value_or(2);
    const int letter = std::toupper(format[0]);
    if (letter == 'R') return fmt::format("{}", value);
    if (letter == 'G') return WriteGeneral(number, precision.value_or(0) > 0 ? precision.value_or(0) : significant);
    if (letter == 'F' || letter == 'N') return WriteFixed(number, {1, decimals, decimals, letter == 'N'});
    if (letter == 'P') {
        number.Point += 2;
        return WriteFixed(number, {1, decimals, decimals, true}) + '%';
    }
    if constexpr (isInteger) {
        const int width = std::max(precision.value_or(1), 1);
        if (letter == 'D') return WriteFixed(number, {width});
        if (format[0] == 'X') return fmt::format("{:0{}X}", static_cast<std::uint64_t>(value), width);
        if (format[0] == 'x') return fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
    }
    throw FormatError(fmt::format("\"{}\" is no format for this number", format));
}

/// `item` is the text between the braces. Empty when it is malformed.
std::optional<std::string> WriteItem(std::string_view item, std::span<const FormatArg> arguments) {
    const std::string_view head = item.substr(0, item.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ReadSmallNumber(head.substr(0, comma));
    const std::optional<int> width = comma == Missing ? 0 : ReadSmallNumber(head.substr(comma + 1));
    if (!index || !width || static_cast<std::size_t>(*index) >= arguments.size()) return std::nullopt;

    std::string text = arguments[*index].Write(item.substr(std::min(head.size() + 1, item.size())));
    const int padding = std::abs(*width) - static_cast<int>(text.size());
    if (padding > 0) text.insert(*width > 0 ? 0 : text.size(), padding, ' ');
    return text;
}

}  // namespace

std::string FormatArg::Write(std::string_view format) const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&_value)) return WriteNumber(*number, format);
    if (const auto* number = std::get_if<float>(&_value)) return WriteNumber(*number, format);
    if (const auto* number = std::get_if<double>(&_value)) return WriteNumber(*number, format);
    return std::get<Writer>(_value)(format);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char letter = format[at];
        if (letter != '{' && letter != '}') {
            result += letter;
        } else if (at + 1 < format.size() && format[at + 1] == letter) {
            result += format[++at];
        } else {
            const std::size_t close = letter == '{' ? format.find('}', at) : Missing;
            const auto item =
                close == Missing ? std::nullopt : WriteItem(format.substr(at + 1, close - at - 1), arguments);
            if (!item)
                throw FormatError(fmt::format("the format \"{}\" is malformed or wants more than {} arguments", format,
                                              arguments.size()));
            result += *item;
            at = close;
        }
    }
    return result;
}

std::string FormatList(std::string_view format, const List<FormatArg>& arguments) {
    return FormatList(format, std::span(arguments.Data(), static_cast<std::size_t>(arguments.Count())));
}

}  // namespace Base
