// The two walks over the objects of one canvas: drawing and hit testing.
#pragma once

#include "engine/ui/Canvas.h"

namespace Engine::CanvasTree {

// Both leave out nested canvases that sort by themselves.

void Draw(const Canvas& canvas, DrawList& list);
/// The object of the topmost hit target over a point of the canvas's plane.
Ref<GameObject> HitTest(const Canvas& canvas, Vector3 worldPoint);

/// The stencil masks above `transform`, up to the canvas that sorts it.
int StencilDepth(const Transform& transform);

}  // namespace Engine::CanvasTree
