// The root of everything that is shared, pooled, awaited or seen by a script.
#pragma once

#include <cstddef>

namespace Base {

class Object;

namespace Detail {

/// Shared by an object and its weak handles; outlives the object.
struct WeakLink {
    Object* Target;
    int Holders;

    void Release() {
        if (--Holders == 0) delete this;
    }
};

}  // namespace Detail

/// Counted by `Ref`. An object starts with one count, which `New` hands to its first handle; so a constructor may
/// give out handles to `this`, and an object on the stack is never freed by one. Main thread only.
class Object {
public:
    Object() { ++_liveCount; }
    /// A copy has its own identity and counts.
    Object(const Object&) : Object() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing, so assigning to itself is harmless
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// A destroyed object tests false through every handle, while its memory stays readable.
    bool IsDestroyed() const { return _destroyed; }

    /// How many objects exist, for finding leaks.
    static std::size_t LiveCount() { return _liveCount; }

protected:
    void MarkDestroyed() { _destroyed = true; }

private:
    friend class Handle;
    friend class WeakHandle;

    void Free();
    void CutWeakLink();

    static inline std::size_t _liveCount = 0;
    int _references = 1;
    bool _destroyed = false;
    Detail::WeakLink* _weakLink = nullptr;
};

/// The untyped half of `Ref`: keeps one object alive.
class Handle {
public:
    struct Adopt {};

    Handle() = default;
    explicit Handle(Object* object) : _object(object) {
        if (_object) ++_object->_references;
    }
    Handle(Object* object, Adopt) : _object(object) {}
    Handle(const Handle& other) : Handle(other._object) {}
    Handle(Handle&& other) noexcept : _object(other._object) { other._object = nullptr; }
    Handle& operator=(Handle other) noexcept {
        Object* previous = _object;
        _object = other._object;
        other._object = previous;
        return *this;
    }
    ~Handle() {
        if (_object && --_object->_references == 0) _object->Free();
    }

    /// Also gives a destroyed object.
    Object* Held() const { return _object; }
    Object* Alive() const { return _object && !_object->_destroyed ? _object : nullptr; }

private:
    Object* _object = nullptr;
};

/// The untyped half of `Weak`.
class WeakHandle {
public:
    WeakHandle() = default;
    explicit WeakHandle(Object* object);
    WeakHandle(const WeakHandle& other) : _link(other._link) {
        if (_link) ++_link->Holders;
    }
    WeakHandle& operator=(WeakHandle other) noexcept {
        Detail::WeakLink* previous = _link;
        _link = other._link;
        other._link = previous;
        return *this;
    }
    ~WeakHandle() {
        if (_link) _link->Release();
    }

    /// Also gives a destroyed object, as long as something else holds it.
    Object* Held() const { return _link ? _link->Target : nullptr; }
    Object* Alive() const { return Held() && !Held()->_destroyed ? Held() : nullptr; }

private:
    Detail::WeakLink* _link = nullptr;
};

}  // namespace Base
