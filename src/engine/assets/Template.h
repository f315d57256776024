// Builds templates and scenes from content.
#pragma once

#include "engine/assets/AssetKind.h"
#include "engine/scene/GameObject.h"

namespace Engine {

inline constexpr std::string_view TemplateEnding = ".yaml";
inline constexpr std::string_view SceneEnding = ".scene.yaml";

/// The objects of a scene are the children of its template.
class SceneAsset : public Asset {
public:
    explicit SceneAsset(Ref<GameObject> objects) : _objects(std::move(objects)) {}
    ~SceneAsset() override { DestroyImmediate(_objects); }

    const Ref<GameObject>& Objects() const { return _objects; }

private:
    Ref<GameObject> _objects;
};

/// A dormant tree, from a node that the packer has expanded. Mistakes are reported and the rest is still built.
Ref<GameObject> BuildTemplate(const AssetSource& source);

/// What `Instantiate` makes, before it enters the scene.
Ref<GameObject> CopyDormant(const Ref<GameObject>& original);

}  // namespace Engine
