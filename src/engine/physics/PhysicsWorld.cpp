// Keeps the colliders' shapes in step with their transforms, and finds and delivers contacts.
#include "engine/physics/PhysicsWorld.h"

#include <numeric>

#include "engine/host/Guard.h"

namespace Engine {

void ColliderProxy::OnTransformChanged() {
    PhysicsWorld::Instance().MarkStale(*this);
}

ProxyBounds ProxyBounds::Around(const Shape2D& shape, int layers) {
    // The margin lets solid colliders that are close but not overlapping pass the bounds test,
    // since FindContacts counts them as touching.
    const Vector2 reach =
        Vector2(shape.Reach(Vector2::Right), shape.Reach(Vector2::Up)) + Vector2::One * PhysicsWorld::ContactMargin;
    return {shape.Centre - reach, shape.Centre + reach, layers};
}

PhysicsWorld& PhysicsWorld::Instance() {
    // Never freed: colliders may leave while the statics are being destroyed.
    static auto* world = new PhysicsWorld;
    return *world;
}

void PhysicsWorld::Add(Collider2D& collider) {
    // Each proxy has its own allocation because the collider, the transform and the stale list
    // keep its address while the vector grows.
    ColliderProxy& proxy = *_proxies.emplace_back(std::make_unique<ColliderProxy>());
    proxy.Collider = &collider;
    // Serials are not reused, so a collider that is disabled and enabled again counts as a new one
    // in contacts.
    proxy.Serial = ++_nextSerial;
    // The slot indexes both _proxies and _bounds, which must stay parallel. The empty bounds are
    // filled by the next Refresh.
    proxy.Slot = static_cast<int>(_bounds.size());
    _bounds.emplace_back();
    collider._proxy = &proxy;
    collider.GetTransform()->Watch(proxy);
    MarkStale(proxy);
}

void PhysicsWorld::Remove(Collider2D& collider) {
    // Clearing the pointer first makes a second Remove harmless and tells Deliver that the
    // collider has gone.
    ColliderProxy* proxy = std::exchange(collider._proxy, nullptr);
    if (!proxy) return;
    collider.GetTransform()->Unwatch(*proxy);
    // A queued proxy must leave the stale list before it is freed, or Refresh would follow a dead
    // pointer. The last entry takes its place, which also works when the proxy is itself the last.
    if (proxy->StaleSlot >= 0) {
        _stale.back()->StaleSlot = proxy->StaleSlot;
        _stale[proxy->StaleSlot] = _stale.back();
        _stale.pop_back();
    }
    const int slot = proxy->Slot;
    // The last proxy and its bounds fill the hole: with slots 0 to 3, removing 1 moves 3 into 1.
    // The swap keeps the removed proxy alive until the final pop.
    _proxies.back()->Slot = slot;
    std::swap(_proxies[slot], _proxies.back());
    _bounds[slot] = _bounds.back();
    _bounds.pop_back();
    _proxies.pop_back();
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    // A proxy is queued once, however often its transform changes before the next Refresh.
    if (proxy.StaleSlot >= 0) return;
    proxy.StaleSlot = static_cast<int>(_stale.size());
    _stale.push_back(&proxy);
}

void PhysicsWorld::Refresh() {
    for (ColliderProxy* proxy : _stale) {
        proxy->StaleSlot = -1;
        proxy->Shape = proxy->Collider->WorldShape();
        const auto bounds =
            ProxyBounds::Around(proxy->Shape, Layers::MaskOf(proxy->Collider->GetGameObject()->Layer()));
        // A position that is not a number touches nothing, and must not upset the sort.
        const bool valid = bounds.Overlaps(bounds);
        // Reversed bounds, with Min above Max, overlap nothing, and their huge Min.y sorts them to
        // the end.
        _bounds[proxy->Slot] =
            valid ? bounds : ProxyBounds{Vector2::One * Math::FloatMax, -Vector2::One * Math::FloatMax};
    }
    _stale.clear();
}

bool PhysicsWorld::RefreshListeners() {
    bool any = false;
    for (const auto& proxy : _proxies) {
        const List<Ref<Component>>& components = proxy->Collider->GetGameObject()->Components();
        // The component count serves as a cheap sign of change, so the casts and WantsContacts run
        // only when it differs from the last one seen.
        if (std::exchange(proxy->ComponentsSeen, components.Count()) != components.Count()) {
            proxy->Listens = components.Any([](const Ref<Component>& component) {
                const auto* listener = dynamic_cast<IContactListener*>(component.Get());
                return listener && listener->WantsContacts();
            });
        }
        any |= proxy->Listens;
    }
    return any;
}

void PhysicsWorld::FindContacts(std::vector<Contact>& contacts) {
    if (!RefreshListeners()) return;
    Refresh();
    _sweepOrder.resize(_bounds.size());
    std::iota(_sweepOrder.begin(), _sweepOrder.end(), 0);
    // Sorts slot numbers instead of the bounds, whose order must keep matching _proxies.
    std::ranges::sort(_sweepOrder, {}, [this](int slot) { return _bounds[slot].Min.y; });

    const auto test = [&](const ColliderProxy* a, const ColliderProxy* b) {
        if (!(a->Listens || b->Listens) || a->Collider->GetGameObject() == b->Collider->GetGameObject()) return;
        const bool isTrigger = a->Collider->IsTrigger() || b->Collider->IsTrigger();
        // The lower serial goes first, so serials 7 and 3 give the key (3, 7) whichever was found
        // first, and steps can be compared.
        if (a->Serial > b->Serial) std::swap(a, b);
        if (Separate(a->Shape, b->Shape).Gap > (isTrigger ? 0 : ContactMargin)) return;
        contacts.push_back({{a->Serial, b->Serial}, a->Collider, b->Collider, isTrigger});
    };
    for (auto lower = _sweepOrder.begin(); lower != _sweepOrder.end(); ++lower) {
        const ProxyBounds& bounds = _bounds[*lower];
        // Starts are in ascending order, so the first one above this top ends the search. For
        // bounds from 0 to 2, a start at 1 is tested and one at 2.5 stops the loop.
        for (auto upper = lower + 1; upper != _sweepOrder.end() && _bounds[*upper].Min.y <= bounds.Max.y; ++upper) {
            if (bounds.Overlaps(_bounds[*upper])) test(_proxies[*lower].get(), _proxies[*upper].get());
        }
    }
    // DeliverContacts relies on this order for its binary searches.
    std::ranges::sort(contacts, {}, &Contact::Serials);
}

void PhysicsWorld::DeliverContacts() {
    // Last step's contacts become the previous ones, and the list that was cleared at the end of
    // that step is filled anew.
    std::swap(_contacts, _previousContacts);
    FindContacts(_contacts);
    const auto lacks = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return !std::ranges::binary_search(contacts, contact.Serials, {}, &Contact::Serials);
    };
    // Exits come first: a pooled object may have left and come back within one step.
    for (const Contact& contact : _previousContacts) {
        // Only triggers have an exit notice, so solid contacts end silently.
        if (contact.IsTrigger && lacks(_contacts, contact)) Deliver(contact, false);
    }
    for (const Contact& contact : _contacts) {
        if (lacks(_previousContacts, contact)) Deliver(contact, true);
    }
    _previousContacts.clear();
}

