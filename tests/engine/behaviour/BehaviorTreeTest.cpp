// Tree files, the runner's life cycle, events and the stock tasks.
#include "engine/behaviour/BehaviorTree.h"

#include <gmock/gmock.h>

#include "engine/scene/Transform.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/Content.h"
#include "tests/support/TreeTasks.h"

using namespace TreeTasks;
using Oxbow::AssetBundles::AssetBundleManager;

namespace {

// Runs small behaviour trees written as YAML and compares what their probes did with a trace
// string. Run writes the tree file, makes a runner through Runner, enables it and throws away the
// waking trace; Tick then moves frames and trees on and returns what was added. Probes and the end
// callback all write into the shared Probe::Trace, so Take empties it between checks. Tests that
// need to act in the middle of a tick hook into probe "a" through Probe::During.
class BehaviorTreeTest : public ContentTest {
protected:
    // The hook is static and may hold an action that refers to this fixture, so it must not
    // outlive the test.
    ~BehaviorTreeTest() override { Probe::During = nullptr; }

    void Run(const std::string& yaml, Sources more = {}) {
        more["ai/Main.tree.yaml"] = yaml;
        UseContent(more);
        _tree = Runner();
        // Set on the main tree alone; other runners end without an S or F in the trace.
        _tree->OnBehaviorEnd = [](TreeStatus status) { Probe::Trace += status == TreeStatus::Success ? "S" : "F"; };
        _tree->EnableBehavior();
        Take();
    }
    // Each call gives another runner of the same file, left stopped until a test enables it. Run
    // must have set the content before.
    static Ref<BehaviorTree> Runner() {
        const auto tree = GameObject::Create("unit")->AddComponent<BehaviorTree>();
        tree->StartWhenEnabled = false;
        tree->SetExternalBehavior(AssetBundleManager::Instance()->LoadAsset<ExternalBehaviorTree>("ai", "Main"));
        return tree;
    }
    // Returns the trace and empties it in one go, so that each check sees just what happened since
    // the last.
    static std::string Take() { return std::exchange(Probe::Trace, ""); }
    static std::string Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The world's frame comes first, so the trees see its results in the same tick.
            Step();
            BehaviorManager::Tick();
        }
        return Take();
    }
    template <class T>
    T Read(const std::string& name) {
        return _tree->GetVariable(name)->Value().Get<T>();
    }
    /// Runs `action` inside the next update of the probe "a".
    static void InsideNextUpdate(Action<> action) {
        Probe::During = [action](std::string name) {
            if (name != "a") return;
            Probe::During = nullptr;
            action();
        };
    }

    Ref<BehaviorTree> _tree;
};

TEST_F(BehaviorTreeTest, RunsPausesStopsAndWakesAgain) {
    Run("[Probe: a, Probe: [b, 2]]");
    // Reading a trace: "w" is waking, "(" a start, "." an update, ")" an end, "p" and "r" pause
    // and resume, and "c" comes when the whole run is over. The number after b is how many updates
    // it needs, so one is still left here.
    EXPECT_EQ(Tick(), "a(a.a)b(b.");
    _tree->DisableBehavior(true);
    // Three ticks pass, but a paused tree makes no updates; the trace holds just the pause itself.
    EXPECT_EQ(Tick(3), "apbp");
    _tree->EnableBehavior();
    // Resuming goes on with b's second update, without waking or starting again.
    EXPECT_EQ(Tick(2), "arbrb.b)acbcS");

    _tree->EnableBehavior();
    EXPECT_EQ(Tick(), "awbwa(a.a)b(b.");
    _tree->GetGameObject()->SetActive(false);
    // Switching the object off ends the running task and closes the run as a failure.
    EXPECT_EQ(Tick(), "b)acbcF");
    EXPECT_EQ(BehaviorManager::RunningCount(), 0);
}

