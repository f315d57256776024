/*
 * Moves events in and out of one stack per event type id; taking from an id without pooled events
 * yields null.
 */
#include "foundation/events/EventPool.h"

using namespace Base;

namespace Oxbow::EventSystem {

Ref<Event> EventPool::Pop(int type) {
    // A negative id casts to a huge size, so it yields null too.
    if (static_cast<std::size_t>(type) >= _recycler.size() || _recycler[type].empty()) return nullptr;
    Ref<Event> event = std::move(_recycler[type].back());
    _recycler[type].pop_back();
    return event;
}

void EventPool::Recycle(Ref<Event> event) {
    const auto type = static_cast<std::size_t>(event->TypeId());
    event->Release();
    if (type >= _recycler.size()) _recycler.resize(type + 1);
    _recycler[type].push_back(std::move(event));
}

}  // namespace Oxbow::EventSystem
