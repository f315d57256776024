// The geometry of circles and turned boxes in the world.
#pragma once

#include "base/Vector.h"

namespace Engine {

using namespace Base;

/// A circle has no extents, and a box no radius.
struct Shape2D {
    Vector2 Centre;
    Vector2 HalfSize;
    /// The box's own x axis, of length 1.
    Vector2 Axis{1, 0};
    float Radius = 0;

    static Shape2D Circle(Vector2 centre, float radius) { return {.Centre = centre, .Radius = Math::Abs(radius)}; }
    static Shape2D Box(Vector2 centre, Vector2 size, float degrees);

    bool IsRound() const { return HalfSize.x == 0 && HalfSize.y == 0; }
    /// How far the shape reaches from its centre along a direction of length 1.
    float Reach(Vector2 direction) const;
    Vector2 ClosestPoint(Vector2 point) const;
};

struct Separation {
    /// Negative when the shapes overlap.
    float Gap;
    /// From the first shape to the second.
    Vector2 Normal;
};

Separation Separate(const Shape2D& a, const Shape2D& b);

/// How far `moving` travels along `direction` before it touches `target`; negative when not within `limit`.
float DistanceToTouch(Shape2D moving, Vector2 direction, float limit, const Shape2D& target);

}  // namespace Engine
