/*
 * Holds the compiled part of the type registry's thunks: the shared failure, the address collector
 * behind Operation::Items, the operations of a task without a value, and one copy of each common
 * instantiation. The list of those comes from the header, which declares the same instantiations
 * extern.
 */
#include "engine/reflect/TypeOf.h"

#include "engine/tasks/Task.h"

namespace Engine::Tables {

void ThrowUnsupported(int operation) {
    throw InvalidOperationError("a reflected type lacks the operation " + std::to_string(operation));
}

void AppendAddress(void* addresses, const void* address) {
    static_cast<std::vector<void*>*>(addresses)->push_back(const_cast<void*>(address));
}

void* RunVoidTask(int operation, void* self, void* const* arguments, void* result) {
    switch (static_cast<Operation>(operation)) {
        case Operation::ConstructPending: return new (self) Task<>(New<TaskCore>());
        case Operation::Target: return nullptr;
        // A Task<> carries no value, so Add reads no arguments.
        case Operation::Add: static_cast<Task<>*>(self)->Core()->Succeed(); return nullptr;
        default: return RunValue<Task<>>(operation, self, arguments, result);
    }
}

#define BRANNOCK_DEFINE_THUNK(...) template void* __VA_ARGS__(int, void*, void* const*, void*);
BRANNOCK_COMMON_THUNKS(BRANNOCK_DEFINE_THUNK)

template struct CallbackThunk<void(), std::index_sequence<>>;
template struct CallbackThunk<void(int), std::index_sequence<0>>;
template struct CallbackThunk<void(bool), std::index_sequence<0>>;

}  // namespace Engine::Tables
