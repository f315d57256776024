// The base of the conditions that wait for an event sent to their tree.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/units/BehaviorEvents.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/EventTasks.h"

namespace App::GamePlay::Behaviors {

/// Listens from its first start until it has used an event, so one that comes between two runs is kept for the next.
template <class Base>
class EventListening : public Base {
public:
    void OnStart() override { SetRegistered(true); }
    TreeStatus OnUpdate() override { return SuccessIf(eventReceived); }
    void OnEnd() override {
        if (std::exchange(eventReceived, false)) SetRegistered(false);
    }
    void OnBehaviorComplete() override {
        eventReceived = false;
        SetRegistered(false);
    }

protected:
    /// Calls `Route` with the name and the handler of the subclass.
    virtual void Listen(bool listen) = 0;

    /// The parameters of `handler` are the form of the event.
    template <class Self, class... Args>
    void Route(bool listen, const std::string& name, void (Self::*handler)(Args...)) {
        const Action<Args...> bound = Bind(static_cast<Self*>(this), handler);
        listen ? this->Owner()->template RegisterEvent<Args...>(name, bound)
               : this->Owner()->template UnregisterEvent<Args...>(name, bound);
    }

    /// For the handler to set, once an event has passed its filter.
    bool eventReceived = false;

private:
    void SetRegistered(bool listen) {
        if (std::exchange(registered, listen) != listen) Listen(listen);
    }

    bool registered = false;
};

/// An event condition that knows the unit of its tree.
class EventConditional : public EventListening<ElementConditional> {};

/// Waits for one of the events that battle code names by enumerator.
class HasBehaviorEvent : public HasReceivedEvent {
public:
    BehaviorEvents BehaviorEvent = BehaviorEvents::DeadOnDread;

    void OnAwake() override { EventName = BehaviorEventName(BehaviorEvent); }
};

}  // namespace App::GamePlay::Behaviors
