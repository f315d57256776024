// Keeps delivered events for the next dispatch of their class.
#pragma once

#include <vector>

#include "base/Marks.h"
#include "foundation/events/Event.h"

namespace Engine {
class Type;
}

namespace Oxbow::EventSystem {

/// Owns every event in its stacks. The dispatch takes an event with `Get` and gives it back with `Recycle` once,
/// after its delivery; nothing else gives events back.
class EventPool : public Base::Object {
public:
    /// The most recently recycled `E`, or a new one, filled through its `IEventBase` with `values`: a fresh
    /// timestamp and exactly these values.
    template <class E, class... Values>
    Base::Ref<Event> Get(Values&&... values) {
        Base::Ref<Event> event = GetOrCreate<E>();
        Detail::FillerOf(static_cast<E&>(*event)).Initialize(std::forward<Values>(values)...);
        return event;
    }

    /// Pops an event of exactly the class `E`, or constructs one.
    template <class E>
    Base::Ref<Event> GetOrCreate() {
        Base::Ref<Event> event = Get(EventTypeId<E>());
        if (!event) event = Base::New<E>();
        return event;
    }
    /// The same for a class named at run time, which must be an `Event` that scripts can construct.
    NO_SCRIPT Base::Ref<Event> GetOrCreate(const Engine::Type& type);

    /// Does not check whether the event is pooled already.
    NO_SCRIPT void Recycle(Base::Ref<Event>&& event) {
        const int type = event->TypeId();
        event->Release();
        Keep(type, std::move(event));
    }
    /// For an event known to be an `E`, as `Get<E>` gave it.
    template <class E>
    void Recycle(Base::Ref<Event>&& event) {
        static_cast<E&>(*event).Release();
        Keep(EventTypeId<E>(), std::move(event));
    }

    /// Drops every pooled event.
    void Clear() { _recycler.clear(); }

private:
    static constexpr std::size_t FirstRoom = 4;

    void Keep(int type, Base::Ref<Event>&& event) {
        const auto index = static_cast<std::size_t>(type);
        if (index >= _recycler.size()) _recycler.resize(index + 1);
        std::vector<Base::Ref<Event>>& stack = _recycler[index];
        if (stack.capacity() == 0) stack.reserve(FirstRoom);
        stack.push_back(std::move(event));
    }
    /// Empty when no event of exactly that class is pooled.
    Base::Ref<Event> Get(int type) {
        if (static_cast<std::size_t>(type) >= _recycler.size() || _recycler[type].empty()) return nullptr;
        Base::Ref<Event> event = std::move(_recycler[type].back());
        _recycler[type].pop_back();
        return event;
    }

    /// A stack for each event type id, last in, first out.
    std::vector<std::vector<Base::Ref<Event>>> _recycler;
};

}  // namespace Oxbow::EventSystem
