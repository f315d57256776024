// What tasks and routines share: keeping the object whose method they are.
#pragma once

#include <coroutine>

#include "engine/Core.h"

namespace Engine::Detail {

/// The first argument of a coroutine is its object, when it is a method.
template <class First, class... Rest>
Handle OwnerOf(First& first, Rest&...) {
    if constexpr (std::is_convertible_v<First*, const Object*>) {
        return Handle(const_cast<Object*>(static_cast<const Object*>(&first)));
    } else {
        return {};
    }
}

inline Handle OwnerOf() {
    return {};
}

template <class T>
constexpr bool MayDangle = (std::is_reference_v<T> && std::is_const_v<std::remove_reference_t<T>>) ||
                           std::is_rvalue_reference_v<T> || std::is_same_v<T, std::string_view>;

template <class Promise, class Self = void, class... Args>
struct CheckedCoroutine {
    static_assert(!(MayDangle<Args> || ...), "a coroutine outlives its call: take its arguments by value");
    using promise_type = Promise;
};

}  // namespace Engine::Detail
