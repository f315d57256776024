// Queries, contacts and falling bodies.
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

// Writes down contacts in the order they are reported: + for entering a trigger, - for leaving, !
// for a collision, each followed by the other object's name. One string then checks order, number
// and partners at once.
class Recorder : public Component, public IContactListener {
public:
    void OnTriggerEnter2D(Ref<Collider2D> other) override {
        // The note is taken before the handler runs, so it stands even if the handler disables or
        // destroys objects.
        Notes += "+" + other->Name();
        OnEnter.Invoke(other);
    }
    void OnTriggerExit2D(Ref<Collider2D> other) override { Notes += "-" + other->Name(); }
    void OnCollisionEnter2D(Ref<Collider2D> other) override { Notes += "!" + other->Name(); }

    std::string Notes;
    Action<Ref<Collider2D>> OnEnter;
};

class PhysicsTest : public EngineTest {
protected:
    template <class T = CircleCollider2D>
    static Ref<T> Place(std::string name, Vector2 position, bool trigger = false) {
        const auto collider = GameObject::Create(std::move(name))->AddComponent<T>();
        collider->GetTransform()->SetPosition(position);
        collider->SetIsTrigger(trigger);
        return collider;
    }
    // Advances physics alone in steps of 0.02 seconds; Step, in contrast, runs frames of the
    // engine.
    static void Simulate(int steps = 1) {
        for (int i = 0; i < steps; ++i) Physics2D::Step(0.02f);
    }

    // Queries fill the places that exist and do not add more, so the size of four is also the most
    // they can report.
    List<Ref<Collider2D>> _found{4, nullptr};
};

TEST_F(PhysicsTest, QueriesSeeEachChangeAtOnce) {
    const auto parent = GameObject::Create("parent")->GetTransform();
    const auto unit = Place("unit", {0, 0});
    unit->GetTransform()->SetParent(parent);
    const int enemies = Layers::MaskOf(Layers::FromName("Enemy"));
    // Asks for enemies within 1 of (5, 0). No simulation step runs between the changes, so each
    // answer must come from the current transforms.
    const auto count = [&] { return Physics2D::OverlapCircle({5, 0}, 1, _found, enemies); };
    EXPECT_EQ(count(), 0);
    parent->SetPosition({4, 0});
    EXPECT_EQ(count(), 0);
    unit->GetGameObject()->SetLayer(Layers::FromName("Enemy"));
    EXPECT_EQ(count(), 1);
    // The unit's radius is 0.5, so at distance 1.6 it stays just out of reach. Scaling y by 2 then
    // doubles the radius, as a circle follows the larger axis, and it is hit again.
    parent->SetPosition({3.4f, 0});
    EXPECT_EQ(count(), 0);
    parent->SetLocalScale({1, 2, 1});
    EXPECT_EQ(count(), 1);
    unit->SetRadius(0.1f);
    EXPECT_EQ(count(), 0);
    // The radius is now 0.1 * 2 = 0.2. The offset moves the centre from 3.4 to 4.4, which is
    // inside the queried circle.
    unit->SetOffset({1, 0});
    EXPECT_EQ(count(), 1);
    parent->GetGameObject()->SetActive(false);
    EXPECT_EQ(count(), 0);
}

TEST_F(PhysicsTest, BoxesTurnAndResultsStopAtTheListsEnd) {
    Place("circle", {3, 3});
    Place<BoxCollider2D>("box", {-3, 3})->GetTransform()->SetEulerAngles({0, 0, 45});
    for (const auto [degrees, name] : {std::pair(45.0f, "circle"), {-45, "box"}}) {
        ASSERT_EQ(Physics2D::OverlapBox({0, 0}, {8, 0.2f}, degrees, _found), 1);
        EXPECT_EQ(_found[0]->Name(), name);
    }
    // Half the length is 3.65, while the turned box begins 4.24 - 0.5 = 3.74 away. An unturned box
    // would reach in with its corner at 3.54.
    EXPECT_EQ(Physics2D::OverlapBox({0, 0}, {7.3f, 0.2f}, -45, _found), 0);
    // A turned corner reaches 0.71 above the centre, so 0.65 is inside. The next point lies 0.64
    // out along the diagonal, past the side at 0.5, though an unturned box would contain it.
    EXPECT_EQ(Physics2D::OverlapPoint({-3, 3.65f})->Name(), "box");
    EXPECT_FALSE(Physics2D::OverlapPoint({-3.45f, 3.45f}));

    for (int i = 0; i < 6; ++i) Place("crowd", {20, 0});
    EXPECT_EQ(Physics2D::OverlapCircle({20, 0}, 1, _found), 4);
}

