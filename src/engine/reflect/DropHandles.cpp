/*
 * Uses reflection to find which fields of a type can hold handles, then empties them in one
 * object. DropHandles starts from the object's own class, and Drop goes down into fields that are
 * copyable classes and resets other kinds whole. The list of fields is worked out once for each
 * type and kept.
 */
#include "engine/reflect/DropHandles.h"

#include <unordered_map>

#include "engine/reflect/TypeOf.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// `visiting` stops a structure that holds a list of itself.
bool HoldsHandles(const Type& type, std::vector<const Type*>& visiting) {
    switch (type.Kind()) {
        case TypeKind::Ref:
        case TypeKind::Callback:
        case TypeKind::Any: return true;
        case TypeKind::Optional:
        case TypeKind::List:
        case TypeKind::Set:
        case TypeKind::Map:
        case TypeKind::Tuple:
            for (int i = 0; i < type.ArgumentCount(); ++i) {
                if (HoldsHandles(type.ArgumentType(i), visiting)) return true;
            }
            return false;
        case TypeKind::Class:
            // A class met before adds nothing: its first visit is either still going through its
            // fields or found no handle, since a find ends the whole search.
            if (std::ranges::count(visiting, &type)) return false;
            visiting.push_back(&type);
            return std::ranges::any_of(type.Fields(), [&](const Field* field) {
                return !field->IsReadOnly() && HoldsHandles(field->GetType(), visiting);
            });
        default: return false;
    }
}

const std::vector<const Field*>& HandleFields(const Type& type) {
    static auto* const known = new std::unordered_map<const Type*, std::vector<const Field*>>();
    // Drop loops over one of these lists while nested calls add others, which works because an
    // unordered_map keeps its elements in place when it grows.
    const auto [entry, isNew] = known->try_emplace(&type);
    if (!isNew) return entry->second;
    for (const Field* field : type.Fields()) {
        // The type test skips fields declared by `Component` itself or by its bases.
        if (field->IsReadOnly() || TypeOf<Component>().IsA(field->Owner())) continue;
        std::vector<const Type*> visiting;
        if (HoldsHandles(field->GetType(), visiting)) entry->second.push_back(field);
    }
    return entry->second;
}

void Drop(ValueRef value) {
    if (value.GetType().Kind() != TypeKind::Class) return value.Reset();
    // A member with a destructor of its own, such as a subscriber, still needs its handles there.
    if (!value.GetType().IsCopyable()) return;
    for (const Field* field : HandleFields(value.GetType())) Drop(field->Of(value));
}

}  // namespace

void DropHandles(Object& component) {
    const ValueRef self = ValueRef::OfObject(component);
    for (const Field* field : HandleFields(self.GetType())) Drop(field->Of(self));
}

}  // namespace Engine
