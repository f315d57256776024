// Plain and component singletons.
#include "foundation/Singleton.h"

#include "engine/scene/World.h"
#include "foundation/MonoSingleton.h"
#include "foundation/Prelude.h"
#include "tests/support/EngineTest.h"

namespace {

// Pins down how long shared instances live, for plain objects and for scene components. Both kinds
// are made on first request and made anew after they are gone. References handed out earlier may
// outlive the registration, so the tests compare old and new objects.
class Ledger : public Singleton<Ledger> {
public:
    int Total = 0;
};

class Beacon : public MonoSingleton<Beacon> {
public:
    int Inits = 0;

protected:
    // Counts through the shared instance, which must therefore already be registered when this
    // runs.
    void Init() override { ++Instance()->Inits; }
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, DestroyLeavesHandedOutObjectsUsable) {
    const Ref<Ledger> first = Ledger::Instance();
    Ledger::Instance()->Total = 5;
    // Destroy is called on a fresh object, yet it is the shared registration that goes; the old
    // ledger lives on through the reference held here.
    New<Ledger>()->Destroy();
    EXPECT_EQ(first->Total, 5);
    EXPECT_EQ(Ledger::Instance()->Total, 0);

    Ledger::Instance()->Total = 6;
    World::Reset();
    EXPECT_EQ(Ledger::Instance()->Total, 0);
}

TEST_F(SingletonTest, DisposedComponentLastsTheFrameAndIsThenRebuilt) {
    const Ref<Beacon> first = Beacon::Instance();
    first->Dispose();
    // Disposal waits for the end of the frame, so the same component is still served until the
    // step.
    EXPECT_TRUE(Beacon::Instance() == first);
    Step();
    EXPECT_FALSE(IsServiceLive<Beacon>());

    const Ref<Beacon> second = Beacon::Instance();
    EXPECT_FALSE(second == first);
    EXPECT_EQ(second->Inits, 1);
    EXPECT_TRUE(GameObject::Find("SingletonRoot/Beacon") == second->GetGameObject());
}

TEST_F(SingletonTest, FirstPlacedComponentWinsAndSurvivesTheScene) {
    const auto placed = GameObject::Create("Placed")->AddComponent<Beacon>();
    const auto duplicate = GameObject::Create("Duplicate")->AddComponent<Beacon>();
    EXPECT_EQ(TakeErrors(), List<std::string>{"Singleton duplicated class:Beacon"});
    World::UnloadScene();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(Beacon::Instance() == placed);
    EXPECT_EQ(placed->Inits, 1);
}

}  // namespace
