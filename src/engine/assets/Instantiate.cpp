// Copies a tree of objects, with its inner references redirected to the copy.
#include "engine/scene/Instantiate.h"

#include "engine/assets/ContentRecord.h"
#include "engine/assets/Template.h"
#include "engine/reflect/TypeOf.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

namespace {

/// What a type can hold, from the easiest to copy to the hardest.
enum class Holds { Data, Content, Anything };

// Declared ahead because `WhatIsInFields` and `Examine` call it for nested types while it calls
// `Examine` itself.
Holds WhatIsIn(const Type& type);

// Begins at `Data` only for a copyable type that is not an object, then lets each field raise the
// answer. `std::max` relies on the order of the enumerators: a copyable struct with an integer and
// a reference to an asset gives max(Data, Content), so `Content`.
Holds WhatIsInFields(const Type& type) {
    Holds holds = type.IsCopyable() && !type.IsObject() ? Holds::Data : Holds::Anything;
    for (const Field* field : type.Fields()) holds = std::max(holds, WhatIsIn(field->GetType()));
    return holds;
}

Holds Examine(const Type& type) {
    switch (type.Kind()) {
        case TypeKind::Bool:
        case TypeKind::Integer:
        case TypeKind::Float:
        case TypeKind::String:
        case TypeKind::Enum: return Holds::Data;
        case TypeKind::Class: return WhatIsInFields(type);
        case TypeKind::Ref:
        case TypeKind::Weak: {
            const Type& target = type.Element();
            // A reference to anything but a scene object or an asset counts as `Anything`, which
            // keeps a field of that type out of `OpenFieldsOf`.
            return target.IsA(TypeOf<SceneObject>()) || target.IsA(TypeOf<Asset>()) ? Holds::Content : Holds::Anything;
        }
        // The copy of a shared list must be a list of its own, so it is never assigned as a whole.
        case TypeKind::Optional: return std::max(WhatIsIn(type.Element()), Holds::Content);
        case TypeKind::List:
        case TypeKind::Set:
        case TypeKind::Map:
        case TypeKind::Tuple: {
            Holds holds = Holds::Data;
            // The hardest argument decides: a map from strings to asset references is `Content`,
            // because its values need redirecting even though its keys do not.
            for (int i = 0; i < type.ArgumentCount(); ++i) holds = std::max(holds, WhatIsIn(type.ArgumentType(i)));
            return holds;
        }
        default: return Holds::Anything;
    }
}

Holds WhatIsIn(const Type& type) {
    // A type met again inside itself is answered with `Content`, not `Data`, so that `CopyValue`
    // goes through it piece by piece instead of assigning it whole.
    static std::unordered_map<const Type*, Holds> known;
    // The provisional answer ends the descent into a type that holds itself.
    const auto [entry, isNew] = known.try_emplace(&type, Holds::Content);
    // `Examine` runs first and may add further types, which can rehash the map and invalidate
    // `entry`. That is why the result is stored through a new lookup.
    return isNew ? known[&type] = Examine(type) : entry->second;
}

/// The fields that a copy of a component takes over although content did not set them.
const std::vector<const Field*>& OpenFieldsOf(const Type& type) {
    // The returned reference outlives later insertions, since an unordered map does not move its
    // elements. `CopyMembers` depends on this: while it walks one list, a nested call may add the
    // list of another type.
    static std::unordered_map<const Type*, std::vector<const Field*>> known;
    const auto [entry, isNew] = known.try_emplace(&type);
    if (!isNew) return entry->second;
    for (const Field* field : type.Fields()) {
        if (IsOpenField(*field) && WhatIsIn(field->GetType()) != Holds::Anything) entry->second.push_back(field);
    }
    return entry->second;
}

// Both transforms must be of the same kind: when `from` is a rectangle, the result of
// `to.AsRect()` is used untested. `CopyNode` ensures this by creating the copy with the kind of
// the original.
void CopyPlacement(Transform& from, Transform& to) {
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalPosition(from.LocalPosition());
    if (const RectTransform* source = from.AsRect()) {
        RectTransform& rect = *to.AsRect();
        rect.SetAnchorMin(source->AnchorMin());
        rect.SetAnchorMax(source->AnchorMax());
        rect.SetPivot(source->Pivot());
        rect.SetSizeDelta(source->SizeDelta());
        rect.SetAnchoredPosition(source->AnchoredPosition());
    }
}

// Works in two passes. `CopyNode` builds every node and component and notes each pair in
// `_copies`; only then does `CopyMembers` fill the components. The maps belong to one copy, so a
// `Copier` serves for a single call of `Copy`.
class Copier {
public:
    Ref<GameObject> Copy(const Ref<GameObject>& original) {
        Ref<GameObject> copy = CopyNode(*original, nullptr);
        try {
            // Needs the finished tree: a component on the first child may refer to the last child,
            // whose twin must already be in `_copies` or the reference would still lead to the
            // original.
            for (const auto& [from, to] : _components) CopyMembers(*from, *to);
        } catch (...) {
            // A failure while filling members must not leave a half-filled tree behind, so the
            // copy is destroyed before the error goes on.
            DestroyImmediate(copy);
            throw;
        }
        return copy;
    }

private:
    Ref<GameObject> CopyNode(GameObject& original, Transform* parent) {
        Transform& transform = *original.GetTransform();
        const TransformKind kind = transform.AsRect() ? TransformKind::Rect : TransformKind::Plain;
        const Ref<GameObject> copy = parent ? GameObject::Create(original.Name(), parent, kind)
                                            : GameObject::CreateDormant(original.Name(), kind);
        copy->SetLayer(original.Layer());
        copy->SetActive(original.ActiveSelf());
        CopyPlacement(transform, *copy->GetTransform());
        // Object and transform are entered separately because a field may refer to either one.
        _copies[&original] = copy.Get();
        _copies[&transform] = copy->GetTransform().Get();

        for (const Ref<Component>& component : original.Components()) {
            // The new game object already has its transform, which `CopyPlacement` has filled.
            if (component == &transform) continue;
            const auto twin = Cast<Component>(TypeOfObject(*component).NewObject());
            // The original's own components stand for what its components require.
            copy->AttachAlone(twin);
            twin->SetEnabled(component->Enabled());
            _copies[component.Get()] = twin.Get();
            _components.emplace_back(component.Get(), twin.Get());
        }
        for (const Ref<Transform>& child : transform.Children()) {
            CopyNode(*child->GetGameObject(), copy->GetTransform().Get());
        }
        return copy;
    }