TEST_F(BehaviorTreeTest, MayBeControlledFromInsideItsOwnTick) {
    const auto restart = [this] {
        _tree->DisableBehavior();
        _tree->EnableBehavior();
    };
    // Each control acts during a's update. A pause lets a finish but keeps b from starting until
    // the resume. A stop ends a and fails the run. A restart wakes the new run in the same tick
    // but starts it in the next. Destroying the object leaves nothing to enable.
    const struct {
        Action<> Control;
        std::string ThisTick, AfterEnabling;
    } cases[] = {
        {[this] { _tree->DisableBehavior(true); }, "a(a.apbpa)", "arbrb(b.b)acbcS"},
        {[this] { _tree->DisableBehavior(); }, "a(a.a)acbcF", "awbwa(a.a)b(b.b)acbcS"},
        {restart, "a(a.a)acbcFawbw", "a(a.a)b(b.b)acbcS"},
        {[this] { DestroyImmediate(_tree->GetGameObject()); }, "a(a.a)acbcF", ""},
    };
    // All three parents start b after a here, so one set of traces serves them all.
    for (const char* parent : {"Sequence", "Parallel", "Guard"}) {
        for (const auto& [control, thisTick, afterEnabling] : cases) {
            Run(std::string(parent) + ": [Probe: a, Probe: b]");
            InsideNextUpdate(control);
            EXPECT_EQ(Tick(), thisTick) << parent;
            // After the restart the tree is already enabled, and this call must not wake it a
            // second time; on the destroyed tree it does nothing.
            _tree->EnableBehavior();
            EXPECT_EQ(Tick(), afterEnabling) << parent;
        }
    }
}

TEST_F(BehaviorTreeTest, OtherTreesMayStartAndStopDuringATick) {
    Run("Probe: [a, 9]");
    const auto stopped = Runner(), started = Runner();
    stopped->EnableBehavior();
    // Drops the waking of the second tree, so that the trace below starts with the tick.
    Take();
    InsideNextUpdate([&] {
        stopped->DisableBehavior();
        started->EnableBehavior();
    });
    // All three trees run a probe named a. The stopped one shows "ac" without a start, for it was
    // removed before its turn; the started one wakes at once but waits for the next tick to begin.
    EXPECT_EQ(Tick(), "a(a.acaw");
    EXPECT_EQ(Tick(), "a.a(a.");
}

TEST_F(BehaviorTreeTest, ATaskThatThrowsFailsAndNamesItsLine) {
    Run("Selector:\n  - Probe: a\n  - Probe: b");
    InsideNextUpdate([] { throw Error("broken"); });
    // The exception counts as a plain failure, so the selector moves on to b and the run succeeds.
    EXPECT_EQ(Tick(), "a(a.a)b(b.b)acbcS");
    EXPECT_THAT(TakeErrors().First(), testing::HasSubstr("Main.tree.yaml:2: Probe: broken"));
}

TEST_F(BehaviorTreeTest, EachRunnerHasItsOwnVariablesWhichARestartCanReset) {
    Run(R"(
variables: {n: 2, sums: [7]}
Sequence:
  - AppendSum: {Sums: $sums, Terms: [$n, 10], Weighted: [{Value: $n, Weight: 100}]}
  - AppendSum: {Sums: $sums, Bonus: ~}
  - AppendSum: {Sums: $sums, Bonus: $n}
)");
    const auto other = Runner();
    // 3.9 becomes 3 in the int variable. The first sum is then 3 + 10 + 3 * 100 = 313; a null
    // bonus appends -1, and the last task appends 3.
    _tree->SetVariableValue("n", 3.9f);
    Tick();
    EXPECT_EQ(*Read<ListRef<int>>("sums"), (List<int>{7, 313, -1, 3}));
    // The lists are separate as well as the variables: the other runner still has just the 7 from
    // the file.
    EXPECT_EQ(other->GetVariable("sums")->Value().Get<ListRef<int>>()->Count(), 1);

    _tree->EnableBehavior();
    Tick();
    // Without a reset, the second run adds three more sums to the four entries already there.
    EXPECT_EQ(Read<ListRef<int>>("sums")->Count(), 7);
    _tree->ResetValuesOnRestart = true;
    _tree->EnableBehavior();
    Tick();
    // Reset to the file's values, the list starts at 7 and n at 2, which gives 2 + 10 + 200 = 212.
    EXPECT_EQ(*Read<ListRef<int>>("sums"), (List<int>{7, 212, -1, 2}));
}

