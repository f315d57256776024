// Composite formats ("{0}", "{1:00}", "{2,5:P2}") and the text of single values, the same in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "base/List.h"

namespace Base {

class FormatArg;

namespace Detail {

template <class T>
concept HasFormattedText = requires(const T& value, std::string_view format) { value.ToString(format); };

template <class T>
concept HasText =
    HasFormattedText<T> || (!std::is_same_v<T, FormatArg> && requires(const T& value) { value.ToString(); });

}  // namespace Detail

/// One argument of a format. Owns its value, so lists of arguments can be kept and passed on.
/// Takes numbers, flags ("True"), texts, enumerations (as numbers), optionals (absent is empty) and whatever has
/// `ToString()` or `ToString(format)`.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(const char* text) : _value(std::string(text ? text : "")) {}
    FormatArg(std::string text) : _value(std::move(text)) {}
    FormatArg(std::string_view text) : _value(std::string(text)) {}

    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    FormatArg(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            _value = std::string(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            _value = value;
        } else {
            _value = static_cast<std::int64_t>(value);
        }
    }

    template <class T>
    FormatArg(const std::optional<T>& value) : FormatArg(value ? FormatArg(*value) : FormatArg()) {}

    template <Detail::HasText T>
    FormatArg(const T& value) {
        if constexpr (Detail::HasFormattedText<T>) {
            _value = Writer([value](std::string_view format) { return value.ToString(format); });
        } else {
            _value = std::string(value.ToString());
        }
    }

    std::string Write(std::string_view format) const;

private:
    using Writer = std::function<std::string(std::string_view)>;

    std::variant<std::string, std::int64_t, float, double, Writer> _value;
};

/// `Format` with arguments that are gathered at run time.
std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);
std::string FormatList(std::string_view format, const List<FormatArg>& arguments);

/// Replaces each "{index[,width][:format]}"; "{{" and "}}" stand for braces. Throws `FormatError` for a malformed
/// text or an index without an argument.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    const FormatArg list[] = {FormatArg(arguments)..., FormatArg()};
    return FormatList(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

/// Numbers take "D", "F", "N", "P", "X" and "G" with an optional precision, "R" for the shortest text that reads back
/// exactly, or a picture of "0", "#", ".", "," and "%". By default a float has at most 7 significant digits and a
/// double 15, without trailing zeros. Halves round away from zero.
inline std::string ToText(const FormatArg& value, std::string_view format = {}) {
    return value.Write(format);
}

}  // namespace Base
