// Keeps delivered events for the next dispatch of their class.
#pragma once

#include <vector>

#include "foundation/events/Event.h"

namespace Oxbow::EventSystem {

class EventPool : public Base::Object {
public:
    /// The most recently recycled `E`, or a new one, filled with `values`.
    template <class E, class... Values>
    Base::Ref<Event> Get(Values&&... values) {
        Base::Ref<Event> event = GetOrCreate<E>();
        static_cast<E&>(*event).Initialize(std::forward<Values>(values)...);
        return event;
    }

    template <class E>
    Base::Ref<Event> GetOrCreate() {
        Base::Ref<Event> event = Pop(EventTypeId<E>());
        if (!event) event = Base::New<E>();
        return event;
    }

    void Recycle(Base::Ref<Event>&& event) {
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
    void Clear() { _recycler.clear(); }

private:
    void Keep(int type, Base::Ref<Event>&& event) {
        const auto index = static_cast<std::size_t>(type);
        if (index >= _recycler.size()) _recycler.resize(index + 1);
        _recycler[index].push_back(std::move(event));
    }
    Base::Ref<Event> Pop(int type) {
        if (static_cast<std::size_t>(type) >= _recycler.size() || _recycler[type].empty()) return nullptr;
        Base::Ref<Event> event = std::move(_recycler[type].back());
        _recycler[type].pop_back();
        return event;
    }

    /// A stack for each event type id.
    std::vector<std::vector<Base::Ref<Event>>> _recycler;
};

}  // namespace Oxbow::EventSystem
