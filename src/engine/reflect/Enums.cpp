/*
 * Turns enumerators into text and back by looking them up in a reflected type, on plain 64-bit
 * integers, so that the templates in the header only have to cast.
 */
#include "engine/reflect/Enums.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "engine/Core.h"
#include "engine/reflect/Type.h"

namespace Engine::Detail {

std::string EnumName(const Type& type, std::int64_t value) {
    const Enumerator* item = type.FindEnumerator(value);
    return item ? item->Name : std::to_string(value);
}

std::optional<std::int64_t> TryParseEnum(const Type& type, std::string_view text) {
    const Enumerator* item = type.FindEnumerator(Strings::Trim(text));
    // A number is accepted even if no enumerator has it, so what EnumName gives for an unnamed
    // value can be read back.
    return item ? item->Value : TryParseInt64(text);
}

std::optional<std::int64_t> TryParseEnumName(const Type& type, std::string_view text) {
    for (const Enumerator& item : type.Enumerators()) {
        // Unlike TryParseEnum, this neither trims the text nor takes numbers.
        if (item.Name == text) return item.Value;
    }
    return std::nullopt;
}

std::int64_t ParseEnum(const Type& type, std::string_view text) {
    const auto value = TryParseEnum(type, text);
    if (!value) throw FormatError("'" + std::string(text) + "' is no value of " + type.Name());
    return *value;
}

List<std::int64_t> EnumValues(const Type& type) {
    List<std::int64_t> values;
    for (const Enumerator& item : type.Enumerators()) values.Add(item.Value);
    values.Sort();
    return values;
}

}  // namespace Engine::Detail