    // Takes the open fields first, then the members that content set, in the order of the record.
    // Without a record only the open fields are copied. The copy shares the record of the
    // original, so it can be copied in turn by the same rules.
    void CopyMembers(Object& original, Object& copy) {
        const ValueRef from = ValueRef::OfObject(original);
        const ValueRef to = ValueRef::OfObject(copy);
        const Ref<ContentRecord> record = ContentRecord::Of(original);
        for (const Field* field : OpenFieldsOf(from.GetType())) {
            // A recorded field is left to the loop below, so that it is copied once.
            if (!record || !record->Has(*field)) CopyValue(field->Of(from), field->Of(to));
        }
        if (!record) return;
        ContentRecord::Attach(copy, record);
        for (const ContentRecord::Member& member : record->Members) {
            if (member.AsField) {
                CopyValue(member.AsField->Of(from), member.AsField->Of(to));
            } else {
                // A readable property passes on its present value, including changes made since
                // loading; one without a getter can only repeat what content gave. The references
                // are redirected in a separate value, so the setter is called once, with the final
                // result.
                const Value present = member.AsProperty.Getter ? member.AsProperty.Get(from) : member.Given;
                const Value redirected(present.GetType());
                CopyValue(present, redirected);
                member.AsProperty.Set(to, redirected);
            }
        }
    }