void PhysicsWorld::Deliver(const Contact& contact, bool entering) {
    const auto isPresent = [](const Ref<Collider2D>& collider, std::uint64_t serial) {
        return collider->_proxy && collider->_proxy->Serial == serial;
    };
    const auto notice = !entering           ? &IContactListener::OnTriggerExit2D
                        : contact.IsTrigger ? &IContactListener::OnTriggerEnter2D
                                            : &IContactListener::OnCollisionEnter2D;
    const auto tell = [&](const Ref<Collider2D>& own, std::uint64_t serial, const Ref<Collider2D>& other) {
        if (!isPresent(own, serial)) return;
        const Ref<GameObject> object = own->GetGameObject();
        // The count and the collider's presence are read again each time round, because a handler
        // may add or destroy components or disable the collider.
        for (int i = 0; i < object->Components().Count() && isPresent(own, serial); ++i) {
            const Ref<IContactListener> listener = As<IContactListener>(object->Components()[i]);
            if (listener && other->GetGameObject().Get()) Guard([&] { (*listener.*notice)(other); });
        }
    };
    const auto [firstSerial, secondSerial] = contact.Serials;
    // An earlier handler in this step may have removed either collider, and then nobody hears of
    // the entry. An exit needs only its receiver to be present.
    if (entering && !(isPresent(contact.First, firstSerial) && isPresent(contact.Second, secondSerial))) return;
    tell(contact.First, firstSerial, contact.Second);
    tell(contact.Second, secondSerial, contact.First);
}

}  // namespace Engine
