// Overlap and cast queries over the enabled colliders.
#pragma once

#include <span>

#include "engine/physics/Collider2D.h"

namespace Engine {

class GameObject;

struct RaycastHit2D {
    Ref<Collider2D> Collider;
    /// On the collider that was hit.
    Vector2 Point;
    /// 0 for a collider that the shape overlaps from the start.
    float Distance = 0;
};

/// Queries see transforms as they are now, find triggers too, and allocate nothing: they fill the front of the
/// caller's list, never past its `Count()`, and return how many entries they wrote. A mask has bit 1 << layer set.
class Physics2D {
public:
    static constexpr int AllLayers = -1;

    static int OverlapCircle(Vector2 centre, float radius, List<Ref<Collider2D>>& results, int layerMask = AllLayers);
    /// `size` is the full width and height.
    static int OverlapBox(Vector2 centre, Vector2 size, float degrees, List<Ref<Collider2D>>& results,
                          int layerMask = AllLayers);
    /// The collider under a pointer: of those that hold `point`, the one with the least z, then the latest enabled.
    static Ref<Collider2D> OverlapPoint(Vector2 point, int layerMask = AllLayers);
    /// Sweeps a box along `direction` and keeps the nearest hits, nearest first.
    static int BoxCast(Vector2 origin, Vector2 size, float degrees, Vector2 direction, List<RaycastHit2D>& results,
                       float distance, int layerMask = AllLayers);

    /// Asks the listeners on `object` again whether they want contacts.
    static void RefreshListeners(const Ref<GameObject>& object);

    /// Moves the bodies, then delivers the contacts. The frame loop calls this.
    static void Step(float seconds);
};

}  // namespace Engine
