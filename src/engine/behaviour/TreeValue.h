// A value of any type that a tree can hold, as events and untyped parameters carry it.
#pragma once

#include <string>
#include <variant>

#include "base/Color.h"
#include "base/Curve.h"
#include "base/List.h"
#include "base/Quaternion.h"
#include "base/Vector.h"

namespace Engine::Trees {

using namespace Base;

namespace Detail {

template <class T>
concept HandleType = requires(const T& handle) {
    typename T::Target;
    handle.Root();
};

}  // namespace Detail

/// None, a plain value or an object. An enumerator travels as its number, and a list as a `ListRef`.
class TreeValue {
public:
    TreeValue() = default;
    TreeValue(std::nullptr_t) {}
    TreeValue(const char* text) : _value(std::string(text)) {}
    template <class T>
    TreeValue(const List<T>& list) : TreeValue(NewList<T>(list)) {}
    template <class T>
    TreeValue(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            _value = static_cast<int>(value);
        } else if constexpr (requires { typename T::HeldType; }) {
            *this = value.Value();
        } else if constexpr (Detail::HandleType<T>) {
            if (value.Root()) _value = Ref<Object>(value.Root());
        } else if constexpr (std::is_pointer_v<T>) {
            if (value) _value = Ref<Object>(Base::Detail::RootOf(value));
        } else {
            _value.emplace<T>(value);
        }
    }

    bool IsNone() const { return _value.index() == 0; }
    /// For plain types; an object is tested with `As<T>(value.Root())`.
    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(_value);
    }
    bool IsVector() const { return Holds<Vector2>() || Holds<Vector3>() || Holds<Vector2Int>(); }
    /// Like `Get<float>()`, but exact for an integer too.
    double Number() const;
    /// Null unless it holds an object.
    Object* Root() const;

    /// `Get<Ref<Enemy>>()`, `Get<Vector2>()`, `Get<ListRef<int>>()`. None gives the default, and an object of another
    /// class an empty handle. Numbers convert to each other, as do vectors; anything else throws `CastError`.
    template <class T>
    T Get() const {
        if constexpr (std::is_same_v<T, TreeValue>) {
            return *this;
        } else if constexpr (Detail::HandleType<T>) {
            return As<typename T::Target>(Root());
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Get<int>());
        } else {
            if (const T* exact = std::get_if<T>(&_value)) return *exact;
            return IsNone() ? T() : std::get<T>(ConvertedLike(T())._value);
        }
    }

    /// Numbers compare by value, and a destroyed object equals none.
    bool operator==(const TreeValue& other) const;

private:
    TreeValue ConvertedLike(const TreeValue& sample) const;

    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Vector2Int, Color, Quaternion, Curve,
                 Ref<Object>>
        _value;
};

}  // namespace Engine::Trees
