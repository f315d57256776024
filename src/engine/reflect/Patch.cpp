/*
 * Finds patch slots by class, method and overload in the array that the linker gathers, and sets
 * or empties them. A slot's target is a bare pointer, so Fill also keeps a handle to the same
 * receiver in a table, and each change made here goes through it.
 */
#include "engine/reflect/Patch.h"

#include <unordered_map>

// The linker defines these when the section exists.
extern "C" {
// Being weak, both are null in a program without slots, and AllSlots is then empty.
[[gnu::weak]] extern Engine::PatchSlot __start_brannock_patch_slots[];
[[gnu::weak]] extern Engine::PatchSlot __stop_brannock_patch_slots[];
}

namespace Engine {
namespace {

std::span<PatchSlot> AllSlots() {
    return {__start_brannock_patch_slots, __stop_brannock_patch_slots};
}

void Fill(PatchSlot& slot, const Base::Ref<Receiver>& replacement) {
    static auto* const held = new std::unordered_map<const PatchSlot*, Base::Ref<Receiver>>();
    // The target changes before the old handle is released, so the slot never points to a receiver
    // destroyed by that release.
    slot.Target = replacement.Get();
    (*held)[&slot] = replacement;
}

}  // namespace

bool Patches::Set(std::string_view owner, std::string_view method, int overload,
                  const Base::Ref<Receiver>& replacement) {
    // The search goes on after a match, because several slots can share an owner and a method
    // name.
    bool found = false;
    for (PatchSlot& slot : AllSlots()) {
        if (slot.Method != method || slot.Owner != owner) continue;
        if (overload != AllOverloads && overload != slot.Overload) continue;
        Fill(slot, replacement);
        found = true;
    }
    return found;
}

void Patches::Clear(const Receiver& replacement) {
    for (PatchSlot& slot : AllSlots()) {
        if (slot.Target == &replacement) Fill(slot, nullptr);
    }
}

void Patches::ClearAll() {
    for (PatchSlot& slot : AllSlots()) {
        if (slot.Target) Fill(slot, nullptr);
    }
}

void Patches::Returned(const char* method) {
    throw Base::InvalidOperationError(std::string("the replacement of ") + method + " returned, but " + method +
                                      " never returns");
}

int Patches::CountSet() {
    return static_cast<int>(std::ranges::count_if(AllSlots(), [](const PatchSlot& slot) { return slot.Target; }));
}

}  // namespace Engine
