// The component templates of scene objects, for scripts: `self:GetComponent(Native.Engine.Image)`.
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Scripts call these as methods of a game object or of any of its components.
class SceneExtensions {
public:
    static Ref<Component> AddComponent(const Ref<SceneObject>& self, const Type& type);
    static Ref<Component> GetComponent(const Ref<SceneObject>& self, const Type& type);
    static List<Ref<Component>> GetComponents(const Ref<SceneObject>& self, const Type& type);
    static Ref<Component> GetComponentInChildren(const Ref<SceneObject>& self, const Type& type,
                                                 bool includeInactive = false);
    static List<Ref<Component>> GetComponentsInChildren(const Ref<SceneObject>& self, const Type& type,
                                                        bool includeInactive = false);
    static Ref<Component> GetComponentInParent(const Ref<SceneObject>& self, const Type& type);
};

}  // namespace Engine
