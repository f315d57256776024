// The shapes that queries find and contacts come from, and the bodies that fall.
#pragma once

#include "base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider2D;
class PhysicsWorld;
struct ColliderProxy;
struct Shape2D;

/// Implemented by a component that wants the contacts of the colliders on its own object. Contacts come after the
/// fixed step, once each, and handlers may create, disable and destroy anything. Colliders need no body for this.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    /// At least one of the two colliders is a trigger.
    virtual void OnTriggerEnter2D(Ref<Collider2D> other) {}
    /// Also when the other collider was disabled or destroyed.
    virtual void OnTriggerExit2D(Ref<Collider2D> other) {}
    /// Neither is a trigger.
    virtual void OnCollisionEnter2D(Ref<Collider2D> other) {}
    /// Contacts of objects on which nobody wants them cost nothing. Call `Physics2D::RefreshListeners` on a change.
    virtual bool WantsContacts() const { return true; }
};

/// A shape that follows its transform, on its object's layer.
class Collider2D : public Component {
public:
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    /// A trigger stops no body.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// `point` itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    bool OverlapPoint(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Invalidate();

private:
    friend class PhysicsWorld;

    virtual Shape2D WorldShape() const = 0;

    ColliderProxy* _proxy = nullptr;
    Vector2 _offset;
    bool _isTrigger = false;
};

/// The radius scales with the larger of the transform's x and y scales.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Shape2D WorldShape() const override;

    float _radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

private:
    Shape2D WorldShape() const override;

    Vector2 _size{1, 1};
};

/// Lets gravity and impulses move the object, until the solid colliders of others stop its own. It never turns.
class Rigidbody2D : public Component {
public:
    float Mass = 1;
    float GravityScale = 1;
    float Drag = 0;
    float Bounciness = 0;
    /// Keeps it in its lane.
    bool FreezeX = false;

    Vector2 Position() const;
    void SetPosition(Vector2 position);
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void AddImpulse(Vector2 impulse);

protected:
    void OnEnable() override;
    /// The velocity is lost.
    void OnDisable() override;

private:
    Vector2 _velocity;
};

}  // namespace Engine
