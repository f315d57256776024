/*
 * Lets a script add components to a game object, or look them up, starting from the object or from
 * any component on it. ObjectOf first reduces self to its game object, then OfType narrows that
 * object's own or descendant components to the wanted type, and FirstOf picks the single result.
 * The single lookups are built on the list lookups, so both follow the same order.
 */
#include "engine/lua/SceneExtensions.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

Ref<GameObject> ObjectOf(const Ref<SceneObject>& self) {
    const Ref<Component> component = As<Component>(self);
    return component.Get() ? component->GetGameObject() : Cast<GameObject>(self);
}

List<Ref<Component>> OfType(const List<Ref<Component>>& components, const Type& type) {
    return components.Where(
        [&](const Ref<Component>& component) { return component && type.CastFrom(component.Root()); });
}

Ref<Component> FirstOf(const List<Ref<Component>>& components) {
    // An empty list gives null, so a lookup without a match returns null.
    return components.IsEmpty() ? nullptr : components.First();
}

}  // namespace

Ref<Component> SceneExtensions::AddComponent(const Ref<SceneObject>& self, const Type& type) {
    const Ref<Component> component = Cast<Component>(type.NewObject());
    ObjectOf(self)->Attach(component);
    return component;
}

Ref<Component> SceneExtensions::GetComponent(const Ref<SceneObject>& self, const Type& type) {
    return FirstOf(GetComponents(self, type));
}

List<Ref<Component>> SceneExtensions::GetComponents(const Ref<SceneObject>& self, const Type& type) {
    return OfType(ObjectOf(self)->Components(), type);
}

Ref<Component> SceneExtensions::GetComponentInChildren(const Ref<SceneObject>& self, const Type& type,
                                                       bool includeInactive) {
    return FirstOf(GetComponentsInChildren(self, type, includeInactive));
}

List<Ref<Component>> SceneExtensions::GetComponentsInChildren(const Ref<SceneObject>& self, const Type& type,
                                                              bool includeInactive) {
    return OfType(ObjectOf(self)->GetComponentsInChildren<Component>(includeInactive), type);
}

// The walk starts at the object's own transform, so a match on the object itself wins over one on
// a parent.
Ref<Component> SceneExtensions::GetComponentInParent(const Ref<SceneObject>& self, const Type& type) {
    for (Ref<Transform> at = ObjectOf(self)->GetTransform(); at; at = at->Parent()) {
        if (Ref<Component> found = GetComponent(at, type)) return found;
    }
    return nullptr;
}

}  // namespace Engine
