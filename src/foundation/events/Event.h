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
    void Initialize() override { Event::Initialize(); }
};
inline EventBase<>::~EventBase() = default;

// The members with one to seven values differ only in their count, so one table makes them all. With two values:
//
//     template <class T1, class T2>
//     class IReadableEvent<T1, T2> : public virtual IEvent {
//     public:
//         virtual const T1& Field1() const = 0;
//         virtual const T2& Field2() const = 0;
//     };
//
//     template <class T1, class T2>
//     class EventBase<T1, T2> : public Event, public IEventBase<T1, T2>, public IReadableEvent<T1, T2> {
//     public:
//         ~EventBase() override = 0;
//
//     protected:
//         EventBase() = default;
//
//         const T1& Field1() const override { return Return(_field1); }
//         const T2& Field2() const override { return Return(_field2); }
//
//     private:
//         void Initialize(T1 param1, T2 param2) override {
//             Event::Initialize();
//             _field1 = std::move(param1);
//             _field2 = std::move(param2);
//         }
//
//         T1 _field1{};
//         T2 _field2{};
//     };

// clang-format off
#define BRANNOCK_EVENT_EACH_1(M) M(1)
#define BRANNOCK_EVENT_EACH_2(M) BRANNOCK_EVENT_EACH_1(M) M(2)
#define BRANNOCK_EVENT_EACH_3(M) BRANNOCK_EVENT_EACH_2(M) M(3)
#define BRANNOCK_EVENT_EACH_4(M) BRANNOCK_EVENT_EACH_3(M) M(4)
#define BRANNOCK_EVENT_EACH_5(M) BRANNOCK_EVENT_EACH_4(M) M(5)
#define BRANNOCK_EVENT_EACH_6(M) BRANNOCK_EVENT_EACH_5(M) M(6)
#define BRANNOCK_EVENT_EACH_7(M) BRANNOCK_EVENT_EACH_6(M) M(7)
#define BRANNOCK_EVENT_LIST_1(M) M(1)
#define BRANNOCK_EVENT_LIST_2(M) BRANNOCK_EVENT_LIST_1(M), M(2)
#define BRANNOCK_EVENT_LIST_3(M) BRANNOCK_EVENT_LIST_2(M), M(3)
#define BRANNOCK_EVENT_LIST_4(M) BRANNOCK_EVENT_LIST_3(M), M(4)
#define BRANNOCK_EVENT_LIST_5(M) BRANNOCK_EVENT_LIST_4(M), M(5)
#define BRANNOCK_EVENT_LIST_6(M) BRANNOCK_EVENT_LIST_5(M), M(6)
#define BRANNOCK_EVENT_LIST_7(M) BRANNOCK_EVENT_LIST_6(M), M(7)

#define BRANNOCK_EVENT_TYPE_PARAMETER(k) class T##k
#define BRANNOCK_EVENT_TYPE(k) T##k
#define BRANNOCK_EVENT_PARAMETER(k) T##k param##k
#define BRANNOCK_EVENT_READ(k) virtual const T##k& Field##k() const = 0;
#define BRANNOCK_EVENT_GETTER(k) const T##k& Field##k() const override { return Return(_field##k); }
#define BRANNOCK_EVENT_ASSIGN(k) _field##k = std::move(param##k);
#define BRANNOCK_EVENT_FIELD(k) T##k _field##k{};

#define BRANNOCK_EVENT_FAMILY(n)                                                                              \
    template <BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE_PARAMETER)>                                         \
    class IReadableEvent<BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE)> : public virtual IEvent {              \
    public:                                                                                                   \
        BRANNOCK_EVENT_EACH_##n(BRANNOCK_EVENT_READ)                                                          \
    };                                                                                                        \
                                                                                                              \
    template <BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE_PARAMETER)>                                         \
    class EventBase<BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE)>                                             \
        : public Event,                                                                                       \
          public IEventBase<BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE)>,                                    \
          public IReadableEvent<BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE)> {                               \
    public:                                                                                                   \
        ~EventBase() override = 0;                                                                            \
                                                                                                              \
    protected:                                                                                                \
        EventBase() = default;                                                                                \
                                                                                                              \
        BRANNOCK_EVENT_EACH_##n(BRANNOCK_EVENT_GETTER)                                                        \
                                                                                                              \
    private:                                                                                                  \
        void Initialize(BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_PARAMETER)) override {                         \
            Event::Initialize();                                                                              \
            BRANNOCK_EVENT_EACH_##n(BRANNOCK_EVENT_ASSIGN)                                                    \
        }                                                                                                     \
                                                                                                              \
        BRANNOCK_EVENT_EACH_##n(BRANNOCK_EVENT_FIELD)                                                         \
    };                                                                                                        \
                                                                                                              \
    template <BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE_PARAMETER)>                                         \
    EventBase<BRANNOCK_EVENT_LIST_##n(BRANNOCK_EVENT_TYPE)>::~EventBase() = default;

BRANNOCK_EVENT_FAMILY(1)
BRANNOCK_EVENT_FAMILY(2)
BRANNOCK_EVENT_FAMILY(3)
BRANNOCK_EVENT_FAMILY(4)
BRANNOCK_EVENT_FAMILY(5)
BRANNOCK_EVENT_FAMILY(6)
BRANNOCK_EVENT_FAMILY(7)
// clang-format on

#undef BRANNOCK_EVENT_EACH_1
#undef BRANNOCK_EVENT_EACH_2
#undef BRANNOCK_EVENT_EACH_3
#undef BRANNOCK_EVENT_EACH_4
#undef BRANNOCK_EVENT_EACH_5
#undef BRANNOCK_EVENT_EACH_6
#undef BRANNOCK_EVENT_EACH_7
#undef BRANNOCK_EVENT_LIST_1
#undef BRANNOCK_EVENT_LIST_2
#undef BRANNOCK_EVENT_LIST_3
#undef BRANNOCK_EVENT_LIST_4
#undef BRANNOCK_EVENT_LIST_5
#undef BRANNOCK_EVENT_LIST_6
#undef BRANNOCK_EVENT_LIST_7
#undef BRANNOCK_EVENT_TYPE_PARAMETER
#undef BRANNOCK_EVENT_TYPE
#undef BRANNOCK_EVENT_PARAMETER
#undef BRANNOCK_EVENT_READ
#undef BRANNOCK_EVENT_GETTER
#undef BRANNOCK_EVENT_ASSIGN
#undef BRANNOCK_EVENT_FIELD
#undef BRANNOCK_EVENT_FAMILY

namespace Detail {

/// The interface through which the pool fills an event.
template <class... Values>
IEventBase<Values...>& FillerOf(IEventBase<Values...>& event) {
    return event;
}

}  // namespace Detail

}  // namespace Oxbow::EventSystem

using Oxbow::EventSystem::EventBase;
