#include "foundation/events/Event.h"

#include <typeindex>

namespace Oxbow::EventSystem {

int EventTypeId(const std::type_info& type) {
    static auto& ids = *new std::unordered_map<std::type_index, int>();
    return ids.try_emplace(type, static_cast<int>(ids.size())).first->second;
}

}  // namespace Oxbow::EventSystem
