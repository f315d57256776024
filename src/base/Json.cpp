// The JSON value and its writer.
#include "base/Json.h"

#include <fmt/format.h>

#include "base/Math.h"
#include "base/Parse.h"
#include "base/Text.h"

namespace Base {

namespace {

constexpr const char* FormNames[] = {"null", "a flag", "an integer", "a number", "a text", "an array", "an object"};

[[noreturn]] void ThrowWrongKind(const Json& value, Json::Form wanted) {
    throw CastError(Format("the JSON value is {0}, not {1}", FormNames[static_cast<int>(value.Kind())],
                           FormNames[static_cast<int>(wanted)]));
}

void WriteString(std::string& text, std::string_view value) {
    constexpr std::string_view special = "\"\\\b\f\n\r\t";
    constexpr std::string_view escapes = "\"\\bfnrt";
    text += '"';
    for (std::size_t at = 0; at < value.size();) {
        const std::size_t start = at;
        const char32_t letter = Strings::NextCodePoint(value, at);
        const std::size_t escape = letter < 0x80 ? special.find(static_cast<char>(letter)) : special.npos;
        if (escape != special.npos) {
            text += {'\\', escapes[escape]};
        } else if (letter < ' ') {
            text += Format("\\u{0:x4}", letter);
        } else {
            // As it came, also when it is no UTF-8: what was read must be written back the same.
            text += value.substr(start, at - start);
        }
    }
    text += '"';
}

template <class T>
void WriteFloat(std::string& text, T value) {
    if (!std::isfinite(value)) return WriteString(text, ToText(value));
    const std::string digits = fmt::format("{}", value);
    text += digits;
    if (digits.find_first_of(".e") == std::string::npos) text += ".0";
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : Json(text ? Json(std::string(text)) : Json()) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(std::string_view text) : _value(std::string(text)) {}
Json::Json(JsonArray items) : _value(std::move(items)) {}
Json::Json(JsonObject members) : _value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

// clang-format off
void Json::Assign(bool value) { _value.emplace<bool>(value); }
void Json::Assign(std::int64_t value) { _value.emplace<std::int64_t>(value); }
void Json::Assign(float value) { _value.emplace<float>(value); }
void Json::Assign(double value) { _value.emplace<double>(value); }
// clang-format on

Json::Form Json::Kind() const {
    constexpr Form forms[] = {Form::Null,  Form::Bool,   Form::Integer, Form::Float,
                              Form::Float, Form::String, Form::Array,   Form::Object};
    return forms[_value.index()];
}

std::string Json::Write() const {
    std::string text;
    WriteTo(text);
    return text;
}

void Json::WriteTo(std::string& text) const {
    const auto separate = [&text, start = text.size()] {
        if (text.size() > start + 1) text += ',';
    };
    switch (Kind()) {
        case Form::Null: text += "null"; break;
        case Form::Bool: text += AsBool() ? "true" : "false"; break;
        case Form::Integer: text += std::to_string(AsInt64()); break;
        case Form::Float:
            std::holds_alternative<float>(_value) ? WriteFloat(text, AsFloat()) : WriteFloat(text, AsDouble());
            break;
        case Form::String: WriteString(text, AsString()); break;
        case Form::Array:
            text += '[';
            for (const Json& item : AsArray()) {
                separate();
                item.WriteTo(text);
            }
            text += ']';
            break;
        case Form::Object:
            text += '{';
            for (const auto& [key, value] : AsObject()) {
                separate();
                WriteString(text, key);
                text += ':';
                value.WriteTo(text);
            }
            text += '}';
            break;
    }
}

std::string Json::ToString() const {
    switch (Kind()) {
        case Form::Null: return "";
        case Form::Bool: return ToText(AsBool());
        case Form::Float:
            return std::holds_alternative<float>(_value) ? ToText(AsFloat(), "R") : ToText(AsDouble(), "R");
        case Form::String: return AsString();
        default: return Write();
    }
}

bool Json::AsBool() const {
    if (IsBool()) return std::get<bool>(_value);
    if (IsString()) return ParseBool(AsString());
    if (!IsNumber()) ThrowWrongKind(*this, Form::Bool);
    return AsDouble() != 0;
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw OverflowError(Format("the number {0} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    if (IsString()) return ParseInt64(AsString());
    const double value = std::nearbyint(AsDouble());
    if (!(Math::Abs(value) < 0x1p63)) throw OverflowError(Format("the number {0} is out of range", value));
    return static_cast<std::int64_t>(value);
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (const auto* value = std::get_if<double>(&_value)) return *value;
    if (const auto* value = std::get_if<float>(&_value)) return *value;
    if (IsInteger()) return static_cast<double>(AsInt64());
    if (IsBool()) return AsBool() ? 1 : 0;
    if (!IsString()) ThrowWrongKind(*this, Form::Float);
    for (const double special : {NAN, INFINITY, -INFINITY}) {
        if (AsString() == ToText(special)) return special;
    }
    return ParseDouble(AsString());
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowWrongKind(*this, Form::String);
    return std::get<std::string>(_value);
}

const JsonArray& Json::AsArray() const {
    if (!IsArray()) ThrowWrongKind(*this, Form::Array);
    return std::get<JsonArray>(_value);
}

JsonArray& Json::AsArray() {
    return const_cast<JsonArray&>(std::as_const(*this).AsArray());
}

const JsonObject& Json::AsObject() const {
    if (!IsObject()) ThrowWrongKind(*this, Form::Object);
    return std::get<JsonObject>(_value);
}

JsonObject& Json::AsObject() {
    return const_cast<JsonObject&>(std::as_const(*this).AsObject());
}

int Json::Count() const {
    return IsArray() ? AsArray().Count() : IsObject() ? AsObject().Count() : 0;
}

const Json* Json::Find(const std::string& key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

Json* Json::Find(const std::string& key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::FindIgnoreCase(const std::string& key) const {
    if (const Json* exact = Find(key); exact || !IsObject()) return exact;
    for (const auto& [name, value] : AsObject()) {
        if (Strings::EqualsIgnoreCase(name, key)) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](const std::string& key) const {
    static const Json absent;
    const Json* member = Find(key);
    return member ? *member : absent;
}

const Json& Json::At(const std::string& key) const {
    return AsObject()[key];
}

Json& Json::Set(const std::string& key, Json value) {
    if (IsNull()) *this = JsonObject();
    return AsObject().GetOrAdd(key) = std::move(value);
}

Json& Json::Add(Json item) {
    if (IsNull()) *this = JsonArray();
    AsArray().Add(std::move(item));
    return AsArray().Last();
}

bool Json::Remove(const std::string& key) {
    return IsObject() && AsObject().Remove(key);
}

bool Json::operator==(const Json& other) const {
    if (!IsNumber() || !other.IsNumber() || _value.index() == other._value.index()) return _value == other._value;
    // A float equals the double that its written form reads back as.
    return IsFloat() && other.IsFloat() ? AsFloat() == other.AsFloat() : AsDouble() == other.AsDouble();
}

}  // namespace Base