TEST_F(PhysicsTest, CastKeepsTheNearestHitsInOrder) {
    Place("far", {0, 9});
    Place<BoxCollider2D>("second", {0.3f, 6});
    Place("beside", {0.8f, 1});
    Place("first", {0.5f, 3});
    List<RaycastHit2D> hits(2);
    // The cast box is 30 high and centred at -15, so its top edge starts at y = 0 and distances
    // count from there. It spans x from -0.2 to 0.2, which misses "beside", whose edge is at 0.3.
    ASSERT_EQ(Physics2D::BoxCast({0, -15}, {0.4f, 30}, 0, Vector2::Up, hits, 30), 2);
    EXPECT_EQ(hits[0].Collider->Name(), "first");
    // The corner at x = 0.2 is 0.3 from the circle's centre line, so it touches 0.4 below the
    // centre: 3 - 0.4 = 2.6.
    EXPECT_NEAR(hits[0].Distance, 2.6f, 1e-3f);
    EXPECT_NEAR(hits[0].Point.x, 0.2f, 1e-3f);
    EXPECT_NEAR(hits[1].Point.y, 5.5f, 1e-3f);
    EXPECT_EQ(Physics2D::BoxCast({0, -15}, {0.4f, 30}, 0, Vector2::Up, hits, 2), 0);
}

TEST_F(PhysicsTest, ThePointerPassesThroughUnitsToTheBoard) {
    struct Board : Component, IDragHandler {
        void OnDrag(const PointerEvent&) override {}
    };
    const auto camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->IsMain = true;
    camera->GetTransform()->SetPosition({0, 0, -10});
    const auto board = Place<BoxCollider2D>("board", {1, 1})->GetGameObject();
    board->AddComponent<Board>();
    Place("unit", {1, 1});
    // Unit and board both cover this point, but only the board has a drag handler, so it becomes
    // the target. At x = 1.6 the pointer is past the edge of both, at 1.5.
    EXPECT_EQ(PointerSystem::HitTest(camera->WorldToScreenPoint({1.2f, 1})).Target, board);
    EXPECT_FALSE(PointerSystem::HitTest(camera->WorldToScreenPoint({1.6f, 1})).Target);
}

TEST_F(PhysicsTest, TriggersEnterOnceAndLeaveAlsoByDeactivation) {
    const auto zone = Place("zone", {0, 0}, true)->GetGameObject()->AddComponent<Recorder>();
    const auto unit = Place("a", {0.5f, 0})->GetGameObject();
    // Placing the objects reports nothing; contacts are found when physics steps.
    EXPECT_EQ(zone->Notes, "");
    Step(10);
    unit->SetActive(false);
    unit->SetActive(true);
    Simulate(3);
    unit->GetTransform()->SetPosition({5, 0});
    Simulate(3);
    unit->GetTransform()->SetPosition({0, 0});
    Simulate();
    Destroy(unit);
    Step(5);
    // The pairs come from switching off and on, from moving away and back, and from being
    // destroyed. Ten frames of lasting contact add no second entry.
    EXPECT_EQ(zone->Notes, "+a-a+a-a+a-a");
}

TEST_F(PhysicsTest, HandlersMayDisableDestroyAndCreate) {
    const auto bullet = Place("bullet", {0, 0}, true)->GetGameObject()->AddComponent<Recorder>();
    Place("a", {0, 0});
    const auto doomed = Place("b", {0, 0});
    Place("c", {0, 0});
    Place("d", {0, 0});
    bullet->OnEnter = [&](Ref<Collider2D> other) {
        // This runs at the entry of "a", so "b" is gone before its own turn and must not be
        // reported.
        DestroyImmediate(doomed->GetGameObject());
        Place("new", {0, 0});
        // Switching the bullet off in the middle of the reports must also suppress those still
        // due, here the one for "d".
        if (other->Name() == "c") bullet->GetGameObject()->SetActive(false);
    };
    Simulate(2);
    EXPECT_EQ(bullet->Notes, "+a+c");
}

TEST_F(PhysicsTest, BodiesFallPileUpAndTakeImpulses) {
    // The ground's top lies at y = 0, so a box of height 1 comes to rest at 0.5 and number i of
    // the pile at 0.5 + i.
    const auto ground = Place<BoxCollider2D>("ground", {0, -0.5f})->GetGameObject()->AddComponent<Recorder>();
    List<Ref<Rigidbody2D>> pile;
    for (int i = 0; i < 10; ++i) {
        pile.Add(
            Place<BoxCollider2D>(std::to_string(i), {0, 3.0f + 2 * i})->GetGameObject()->AddComponent<Rigidbody2D>());
    }
    // Six seconds are enough for the boxes, which start with gaps of 1 between them, to land and
    // settle.
    Simulate(300);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(pile[i]->Position().y, 0.5f + i, 0.02f);
        EXPECT_NEAR(pile[i]->Velocity().y, 0, 0.01f);
    }
    // Only the lowest box ever touches the ground, and its landing counts as one collision however
    // long it rests there.
    EXPECT_EQ(ground->Notes, "!0");

    pile[0]->AddImpulse({0, 60});
    Simulate(15);
    EXPECT_GT(pile[0]->Position().y, 1);
    // The push from below must lift the pile without any box sinking more than 0.1 into the next
    // or passing through it.
    for (int i = 1; i < 10; ++i) EXPECT_GT(pile[i]->Position().y, pile[i - 1]->Position().y + 0.9f);
}

}  // namespace
