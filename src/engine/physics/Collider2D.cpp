// The shapes that queries find and contacts come from, and the bodies that fall.
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    // The proxy keeps a copy of the world shape, so a change of offset must queue it for the next
    // Refresh.
    Invalidate();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    // Nothing to invalidate: the flag is no part of the cached shape and is read from the collider
    // at each test.
    _isTrigger = isTrigger;
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const {
    return WorldShape().ClosestPoint(point);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    // A point on the very edge has a gap of 0 and counts as inside.
    return Separate(WorldShape(), Shape2D::Circle(point, 0)).Gap <= 0;
}

void Collider2D::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider2D::Invalidate() {
    // There is no proxy while the collider is disabled. Add marks its new proxy stale, so changes
    // made in between are still picked up.
    if (_proxy) PhysicsWorld::Instance().MarkStale(*_proxy);
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

Shape2D CircleCollider2D::WorldShape() const {
    const Matrix4& world = GetTransform()->LocalToWorld();
    // Comparing squared axis lengths leaves one root to take: scales 2 and 3 give 9, and a radius
    // of 0.5 becomes 1.5.
    const float scale = std::max(world.Column(0).SqrMagnitude(), world.Column(1).SqrMagnitude());
    return Shape2D::Circle(world.MultiplyPoint(Offset()), _radius * Math::Sqrt(scale));
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    Invalidate();
}

Shape2D BoxCollider2D::WorldShape() const {
    const Matrix4& world = GetTransform()->LocalToWorld();
    const Vector2 right = world.MultiplyVector(Vector3::Right * (_size.x / 2));
    const Vector2 up = world.MultiplyVector(Vector3::Up * (_size.y / 2));
    const Vector2 axis = right.Normalized();
    // With no width there is no direction to normalise, so the axis falls back to world right.
    return {world.MultiplyPoint(Offset()),
            {right.Magnitude(), up.Magnitude()},
            axis == Vector2::Zero ? Vector2::Right : axis};
}

Vector2 Rigidbody2D::Position() const {
    return GetTransform()->Position();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    GetTransform()->SetPosition({position, GetTransform()->Position().z});
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    // The lower limit on mass prevents a division by zero; an impulse of 6 on mass 2 adds 3.
    _velocity += impulse / std::max(Mass, VectorTolerance);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Instance().Bodies.push_back(this);
}

void Rigidbody2D::OnDisable() {
    _velocity = Vector2::Zero;
    std::erase(PhysicsWorld::Instance().Bodies, this);
}

}  // namespace Engine
