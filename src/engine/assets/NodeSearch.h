// How a template's components name its nodes.
#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// The nodes that a name or a path means, seen from `origin`: those nearest below it, else nearest below the closest
/// ancestor that has any, else that ancestor itself. A "*" in a name stands for any text.
List<Ref<Transform>> FindNodes(const Ref<Transform>& origin, std::string_view path);

/// The nodes below `root` that pass the test, the shallower ones first.
List<Ref<Transform>> FindNodesBelow(const Ref<Transform>& root, const Callback<bool(Transform&)>& test);

}  // namespace Engine
