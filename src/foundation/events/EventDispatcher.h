// Delivers events to the handlers of their exact class, at once and in the order of subscription.
#pragma once

#include <vector>

#include "base/List.h"
#include "foundation/Static.h"
#include "foundation/events/EventPool.h"

namespace Engine {
class Value;
}

namespace Oxbow::EventSystem {

/// A handler with its event class erased.
class EventHandler : public Base::Object {
public:
    virtual void Call(Event& event) const = 0;
    /// The same function on the same target.
    virtual bool Equals(const EventHandler& other) const = 0;
    /// Made from the very same callback, not only an equal one.
    virtual bool IsSame(const EventHandler& other) const = 0;
};

/// Listen through an `EventSubscriber`; send through an `IEventSender`.
class EventDispatcher : public Base::Object {
public:
    static Base::Ref<EventDispatcher> Global() {
        const Base::Ref<EventDispatcher>& global = *_global;
        return global.Get() ? global : MakeGlobal();
    }
    /// Scripts may `Clear` it; taking and giving back its events is for the senders alone.
    static EventPool& Pool() { return *_pool; }

    // The rest is for the senders and subscribers alone: scripts reach events only through them.
    NO_SCRIPT void Register(int type, Base::Ref<EventHandler> action);
    /// Removes the first equal handler, whoever registered it.
    NO_SCRIPT void Unregister(int type, const EventHandler& action);

    /// Whether a handler of this type was ever registered here.
    NO_SCRIPT bool Knows(int type) const {
        return static_cast<std::size_t>(type) < _actions.size() && _actions[type].Version != 0;
    }

    /// For an event taken from the pool: recycles it after the last handler. A handler's error reaches the caller;
    /// so does an `InvalidOperationError` when handlers of this type are added or removed here during the delivery.
    NO_SCRIPT void DoFire(Base::Ref<Event> arg);
    /// `DoFire` without the recycling, for an event of a type known here.
    NO_SCRIPT void Deliver(int type, Event& event);

private:
    struct HandlerList {
        std::vector<Base::Ref<EventHandler>> Handlers;
        /// Counts the changes; 0 while no handler was ever registered.
        unsigned Version = 0;
    };

    [[gnu::noinline]] static Base::Ref<EventDispatcher> MakeGlobal();

    static inline Static<Base::Ref<EventDispatcher>> _global;
    static inline Static<EventPool> _pool;

    /// By event type id. A registration may move the lists, so a delivery finds its list again after each handler.
    std::vector<HandlerList> _actions;
};

/// Names the dispatcher that an object announces on.
class IEventSender {
public:
    virtual ~IEventSender() = default;

    virtual Base::Ref<EventDispatcher> Dispatcher() const = 0;

    /// `DispatchEvent<BagItemUpdatedEvent>(id, count)`, or `game->DispatchEvent<...>(...)` for another sender.
    template <class TEvent, class... TParam>
    void DispatchEvent(TParam&&... params) const {
        const Base::Ref<EventDispatcher> dispatcher = Dispatcher();
        const int type = EventTypeId<TEvent>();
        EventPool& pool = EventDispatcher::Pool();
        Base::Ref<Event> event = pool.Get<TEvent>(std::forward<TParam>(params)...);
        // Without a dispatcher, or without a handler list for the type, the event is dropped.
        if (!dispatcher->Knows(type)) return;
        dispatcher->Deliver(type, *event);
        pool.Recycle<TEvent>(std::move(event));
    }
};

/// The base of every sender that announces on the global dispatcher.
class GlobalEventSender : public IEventSender {
public:
    Base::Ref<EventDispatcher> Dispatcher() const override { return EventDispatcher::Global(); }
};

/// Dispatching for code that is no sender itself. An empty sender is an error.
class EventSender {
public:
    template <class TEvent, class... TParam>
    static void DispatchEvent(const Base::Ref<IEventSender>& sender, TParam&&... params) {
        sender->DispatchEvent<TEvent>(std::forward<TParam>(params)...);
    }
    /// The same, with the class named by its witness: `DispatchEvent(sender, Witness<TEvent>::_, params...)`.
    template <class TEvent, class... TParam>
    static void DispatchEvent(const Base::Ref<IEventSender>& sender, const Base::Ref<TEvent>& witness,
                              TParam&&... params) {
        static_cast<void>(witness);
        sender->DispatchEvent<TEvent>(std::forward<TParam>(params)...);
    }

    /// For scripts, which name the event's class at run time: the same steps, with the event taken from the pool and
    /// filled through its `IEventBase` with `values`. Values left out at the end get their defaults.
    static void DispatchEvent(const Base::Ref<IEventSender>& sender, const Engine::Type& eventType,
                              const Base::List<Engine::Value>& values);
};

}  // namespace Oxbow::EventSystem

using Oxbow::EventSystem::EventDispatcher;
using Oxbow::EventSystem::EventSender;
using Oxbow::EventSystem::GlobalEventSender;
using Oxbow::EventSystem::IEventSender;
