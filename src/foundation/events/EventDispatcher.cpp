/*
 * Keeps one handler list per event type id and calls its handlers in order. Scripts enter through
 * `EventSender::DispatchEvent`, which fills a pooled event by reflection and hands it to `DoFire`;
 * that delivers and then recycles it. Each list's `Version` shows both whether the type is known
 * and whether a handler changed the list during delivery.
 */
#include "foundation/events/EventDispatcher.h"

#include "engine/reflect/Type.h"

using namespace Base;

namespace Oxbow::EventSystem {

namespace {

[[noreturn, gnu::noinline]] void ThrowModified(const Event& event) {
    throw InvalidOperationError("the collection of handlers was modified during the delivery of " +
                                Demangle(typeid(event).name()));
}

/// The `Initialize` of the event's `IEventBase`.
const Engine::Method& InitializerOf(const Engine::Type& eventType) {
    for (const Engine::Method* method : eventType.FindMethods("Initialize")) {
        // The event may have other methods of this name, such as the one in `Event` that only sets
        // the timestamp; the owner's name tells them apart.
        if (method->Owner().Name().starts_with("IEventBase<")) return *method;
    }
    throw CastError(eventType.FullName() + " is no event that the pool can fill");
}

}  // namespace

Ref<EventDispatcher> EventDispatcher::MakeGlobal() {
    return *_global = New<EventDispatcher>();
}

void EventDispatcher::Register(int type, Ref<EventHandler> action) {
    // Type ids index the vector directly: id 5 grows a vector of two lists to six, the new ones
    // empty with version 0.
    if (static_cast<std::size_t>(type) >= _actions.size()) _actions.resize(type + 1);
    HandlerList& list = _actions.at(type);
    list.Handlers.push_back(std::move(action));
    ++list.Version;
}

void EventDispatcher::Unregister(int type, const EventHandler& action) {
    if (!Knows(type)) return;
    HandlerList& list = _actions[type];
    const auto found = std::ranges::find_if(list.Handlers, [&](const auto& entry) { return entry->Equals(action); });
    if (found == list.Handlers.end()) return;
    // Freeing the handler may free its target, which may unsubscribe more: let the list be whole by then.
    const Ref<EventHandler> removed = std::move(*found);
    list.Handlers.erase(found);
    // The version never returns to 0 here, so a type whose last handler left stays known and its
    // events are still recycled.
    ++list.Version;
}

void EventDispatcher::DoFire(Ref<Event> arg) {
    const int type = arg->TypeId();
    if (!Knows(type)) return;
    Deliver(type, *arg);
    // Not reached when a handler throws or the type is unknown; the event is then dropped instead
    // of pooled.
    Pool().Recycle(std::move(arg));
}

void EventDispatcher::Deliver(int type, Event& event) {
    const unsigned version = _actions[type].Version;
    for (std::size_t i = 0; i < _actions[type].Handlers.size(); ++i) {
        // This reference keeps the handler alive if it unsubscribes itself while running.
        const Ref<EventHandler> running = _actions[type].Handlers[i];
        running->Call(event);
        // Checked after the last handler too, so a change made there also throws.
        if (_actions[type].Version != version) ThrowModified(event);
    }
}

void EventSender::DispatchEvent(const Ref<IEventSender>& sender, const Engine::Type& eventType,
                                const List<Engine::Value>& values) {
    const Ref<EventDispatcher> dispatcher = sender->Dispatcher();
    const Engine::Method& initialize = InitializerOf(eventType);
    if (values.Count() > initialize.ParameterCount()) {
        throw ArgumentError(eventType.FullName() + " has " + std::to_string(initialize.ParameterCount()) + " values");
    }
    // A script's list ends before its first nil: the values left out at the end get their defaults, as a nil would.
    std::vector<Engine::Value> left;
    // With three parameters and two values given, only index 2 is added, as a default of that
    // parameter's type.
    for (int i = values.Count(); i < initialize.ParameterCount(); ++i) left.emplace_back(initialize.ParameterType(i));
    std::vector<Engine::ValueRef> arguments(values.begin(), values.end());
    arguments.insert(arguments.end(), left.begin(), left.end());
    const Ref<Event> event = EventDispatcher::Pool().GetOrCreate(eventType);
    // Goes through the interface's method, as `EventBase` keeps its own `Initialize` private. This
    // also renews the timestamp.
    initialize.Invoke(Engine::ValueRef::OfObject(*event), arguments);
    // Without a dispatcher the event is dropped.
    dispatcher->DoFire(event);
}

}  // namespace Oxbow::EventSystem
