// The queries, and where physics joins the frame and the pointer.
#include "engine/physics/Physics2D.h"

#include "engine/host/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

namespace {

int Overlap(const Shape2D& shape, List<Ref<Collider2D>>& results, int layerMask) {
    int count = 0;
    PhysicsWorld::Instance().ForEachNear(ProxyBounds::Around(shape, layerMask), [&](const ColliderProxy& proxy) {
        // Checked before the write, so a list of length 0 is never indexed and the count cannot
        // pass the list's length.
        if (count == results.Count()) return false;
        if (Separate(shape, proxy.Shape).Gap <= 0) results[count++] = proxy.Collider;
        return true;
    });
    return count;
}

Ref<Collider2D> TopmostAt(Vector2 point, int layerMask, bool (*accepts)(const Collider2D&)) {
    const Shape2D dot = Shape2D::Circle(point, 0);
    const ColliderProxy* top = nullptr;
    // Pairs compare by their first part, then by the second. Negating z makes the least z rank
    // highest, so z -1 with serial 3 beats z 0 with serial 9; at equal z the later serial wins.
    const auto rank = [](const ColliderProxy& proxy) {
        return std::pair(-proxy.Collider->GetTransform()->Position().z, proxy.Serial);
    };
    PhysicsWorld::Instance().ForEachNear(ProxyBounds::Around(dot, layerMask), [&](const ColliderProxy& proxy) {
        // The cheap geometric test comes first, so the parent walks of HandlesPointer run only for
        // colliders that hold the point.
        if (Separate(proxy.Shape, dot).Gap <= 0 && accepts(*proxy.Collider) && (!top || rank(proxy) > rank(*top))) {
            top = &proxy;
        }
        return true;
    });
    return top ? top->Collider : nullptr;
}

/// Colliders that nobody would hear the pointer through, such as those of units, do not hide the board.
bool HandlesPointer(const Collider2D& collider) {
    return collider.GetComponentInParent<IPointerDownHandler>() ||
           collider.GetComponentInParent<IPointerClickHandler>() || collider.GetComponentInParent<IDragHandler>();
}

Ref<GameObject> HitTestWorld(Vector2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // Slides the origin along the ray to the plane z = 0. From z -10 with a direction z of 1 the
    // factor is -10, and subtracting it moves 10 forward.
    const Vector2 onGround = ray.Origin - ray.Direction * (ray.Origin.z / ray.Direction.z);
    const Ref<Collider2D> collider = TopmostAt(onGround, Physics2D::AllLayers, HandlesPointer);
    return collider ? collider->GetGameObject() : nullptr;
}

// These constants exist for their initialisers, which register the callbacks during static
// initialisation.
const bool steppedEachFixedStep = World::AddStep(FramePhase::Physics, [] { Physics2D::Step(Time::FixedDeltaTime); });
// With every collider gone, this only lets go of the last contacts.
const bool resetWithTheWorld = World::AddStep(FramePhase::Reset, [] { PhysicsWorld::Instance().DeliverContacts(); });
const bool testedForThePointer = PointerSystem::SetWorldHitTest(HitTestWorld);

}  // namespace

int Physics2D::OverlapCircle(Vector2 centre, float radius, List<Ref<Collider2D>>& results, int layerMask) {
    return Overlap(Shape2D::Circle(centre, radius), results, layerMask);
}

int Physics2D::OverlapBox(Vector2 centre, Vector2 size, float degrees, List<Ref<Collider2D>>& results, int layerMask) {
    return Overlap(Shape2D::Box(centre, size, degrees), results, layerMask);
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    return TopmostAt(point, layerMask, [](const Collider2D&) { return true; });
}

int Physics2D::BoxCast(Vector2 origin, Vector2 size, float degrees, Vector2 direction, List<RaycastHit2D>& results,
                       float distance, int layerMask) {
    // A unit direction makes the distance, and each hit's Distance, a length in world units.
    direction.Normalize();
    // An infinite distance times a zero component would not be a number and would spoil the swept
    // bounds; the cap keeps them finite.
    distance = std::min(distance, Math::FloatMax / 2);
    const Shape2D box = Shape2D::Box(origin, size, degrees);
    ProxyBounds swept = ProxyBounds::Around(box, layerMask);
    // Stretches the box's bounds only towards the movement: a cast of 5 to the left lowers Min.x
    // by 5 and leaves Max.x alone.
    swept.Min += Vector2::Min(direction * distance, Vector2::Zero);
    swept.Max += Vector2::Max(direction * distance, Vector2::Zero);

    int count = 0;
    PhysicsWorld::Instance().ForEachNear(swept, [&](const ColliderProxy& proxy) {
        const float travelled = DistanceToTouch(box, direction, distance, proxy.Shape);
        // A negative result counts as a miss, while 0 is a valid hit at the start.
        if (travelled < 0) return true;
        // Insertion from the back keeps the front sorted. With 1 and 4 stored in a list of three,
        // a hit at 2 gets place 1 and the 4 moves to place 2. Equal distances stay in the order
        // they were found.
        int place = count;
        while (place > 0 && results[place - 1].Distance > travelled) --place;
        // The list is full of hits at least as near, or has no room at all.
        if (place == results.Count()) return true;
        // In a full list the count stays as it is and the farthest hit drops out: 1 and 4 in a
        // list of two become 1 and 2.
        count = std::min(count + 1, results.Count());
        for (int i = count - 1; i > place; --i) results[i] = results[i - 1];
        Shape2D arrived = box;
        arrived.Centre += direction * travelled;
        // The box is placed where it touches; its point nearest the collider's centre is then
        // brought onto the collider.
        results[place] = {proxy.Collider, proxy.Shape.ClosestPoint(arrived.ClosestPoint(proxy.Shape.Centre)),
                          travelled};
        return true;
    });
    return count;
}

void Physics2D::RefreshListeners(const Ref<GameObject>& object) {
    for (const Ref<Collider2D>& collider : object->GetComponents<Collider2D>()) {
        // The object holds at least this collider, so a stored count of 0 cannot match and
        // PhysicsWorld asks the listeners again before it next looks for contacts.
        if (ColliderProxy* proxy = PhysicsWorld::ProxyOf(*collider)) proxy->ComponentsSeen = 0;
    }
}

void Physics2D::Step(float seconds) {
    PhysicsWorld::Instance().MoveBodies(seconds);
    PhysicsWorld::Instance().DeliverContacts();
}

}  // namespace Engine
