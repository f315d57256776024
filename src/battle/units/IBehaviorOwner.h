// What the tasks of a tree can ask of the component that holds it.
#pragma once

#include "foundation/Prelude.h"

namespace Engine::Trees {
class BehaviorTree;
}
namespace Oxbow::EventSystem {
class EventSubscriber;
}

namespace App::GamePlay {

class IBehaviorOwner {
public:
    virtual ~IBehaviorOwner() = default;

    virtual Ref<Trees::BehaviorTree> Behavior() const = 0;
};

class IEventSubscriberGetter {
public:
    virtual ~IEventSubscriberGetter() = default;

    /// Its holder ends the subscriptions, so a task need not.
    virtual Ref<Oxbow::EventSystem::EventSubscriber> Subscriber() const = 0;
};

}  // namespace App::GamePlay
