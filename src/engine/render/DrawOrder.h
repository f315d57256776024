// Picks the renderers of a view and puts them in order.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace Engine {

/// Those that the camera (null for the overlay) draws itself, and not through a canvas or a sorting group.
std::vector<Renderer*> TopLevelRenderers(const Camera* camera);

/// Each starts from the list's present state. An error in one is logged, and the others are still drawn.
void SubmitInOrder(const std::vector<Renderer*>& renderers, DrawList& list);

}  // namespace Engine
