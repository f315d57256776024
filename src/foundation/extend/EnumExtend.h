// Helpers for enumerations. A leading value only names the enumeration.
#pragma once

#include <utility>

#include "base/Errors.h"
#include "base/Parse.h"
#include "engine/reflect/Enums.h"

class EnumExtend {
public:
    /// Takes an exact name or a decimal number that the enumeration's type can hold; anything else gives the zero
    /// value.
    template <class T>
    static T AsType(T, std::string_view text) {
        if (const auto named = Engine::TryParseEnumName<T>(text)) return *named;
        const std::optional<std::int64_t> number = Base::TryParseInt64(text);
        if (!number || !std::in_range<std::underlying_type_t<T>>(*number)) return T();
        return static_cast<T>(*number);
    }
    /// Takes only an exact name; throws for any other text, a number too.
    template <class T>
    static T ToEnum(std::string_view text) {
        if (const auto named = Engine::TryParseEnumName<T>(text)) return *named;
        throw Base::FormatError("'" + std::string(text) + "' names no value of the enumeration");
    }
    template <class T>
    static T _type(T, std::string_view text) {
        return ToEnum<T>(text);
    }

    template <class T>
    static int _length(T value) {
        return _types(value).Count();
    }
    /// In ascending order of value.
    template <class T>
    static Base::List<int> _values(T value) {
        return _types(value).Select([](T named) { return static_cast<int>(named); });
    }
    template <class T>
    static Base::List<T> _types(T) {
        return Engine::EnumValues<T>();
    }
};
