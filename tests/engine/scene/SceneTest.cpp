/*
 * Checks the scene's rules for life cycle, parenting and UI rectangles. A component that logs its
 * own callbacks makes their order visible, while Step runs frames one at a time, so each test
 * decides what happens before, within and after a frame. Placement tests set transforms and
 * compare positions worked out by hand. Objects belong to the scene, so a handle can outlast the
 * life of its object and then tests false.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

// Logs its callbacks as words in call order. Take empties the log, so each check sees only what
// happened since the last one.
struct Recorder : Component {
    void Awake() override { Calls += "awake "; }
    void OnEnable() override { Calls += "enable "; }
    void Start() override { Calls += "start "; }
    void Update() override {
        // Logged before the hook runs, since the hook may destroy this object or throw.
        Calls += "update ";
        OnUpdate.Invoke();
    }
    void OnDisable() override { Calls += "disable "; }
    void OnDestroy() override { Calls += "destroy "; }
    std::string Take() { return std::exchange(Calls, {}); }

    std::string Calls;
    Action<> OnUpdate;
};

using Scene = EngineTest;

TEST_F(Scene, LifeCycleFollowsTheAncestorsAndDestructionWaitsForTheFrameEnd) {
    // Callbacks wait while an ancestor is dormant, so the child logs nothing until the parent
    // enters the scene.
    const auto parent = GameObject::CreateDormant("Parent");
    const auto recorder = GameObject::Create("Child", parent->GetTransform())->AddComponent<Recorder>();
    EXPECT_EQ(recorder->Take(), "");
    parent->EnterScene();
    EXPECT_EQ(recorder->Take(), "awake enable ");
    Step();
    parent->SetActive(false);
    Step();
    parent->SetActive(true);
    // Start comes once, before the first update. The frame spent inactive adds no update, and
    // waking up again brings only enable.
    EXPECT_EQ(recorder->Take(), "start update disable enable ");

    Destroy(parent);
    // Destroy only marks the object: it still gets this frame's update and goes at the frame's
    // end.
    EXPECT_TRUE(recorder);
    Step();
    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder->Take(), "update disable destroy ");
    // The handle tests false but still owns the memory, so reading from the dead component is
    // allowed.
    EXPECT_EQ(recorder->Name(), "Child");
}

TEST_F(Scene, AnUpdateThatDestroysItselfAndThrowsStopsNobodyElse) {
    const std::size_t before = Object::LiveCount();
    {
        // A plain pointer, because a Ref captured in the component's own hook would form a cycle
        // and spoil the final live count.
        Recorder* faulty = GameObject::Create("Faulty")->AddComponent<Recorder>().Get();
        const auto next = GameObject::Create("Next")->AddComponent<Recorder>();
        faulty->OnUpdate = [faulty] {
            DestroyImmediate(faulty->GetGameObject());
            throw Error("broken");
        };
        Step();
        EXPECT_EQ(TakeErrors().Count(), 1);
        EXPECT_EQ(next->Take(), "awake enable start update ");
    }
    // The block above has released its handle by now, so only the scene still holds objects and
    // the count can return to its start.
    World::UnloadScene();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Scene, AnObjectDetachedFromAKeptRootStillSurvives) {
    const auto root = GameObject::Create("Root");
    root->KeepAcrossScenes();
    const auto detached = GameObject::Create("Detached", root->GetTransform());
    const auto ordinary = GameObject::Create("Ordinary");
    // Being at the top level again must not turn it into an ordinary object that is unloaded with
    // the scene.
    detached->GetTransform()->SetParent(nullptr);
    World::UnloadScene();
    EXPECT_TRUE(detached);
    EXPECT_FALSE(ordinary);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacement) {
    const auto parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({1, 2, 0});
    parent->SetLocalScale({2, 2, 1});
    const auto child = GameObject::Create("Child")->GetTransform();
    child->SetPosition({5, 2, 0});
    child->SetParent(parent);
    // The offset of 4 from the parent is divided by its scale of 2.
    EXPECT_EQ(child->LocalPosition(), Vector3(2, 0, 0));
    parent->SetLocalEulerAngles({0, 0, 90});
    // Local (2, 0) is scaled to (4, 0), turned by 90 degrees to (0, 4) and moved by (1, 2).
    EXPECT_EQ(child->Position(), Vector3(1, 6, 0));
    // A transform placed under its own child would close a loop in the tree.
    EXPECT_THROW(parent->SetParent(child), ArgumentError);
}

TEST_F(Scene, AnchoredRectsFollowTheirParent) {
    const auto parent = GameObject::CreateUi("Parent")->GetRectTransform();
    const auto bar = GameObject::CreateUi("Bar", parent)->GetRectTransform();
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    // The bar hangs on the parent's top edge, inset by 10 on the left and 30 on the right, and
    // reaches 40 down.
    bar->SetOffsets({10, -40}, {-30, 0});
    parent->SetSizeDelta({400, 200});
    // Width is 400 - 10 - 30 = 360. Seen from the parent's centre, the bar runs from -190 to 170
    // and from 60 to 100, so its middle is (-10, 80).
    EXPECT_EQ(bar->Size(), Vector2(360, 40));
    EXPECT_EQ(bar->LocalPosition(), Vector3(-10, 80, 0));
}

}  // namespace
