// A listener's subscriptions, ended together by one call.
#pragma once

#include "base/Callback.h"
#include "foundation/events/EventDispatcher.h"

namespace Engine {
class Type;
}

namespace Oxbow::EventSystem {

namespace Detail {

/// Calls a callback that takes a `const E&`, a handle to the event, or nothing.
template <class... Argument>
class CallbackHandler final : public EventHandler {
public:
    explicit CallbackHandler(Base::Action<Argument...> callback) : _callback(std::move(callback)) {}

    // The dispatcher holds this handler for the call, and the callback is constant.
    void Call(Event& event) const override { _callback.CallUnchanged(Pass<Argument>(event)...); }
    bool Equals(const EventHandler& other) const override {
        return typeid(other) == typeid(*this) && _callback == static_cast<const CallbackHandler&>(other)._callback;
    }
    bool IsSame(const EventHandler& other) const override {
        return typeid(other) == typeid(*this) && _callback.IsSame(static_cast<const CallbackHandler&>(other)._callback);
    }

private:
    template <class As>
    static As Pass(Event& event) {
        if constexpr (std::is_reference_v<As>) {
            return static_cast<As>(event);
        } else {
            return &event;
        }
    }

    Base::Action<Argument...> _callback;
};

}  // namespace Detail

/// Held as a plain member (`EventSubscriber _subscriber;`) or through a handle. Its owner calls `Dispose` when it
/// closes: until then a handler made with `Bind` keeps its target alive and is called.
///
///     _subscriber.Subscribe<BagItemUpdatedEvent>(Bind(this, &TopBar::OnBagItem))  // (const BagItemUpdatedEvent&)
///         .Subscribe<NewDayEvent>(Bind(this, &TopBar::Refresh), game);            // or no parameter at all
///
/// Without a sender, every operation works on the global dispatcher.
class EventSubscriber : public Base::Object {
public:
    using Sender = Base::Ref<IEventSender>;
    using AnyHandler = Base::Action<Base::Ref<Base::Object>>;

    template <class E>
    EventSubscriber& Subscribe(Base::Action<const E&> handler, const Sender& eventSender = nullptr) {
        return Add(EventTypeId<E>(), Wrap(std::move(handler)), eventSender);
    }
    template <class E>
    EventSubscriber& Subscribe(Base::Action<> handler, const Sender& eventSender = nullptr) {
        return Add(EventTypeId<E>(), Wrap(std::move(handler)), eventSender);
    }

    template <class E>
    void Unsubscribe(Base::Action<const E&> handler, const Sender& eventSender = nullptr) {
        Remove(EventTypeId<E>(), *Wrap(std::move(handler)), eventSender);
    }
    template <class E>
    void Unsubscribe(Base::Action<> handler, const Sender& eventSender = nullptr) {
        Remove(EventTypeId<E>(), *Wrap(std::move(handler)), eventSender);
    }
    /// Ends every subscription of this subscriber to `E` on the sender's dispatcher.
    template <class E>
    void Unsubscribe(const Sender& eventSender = nullptr) {
        RemoveAll(EventTypeId<E>(), eventSender);
    }

    /// For scripts. A type that implements no interface named "IEvent" is ignored.
    EventSubscriber& Subscribe(const Engine::Type& eventType, AnyHandler handler, const Sender& eventSender = nullptr);
    /// For scripts, with no test of the type. The dispatcher drops an equal handler, but this subscriber forgets only
    /// the subscription made with this very handler: one made again from the same parts leaves it, and `Dispose` ends
    /// it later.
    void Unsubscribe(const Engine::Type& eventType, AnyHandler handler, const Sender& eventSender = nullptr);

    /// Ends every subscription. The subscriber can be used again.
    void Dispose();

private:
    struct Subscription {
        Base::Weak<EventDispatcher> Dispatcher;
        int Type;
        Base::Ref<EventHandler> Handler;
    };

    template <class... Argument>
    static Base::Ref<EventHandler> Wrap(Base::Action<Argument...> handler) {
        return Base::New<Detail::CallbackHandler<Argument...>>(std::move(handler));
    }
    static Base::Ref<EventDispatcher> GetEventDispatcher(const Sender& eventSender);

    EventSubscriber& Add(int type, Base::Ref<EventHandler> handler, const Sender& eventSender);
    enum class Match { Equal, Same };
    void Remove(int type, const EventHandler& handler, const Sender& eventSender, Match match = Match::Equal);
    void RemoveAll(int type, const Sender& eventSender);

    std::vector<Subscription> _subscriptions;
};

}  // namespace Oxbow::EventSystem

using Oxbow::EventSystem::EventSubscriber;
