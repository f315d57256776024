// The slots through which a script replaces methods. The build weaves them in; see docs/scripting.md.
#pragma once

#include <compare>
#include <type_traits>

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

/// The last member of a patchable class without a constructor of its own: making it runs the patch of the
/// constructor, after the other members are made.
template <class T>
struct WovenConstructor {
    constexpr WovenConstructor(void (*run)(T*), T* self) {
        if (run) run(self);
    }
    /// Leaves the comparisons of its class as they were.
    constexpr auto operator<=>(const WovenConstructor&) const = default;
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
    /// Called when the replacement of a method that never returns has returned.
    [[noreturn]] static void Returned(const char* method);
};

}  // namespace Engine

/// The linker gathers the slots in one section, so they need no registration and the test is a single read.
#define BRANNOCK_PATCH_SLOT(owner, method, overload)                                                        \
    __attribute__((section("brannock_patch_slots"), used)) static constinit ::Engine::PatchSlot wovenSlot { \
        nullptr, owner, method, overload                                                                    \
    }

/// The same in a constexpr function, which holds it where constant evaluation does not pass.
#define BRANNOCK_CONSTEXPR_PATCH_SLOT(owner, method, overload)                                  \
    _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Wc++23-extensions\"") \
        BRANNOCK_PATCH_SLOT(owner, method, overload) _Pragma("clang diagnostic pop")
