// The pools of scene objects and of plain objects.
#include "engine/reflect/TypeOf.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemplateSamples.h"

using namespace App::Pool;
using namespace TemplateSamples;

namespace {

class PoolsTest : public EngineTest {
protected:
    Ref<PooledObject> Take() const { return Pool->Get<PooledObject>(Original); }

    Ref<GameObjectPool> Pool = New<GameObjectPool>();
    Ref<GameObject> Original = GameObject::CreateDormant("Arrow");
};

TEST_F(PoolsTest, ReusesTheOldestOnceTwoAreQueuedAndQueuesOneRecycledTwiceTwice) {
    int made = 0;
    Pool->OnNewObjectInstantiated += [&](Ref<GameObject>) { ++made; };
    const Ref<PooledObject> first = Take();
    first->Recycle();
    // A single queued object is not reused yet, so this makes a second one.
    const Ref<PooledObject> second = Take();
    EXPECT_FALSE(second == first);
    second->Recycle();
    // With two in the queue, the one that was recycled first comes out.
    EXPECT_TRUE(Take() == first);
    EXPECT_EQ(made, 2);

    first->Recycle();
    Pool->Recycle(first);
    // The queue now holds second, first, first.
    EXPECT_TRUE(Take() == second);
    EXPECT_TRUE(Take() == first);
    // One entry of first is left from the double recycling, so the queue becomes first, second.
    second->Recycle();
    EXPECT_TRUE(Take() == first) << "handed out again while in use";
    EXPECT_EQ(made, 2);

    // Just second is queued here, so Clear destroys it and leaves first, which is handed out.
    Pool->Clear();
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(PoolsTest, ATimedObjectResetsAndComesBackManual) {
    Original->AddComponent<SampleRecycleHook>();
    const Ref<PooledObject> pooled = Take();
    pooled->GetGameObject()->SetActive(true);
    pooled->GetTransform()->SetParent(GameObject::Create("Field")->GetTransform());
    pooled->GetTransform()->SetPosition({1, 2, 0});
    pooled->Method = RecycleMethod::Time;
    pooled->Duration = 0.5f;

    StepSeconds(0.45f);
    EXPECT_TRUE(pooled->GetGameObject()->ActiveSelf());
    // 0.45 + 0.1 = 0.55 seconds, past the duration of 0.5.
    StepSeconds(0.1f);
    EXPECT_FALSE(pooled->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pooled->Method, RecycleMethod::Manual);
    // The hook is called once, before the object is switched off.
    EXPECT_EQ(pooled->GetComponent<SampleRecycleHook>()->CallsWhileActive, 1);
    EXPECT_FALSE(pooled->GetTransform()->Parent());
    EXPECT_EQ(pooled->GetTransform()->Position(), Vector3(0, 0, 0));
}

TEST_F(PoolsTest, NeverHandsOutWhatASceneLoadDestroyed) {
    // Three are queued, more than the two that reuse needs, so the next Take would draw on them if
    // they still counted.
    for (const Ref<PooledObject>& pooled : {Take(), Take(), Take()}) pooled->Recycle();
    World::UnloadScene();
    EXPECT_TRUE(Take());
}

TEST_F(PoolsTest, PlainObjectsAreKeptByTheirExactClass) {
    ObjectPoolSet pools;
    const Ref<SampleReusable> item = pools.Get<SampleReusable>();
    pools.Recycle(item);
    pools.Recycle(item);
    // The pool does not keep an object of a derived class, so the count below stays at 2.
    pools.GetPool<SampleReusable>()->Recycle(New<DerivedReusable>());
    EXPECT_EQ(pools.GetPool<SampleReusable>()->GetCount(), 2) << "one object recycled twice counts twice";
    EXPECT_TRUE(pools.Get<SampleReusable>() == item);
    pools.Recycle(item);
    pools.Clear();
    // Handed out (a), recycled twice (rr), handed out (a), recycled (r), then dropped twice by
    // Clear (dd), because it is queued twice.
    EXPECT_EQ(item->Calls, "arrardd");
    EXPECT_THROW(pools.GetPool<SampleRecord>(), ArgumentError);
}

}  // namespace