TEST_F(BehaviorTreeTest, AGivenVariableReplacesTheTreesOwnForEveryTaskBoundToIt) {
    Run(R"(
variables: {n: 2, sums: []}
AppendSum: {Sums: $sums, Terms: [$n, 10], Weighted: [{Value: $n, Weight: 100}], Bonus: $n}
)");
    Tick();
    const auto given = NewVariable<int>(1);
    _tree->SetVariable("n", given);
    EXPECT_EQ(_tree->GetVariable("n"), given);
    _tree->EnableBehavior();
    Tick();
    // Terms, weighted value and bonus all read n: 2 + 10 + 200 + 2 = 214 with the file's variable,
    // 1 + 10 + 100 + 1 = 112 with the given one.
    EXPECT_EQ(*Read<ListRef<int>>("sums"), (List<int>{214, 112}));

    _tree->ResetValuesOnRestart = true;
    _tree->EnableBehavior();
    // The reset writes the file's 2 into the given variable; it does not bring the old variable
    // back.
    EXPECT_EQ(given->Value().Get<int>(), 2);
    // Tasks are bound to n as an int, so a float variable cannot take its place. A name the tree
    // does not know is simply added, as below.
    EXPECT_THROW(_tree->SetVariable("n", NewVariable<float>()), CastError);
    _tree->SetVariable("added", given);
    EXPECT_EQ(_tree->GetVariable("added"), given);
}

TEST_F(BehaviorTreeTest, AnUntypedVariableOfTheFileMayBeReplacedByATypedOne) {
    Run(R"(
variables: {n: 4, out: ~}
Copy: {Value: $n, Result: $out}
)");
    Tick();
    const auto given = NewVariable<int>(7);
    _tree->SetVariable("n", given);
    _tree->EnableBehavior();
    Tick();
    EXPECT_EQ(Read<int>("out"), 7);
    _tree->ResetValuesOnRestart = true;
    _tree->EnableBehavior();
    // The file's 4 is reset into the typed variable as an int.
    EXPECT_EQ(given->Value().Get<int>(), 4);
}

TEST_F(BehaviorTreeTest, EventsReachOnlyHandlersOfTheirForm) {
    Run("Idle");
    // Kept in a variable because the same action is needed again to unregister it.
    const Action<TreeValue> one = [](TreeValue) { Probe::Trace += "1"; };
    _tree->RegisterEvent<TreeValue>("Hit", one);
    _tree->RegisterEvent<TreeValue, TreeValue>("Hit", [](TreeValue, TreeValue) { Probe::Trace += "2"; });
    _tree->RegisterEvent<TreeValue, TreeValue, TreeValue>("Hit", [](auto...) { Probe::Trace += "3"; });
    _tree->RegisterEvent<float, int>("Hit", [](float, int) { Probe::Trace += "T"; });
    _tree->SendEvent("Hit");
    _tree->SendEvent("Hit", 1, {}, {});
    _tree->SendTypedEvent<float, int>("Hit", 1, 2);
    _tree->SendEvent("Hit", 1.0f, 2);
    _tree->SendEvent("Miss", 1);
    _tree->SendEvent("Hit", 1);
    _tree->UnregisterEvent<TreeValue>("Hit", one);
    _tree->SendEvent("Hit", 1);
    // Sending without arguments, the unknown event and the last send after unregistering leave no
    // trace. The untyped send of 1.0f and 2 reaches the handler of two tree values and not the
    // typed one for float and int.
    EXPECT_EQ(Take(), "3T21");
}

TEST_F(BehaviorTreeTest, AnEventIsKeptForTheNextRunOfItsCondition) {
    Run(R"(
Forever:
  - HasReceivedEvent: [Hit, $who, $where]
  - PlaceAt: [$where, $who]
  - SendEvent: {EventName: Hit, Target: $who, Argument1: 5}
  - Probe: a
)");
    const auto victim = Runner();
    victim->RegisterEvent<TreeValue>("Hit", [](TreeValue value) { Probe::Trace += ToText(value.Get<int>()); });
    EXPECT_EQ(Tick(2), "");
    _tree->SendEvent("Hit", victim->GetGameObject(), Vector2(1, 2), {});
    // The event was sent between ticks and is kept until the condition runs. Three ticks give a
    // single pass, so the condition uses the event up.
    EXPECT_EQ(Tick(3), "5a(a.a)");
    EXPECT_EQ(victim->GetTransform()->Position(), Vector3(1, 2));
}

TEST_F(BehaviorTreeTest, ConditionsAreAskedAgain) {
    Run(R"(
variables: {alarm: false}
Priority:
  - Guard: [If: $alarm, Not: {Compare: [1, Greater, 2]}, Probe: [a, 9]]
  - Probe: [b, 9]
)");
    EXPECT_EQ(Tick(), "b(b.");
    _tree->SetVariableValue("alarm", true);
    // The guard is asked again while b runs. Its probe starts and updates before b is ended, and
    // goes on in the second tick.
    EXPECT_EQ(Tick(2), "a(a.b)a.");
    _tree->SetVariableValue("alarm", false);
    EXPECT_EQ(Tick(), "a)b(b.");
}

