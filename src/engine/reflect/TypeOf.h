// `TypeOf<T>()`: the registry's description of any C++ type. Include this to use the registry.
#pragma once

#include <array>
#include <new>
#include <optional>
#include <tuple>
#include <vector>

#include "base/Callback.h"
#include "base/Map.h"
#include "engine/reflect/Receiver.h"
#include "engine/reflect/Type.h"

namespace Engine {

// A name is enough for the Shape specialisations below. RunTask and the sizeof in Composite need
// the full class, so code that instantiates TypeOf for a Task must have seen its definition.
template <class T>
class Task;
template <class T>
class TaskResult;

namespace Tables {

/// Classes and enumerations have generated rows. Each specialisation below supplies a `Row` of its own.
template <class T>
struct Shape {};

// The basic thunk, to which the others hand what they do not treat themselves. For Construct and
// CopyConstruct, self is raw storage for a T; otherwise it is a live T. Operations that T or this
// switch lacks end in a throw, so control never runs off the end.
template <class T>
void* RunValue(int operation, void* self, void* const* arguments, void*) {
    switch (static_cast<Operation>(operation)) {
        case Operation::Construct:
            if constexpr (std::is_default_constructible_v<T>) return static_cast<void*>(new (self) T());
            break;
        // No if constexpr guards this, so a T that is not copy-constructible does not compile
        // here. Composite relies on it when it sets Copyable on each row.
        case Operation::CopyConstruct: return static_cast<void*>(new (self) T(*static_cast<const T*>(arguments[0])));
        case Operation::Assign:
            if constexpr (std::is_move_assignable_v<T>) {
                // Copies first and then moves the copy in, so a source that lives inside self is
                // read before self changes.
                return static_cast<void*>(&(*static_cast<T*>(self) = T(*static_cast<const T*>(arguments[0]))));
            }
            break;
        case Operation::Destroy: static_cast<T*>(self)->~T(); return nullptr;
        default: break;
    }
    ThrowUnsupported(operation);
}

void AppendAddress(void* addresses, const void* address);

// Container is a Base::List or a std::vector, told apart at compile time because their method
// names differ. Count writes an int to result and returns its address. At returns the address of
// the item itself, which in a vector holds only until an Add or Remove moves the items.
template <class Container>
void* RunList(int operation, void* self, void* const* arguments, void* result) {
    using Item = typename Container::value_type;
    constexpr bool isList = std::is_same_v<Container, Base::List<Item>>;
    auto& list = *static_cast<Container*>(self);
    switch (static_cast<Operation>(operation)) {
        case Operation::Count:
            if constexpr (isList) {
                return &(*static_cast<int*>(result) = list.Count());
            } else {
                return &(*static_cast<int*>(result) = static_cast<int>(list.size()));
            }
        case Operation::At: return &list[*static_cast<int*>(arguments[0])];
        case Operation::Add:
            if constexpr (isList) {
                list.Add(*static_cast<const Item*>(arguments[0]));
            } else {
                list.push_back(*static_cast<const Item*>(arguments[0]));
            }
            return nullptr;
        case Operation::Remove:
            // A vector's erase shifts the later items down by move assignment, so for items
            // without it that branch must not be compiled. RunValue then throws for Remove.
            if constexpr (!std::is_move_assignable_v<Item>) {
                return RunValue<Container>(operation, self, arguments, result);
            } else if constexpr (isList) {
                list.RemoveAt(*static_cast<int*>(arguments[0]));
            } else {
                list.erase(list.begin() + *static_cast<int*>(arguments[0]));
            }
            return nullptr;
        default: return RunValue<Container>(operation, self, arguments, result);
    }
}

template <class T>
void* RunSet(int operation, void* self, void* const* arguments, void* result) {
    auto& set = *static_cast<Base::Set<T>*>(self);
    switch (static_cast<Operation>(operation)) {
        case Operation::Items:
            for (const T& item : set) AppendAddress(result, &item);
            return nullptr;
        case Operation::Add: set.Add(*static_cast<const T*>(arguments[0])); return nullptr;
        default: return RunValue<Base::Set<T>>(operation, self, arguments, result);
    }
}

template <class K, class V>
void* RunMap(int operation, void* self, void* const* arguments, void* result) {
    auto& map = *static_cast<Base::Map<K, V>*>(self);
    switch (static_cast<Operation>(operation)) {
        // Keys and values alternate: two entries give four addresses, key, value, key, value, so a
        // reader must step by two.
        case Operation::Items:
            for (auto& entry : map) {
                AppendAddress(result, &entry.Key);
                AppendAddress(result, &entry.Value);
            }
            return nullptr;
        case Operation::Find: return map.Find(*static_cast<const K*>(arguments[0]));
        case Operation::Remove: map.Remove(*static_cast<const K*>(arguments[0])); return nullptr;
        case Operation::Add:
            // GetOrAdd may have to make a V from nothing. Without a default constructor the case
            // falls through to RunValue, which throws for Add.
            if constexpr (std::is_default_constructible_v<V>) return &map.GetOrAdd(*static_cast<K*>(arguments[0]));
            [[fallthrough]];
        default: return RunValue<Base::Map<K, V>>(operation, self, arguments, result);
    }
}

template <class T>
void* RunOptional(int operation, void* self, void* const* arguments, void* result) {
    auto& optional = *static_cast<std::optional<T>*>(self);
    switch (static_cast<Operation>(operation)) {
        case Operation::Target: return optional ? &*optional : nullptr;
        // emplace destroys the held value before it copies the argument, so the argument must not
        // lie inside this optional.
        case Operation::Add: return &optional.emplace(*static_cast<const T*>(arguments[0]));
        default: return RunValue<std::optional<T>>(operation, self, arguments, result);
    }
}

template <class T>
void* RunShared(int operation, void* self, void* const* arguments, void* result) {
    auto& shared = *static_cast<Base::Ref<Base::Boxed<T>>*>(self);
    switch (static_cast<Operation>(operation)) {
        case Operation::Target: return static_cast<T*>(shared.Get());
        case Operation::Add:
            // A fresh box replaces the reference instead of the old box being written to, so other
            // holders of the old box keep their value.
            shared = Base::New<Base::Boxed<T>>(*static_cast<const T*>(arguments[0]));
            return static_cast<T*>(shared.Get());
        default: return RunValue<Base::Ref<Base::Object>>(operation, self, arguments, result);
    }
}

template <class T>
void* RunTuple(int operation, void* self, void* const* arguments, void* result) {
    if (static_cast<Operation>(operation) != Operation::Items) return RunValue<T>(operation, self, arguments, result);
    // The comma fold runs left to right, so position i in result is item i: a pair gives the
    // address of first, then that of second.
    std::apply([result](auto&... item) { (AppendAddress(result, &item), ...); }, *static_cast<T*>(self));
    return nullptr;
}

template <class T>
void* RunTask(int operation, void* self, void* const* arguments, void* result) {
    // Called only in the cases that need it: for the two construct operations self is raw storage
    // and has no core to read.
    const auto core = [self] { return static_cast<TaskResult<T>*>(static_cast<Task<T>*>(self)->Core().Get()); };
    switch (static_cast<Operation>(operation)) {
        case Operation::Construct:
            if constexpr (std::is_default_constructible_v<T>) return new (self) Task<T>();
            [[fallthrough]];
        case Operation::ConstructPending: return new (self) Task<T>(Base::New<TaskResult<T>>());
        case Operation::Target: {
            auto& value = core()->Value;
            return value ? &*value : nullptr;
        }
        case Operation::Add: core()->SetResult(*static_cast<const T*>(arguments[0])); return nullptr;
        // Relies on a Task<T> having the layout of a single Ref, so a copied task shares the core
        // of the first.
        default: return RunValue<Base::Ref<Base::Object>>(operation, self, arguments, result);
    }
}

void* RunVoidTask(int operation, void* self, void* const* arguments, void* result);

// Turns a typed call into an untyped one: each argument becomes a pair of its pointer's type id
// and its address. The addresses are those of the parameters, so they hold only until Forward
// returns.
template <class R, class... Args>
struct Forwarding {
    Base::Ref<Receiver> To;

