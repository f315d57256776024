// Copying templates and live objects into the scene.
#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A deep copy of `original` under `parent`, with its local placement and its inner references remapped.
/// What is active in the copy wakes inside this call, after all fields are set.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent = nullptr);
/// The same, keeping the copy's world placement under `parent` when `keepWorldPlacement` is set; it wakes there.
Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent, bool keepWorldPlacement);

/// Copies the component's whole object, and gives the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr) {
    const Ref<GameObject>& object = original->GetGameObject();
    const int index = object->Components().IndexOf(original);
    return Cast<T>(Instantiate(object, parent)->Components()[index]);
}

}  // namespace Engine
