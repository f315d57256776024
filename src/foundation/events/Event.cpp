/*
 * Supplies the memory of events, the numbers of their classes and the creation of events from a
 * run-time type. Small blocks go from `operator delete` to a free list of the same thread, from
 * which `operator new` takes them first.
 */
#include "foundation/events/Event.h"

#include <typeindex>

#include "engine/reflect/Type.h"
#include "foundation/events/EventPool.h"

namespace Oxbow::EventSystem {

namespace {

constexpr std::size_t Grain = 16;
/// Events of up to 512 bytes; a larger one goes to the heap each time.
constexpr std::size_t KeptSizes = 32;

struct FreeBlock {
    FreeBlock* Next;
};

/// Freed event memory by size in grains, reused last in, first out.
thread_local FreeBlock* kept[KeptSizes] = {};

// Sizes 1 to 16 give 0, 17 gives 1, 512 gives 31; 513 gives 32, the first kind not kept.
std::size_t SizeKind(std::size_t size) {
    return (size - 1) / Grain;
}

}  // namespace

void* Event::operator new(std::size_t size) {
    const std::size_t kind = SizeKind(size);
    if (kind >= KeptSizes) return ::operator new(size);
    FreeBlock* block = kept[kind];
    // Whole grains, so that the block later fits any size of its kind.
    if (!block) return ::operator new((kind + 1) * Grain);
    kept[kind] = block->Next;
    return block;
}

void Event::operator delete(void* memory, std::size_t size) noexcept {
    const std::size_t kind = SizeKind(size);
    if (kind >= KeptSizes) {
        ::operator delete(memory);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    block->Next = kept[kind];
    kept[kind] = block;
}

Event::~Event() = default;

Base::Ref<Event> EventPool::GetOrCreate(const Engine::Type& type) {
    static const Engine::Type& root = *Engine::FindType(typeid(Event));
    if (!type.IsA(root) || !type.TypeInfo()) throw Base::CastError(type.FullName() + " is no event");
    Base::Ref<Event> event = Get(EventTypeId(*type.TypeInfo()));
    if (!event) event = Base::Cast<Event>(type.NewObject());
    return event;
}

int EventTypeId(const std::type_info& type) {
    // Never freed nor reset by `ResetStatics`, because `EventTypeId<E>` and the events cache their
    // numbers.
    static auto& ids = *new std::unordered_map<std::type_index, int>();
    return ids.try_emplace(type, static_cast<int>(ids.size())).first->second;
}

}  // namespace Oxbow::EventSystem