TEST_F(BehaviorTreeTest, StockParentsEndAsDocumented) {
    // Each trace covers two ticks. In the race b finishes on its second update, which ends a and
    // succeeds. Repeat ignores failures unless told to end on them, and makes one pass per tick
    // here, as Forever does. The last case gets through Try, UntilFailure and OneOf, so its
    // failure comes from Not.
    const std::pair<const char*, const char*> cases[] = {
        {"Race: [Probe: [a, 9], Probe: [b, 2]]", "a(a.b(b.a.b.b)a)acbcS"},
        {"Parallel: [Probe: [a, 9], Fail]", "a(a.a)acF"},
        {"Repeat: {Count: 2, Do: [Probe: a, Fail]}", "a(a.a)a(a.a)acS"},
        {"Repeat: {Count: 2, EndOnFailure: true, Do: [Probe: a, Fail]}", "a(a.a)acF"},
        {"Forever: {Probe: a}", "a(a.a)a(a.a)"},
        {"[Try: Fail, UntilFailure: Fail, OneOf: [Succeed], Not: Succeed]", "F"},
    };
    for (const auto& [yaml, trace] : cases) {
        Run(yaml);
        EXPECT_EQ(Tick(2), trace) << yaml;
    }
}

TEST_F(BehaviorTreeTest, APauseHoldsAWait) {
    Run("Wait: 0.5");
    // Half a second is 30 frames at 60 a second: 20 here and 10 after the pause still leave it
    // waiting, and the next tick ends it. The 60 paused frames do not count.
    EXPECT_EQ(Tick(20), "");
    _tree->DisableBehavior(true);
    Tick(60);
    _tree->EnableBehavior();
    EXPECT_EQ(Tick(10), "");
    EXPECT_EQ(Tick(), "S");
}

TEST_F(BehaviorTreeTest, SubTreesShareVariablesAndComputeWithThem) {
    Run(R"(
variables: {total: 1, half: 0.0, at: ~}
Sequence:
  - {use: Grow, times: 3}
  - Divide: [$total, 2, $half]
  - Divide: [$total, 2]
  - Multiply: [[1, 2], $half, $at]
)",
        {{"ai/Grow.tree.yaml",
          "params: {times: 1}\nvariables: {total: 100}\n"
          "Repeat: {Count: $times, Index: $pass, Do: [Add: [$total, $pass], Add: [$total, 1]]}"}});
    Tick();
    // The outer total of 1 wins over the subtree's 100. Three passes add 0, 1 and 2 and a further
    // 1 each, giving 7. Divide first stores 3.5 in half; without a result it then writes back to
    // total, where 7 / 2 is 3 as an int.
    EXPECT_EQ(Read<int>("total"), 3);
    EXPECT_EQ(Read<Vector2>("at"), Vector2(3.5f, 7));
}

TEST_F(BehaviorTreeTest, IdleTasksHearTriggers) {
    Run("[Idle, Probe: a]");
    _tree->GetGameObject()->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    GameObject::Create("enemy")->AddComponent<CircleCollider2D>();
    // Idle keeps a from ever starting, yet a hears the trigger, and just once in five ticks.
    EXPECT_EQ(Tick(5), "at");
}

TEST_F(BehaviorTreeTest, ThePackerRefusesWhatCouldNotRun) {
    const std::pair<const char*, const char*> cases[] = {
        {"Wiat: 1", "Wiat"},
        {"Wait: {Secnods: 1}", "Wait has no parameter 'Secnods'"},
        {"Wait: soon", "soon"},
        {"Wait: [1, 2]", "takes 1 values"},
        {"Wait: $typo", "$typo is used only here"},
        {"[Wait: $n, Probe: [a, $n]]", "Copy converts"},
        {"Probe: $name", "plain field"},
        {"{Wait: 1, Idle: ~}", "exactly one task"},
        {"Forever", "needs a task"},
        {"Arithmetic", "only a base"},
    };
    for (const auto& [yaml, message] : cases) {
        // The bad task is put on the second line, after a valid one, so the expected place is the
        // same for all cases.
        const List<std::string> errors = PackErrors({{"ai/Bad.tree.yaml", std::string("- Idle\n- ") + yaml}});
        ASSERT_EQ(errors.Count(), 1) << yaml;
        EXPECT_THAT(errors[0], testing::AllOf(testing::HasSubstr("Bad.tree.yaml:2"), testing::HasSubstr(message)));
    }
}

}  // namespace