    // Both sides must have the same type. Plain data is assigned whole; everything else is taken
    // apart until references reach `Redirect`. A kind without a case leaves `to` as it was.
    void CopyValue(ValueRef from, ValueRef to) {
        const Type& type = from.GetType();
        if (WhatIsIn(type) == Holds::Data) return to.Assign(from);
        switch (type.Kind()) {
            case TypeKind::Ref:
            case TypeKind::Weak: return to.SetObject(Redirect(from.GetObject()));
            case TypeKind::Class:
                for (const Field* field : type.Fields()) {
                    if (!field->IsReadOnly()) CopyValue(field->Of(from), field->Of(to));
                }
                return;
            case TypeKind::Optional:
                to.Reset();
                if (const ValueRef held = from.Target()) CopyValue(held, to.EnsureTarget());
                return;
            case TypeKind::List:
            case TypeKind::Set:
            case TypeKind::Map:
            case TypeKind::Tuple: return CopyItems(from, to);
            case TypeKind::Callback:
                // Only handlers of type `WiredHandler` are carried over. Each passes what it holds
                // through `Redirect`, so a button wired to a panel inside the tree calls the
                // copied panel.
                for (const Ref<WiredHandler>& handler : WiredHandler::AllIn(from)) {
                    to.AddReceiver(handler->Redirected([this](const Ref<Object>& held) { return Redirect(held); }));
                }
                return;
            case TypeKind::Any: return to.Assign(from);
            default: return;
        }
    }

    void CopyItems(ValueRef from, ValueRef to) {
        const TypeKind kind = from.GetType().Kind();
        // Whatever the new object put into its own collection has to go first, or the copy would
        // hold it in addition. A tuple has fixed places, which are overwritten by index instead.
        if (kind != TypeKind::Tuple) to.Reset();
        if (kind == TypeKind::Map) {
            // The key is copied before the lookup, since a key that is a reference must be stored
            // as its redirected self.
            for (const auto& [key, value] : from.Entries()) CopyValue(value, to.GetOrAdd(CopyOf(key)));
            return;
        }
        int index = 0;
        for (const ValueRef item : from.Items()) {
            if (kind == TypeKind::Set) {
                // A set takes the finished item, while a list item can be added first and filled
                // in place.
                to.Add(CopyOf(item));
            } else {
                CopyValue(item, kind == TypeKind::List ? to.AddItem() : to.Item(index++));
            }
        }
    }

    Value CopyOf(ValueRef original) {
        Value copy(original.GetType());
        CopyValue(original, copy);
        return copy;
    }

    /// What lies outside the tree is shared, except for the plain objects that content made for this one.
    Ref<Object> Redirect(const Ref<Object>& original) {
        if (!original) return nullptr;
        if (const auto found = _copies.find(original.Get()); found != _copies.end()) return found->second;
        if (Is<SceneObject>(original) || !ContentRecord::Of(*original)) return original;
        const Ref<Object> copy = TypeOfObject(*original).NewObject();
        // Entered before its members are copied: an object that refers back to itself then finds
        // this copy instead of recursing without end, and two fields that share one object share
        // one copy.
        _copies[original.Get()] = copy.Get();
        // `_copies` holds bare pointers, so this list keeps the new object alive until the copying
        // is over, even if only a weak field refers to it.
        _records.Add(copy);
        CopyMembers(*original, *copy);
        return copy;
    }

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
    List<Ref<Object>> _records;
};

}  // namespace

Ref<GameObject> CopyDormant(const Ref<GameObject>& original) {
    if (!original) throw ArgumentError("the object to copy is absent or destroyed");
    // A new `Copier` each time, so no pair from an earlier copy can redirect a reference in this
    // one.
    return Copier().Copy(original);
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent) {
    return Instantiate(original, parent, false);
}

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent, bool keepWorldPlacement) {
    Ref<GameObject> copy = CopyDormant(original);
    // Comes last, so that the copy enters the scene with all its members filled.
    copy->EnterScene(parent, keepWorldPlacement);
    return copy;
}

}  // namespace Engine
