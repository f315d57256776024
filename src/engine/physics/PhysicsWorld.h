// The enabled colliders and bodies. For the physics module only.
#pragma once

#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A collider from its enabling to its disabling.
struct ColliderProxy final : TransformWatcher {
    Ref<Collider2D> Collider;
    Shape2D Shape;
    /// Tells this time of being enabled from the next; later ones are greater.
    std::uint64_t Serial = 0;
    int Slot = 0;
    /// Where it waits to be read again, or -1.
    int StaleSlot = -1;
    bool Listens = false;
    /// How many components its object had when `Listens` was worked out.
    int ComponentsSeen = 0;

    void OnTransformChanged() override;
};

/// Kept in an array of their own, which a query runs through without touching the colliders.
struct ProxyBounds {
    Vector2 Min, Max;
    int LayerBit = 0;

    static ProxyBounds Around(const Shape2D& shape, int layers);
    bool Overlaps(const ProxyBounds& other) const {
        return (Min.x <= other.Max.x) & (other.Min.x <= Max.x) & (Min.y <= other.Max.y) & (other.Min.y <= Max.y);
    }
};

class PhysicsWorld {
public:
    /// Solid colliders that are this close count as touching.
    static constexpr float ContactMargin = 0.01f;

    static PhysicsWorld& Instance();

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void MarkStale(ColliderProxy& proxy);
    static ColliderProxy* ProxyOf(const Collider2D& collider) { return collider._proxy; }
    /// Reads the colliders that have changed.
    void Refresh();

    /// Visits the colliders on the layers of `area` whose bounds touch it, until `visit` gives false.
    template <class Visit>
    void ForEachNear(const ProxyBounds& area, Visit visit) {
        Refresh();
        const ProxyBounds* bounds = _bounds.data();
        for (std::size_t i = 0, count = _bounds.size(); i < count; ++i) {
            if ((bounds[i].LayerBit & area.LayerBit) && bounds[i].Overlaps(area) && !visit(*_proxies[i])) return;
        }
    }

    void MoveBodies(float seconds);
    void DeliverContacts();

    std::vector<Ref<Rigidbody2D>> Bodies;

private:
    /// The earlier serial comes first.
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> Serials;
        Ref<Collider2D> First, Second;
        bool IsTrigger;
    };

    bool RefreshListeners();
    void FindContacts(std::vector<Contact>& contacts);
    static void Deliver(const Contact& contact, bool entering);

    std::vector<std::unique_ptr<ColliderProxy>> _proxies;
    std::vector<ProxyBounds> _bounds;
    std::vector<ColliderProxy*> _stale;
    std::vector<Contact> _contacts, _previousContacts;
    std::vector<int> _sweepOrder;
    std::uint64_t _nextSerial = 0;
};

}  // namespace Engine
