// The bases of all events, and the interfaces through which the pool fills them and handlers read them.
#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/Ref.h"
#include "engine/host/Time.h"

namespace Oxbow::EventSystem {

/// A small dense number for each event class.
int EventTypeId(const std::type_info& type);

template <class E>
int EventTypeId() {
    static const int id = EventTypeId(typeid(E));
    return id;
}

/// What every event is, and what the pool works with.
class IEvent {
public:
    virtual ~IEvent() = default;

    /// Called when the event goes back to its pool.
    virtual void Release() = 0;
};

/// How the pool fills an event with its values; `IEventBase<>` for one without values.
template <class... Values>
class IEventBase : public virtual IEvent {
public:
    virtual void Initialize(Values... values) = 0;
};

/// How a handler reads an event's values by number; `IReadableEvent<>` marks one without values as readable.
template <class... Values>
class IReadableEvent;

template <>
class IReadableEvent<> : public virtual IEvent {};

template <class T1>
class IReadableEvent<T1> : public virtual IEvent {
public:
    virtual const T1& Field1() const = 0;
};

template <class T1, class T2>
class IReadableEvent<T1, T2> : public virtual IEvent {
public:
    virtual const T1& Field1() const = 0;
    virtual const T2& Field2() const = 0;
};

template <class T1, class T2, class T3>
class IReadableEvent<T1, T2, T3> : public virtual IEvent {
public:
    virtual const T1& Field1() const = 0;
    virtual const T2& Field2() const = 0;
    virtual const T3& Field3() const = 0;
};

template <class T1, class T2, class T3, class T4>
class IReadableEvent<T1, T2, T3, T4> : public virtual IEvent {
public:
    virtual const T1& Field1() const = 0;
    virtual const T2& Field2() const = 0;
    virtual const T3& Field3() const = 0;
    virtual const T4& Field4() const = 0;
};

template <class T1, class T2, class T3, class T4, class T5>
class IReadableEvent<T1, T2, T3, T4, T5> : public virtual IEvent {
public:
    virtual const T1& Field1() const = 0;
    virtual const T2& Field2() const = 0;
    virtual const T3& Field3() const = 0;
    virtual const T4& Field4() const = 0;
    virtual const T5& Field5() const = 0;
};

template <class T1, class T2, class T3, class T4, class T5, class T6>
class IReadableEvent<T1, T2, T3, T4, T5, T6> : public virtual IEvent {
public:
    virtual const T1& Field1() const = 0;
    virtual const T2& Field2() const = 0;
    virtual const T3& Field3() const = 0;
    virtual const T4& Field4() const = 0;
    virtual const T5& Field5() const = 0;
    virtual const T6& Field6() const = 0;
};

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
class IReadableEvent<T1, T2, T3, T4, T5, T6, T7> : public virtual IEvent {
public:
    virtual const T1& Field1() const = 0;
    virtual const T2& Field2() const = 0;
    virtual const T3& Field3() const = 0;
    virtual const T4& Field4() const = 0;
    virtual const T5& Field5() const = 0;
    virtual const T6& Field6() const = 0;
    virtual const T7& Field7() const = 0;
};

/// Pooled: a handler reads it during its call and never keeps it. Only its subclasses are made.
class Event : public Base::Object, public virtual IEvent {
public:
    /// The platform's wrapping millisecond tick count when the event was last filled.
    int Timestamp() const { return _timestamp; }

    int TypeId() const { return _typeId >= 0 ? _typeId : (_typeId = EventTypeId(typeid(*this))); }

    /// Does nothing: a pooled event keeps its values, and what they refer to, until it is next filled.
    void Release() final {}

    /// A dispatch that no handler list hears constructs a new event each time and drops it: the memory of a dropped
    /// event is kept for the next event of its size, so that steady dispatching still asks the heap for nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

    /// Pure, as in every `EventBase`, so that only a concrete event, whose own destructor completes it, can be made.
    ~Event() override = 0;

protected:
    Event() = default;

    void Initialize() { _timestamp = Engine::Time::TickCount(); }

