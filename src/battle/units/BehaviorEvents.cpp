// The names under which behaviour events are sent.
#include "battle/units/BehaviorEvents.h"

#include <map>

#include "engine/reflect/Enums.h"

namespace App::GamePlay {

const std::string& BehaviorEventName(BehaviorEvents event) {
    // Sent on every kill, so each name is made once.
    static std::map<BehaviorEvents, std::string> names;
    const auto [entry, isNew] = names.try_emplace(event);
    if (isNew) entry->second = Engine::EnumName(event);
    return entry->second;
}

}  // namespace App::GamePlay
