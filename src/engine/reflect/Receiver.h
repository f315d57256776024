// Hands a typed call to something that works on dynamic values, such as a script.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/Ref.h"

namespace Engine {

class Type;
class Value;
class ValueRef;

/// One argument of a forwarded call. It names its type by a pointer's `typeid`, so the type may be incomplete.
struct Argument {
    const std::type_info& PointerType;
    const void* Address;
};

/// Stands behind a dynamic callback, a script-made interface or a patch.
class Receiver : public Base::Object {
public:
    Receiver();
    ~Receiver() override;

    /// `method` is empty for a callback. Gives a value of type `result`, or nothing when that is void.
    virtual Value Receive(std::string_view method, std::span<const ValueRef> arguments, const Type& result) = 0;

    /// Calls `Receive`. A reference result stays valid while this receiver lives.
    template <class R>
    R Forward(const char* method, std::initializer_list<Argument> arguments) {
        using Result = std::remove_reference_t<R>;
        const Base::Handle keep(this);
        [[maybe_unused]] void* result = Deliver(method, arguments, typeid(Result*));
        if constexpr (std::is_reference_v<R>) {
            return static_cast<R>(*static_cast<Result*>(result));
        } else if constexpr (std::is_move_constructible_v<R>) {
            return std::move(*static_cast<std::remove_const_t<R>*>(result));
        } else if constexpr (!std::is_void_v<R>) {
            throw Base::CastError(std::string("the result of ") + method + " cannot be made at run time");
        }
    }

private:
    struct Results;

    void* Deliver(const char* method, std::initializer_list<Argument> arguments, const std::type_info& result);

    Results* _results = nullptr;
};

}  // namespace Engine
