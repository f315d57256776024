// The stock tasks that send and wait for named events.
#include "engine/behaviour/EventTasks.h"

#include "engine/behaviour/BehaviorTree.h"

namespace Engine::Trees {

void HasReceivedEvent::OnStart() {
    Listen(true);
}

void HasReceivedEvent::OnEnd() {
    // Without an event the task stays registered after its run, which is how one that comes
    // between runs is caught. Clearing the flag makes each event count for one run.
    if (std::exchange(_eventReceived, false)) Listen(false);
}

void HasReceivedEvent::OnBehaviorComplete() {
    _eventReceived = false;
    Listen(false);
}

void HasReceivedEvent::Listen(bool listen) {
    if (std::exchange(_registered, listen) == listen) return;
    // `EventName` may be bound to a variable that changes later, so the name is kept for
    // unregistering from the same slot.
    if (listen) _registeredName = EventName.Value();
    // `Args` is deduced from the handler's signature, which selects the matching form. One sent
    // event has one form, so it calls just one of the four.
    const auto change = [&]<class... Args>(void (HasReceivedEvent::*handler)(Args...)) {
        if (listen) {
            Owner()->RegisterEvent<Args...>(_registeredName, Bind(this, handler));
        } else {
            Owner()->UnregisterEvent<Args...>(_registeredName, Bind(this, handler));
        }
    };
    change(&HasReceivedEvent::Receive0);
    change(&HasReceivedEvent::Receive1);
    change(&HasReceivedEvent::Receive2);
    change(&HasReceivedEvent::Receive3);
}

void HasReceivedEvent::Receive0() {
    _eventReceived = true;
}

void HasReceivedEvent::Receive1(TreeValue first) {
    Receive0();
    if (StoredValue1.IsSet()) StoredValue1.SetValue(first);
}

void HasReceivedEvent::Receive2(TreeValue first, TreeValue second) {
    Receive1(first);
    if (StoredValue2.IsSet()) StoredValue2.SetValue(second);
}

void HasReceivedEvent::Receive3(TreeValue first, TreeValue second, TreeValue third) {
    // Each form passes its leading arguments down, so three values fill `StoredValue1` to
    // `StoredValue3` and `Receive0` sets the flag.
    Receive2(first, second);
    if (StoredValue3.IsSet()) StoredValue3.SetValue(third);
}

TreeStatus SendEvent::OnUpdate() {
    for (const Ref<BehaviorTree>& tree : GetDefaultGameObject(Target)->GetComponents<BehaviorTree>()) {
        if (tree->Group != Group.Value()) continue;
        // The first unset argument ends the list: with 1 and 3 set but not 2, only the first is
        // sent.
        if (!Argument1.IsSet()) {
            tree->SendEvent(EventName);
        } else if (!Argument2.IsSet()) {
            tree->SendEvent(EventName, Argument1.Value());
        } else if (!Argument3.IsSet()) {
            tree->SendEvent(EventName, Argument1.Value(), Argument2.Value());
        } else {
            tree->SendEvent(EventName, Argument1.Value(), Argument2.Value(), Argument3.Value());
        }
    }
    // Succeeds even when no tree was in the group.
    return TreeStatus::Success;
}

}  // namespace Engine::Trees
