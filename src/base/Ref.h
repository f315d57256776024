// Counted and weak handles, and the casts between them.
#pragma once

#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/Errors.h"
#include "base/Object.h"

namespace Base {

template <class T>
class Weak;

namespace Detail {

/// Unlike the standard traits, never asks for a complete type when both are the same.
template <class From, class To>
concept PointsTo = requires(From* from, void (&take)(To*)) { take(from); };

template <class T>
Object* RootOf(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    } else {
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
    }
}

}  // namespace Detail

/// Keeps an object alive. `T` is a class under `Object` or an interface that such a class implements, and may be
/// incomplete wherever the handle is only stored, copied or tested. Using an empty handle throws.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <Detail::PointsTo<T> U>
    Ref(U* pointer) : _pointer(pointer), _handle(Detail::RootOf(pointer)) {}
    Ref(T* pointer, Handle handle) : _pointer(pointer), _handle(std::move(handle)) {}
    template <Detail::PointsTo<T> U>
    Ref(const Ref<U>& other) : _pointer(other.Get()), _handle(other.Root()) {}
    template <Detail::PointsTo<T> U>
    Ref(const Weak<U>& other) : _pointer(other.Get()), _handle(other.Root()) {}

    T* operator->() const {
        if (!_handle.Held()) ThrowNullReference(typeid(Ref).name());
        return _pointer;
    }
    T& operator*() const { return *operator->(); }

    /// False when empty or destroyed.
    explicit operator bool() const { return _handle.Alive() != nullptr; }

    /// Null only when empty: a destroyed object is still given.
    T* Get() const { return _handle.Held() ? _pointer : nullptr; }
    Object* Root() const { return _handle.Held(); }

    bool operator==(std::nullptr_t) const { return !*this; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Root() == other.Root();
    }
    template <class U>
    bool operator==(U* other) const {
        return Root() == Detail::RootOf(other);
    }

private:
    T* _pointer = nullptr;
    Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Points at an object without keeping it; for the way back from a part to its owner. Used like a `Ref`.
template <class T>
class Weak {
public:
    using Target = T;

    Weak() = default;
    Weak(std::nullptr_t) {}
    template <Detail::PointsTo<T> U>
    Weak(U* pointer) : _pointer(pointer), _handle(Detail::RootOf(pointer)) {}
    template <Detail::PointsTo<T> U>
    Weak(const Ref<U>& other) : _pointer(other.Get()), _handle(other.Root()) {}

    T* operator->() const {
        if (!_handle.Held()) ThrowNullReference(typeid(Weak).name());
        return _pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _handle.Alive() != nullptr; }

    T* Get() const { return _handle.Held() ? _pointer : nullptr; }
    Object* Root() const { return _handle.Held(); }
    Ref<T> Lock() const { return Ref<T>(Get(), Handle(Root())); }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const Weak& other) const { return Root() == other.Root(); }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Root() == other.Root();
    }
    template <class U>
    bool operator==(U* other) const {
        return Root() == Detail::RootOf(other);
    }

private:
    T* _pointer = nullptr;
    WeakHandle _handle;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    return Ref<T>(object, Handle(object, Handle::Adopt{}));
}

namespace Detail {

template <class T>
Object* RootOf(const Ref<T>& handle) {
    return handle.Root();
}

template <class T>
Object* RootOf(const Weak<T>& handle) {
    return handle.Root();
}

}  // namespace Detail

/// The object behind a handle or pointer as a `T`; empty when it is none.
template <class T, class Source>
Ref<T> As(const Source& source) {
    Object* root = Detail::RootOf(source);
    T* pointer = dynamic_cast<T*>(root);
    return Ref<T>(pointer, Handle(pointer ? root : nullptr));
}

template <class T, class Source>
bool Is(const Source& source) {
    return dynamic_cast<T*>(Detail::RootOf(source)) != nullptr;
}

/// Like `As`, but an object of another class throws. Empty stays empty.
template <class T, class Source>
Ref<T> Cast(const Source& source) {
    Ref<T> result = As<T>(source);
    Object* root = Detail::RootOf(source);
    if (root && !result.Root()) ThrowBadCast(typeid(*root).name(), typeid(T).name());
    return result;
}

/// Gives a value type an identity, so that several holders can share it or hold none.
template <class T>
class Boxed final : public Object, public T {
public:
    Boxed() = default;
    explicit Boxed(T value) : T(std::move(value)) {}
    using T::operator=;
};

}  // namespace Base

template <class T>
struct std::hash<Base::Ref<T>> {
    std::size_t operator()(const Base::Ref<T>& handle) const { return std::hash<const void*>()(handle.Root()); }
};
