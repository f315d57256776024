// What content has set on an object, which is what a copy of that object takes over.
#pragma once

#include "base/Marks.h"
#include "engine/Core.h"
#include "engine/reflect/Receiver.h"
#include "engine/reflect/Type.h"

namespace Engine {

/// Shared by an object that was made from content and by all copies of it.
class NOT_REFLECTED ContentRecord : public Object {
public:
    struct Member {
        /// Null for a property.
        const Field* AsField = nullptr;
        Property AsProperty;
        /// What a property without a getter was given.
        Value Given;
    };

    /// Empty for an object that was made by code.
    static Ref<ContentRecord> Of(const Object& object);
    static void Attach(Object& object, Ref<ContentRecord> record);

    bool Has(const Field& field) const;

    /// In the order in which they were set.
    List<Member> Members;
};

/// A method that a template names as the handler of an event. Does not keep its target.
class NOT_REFLECTED WiredHandler : public Receiver {
public:
    /// Without an `argument`, the method gets as many of the event's arguments as it takes.
    WiredHandler(const Ref<Object>& target, const Method& method, Value argument);

    /// Those among the functions of a callback.
    static List<Ref<WiredHandler>> AllIn(ValueRef callback);

    /// The same call, with its target and an object that is its argument replaced.
    Ref<WiredHandler> Redirected(const Callback<Ref<Object>(const Ref<Object>&)>& redirect) const;

    Value Receive(std::string_view method, std::span<const ValueRef> arguments, const Type& result) override;

private:
    Weak<Object> _target;
    const Method* _method;
    Value _argument;
};

/// A public field, or one of an engine class that has a setter: part of what describes an object, unlike its
/// working state.
bool IsOpenField(const Field& field);

}  // namespace Engine