    /// Every getter of a value passes it through here.
    template <class T>
    static const T& Return(const T& value) {
        return value;
    }

private:
    int _timestamp = 0;
    mutable int _typeId = -1;
};

/// The base of every concrete event, with up to seven values. An event names its values and adds no state:
///
///     class BagItemUpdatedEvent : public EventBase<int, int> {
///     public:
///         int ItemID() const { return Field1(); }
///         int CurrentCount() const { return Field2(); }
///     };
///
/// One without values is `class ButtonClickedEvent : public EventBase<> {};`. The pool fills an event through
/// `IEventBase`, and code that knows only the values reads them through `IReadableEvent`.
template <class... Values>
class EventBase;

template <>
class EventBase<> : public Event, public IEventBase<>, public IReadableEvent<> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

private:
    void Initialize() final { Event::Initialize(); }
};
inline EventBase<>::~EventBase() = default;

// One member for each count of values, so that each has exactly its own fields, getters and `Initialize`. These
// are final, as a concrete event only names its values, so that its named getters call them directly.

template <class T1>
class EventBase<T1> : public Event, public IEventBase<T1>, public IReadableEvent<T1> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

    const T1& Field1() const final { return Return(_field1); }

private:
    void Initialize(T1 param1) final {
        Event::Initialize();
        _field1 = std::move(param1);
    }

    T1 _field1{};
};
template <class T1>
EventBase<T1>::~EventBase() = default;

template <class T1, class T2>
class EventBase<T1, T2> : public Event, public IEventBase<T1, T2>, public IReadableEvent<T1, T2> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

    const T1& Field1() const final { return Return(_field1); }
    const T2& Field2() const final { return Return(_field2); }

private:
    void Initialize(T1 param1, T2 param2) final {
        Event::Initialize();
        _field1 = std::move(param1);
        _field2 = std::move(param2);
    }

    T1 _field1{};
    T2 _field2{};
};
template <class T1, class T2>
EventBase<T1, T2>::~EventBase() = default;

template <class T1, class T2, class T3>
class EventBase<T1, T2, T3> : public Event, public IEventBase<T1, T2, T3>, public IReadableEvent<T1, T2, T3> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

    const T1& Field1() const final { return Return(_field1); }
    const T2& Field2() const final { return Return(_field2); }
    const T3& Field3() const final { return Return(_field3); }

private:
    void Initialize(T1 param1, T2 param2, T3 param3) final {
        Event::Initialize();
        _field1 = std::move(param1);
        _field2 = std::move(param2);
        _field3 = std::move(param3);
    }

    T1 _field1{};
    T2 _field2{};
    T3 _field3{};
};
template <class T1, class T2, class T3>
EventBase<T1, T2, T3>::~EventBase() = default;

template <class T1, class T2, class T3, class T4>
class EventBase<T1, T2, T3, T4>
    : public Event, public IEventBase<T1, T2, T3, T4>, public IReadableEvent<T1, T2, T3, T4> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

    const T1& Field1() const final { return Return(_field1); }
    const T2& Field2() const final { return Return(_field2); }
    const T3& Field3() const final { return Return(_field3); }
    const T4& Field4() const final { return Return(_field4); }

private:
    void Initialize(T1 param1, T2 param2, T3 param3, T4 param4) final {
        Event::Initialize();
        _field1 = std::move(param1);
        _field2 = std::move(param2);
        _field3 = std::move(param3);
        _field4 = std::move(param4);
    }

    T1 _field1{};
    T2 _field2{};
    T3 _field3{};
    T4 _field4{};
};
template <class T1, class T2, class T3, class T4>
EventBase<T1, T2, T3, T4>::~EventBase() = default;

template <class T1, class T2, class T3, class T4, class T5>
class EventBase<T1, T2, T3, T4, T5>
    : public Event, public IEventBase<T1, T2, T3, T4, T5>, public IReadableEvent<T1, T2, T3, T4, T5> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

    const T1& Field1() const final { return Return(_field1); }
    const T2& Field2() const final { return Return(_field2); }
    const T3& Field3() const final { return Return(_field3); }
    const T4& Field4() const final { return Return(_field4); }
    const T5& Field5() const final { return Return(_field5); }

