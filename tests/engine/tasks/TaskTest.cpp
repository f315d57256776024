/*
 * Tests coroutines owned by a component: tasks, which can return a value, fail or be cancelled,
 * and routines, which yield their waits. The worker counts the points its coroutines pass, so the
 * tests can tell how far each one got. Time moves only when a test steps frames, and waits are
 * looked at during those steps. Destroying or deactivating the owner must end what it started.
 */
#include "engine/host/Time.h"
#include "engine/scene/Component.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

struct Worker : Component {
    Task<int> Answer(float seconds, CancellationToken token = {}) {
        ++Steps;
        co_await Delay(seconds, token);
        co_return ++Steps;
    }
    Task<> Fail() {
        co_await NextFrame();
        throw Error("failed");
    }
    Task<> WaitOnLocal() {
        const auto local = std::make_unique<bool>(false);
        // The condition reads a local of this coroutine by reference, so polling must stop before
        // the coroutine's frame is freed.
        co_await WaitUntil([&] { return *local; });
        ++Steps;
    }
    Routine Inner() {
        co_yield Wait::Seconds(0.5f);
        ++Steps;
    }
    Routine Outer() {
        ++Steps;
        // Yielding a routine waits for its end, so each round takes as long as Inner does.
        for (;;) co_yield Inner();
    }

    int Steps = 0;
};

struct Tasks : EngineTest {
    Ref<Worker> worker = GameObject::Create("Worker")->AddComponent<Worker>();
};

TEST_F(Tasks, StartEagerlyAndWaitInScaledTime) {
    Time::SetTimeScale(2);
    const Task<int> answer = worker->Answer(1);
    const Task<> both = WhenAll({answer, Delay(2)});
    // The body runs up to its first wait as soon as it is called, before any frame.
    EXPECT_EQ(worker->Steps, 1);
    // At double speed 0.6 s count as 1.2, enough for the first delay but not for the second; 0.5 s
    // more make 2.2.
    StepSeconds(0.6f);
    EXPECT_EQ(answer.Result(), 2);
    EXPECT_TRUE(both.IsPending());
    StepSeconds(0.5f);
    EXPECT_EQ(both.Status(), TaskState::Succeeded);
}

TEST_F(Tasks, CancellationSurfacesAtTheNextPoll) {
    const auto source = New<CancellationTokenSource>();
    const auto answer = worker->Answer(1, source->Token());
    source->Cancel();
    // Cancel only raises the flag; the waiting task notices it in the next frame.
    EXPECT_TRUE(answer.IsPending());
    Step();
    EXPECT_EQ(answer.Status(), TaskState::Cancelled);
}

TEST_F(Tasks, NoFailureIsLost) {
    worker->Fail().Forget();
    worker->Fail();
    // The combined task fails with its first failure instead of waiting nine seconds for the
    // other.
    const Task<> all = WhenAll({worker->Fail(), Delay(9)});
    Step();
    EXPECT_THROW(all.Result(), Error);
    // The forgotten and the dropped task are both logged. The third failure went to the caller
    // through Result and is not logged again.
    EXPECT_EQ(TakeErrors().Count(), 2);
}

TEST_F(Tasks, EndWithTheirOwner) {
    const Task<> waiting = worker->WaitOnLocal();
    Destroy(worker->GetGameObject());
    Step(3);
    EXPECT_EQ(waiting.Status(), TaskState::Cancelled);
    // The condition never became true and the code after the wait did not run.
    EXPECT_EQ(worker->Steps, 0);
}

TEST_F(Tasks, RoutinesNestAndStopWhenDeactivated) {
    const auto routine = worker->StartRoutine(worker->Outer());
    EXPECT_EQ(worker->Steps, 1);
    StepSeconds(1.2f);
    // One step from Outer at the start, then one from Inner at 0.5 s and another at 1 s.
    EXPECT_EQ(worker->Steps, 3);
    worker->GetGameObject()->SetActive(false);
    EXPECT_TRUE(routine->IsDone());
}

}  // namespace
