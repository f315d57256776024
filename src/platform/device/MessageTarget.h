// What the bridges to the phone's side have in common.
#pragma once

#include "engine/host/PlatformBridge.h"
#include "foundation/Prelude.h"

/// The component that the phone's side reaches under the object name `name`. Made on first use; survives scene loads.
template <class T>
Ref<T> MessageTarget(const std::string& name) {
    Ref<GameObject> object = GameObject::Find(name);
    if (!object) {
        object = GameObject::Create(name);
        object->KeepAcrossScenes();
    }
    return object->GetOrAddComponent<T>();
}
