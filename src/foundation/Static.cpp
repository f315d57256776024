#include "foundation/Static.h"

#include "engine/scene/World.h"

namespace Oxbow {

namespace {

Detail::StaticSlot* newestSlot = nullptr;

[[maybe_unused]] const bool resetsWithWorld = Engine::World::AddStep(Engine::FramePhase::Reset, &ResetStatics);

}  // namespace

void Detail::StaticSlot::Fill(void* value, void (*destroy)(void*)) {
    _value = value;
    _destroy = destroy;
    _previous = std::exchange(newestSlot, this);
}

void ResetStatics() {
    // A destructor may fill a slot again; that one then comes next.
    while (Detail::StaticSlot* slot = newestSlot) {
        newestSlot = slot->_previous;
        slot->_destroy(std::exchange(slot->_value, nullptr));
    }
}

}  // namespace Oxbow
