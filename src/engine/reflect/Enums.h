// Enumerations as text. They must be declared in a header.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/List.h"
#include "engine/reflect/Tables.h"

namespace Engine {

namespace Detail {

std::string EnumName(const Type& type, std::int64_t value);
std::optional<std::int64_t> TryParseEnum(const Type& type, std::string_view text);
std::optional<std::int64_t> TryParseEnumName(const Type& type, std::string_view text);
std::int64_t ParseEnum(const Type& type, std::string_view text);
Base::List<std::int64_t> EnumValues(const Type& type);

}  // namespace Detail

/// The decimal number when the value has no name.
template <class E>
std::string EnumName(E value) {
    return Detail::EnumName(Tables::Lookup(typeid(E*)), static_cast<std::int64_t>(value));
}

/// Takes a name, case-sensitive, or a decimal number.
template <class E>
std::optional<E> TryParseEnum(std::string_view text) {
    const auto value = Detail::TryParseEnum(Tables::Lookup(typeid(E*)), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Takes only a name, exactly as declared.
template <class E>
std::optional<E> TryParseEnumName(std::string_view text) {
    const auto value = Detail::TryParseEnumName(Tables::Lookup(typeid(E*)), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Throws `FormatError`.
template <class E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(Detail::ParseEnum(Tables::Lookup(typeid(E*)), text));
}

/// Ascending.
template <class E>
Base::List<E> EnumValues() {
    Base::List<E> values;
    for (const std::int64_t value : Detail::EnumValues(Tables::Lookup(typeid(E*)))) values.Add(static_cast<E>(value));
    return values;
}

}  // namespace Engine
