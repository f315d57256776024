// The keys of a template's node that say where it is.
#pragma once

#include "engine/assets/DataNode.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// `parent` is null for the top node.
TransformKind TransformKindOf(const DataNode& node, Transform* parent);

/// Applies "rect", "pivot", "anchors", "pos", "scale" and "angle". Throws `ContentError`.
void Place(Transform& transform, const DataNode& node);

}  // namespace Engine
