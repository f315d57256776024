// The geometry of circles and turned boxes in the world.
#include "engine/physics/Shape2D.h"

namespace Engine {

namespace {

/// The point of the box, without any radius, that is nearest to `point`.
Vector2 ClosestInCore(const Shape2D& shape, Vector2 point) {
    // Offsets are measured in the box's own axes and clamped there, so a point inside the box
    // comes back unchanged and a circle, with no extents, always gives its centre.
    const Vector2 offset = point - shape.Centre;
    const Vector2 up = Vector2::Perpendicular(shape.Axis);
    return shape.Centre +
           shape.Axis * Math::Clamp(Vector2::Dot(offset, shape.Axis), -shape.HalfSize.x, shape.HalfSize.x) +
           up * Math::Clamp(Vector2::Dot(offset, up), -shape.HalfSize.y, shape.HalfSize.y);
}

// Tries the face directions of both boxes and keeps the one with the largest gap, which for
// overlapping boxes is the shallowest overlap. Unit squares 0.8 apart along x give -1 along y and
// -0.2 along x, so the result is -0.2 with a normal along x.
Separation AlongBestAxis(const Shape2D& a, const Shape2D& b) {
    Separation best{-Math::Infinity, Vector2::Up};
    for (const Vector2 axis : {Vector2::Perpendicular(a.Axis), a.Axis, Vector2::Perpendicular(b.Axis), b.Axis}) {
        const float along = Vector2::Dot(b.Centre - a.Centre, axis);
        const float gap = Math::Abs(along) - a.Reach(axis) - b.Reach(axis);
        if (gap > best.Gap) best = {gap, axis * Math::Sign(along)};
    }
    return best;
}

}  // namespace

Shape2D Shape2D::Box(Vector2 centre, Vector2 size, float degrees) {
    const float radians = degrees * Math::Deg2Rad;
    // The clamping in ClosestInCore needs half sizes that are not negative.
    return {centre, {Math::Abs(size.x) / 2, Math::Abs(size.y) / 2}, {Math::Cos(radians), Math::Sin(radians)}};
}

float Shape2D::Reach(Vector2 direction) const {
    return Radius + HalfSize.x * Math::Abs(Vector2::Dot(Axis, direction)) +
           HalfSize.y * Math::Abs(Vector2::Dot(Vector2::Perpendicular(Axis), direction));
}

Vector2 Shape2D::ClosestPoint(Vector2 point) const {
    const Vector2 core = ClosestInCore(*this, point);
    return core + Vector2::ClampMagnitude(point - core, Radius);
}

Separation Separate(const Shape2D& a, const Shape2D& b) {
    if (!a.IsRound() && !b.IsRound()) return AlongBestAxis(a, b);
    // The vector runs from `a` to `b` in both cases, as the normal must.
    const Vector2 between = b.IsRound() ? b.Centre - ClosestInCore(a, b.Centre) : ClosestInCore(b, a.Centre) - a.Centre;
    const float distance = between.Magnitude();
    // The round shape's centre lies in the other's core, so there is no direction to normalise.
    if (distance < VectorTolerance) return AlongBestAxis(a, b);
    return {distance - a.Radius - b.Radius, between / distance};
}

float DistanceToTouch(Shape2D moving, Vector2 direction, float limit, const Shape2D& target) {
    constexpr int MaxAdvances = 32;
    constexpr float Touching = 1e-4f;
    float travelled = 0;
    // Convex shapes cannot meet before the gap along their separating direction has closed.
    for (int i = 0; i < MaxAdvances && travelled <= limit; ++i) {
        const Separation separation = Separate(moving, target);
        if (separation.Gap <= Touching) return travelled;
        const float closing = Vector2::Dot(direction, separation.Normal);
        if (closing <= 0) break;
        // A circle of radius 1 heading for an equal one 5 away has a gap of 3 and closes at rate
        // 1, so one step makes them touch and 3 is returned.
        travelled += separation.Gap / closing;
        moving.Centre += direction * (separation.Gap / closing);
    }
    // Moving away, passing the limit and running out of advances all end here.
    return -1;
}

}  // namespace Engine
