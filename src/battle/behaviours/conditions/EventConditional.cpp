// The base of the conditions that wait for an event sent to their tree.
#include "battle/behaviours/conditions/EventConditional.h"

namespace App::GamePlay::Behaviors {

void EventConditional::OnEnd() {
    if (std::exchange(_eventReceived, false)) SetRegistered(false);
}

void EventConditional::OnBehaviorComplete() {
    _eventReceived = false;
    SetRegistered(false);
}

void EventConditional::SetRegistered(bool registered) {
    if (std::exchange(_registered, registered) != registered) Listen(registered);
}

}  // namespace App::GamePlay::Behaviors