    R operator()(Args... arguments) const { return To->template Forward<R>("", {{typeid(&arguments), &arguments}...}); }
    bool operator==(const Forwarding& other) const { return To == other.To; }
};

template <class Signature, class Indexes>
struct CallbackThunk;

template <class R, class... Args, std::size_t... Index>
struct CallbackThunk<R(Args...), std::index_sequence<Index...>> {
    static void* Run(int operation, void* self, void* const* arguments, void* result) {
        auto& callback = *static_cast<Base::Callback<R(Args...)>*>(self);
        if (static_cast<Operation>(operation) == Operation::Add) {
            auto* receiver = static_cast<Receiver*>(arguments[0]);
            callback += Base::Bind(receiver, Forwarding<R, Args...>{receiver});
        } else if (static_cast<Operation>(operation) != Operation::Invoke) {
            return RunValue<Base::Detail::CallbackBase>(operation, self, arguments, result);
        } else if constexpr (std::is_void_v<R>) {
            // For void(int, bool) this reads an int through arguments[0] and a bool through
            // arguments[1], so each address must point at exactly the parameter's type. References
            // are stripped because there is no pointer to a reference.
            callback(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
        } else {
            // result must be raw storage for the decayed type. The value is constructed there, so
            // the caller has to destroy it, and a returned reference is stored as a copy.
            new (result) std::decay_t<R>(callback(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...));
        }
        return nullptr;
    }
};

/// All `Ref`s have one layout, so containers of them share their code.
template <class T>
struct Stored {
    using As = T;
};

// Lists of Refs to different classes thus all run RunList<Base::List<Base::Ref<Base::Object>>>.
// Only a Ref that is itself the item, key or value is replaced; a list of lists of Refs keeps a
// thunk of its own.
template <class T>
struct Stored<Base::Ref<T>> {
    using As = Base::Ref<Base::Object>;
};

template <class T, TypeKind Kind, Thunk Run, int Flags, class... Arguments>
struct Composite {
    // Holds functions instead of descriptions, so an argument's type is looked up only when asked
    // for. The closing nullptr keeps the array from being empty for std::tuple<>, and the count in
    // Row leaves it out.
    static constexpr TypeGetter Types[] = {&TypeOf<std::remove_cvref_t<Arguments>>..., nullptr};
    static constexpr TypeRow Row{Kind, &typeid(T*), sizeof(T), Flags | Copyable, Run, Types, sizeof...(Arguments)};
};

// clang-format off
template <class T> struct Shape<T*> : Composite<T*, TypeKind::Pointer, &RunValue<void*>, 0, T> {};
template <class T> struct Shape<Base::Ref<T>>
    : Composite<Base::Ref<T>, TypeKind::Ref, &RunValue<Base::Ref<Base::Object>>, 0, T> {};
template <class T> struct Shape<Base::Weak<T>>
    : Composite<Base::Weak<T>, TypeKind::Weak, &RunValue<Base::Weak<Base::Object>>, 0, T> {};
// More specialised than Shape<Base::Ref<T>>, so the compiler prefers it and a Ref to a box is
// described as an optional, not as a handle.
template <class T> struct Shape<Base::Ref<Base::Boxed<T>>>
    : Composite<Base::Ref<Base::Boxed<T>>, TypeKind::Optional, &RunShared<T>, Shared, T> {};
template <class T> struct Shape<std::optional<T>>
    : Composite<std::optional<T>, TypeKind::Optional, &RunOptional<T>, 0, T> {};
template <class T> struct Shape<Base::List<T>>
    : Composite<Base::List<T>, TypeKind::List, &RunList<Base::List<typename Stored<T>::As>>, 0, T> {};
template <class T> struct Shape<std::vector<T>>
    : Composite<std::vector<T>, TypeKind::List, &RunList<std::vector<typename Stored<T>::As>>, 0, T> {};
template <class T> struct Shape<Base::Set<T>>
    : Composite<Base::Set<T>, TypeKind::Set, &RunSet<typename Stored<T>::As>, 0, T> {};
// V comes before K, so the first type is the value, in the place where a list or a set has its
// item type.
template <class K, class V> struct Shape<Base::Map<K, V>>
    : Composite<Base::Map<K, V>, TypeKind::Map, &RunMap<typename Stored<K>::As, typename Stored<V>::As>, 0, V, K> {};
template <class A, class B> struct Shape<std::pair<A, B>>
    : Composite<std::pair<A, B>, TypeKind::Tuple, &RunTuple<std::pair<A, B>>, 0, A, B> {};
template <class... T> struct Shape<std::tuple<T...>>
    : Composite<std::tuple<T...>, TypeKind::Tuple, &RunTuple<std::tuple<T...>>, 0, T...> {};
/// Its one argument is the type of every item.
template <class T, std::size_t N> struct Shape<std::array<T, N>>
    : Composite<std::array<T, N>, TypeKind::Tuple, &RunTuple<std::array<T, N>>, 0, T> {};
// The result type comes first: void(int) gives the types void and int, a count of 2.
template <class R, class... Args> struct Shape<Base::Callback<R(Args...)>>
    : Composite<Base::Callback<R(Args...)>, TypeKind::Callback,
                &CallbackThunk<R(Args...), std::index_sequence_for<Args...>>::Run, 0, R, Args...> {};
template <class T> struct Shape<Task<T>> : Composite<Task<T>, TypeKind::Task, &RunTask<T>, 0, T> {};
/// Numbers, text, `Value` and `Task<void>` are known to the registry from the start.
template <> struct Shape<Task<void>> {};
// Without this empty shape a const char* would match Shape<T*> and be described as a pointer to a
// char. As it has no Row, TypeOf looks it up instead.
template <> struct Shape<const char*> {};
// clang-format on

// The commonest containers are compiled once.
#define BRANNOCK_COMMON_THUNKS(EACH)                   \
    EACH(RunValue<Base::Ref<Base::Object>>)            \
    EACH(RunValue<Base::Weak<Base::Object>>)           \
    EACH(RunValue<Base::Detail::CallbackBase>)         \
    EACH(RunList<Base::List<int>>)                     \
    EACH(RunList<Base::List<float>>)                   \
    EACH(RunList<Base::List<bool>>)                    \
    EACH(RunList<Base::List<std::string>>)             \
    EACH(RunList<Base::List<Base::Ref<Base::Object>>>) \
    EACH(RunSet<int>)                                  \
    EACH(RunSet<std::string>)                          \
    EACH(RunSet<Base::Ref<Base::Object>>)              \
    EACH(RunMap<int, int>)                             \
    EACH(RunMap<int, float>)                           \
    EACH(RunMap<int, bool>)                            \
    EACH(RunMap<int, std::int64_t>)                    \
    EACH(RunMap<int, std::string>)                     \
    EACH(RunMap<int, Base::List<int>>)                 \
    EACH(RunMap<int, Base::Ref<Base::Object>>)         \
    EACH(RunMap<std::string, int>)                     \
    EACH(RunMap<std::string, std::string>)             \
    EACH(RunMap<std::string, Base::Ref<Base::Object>>) \
    EACH(RunOptional<int>)                             \
    EACH(RunOptional<std::string>)                     \
    EACH(RunShared<Base::List<int>>)

// Variadic because the comma in a name such as RunMap<int, int> splits it into several macro
// arguments. The extern declaration keeps including files from instantiating the thunk again, so
// TypeOf.cpp must define each one or linking fails.
#define BRANNOCK_DECLARE_THUNK(...) extern template void* __VA_ARGS__(int, void*, void* const*, void*);
BRANNOCK_COMMON_THUNKS(BRANNOCK_DECLARE_THUNK)
#undef BRANNOCK_DECLARE_THUNK

extern template struct CallbackThunk<void(), std::index_sequence<>>;
// The callback thunks are listed by hand both here and in TypeOf.cpp, and the two lists must
// match.
extern template struct CallbackThunk<void(int), std::index_sequence<0>>;
extern template struct CallbackThunk<void(bool), std::index_sequence<0>>;

}  // namespace Tables

/// A class or an enumeration must be declared in a header; here it may be incomplete.
template <class T>
const Type& TypeOf() {
    if constexpr (requires { Tables::Shape<T>::Row; }) {
        return Tables::Describe(Tables::Shape<T>::Row);
    } else {
        // The key is the type id of the pointer, because typeid of an incomplete class does not
        // compile while typeid of a pointer to it does.
        return Tables::Lookup(typeid(T*));
    }
}

}  // namespace Engine