private:
    void Initialize(T1 param1, T2 param2, T3 param3, T4 param4, T5 param5) final {
        Event::Initialize();
        _field1 = std::move(param1);
        _field2 = std::move(param2);
        _field3 = std::move(param3);
        _field4 = std::move(param4);
        _field5 = std::move(param5);
    }

    T1 _field1{};
    T2 _field2{};
    T3 _field3{};
    T4 _field4{};
    T5 _field5{};
};
template <class T1, class T2, class T3, class T4, class T5>
EventBase<T1, T2, T3, T4, T5>::~EventBase() = default;

template <class T1, class T2, class T3, class T4, class T5, class T6>
class EventBase<T1, T2, T3, T4, T5, T6>
    : public Event, public IEventBase<T1, T2, T3, T4, T5, T6>, public IReadableEvent<T1, T2, T3, T4, T5, T6> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

    const T1& Field1() const final { return Return(_field1); }
    const T2& Field2() const final { return Return(_field2); }
    const T3& Field3() const final { return Return(_field3); }
    const T4& Field4() const final { return Return(_field4); }
    const T5& Field5() const final { return Return(_field5); }
    const T6& Field6() const final { return Return(_field6); }

private:
    void Initialize(T1 param1, T2 param2, T3 param3, T4 param4, T5 param5, T6 param6) final {
        Event::Initialize();
        _field1 = std::move(param1);
        _field2 = std::move(param2);
        _field3 = std::move(param3);
        _field4 = std::move(param4);
        _field5 = std::move(param5);
        _field6 = std::move(param6);
    }

    T1 _field1{};
    T2 _field2{};
    T3 _field3{};
    T4 _field4{};
    T5 _field5{};
    T6 _field6{};
};
template <class T1, class T2, class T3, class T4, class T5, class T6>
EventBase<T1, T2, T3, T4, T5, T6>::~EventBase() = default;

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
class EventBase<T1, T2, T3, T4, T5, T6, T7>
    : public Event, public IEventBase<T1, T2, T3, T4, T5, T6, T7>, public IReadableEvent<T1, T2, T3, T4, T5, T6, T7> {
public:
    ~EventBase() override = 0;

protected:
    EventBase() = default;

    const T1& Field1() const final { return Return(_field1); }
    const T2& Field2() const final { return Return(_field2); }
    const T3& Field3() const final { return Return(_field3); }
    const T4& Field4() const final { return Return(_field4); }
    const T5& Field5() const final { return Return(_field5); }
    const T6& Field6() const final { return Return(_field6); }
    const T7& Field7() const final { return Return(_field7); }

private:
    void Initialize(T1 param1, T2 param2, T3 param3, T4 param4, T5 param5, T6 param6, T7 param7) final {
        Event::Initialize();
        _field1 = std::move(param1);
        _field2 = std::move(param2);
        _field3 = std::move(param3);
        _field4 = std::move(param4);
        _field5 = std::move(param5);
        _field6 = std::move(param6);
        _field7 = std::move(param7);
    }

    T1 _field1{};
    T2 _field2{};
    T3 _field3{};
    T4 _field4{};
    T5 _field5{};
    T6 _field6{};
    T7 _field7{};
};
template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
EventBase<T1, T2, T3, T4, T5, T6, T7>::~EventBase() = default;

/// Names an event class as an argument, `pool.Get(Witness<HeroUpdateEvent>::_, id, level, oldLevel)`, while the
/// values' types come from the other arguments. Nothing assigns `_`, so it stays empty, and nobody reads it.
template <class T>
    requires std::is_default_constructible_v<T>
class Witness {
public:
    static inline Base::Ref<T> _;
};

namespace Detail {

/// The interface through which the pool fills an event.
template <class... Values>
IEventBase<Values...>& FillerOf(IEventBase<Values...>& event) {
    return event;
}

}  // namespace Detail

}  // namespace Oxbow::EventSystem

using Oxbow::EventSystem::EventBase;
using Oxbow::EventSystem::Witness;
