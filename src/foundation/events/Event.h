// The bases of all events.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <typeinfo>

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

class IEvent {
public:
    virtual ~IEvent() = default;

    /// Called when the event goes back to its pool.
    virtual void Release() = 0;
};

/// Pooled: a handler reads it during its call and never keeps it.
class Event : public Base::Object, public IEvent {
public:
    /// The platform's wrapping millisecond tick count when the event was last filled.
    int Timestamp() const { return _timestamp; }

    int TypeId() const { return _typeId >= 0 ? _typeId : (_typeId = EventTypeId(typeid(*this))); }

    /// A dispatch that no handler list hears constructs a new event each time and drops it: the memory of a dropped
    /// event is kept for the next event of its size, so that steady dispatching still asks the heap for nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;

protected:
    void Initialize() { _timestamp = Engine::Time::TickCount(); }

private:
    int _timestamp = 0;
    mutable int _typeId = -1;
};

/// An event names its values and adds no state:
///
///     class BagItemUpdatedEvent : public EventBase<int, int> {
///     public:
///         int ItemID() const { return Field1(); }
///         int CurrentCount() const { return Field2(); }
///     };
///
/// One without values is `class ButtonClickedEvent : public EventBase<> {};`.
template <class... Values>
class EventBase : public Event {
public:
    void Initialize(Values... values) {
        Event::Initialize();
        _fields = std::forward_as_tuple(std::move(values)...);
    }

    /// Keeps the values: a pooled event holds what they refer to until it is next filled.
    void Release() final {}

    // clang-format off
    const auto& Field1() const requires(sizeof...(Values) > 0) { return std::get<0>(_fields); }
    const auto& Field2() const requires(sizeof...(Values) > 1) { return std::get<1>(_fields); }
    const auto& Field3() const requires(sizeof...(Values) > 2) { return std::get<2>(_fields); }
    const auto& Field4() const requires(sizeof...(Values) > 3) { return std::get<3>(_fields); }
    const auto& Field5() const requires(sizeof...(Values) > 4) { return std::get<4>(_fields); }
    const auto& Field6() const requires(sizeof...(Values) > 5) { return std::get<5>(_fields); }
    const auto& Field7() const requires(sizeof...(Values) > 6) { return std::get<6>(_fields); }
    // clang-format on

private:
    using Fields = std::tuple<Values...>;

    Fields _fields;
};

}  // namespace Oxbow::EventSystem

using Oxbow::EventSystem::EventBase;
