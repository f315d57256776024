// Values whose type is known only at run time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace Engine {

class Receiver;
class Type;

/// Defined in "engine/reflect/TypeOf.h", which the templates below need wherever they are used.
template <class T>
const Type& TypeOf();

/// Points at a value of a reflected type; owns nothing. An operation that does not fit the type's kind throws
/// `CastError`.
class ValueRef {
public:
    struct Entry;

    ValueRef() = default;
    ValueRef(const Type& type, void* address, bool isConst = false)
        : _type(&type), _address(address), _isConst(isConst) {}

    template <class T>
    static ValueRef Of(T& value) {
        using Plain = std::remove_const_t<T>;
        return {TypeOf<Plain>(), const_cast<Plain*>(&value), std::is_const_v<T>};
    }
    /// The object as its most derived reflected class.
    static ValueRef OfObject(Base::Object& object);

    explicit operator bool() const { return _address != nullptr; }
    /// Void when this points at nothing.
    const Type& GetType() const;
    void* Address() const { return _address; }
    /// Tells a script to take a copy. Nothing here enforces it.
    bool IsConst() const { return _isConst; }

    /// The value itself, when it is a `T` or of a class derived from it.
    template <class T>
    T& As() const {
        return *static_cast<T*>(AddressAs(TypeOf<T>()));
    }
    void* AddressAs(const Type& type) const;

    /// Copies `source` in. Converts between numbers, between handles, to and from optionals, and item by item.
    void Assign(ValueRef source) const;
    /// Back to zero, empty or default-constructed.
    void Reset() const;
    /// Compares by content, and handles by identity.
    bool Equals(ValueRef other) const;

    // Bool, Integer, Float and Enum convert among each other; an integer that does not fit throws `OverflowError`.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    std::string_view AsString() const;
    void SetBool(bool value) const;
    void SetInteger(std::int64_t value) const;
    void SetDouble(double value) const;
    void SetString(std::string_view value) const;

    /// For the kinds above, and optionals of them. An enum takes a name or a number. Throws `FormatError`.
    void SetFromText(std::string_view text) const;
    std::string ToText() const;

    /// Ref, Weak and Pointer, or a class under `Object`. Empty for an empty handle.
    Base::Ref<Base::Object> GetObject() const;
    /// Throws when the object is not of the handle's class.
    void SetObject(const Base::Ref<Base::Object>& object) const;

    /// What a Ref, Weak, Pointer or Optional holds (an object as its most derived class); nothing when it is empty.
    ValueRef Target() const;
    /// Like `Target`, but an empty Ref or Optional first gets a default-constructed value.
    ValueRef EnsureTarget() const;

    /// A field of a class or its bases, named as for `Type::FindField`. Throws `KeyError`.
    ValueRef Member(std::string_view name) const;

    /// List, Set, Map and Tuple; for a Callback, its functions.
    int Count() const;
    /// List and Tuple.
    ValueRef Item(int index) const;
    /// List, Set and Tuple.
    std::vector<ValueRef> Items() const;
    /// Appends a default item to a List, and gives it.
    ValueRef AddItem() const;
    /// Adds a copy to a List or a Set.
    void Add(ValueRef item) const;
    std::vector<Entry> Entries() const;
    /// The value under `key` in a Map, added when missing.
    ValueRef GetOrAdd(ValueRef key) const;
    /// The value under `key` in a Map; nothing when it is missing.
    ValueRef Find(ValueRef key) const;
    /// Takes the item at `index` out of a List. Throws `IndexError` outside it.
    void RemoveAt(int index) const;
    /// Takes `key` out of a Map; false when it was not there.
    bool Remove(ValueRef key) const;

    /// Adds a function to a Callback.
    void AddReceiver(const Base::Ref<Receiver>& receiver) const;
    /// Removes the last function with that receiver.
    void RemoveReceiver(const Base::Ref<Receiver>& receiver) const;
    /// Adds the method `name` of `target`, which is not kept alive, to a Callback. The method may take fewer
    /// arguments than the callback gives. Throws `KeyError` when there is no such method.
    void AddMethod(Base::Object& target, std::string_view name) const;
    /// Calls a Callback.
    class Value Invoke(std::span<const ValueRef> arguments) const;

protected:
    void Expect(bool fits, const char* wanted) const;

    const Type* _type = nullptr;
    void* _address = nullptr;
    bool _isConst = false;
};

struct ValueRef::Entry {
    ValueRef Key;
    ValueRef Value;
};

/// Holds a value of any reflected type, or nothing. As a field or a parameter it is the "untyped value": JSON and
/// scripts fill it with whatever they have.
class Value : public ValueRef {
public:
    Value() = default;
    /// Zero, empty or default-constructed. For a class under `Object`, a new object.
    explicit Value(const Type& type);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    template <class T>
    static Value From(const T& value) {
        return CopyOf(Of(value));
    }
    static Value CopyOf(ValueRef source);
    /// A new `type` that was assigned `source`.
    static Value Converted(ValueRef source, const Type& type);
    /// Points at `target` instead of owning a copy, and keeps `owner` alive.
    static Value Borrow(ValueRef target, Base::Object* owner = nullptr);
    /// Owns the `type` that `construct` makes in the storage that it is given.
    template <class Construct>
    static Value Make(const Type& type, Construct construct) {
        std::unique_ptr<void, FreeStorage> storage(Allocate(type));
        construct(storage.get());
        return Adopt(type, storage.release());
    }

    bool IsBorrowed() const { return _address && !_owns; }
    Base::Object* Owner() const { return _owner.Held(); }

    /// A converted copy.
    template <class T>
    T To() const {
        return std::move(Converted(*this, TypeOf<T>()).template As<T>());
    }

private:
    struct FreeStorage {
        void operator()(void* storage) const { ::operator delete(storage); }
    };

    static void* Allocate(const Type& type);
    static Value Adopt(const Type& type, void* storage);

    Base::Handle _owner;
    bool _owns = false;
};

}  // namespace Engine
