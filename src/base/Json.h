// A JSON value that keeps the order of its members and the exact value of its integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/List.h"
#include "base/Map.h"

namespace Base {

class Json;
using JsonArray = List<Json>;
using JsonObject = Map<std::string, Json>;

/// A value: a copy is deep. Build one as `JsonObject{{"id", 3}, {"names", JsonArray{"a", "b"}}}`.
class Json {
public:
    enum class Form { Null, Bool, Integer, Float, String, Array, Object };

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(JsonArray items);
    Json(JsonObject members);
    /// Enumerations become their numbers. A `float` is written with the digits of a float.
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    Json(T value) : Json() {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            Assign(value);
        } else {
            Assign(static_cast<std::int64_t>(value));
        }
    }
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <class T>
        requires std::is_convertible_v<T, Json>
    Json(const List<T>& items) : Json(JsonArray::From(items)) {}
    /// Integer keys become decimal text.
    template <class K, class V>
        requires std::is_convertible_v<V, Json>
    Json(const Map<K, V>& members) : Json(JsonObject()) {
        for (const auto& [key, value] : members) Set(Json(key).ToString(), value);
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws `FormatError`, which names the line and column but quotes none of the text.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact. Floats keep a decimal place ("1.0"); those that are not finite become texts ("NaN").
    std::string Write() const;
    /// A text as it stands, null as the empty text, "True" or "False", a number in short form, the rest as JSON.
    std::string ToString() const;

    Form Kind() const;
    bool IsNull() const { return Kind() == Form::Null; }
    bool IsBool() const { return Kind() == Form::Bool; }
    bool IsInteger() const { return Kind() == Form::Integer; }
    bool IsFloat() const { return Kind() == Form::Float; }
    bool IsNumber() const { return IsInteger() || IsFloat(); }
    bool IsString() const { return Kind() == Form::String; }
    bool IsArray() const { return Kind() == Form::Array; }
    bool IsObject() const { return Kind() == Form::Object; }

    /// These convert between flags, numbers and their texts; a fraction rounds half to even.
    /// They throw `CastError` for null, arrays and objects, and `FormatError` or `OverflowError` as parsing does.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    /// These throw `CastError` for any other kind.
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    /// Of items or members; 0 for the other kinds.
    int Count() const;
    /// Null when this is no object or lacks the member.
    const Json* Find(const std::string& key) const;
    Json* Find(const std::string& key);
    /// Prefers the exact spelling.
    const Json* FindIgnoreCase(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    /// A missing member reads as a null value; `At` throws `KeyError` instead.
    const Json& operator[](const std::string& key) const;
    const Json& At(const std::string& key) const;
    const Json& operator[](int index) const { return AsArray()[index]; }

    /// A null value becomes an object or an array first. Both give the stored value.
    Json& Set(const std::string& key, Json value);
    Json& Add(Json item);
    bool Remove(const std::string& key);

    /// Numbers compare by value, and members in any order.
    bool operator==(const Json& other) const;

private:
    void Assign(bool value);
    void Assign(std::int64_t value);
    void Assign(float value);
    void Assign(double value);
    void WriteTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, JsonArray, JsonObject> _value;
};

}  // namespace Base
