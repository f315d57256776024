#include "foundation/events/EventSubscriber.h"

#include "engine/reflect/Type.h"

using namespace Base;

namespace Oxbow::EventSystem {

namespace {

/// Whether one of the type's bases, however far up, is named "IEvent".
bool ImplementsIEvent(const Engine::Type& type) {
    return std::ranges::any_of(
        type.Bases(), [](const Engine::Type* base) { return base->Name() == "IEvent" || ImplementsIEvent(*base); });
}

}  // namespace

EventSubscriber& EventSubscriber::Subscribe(const Engine::Type& eventType, AnyHandler handler,
                                            const Sender& eventSender) {
    if (!ImplementsIEvent(eventType)) return *this;
    return Add(EventTypeId(*eventType.TypeInfo()), Wrap(std::move(handler)), eventSender);
}

void EventSubscriber::Unsubscribe(const Engine::Type& eventType, AnyHandler handler, const Sender& eventSender) {
    // Mends a crash on a type without a typeid, such as a number: it gets an id that no handler list has.
    const int type = eventType.TypeInfo() ? EventTypeId(*eventType.TypeInfo()) : -1;
    Remove(type, *Wrap(std::move(handler)), eventSender, Match::Same);
}

void EventSubscriber::Dispose() {
    // The handlers may be all that keeps this subscriber's owner alive, so they die last.
    const std::vector<Subscription> ended = std::exchange(_subscriptions, {});
    for (const Subscription& subscription : ended) {
        if (subscription.Dispatcher) subscription.Dispatcher->Unregister(subscription.Type, *subscription.Handler);
    }
}

Ref<EventDispatcher> EventSubscriber::GetEventDispatcher(const Sender& eventSender) {
    return eventSender.Get() ? eventSender->Dispatcher() : EventDispatcher::Global();
}

EventSubscriber& EventSubscriber::Add(int type, Ref<EventHandler> handler, const Sender& eventSender) {
    const Ref<EventDispatcher> dispatcher = GetEventDispatcher(eventSender);
    // Mends a record without a dispatcher, which would fail every later `Dispose` before it empties the list.
    dispatcher->Register(type, handler);
    _subscriptions.push_back({dispatcher, type, std::move(handler)});
    return *this;
}

void EventSubscriber::Remove(int type, const EventHandler& handler, const Sender& eventSender, Match match) {
    const Ref<EventDispatcher> dispatcher = GetEventDispatcher(eventSender);
    dispatcher->Unregister(type, handler);
    const auto found = std::ranges::find_if(_subscriptions, [&](const Subscription& subscription) {
        return subscription.Dispatcher == dispatcher && subscription.Type == type &&
               (match == Match::Same ? subscription.Handler->IsSame(handler) : subscription.Handler->Equals(handler));
    });
    if (found != _subscriptions.end()) _subscriptions.erase(found);
}

void EventSubscriber::RemoveAll(int type, const Sender& eventSender) {
    const Ref<EventDispatcher> dispatcher = GetEventDispatcher(eventSender);
    const auto matches = [&](const Subscription& subscription) {
        return subscription.Dispatcher == dispatcher && subscription.Type == type;
    };
    const std::vector<Subscription> before = _subscriptions;
    std::erase_if(_subscriptions, matches);
    for (const Subscription& subscription : before) {
        if (matches(subscription)) dispatcher->Unregister(type, *subscription.Handler);
    }
}

}  // namespace Oxbow::EventSystem
