// The stock tasks that send and wait for named events.
#pragma once

#include "engine/behaviour/TreeTask.h"

namespace Engine::Trees {

/// Succeeds once `EventName` has come in any of the four untyped forms, and stores its arguments. It listens from its
/// first start until it has used an event, so one that comes between two runs is kept for the next.
class HasReceivedEvent : public ConditionalTask {
public:
    SharedString EventName;
    SharedVariable StoredValue1, StoredValue2, StoredValue3;

    void OnStart() override;
    TreeStatus OnUpdate() override { return SuccessIf(_eventReceived); }
    void OnEnd() override;
    void OnBehaviorComplete() override;

private:
    void Listen(bool listen);
    void Receive0();
    void Receive1(TreeValue first);
    void Receive2(TreeValue first, TreeValue second);
    void Receive3(TreeValue first, TreeValue second, TreeValue third);

    std::string _registeredName;
    bool _registered = false;
    bool _eventReceived = false;
};

/// Sends an event to the trees of `Group` on `Target`, or on the own object. The arguments that are set give its form.
class SendEvent : public ActionTask {
public:
    SharedString EventName;
    SharedGameObject Target;
    SharedInt Group;
    SharedVariable Argument1, Argument2, Argument3;

    TreeStatus OnUpdate() override;
};

}  // namespace Engine::Trees
