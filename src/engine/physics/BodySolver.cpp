// Moves the bodies under gravity and pushes them out of solid colliders.
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

constexpr Vector2 Gravity{0, -9.81f};
constexpr int SharingPasses = 4;
/// A fast body moves in several strides, so that it cannot pass through another.
constexpr float LongestStride = 0.2f;
constexpr int MaxStrides = 32;
/// Slower impacts do not bounce, so that a body comes to rest.
constexpr float BounceThreshold = 1;
/// One body lies on another when their contact points at least this much upwards.
constexpr float RestingSlope = 0.7f;

/// A body during one step.
struct Mover {
    Rigidbody2D* Body;
    Vector2 Start;
    Vector2 Shift;
    /// The inverse mass along each axis.
    Vector2 Mobility;
};

/// Two solid colliders that may meet in this step; a mover is null for a collider without a body.
struct Pair {
    Mover* Lower;
    Shape2D LowerShape;
    Mover* Upper;
    Shape2D UpperShape;
};

Shape2D Shifted(Shape2D shape, const Mover* mover) {
    if (mover) shape.Centre += mover->Shift;
    return shape;
}

/// With `lowerHolds`, a body does not give way to one that lies on it; from the ground up, that keeps a pile firm.
void Resolve(const Pair& pair, bool lowerHolds) {
    const auto [gap, normal] = Separate(Shifted(pair.LowerShape, pair.Lower), Shifted(pair.UpperShape, pair.Upper));
    if (gap > 0) return;
    const bool holds = lowerHolds && pair.Upper && normal.y > RestingSlope;
    const Vector2 lowerGive = pair.Lower && !holds ? pair.Lower->Mobility * normal : Vector2::Zero;
    const Vector2 upperGive = pair.Upper ? pair.Upper->Mobility * normal : Vector2::Zero;
    const float give = Vector2::Dot(lowerGive + upperGive, normal);
    if (give < VectorTolerance) return;

    const auto velocity = [](const Mover* mover) { return mover ? mover->Body->Velocity() : Vector2::Zero; };
    const auto bounciness = [](const Mover* mover) { return mover ? mover->Body->Bounciness : 0; };
    const float approach = std::max(Vector2::Dot(velocity(pair.Lower) - velocity(pair.Upper), normal), 0.0f);
    const float bounce = approach > BounceThreshold ? std::max(bounciness(pair.Lower), bounciness(pair.Upper)) : 0;
    const auto push = [&](Mover* mover, Vector2 share) {
        if (!mover) return;
        mover->Shift += share * (-gap / give);
        mover->Body->SetVelocity(mover->Body->Velocity() + share * (approach * (1 + bounce) / give));
    };
    push(pair.Lower, -lowerGive);
    push(pair.Upper, upperGive);
}

Mover Integrate(Rigidbody2D& body, float seconds) {
    const Vector2 freedom(body.FreezeX ? 0 : 1, 1);
    body.SetVelocity((body.Velocity() + Gravity * (body.GravityScale * seconds)) * freedom / (1 + body.Drag * seconds));
    return {&body, body.Position(), body.Velocity() * seconds, freedom / std::max(body.Mass, VectorTolerance)};
}

List<Pair> FindPairs(PhysicsWorld& world, std::vector<Mover>& movers) {
    const auto moverOf = [&](const Collider2D& collider) -> Mover* {
        const auto found = std::ranges::find(movers, collider.GetGameObject(),
                                             [](const Mover& mover) { return mover.Body->GetGameObject(); });
        return found == movers.end() ? nullptr : &*found;
    };
    float longestShift = 0;
    for (const Mover& mover : movers) longestShift = std::max(longestShift, mover.Shift.Magnitude());

    List<Pair> pairs;
    for (Mover& mover : movers) {
        for (const Ref<Collider2D>& collider : mover.Body->GetComponents<Collider2D>()) {
            const ColliderProxy* own = PhysicsWorld::ProxyOf(*collider);
            if (!own || collider->IsTrigger()) continue;
            Shape2D reach = own->Shape;
            reach.Radius += 2 * longestShift;
            world.ForEachNear(ProxyBounds::Around(reach, ~0), [&](const ColliderProxy& other) {
                if (other.Collider->IsTrigger()) return true;
                Mover* otherMover = moverOf(*other.Collider);
                if (otherMover && otherMover <= &mover) return true;
                const bool above = own->Shape.Centre.y > other.Shape.Centre.y;
                pairs.Add(above ? Pair{otherMover, other.Shape, &mover, own->Shape}
                                : Pair{&mover, own->Shape, otherMover, other.Shape});
                return true;
            });
        }
    }
    pairs.SortBy([](const Pair& pair) { return pair.LowerShape.Centre.y; });
    return pairs;
}

void Advance(PhysicsWorld& world, float seconds) {
    world.Refresh();
    std::vector<Mover> movers;
    for (const Ref<Rigidbody2D>& body : world.Bodies) movers.push_back(Integrate(*body, seconds));
    const List<Pair> pairs = FindPairs(world, movers);
    for (int pass = 0; pass <= SharingPasses; ++pass) {
        for (const Pair& pair : pairs) Resolve(pair, pass == SharingPasses);
    }
    for (const Mover& mover : movers) mover.Body->SetPosition(mover.Start + mover.Shift);
}

}  // namespace

void PhysicsWorld::MoveBodies(float seconds) {
    if (Bodies.empty()) return;
    float topSpeed = 0;
    for (const Ref<Rigidbody2D>& body : Bodies) topSpeed = std::max(topSpeed, body->Velocity().Magnitude());
    const int strides = Math::Clamp(Math::CeilToInt(topSpeed * seconds / LongestStride), 1, MaxStrides);
    for (int i = 0; i < strides; ++i) Advance(*this, seconds / static_cast<float>(strides));
}

}  // namespace Engine
