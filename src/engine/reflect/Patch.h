// The slots through which a script replaces methods. The build weaves them in; see docs/scripting.md.
#pragma once

#include "engine/reflect/Receiver.h"

namespace Engine {

struct PatchSlot {
    /// Null while the method is not patched.
    Receiver* Target;
    /// The full name of the class, without template arguments.
    const char* Owner;
    /// ".ctor" for a constructor.
    const char* Method;
    /// Among the methods of that name, in declaration order.
    int Overload;
};

class Patches {
public:
    static constexpr int AllOverloads = -1;

    /// An empty `replacement` clears. False when the method has no slot.
    static bool Set(std::string_view owner, std::string_view method, int overload,
                    const Base::Ref<Receiver>& replacement);
    /// Empties the slots that hold `replacement`.
    static void Clear(const Receiver& replacement);
    static int CountSet();
    /// Empties every slot, as when the process starts.
    static void ClearAll();
};

}  // namespace Engine

/// The linker gathers the slots in one section, so they need no registration and the test is a single read.
#define BRANNOCK_PATCH_SLOT(owner, method, overload)                                                        \
    __attribute__((section("brannock_patch_slots"), used)) static constinit ::Engine::PatchSlot wovenSlot { \
        nullptr, owner, method, overload                                                                    \
    }
