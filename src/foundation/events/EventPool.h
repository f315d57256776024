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
    /// The most recently recycled `TEvent`, or a new one, filled through its `IEventBase` with `params`: a fresh
    /// timestamp and exactly these values.
    template <class TEvent, class... TParam>
    Base::Ref<Event> Get(TParam&&... params) {
        Base::Ref<Event> event = GetOrCreate<TEvent>();
        Detail::FillerOf(static_cast<TEvent&>(*event)).Initialize(std::forward<TParam>(params)...);
        return event;
    }

    /// The same, with the class named by its witness: `Get(Witness<TEvent>::_, params...)`.
    template <class TEvent, class... TParam>
    Base::Ref<Event> Get(const Base::Ref<TEvent>& witness, TParam&&... params) {
        static_cast<void>(witness);
        return Get<TEvent>(std::forward<TParam>(params)...);
    }

    /// Pops an event of exactly the class `TEvent`, or constructs one.
    template <class TEvent>
    Base::Ref<Event> GetOrCreate() {
        Base::Ref<Event> event = Get(EventTypeId<TEvent>());
        if (!event) event = Base::New<TEvent>();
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
    /// For an event known to be a `TEvent`, as `Get<TEvent>` gave it.
    template <class TEvent>
    void Recycle(Base::Ref<Event>&& event) {
        static_cast<TEvent&>(*event).Release();
        Keep(EventTypeId<TEvent>(), std::move(event));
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
