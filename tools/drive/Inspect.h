// Looks at the scene as a player would: what is shown, what it says, and whether a finger reaches it.
#pragma once

#include <string>

#include "base/Vector.h"
#include "engine/scene/GameObject.h"

namespace Drive {

using namespace Engine;

/// Active, and not faded out by a canvas group; in hierarchy order.
List<Ref<GameObject>> VisibleObjects(const Ref<GameObject>& root);
/// True when the object's path ends in these whole names, as in "Panel/Close".
bool HasPathEnding(const Ref<GameObject>& object, std::string_view path);
std::string PathOf(const Ref<GameObject>& object);
/// What the object's own label shows, without markup; empty without one.
std::string TextOf(const Ref<GameObject>& object);

/// The middle of the object, in screen pixels.
Vector2 ScreenPointOf(const Ref<GameObject>& object);
/// The middle of the first link with this id in the rich text at or below the object. Throws without one.
Vector2 LinkPointOf(const Ref<GameObject>& object, const std::string& id);
/// Why a tap on the middle of the object would not reach it; empty when it would.
std::string ObstacleTo(const Ref<GameObject>& object);

/// One line for each visible object below `root`, or of the whole scene without one.
std::string DumpHierarchy(const Ref<GameObject>& root);

}  // namespace Drive
