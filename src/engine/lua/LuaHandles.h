// Handles to a script's tables and functions.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "engine/reflect/TypeOf.h"

namespace Engine {

/// An error raised by a script, with its traceback.
class LuaError : public Base::Error {
public:
    using Error::Error;
};

namespace Detail {

/// Keeps one script value from being collected. Once its environment is gone, using it throws.
class LuaSlot;

}  // namespace Detail

/// May be empty; copies name the same table. Reads and writes go through its metatable.
class LuaTable {
public:
    LuaTable() = default;
    LuaTable(std::nullptr_t) {}
    explicit LuaTable(Base::Ref<Detail::LuaSlot> slot) : _slot(std::move(slot)) {}

    /// False when empty, or when the environment is gone.
    explicit operator bool() const { return static_cast<bool>(_slot); }
    bool operator==(const LuaTable& other) const;

    /// The value as a `T`: a number, text, enumeration, handle, structure, container, `LuaTable`, `Callback`...
    /// A missing key gives `T`'s empty value; a value that does not convert throws `CastError`.
    template <class T>
    T Get(std::string_view key) const {
        T value{};
        Read(key, ValueRef::Of(value));
        return value;
    }
    template <class T>
    void Set(std::string_view key, const T& value) const {
        Write(key, ValueRef::Of(value));
    }
    void Set(std::string_view key, const char* text) const { Set(key, std::string(text)); }

    bool ContainsKey(std::string_view key) const;
    /// Leaves `target` alone when the key is missing.
    void Read(std::string_view key, ValueRef target) const;
    void Write(std::string_view key, ValueRef value) const;
    void SetMetaTable(const LuaTable& metaTable) const;
    /// Lets go of the table; this handle is empty afterwards.
    void Dispose() { _slot = nullptr; }

    const Base::Ref<Detail::LuaSlot>& Slot() const { return _slot; }

private:
    Base::Ref<Detail::LuaSlot> _slot;
};

/// A script function of any signature. Where the signature is known, read a `Callback` instead.
class LuaFunction {
public:
    LuaFunction() = default;
    LuaFunction(std::nullptr_t) {}
    explicit LuaFunction(Base::Ref<Detail::LuaSlot> slot) : _slot(std::move(slot)) {}

    explicit operator bool() const { return static_cast<bool>(_slot); }

    template <class R = void, class... Args>
    R Call(const Args&... arguments) const {
        const std::array<ValueRef, sizeof...(Args)> values{ValueRef::Of(arguments)...};
        [[maybe_unused]] const Value result = Invoke(values, TypeOf<R>());
        if constexpr (!std::is_void_v<R>) return std::move(result.As<R>());
    }
    Value Invoke(std::span<const ValueRef> arguments, const Type& result) const;

    const Base::Ref<Detail::LuaSlot>& Slot() const { return _slot; }

private:
    Base::Ref<Detail::LuaSlot> _slot;
};

}  // namespace Engine
