// Tweens and sequences: their timing, their ends and what they may do from their callbacks.
#include <gmock/gmock.h>

#include "base/Random.h"
#include "engine/host/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    // Passes the same time as scaled and as real time, and moves the tweens without running a
    // whole frame as Step does.
    static void Run(float seconds) { Tweens::Update(seconds, seconds); }
    Action<> Note(char letter) {
        return [this, letter] { _notes += letter; };
    }
    float X() const { return _node->Position().x; }

    Ref<Transform> _node = GameObject::Create("node")->GetTransform();
    std::string _notes;
};

Task<> AwaitThenNote(TweenRef tween, std::string* notes) {
    // Resumes when the tween ends in any way, being killed included. The string must outlive the
    // task.
    co_await tween;
    *notes += "woke";
}

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
    // Step is the end of the range and is left out, since it jumps by design.
    for (int ease = 0; ease < static_cast<int>(Ease::Step); ++ease) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000);
            // As last starts at 0, the first round checks the beginning; after that a thousandth
            // of the way may change the value by 0.03 at most.
            ASSERT_NEAR(value, last, 0.03f) << ease << " at " << i;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
    // Pins the ease's number as well as its curve: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(Eased(static_cast<Ease>(6), 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayThenCompletesAndIsKilled) {
    Tweens::MoveX(_node, 10, 1)->SetEase(Ease::Linear)->SetDelay(1)->OnComplete(Note('c'))->OnKill(Note('k'));
    Run(0.5f);
    // Moved during the delay, so the tween has to start from 2. Half a second after the delay it
    // is at 2 + 8 / 2 = 6, with y left alone.
    _node->SetPosition({2, 7});
    Run(1);
    EXPECT_EQ(_node->Position(), Vector3(6, 7));
    // Far more time than remains: the value stops at its end, and completion is reported before
    // the kill.
    Run(5);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(_notes, "ck");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, NothingCompletesBeforeTheNextUpdate) {
    // The delay of zero is created during an update, and still waits for the next one before it
    // completes.
    Tweens::Sequence()->AppendCallback(Note('a'))->OnComplete([this] { Tweens::Delay(0, Note('b')); });
    EXPECT_EQ(_notes, "");
    Step();
    EXPECT_EQ(_notes, "a");
    Step();
    EXPECT_EQ(_notes, "ab");
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
    for (const auto [type, midway, end] :
         {std::tuple(LoopType::Restart, 1.0f, 4.0f), {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}}) {
        _node->SetPosition({});
        Tweens::MoveX(_node, 4, 1)->SetEase(Ease::Linear)->SetLoops(2, type);
        // A quarter into the second loop: Restart is at 1 again, Yoyo is on its way back at 3, and
        // Incremental has 4 + 1 = 5.
        Run(1.25f);
        EXPECT_FLOAT_EQ(X(), midway);
        Run(1);
        EXPECT_FLOAT_EQ(X(), end);
    }
}

TEST_F(TweenTest, FromRelativeSpeedAndRealTime) {
    _node->SetPosition({1, 0});
    // The relative start is 1 + 4 = 5 and applies at once; the tween then runs back to where the
    // node was.
    Tweens::MoveX(_node, 4, 1)->From(true);
    EXPECT_EQ(X(), 5);
    Run(1);
    EXPECT_EQ(X(), 1);

    // With a speed the 2 means units per second, so 6 units take 3 s. After 1.5 s of real time,
    // with scaled time standing still, x is 1 + 3 = 4.
    Tweens::MoveX(_node, 6, 2)->SetRelative()->SetSpeedBased()->SetEase(Ease::Linear)->SetUnscaled();
    Tweens::Update(0, 1.5f);
    EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(TweenTest, SequenceRunsItsStepsInOrderHoweverLongTheFrame) {
    // The second frame is longer than both loops together, yet must run every callback once per
    // loop and in the same order.
    for (const float frame : {0.05f, 10.0f}) {
        _notes.clear();
        _node->SetPosition({});
        // The joined move starts once the interval is over, so the steps add up to 0.3 + 0.7 + 0.1
        // = 1.1 s.
        const TweenRef sequence = Tweens::Sequence()
                                      ->AppendCallback(Note('a'))
                                      ->AppendInterval(0.3f)
                                      ->Join(Tweens::MoveX(_node, 1, 0.7f)->OnComplete(Note('b')))
                                      ->Append(Tweens::MoveX(_node, 2, 0.1f)->SetRelative()->OnComplete(Note('c')))
                                      ->AppendCallback(Note('d'))
                                      ->SetEase(Ease::InOutQuart)
                                      ->SetLoops(2);
        EXPECT_FLOAT_EQ(sequence->Duration(), 1.1f);
        while (sequence->IsActive()) Run(frame);
        EXPECT_EQ(_notes, "abcdabcd");
        // Each loop moves to 1 and then 2 further. The second loop replays the same values instead
        // of going on from 3.
        EXPECT_EQ(X(), 3);
    }
}

TEST_F(TweenTest, TargetReachesOnlyItsOwnTopLevelTweens) {
    const TweenRef nested = Tweens::MoveX(_node, 1, 1);
    Tweens::Sequence()->Append(nested);
    const TweenRef loose = Tweens::MoveY(_node, 1, 1)->OnComplete(Note('c'));
    // The nested tween answers to its sequence, which has no target, so only the loose one is
    // paused.
    Tweens::Pause(_node);
    Run(0.5f);
    // The default ease has covered 0.75 at half time, and y has not moved.
    EXPECT_EQ(_node->Position(), Vector3(0.75f, 0));
    Tweens::Kill(_node);
    EXPECT_FALSE(loose->IsActive());
    EXPECT_TRUE(nested->IsActive());
    // Killing does not complete a tween, so its callback stays silent.
    EXPECT_EQ(_notes, "");
}

TEST_F(TweenTest, CompletingRunsInnerCallbacksOnlyWhenAsked) {
    for (const bool withCallbacks : {false, true}) {
        Tweens::Sequence()
            ->SetTarget(_node)
            ->Append(Tweens::MoveX(_node, 1, 1)->SetRelative())
            ->AppendCallback(Note('i'))
            ->OnComplete(Note('c'));
        Tweens::Complete(_node, withCallbacks);
    }
    // The first round gives only the outer c, the second i and then c. Both rounds move the node
    // by 1 to the end.
    EXPECT_EQ(_notes, "cic");
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, KillingEndsAWaitAndCancellingKills) {
    const TweenRef killed = Tweens::Delay(5);
    const Task<> waiting = AwaitThenNote(killed, &_notes);
    killed->Kill();
    // The waiting task is woken within Kill itself, without a frame in between.
    EXPECT_EQ(_notes, "woke");

    const auto source = New<CancellationTokenSource>();
    const TweenRef cancelled = Tweens::Delay(5, Note('c'));
    const Task<> wait = cancelled->Wait(source->Token());
    // A paused tween does not advance, but its wait must still notice the cancellation.
    cancelled->Pause();
    source->Cancel();
    Step();
    EXPECT_EQ(wait.Status(), TaskState::Cancelled);
    EXPECT_FALSE(cancelled->IsActive());
}

TEST_F(TweenTest, SurvivesDeadTargetsErrorsAndKillsFromCallbacks) {
    Tweens::MoveX(_node, 1, 1)->OnComplete(Note('x'));
    Tweens::Sequence()->Append(Tweens::Scale(_node, 2, 1))->OnComplete(Note('a'));
    // The single tween on the dead node is dropped without completing, while the sequence carries
    // on and completes without its inner target.
    DestroyImmediate(_node->GetGameObject());
    const Task<> wait = Tweens::Delay(1, [] { throw Error("broken"); })->Wait();
    // KillAll runs inside this sequence's own update, so its next callback and the tween created
    // after it must not run. Tweens before it have already finished.
    Tweens::Sequence()->AppendCallback(Tweens::KillAll)->AppendCallback(Note('x'));
    Tweens::Delay(0, Note('x'));
    Run(1);
    EXPECT_EQ(_notes, "a");
    // The throwing callback is logged, yet the tween still counts as finished and frees the
    // waiting task.
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(TweenTest, CountersKeepTheirPrecision) {
    // This needs 61 bits, so a final value that passed through a double would come out rounded.
    constexpr std::int64_t Huge = (1LL << 60) + 1;
    std::int64_t shown = 0;
    Tweens::Int64(0, Huge, 1, [&](std::int64_t value) { shown = value; });
    int left = 0;
    constexpr int Month = 30 * 86400;
    Tweens::Int(Month, 0, Month, [&](int value) { left = value; })->SetEase(Ease::Linear);
    // Near 2.6 million seconds neighbouring floats are 0.25 apart, so single frames would be lost
    // in a float clock. The 600 frames must add up to 10 s, leaving 90 of 100.
    Run(Month - 100);
    for (int i = 0; i < 600; ++i) Run(FrameSeconds);
    EXPECT_EQ(shown, Huge);
    EXPECT_EQ(left, 90);
}

TEST_F(TweenTest, PathsKeepTheirSpeedAndEndOnTheLastPoint) {
    // The repeated point makes a segment of length zero. The whole path is 3 + 1 = 4 long, so half
    // the time leads to x = 2.
    Tweens::Path(_node, {{3, 0}, {3, 0}, {3, 1}}, 1)->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_EQ(_node->Position(), Vector3(2, 0));
    Run(0.5f);
    EXPECT_EQ(_node->Position(), Vector3(3, 1));

    // Points come in threes, the end first and then its two control points. Halfway, y is (1 + 3 *
    // 5 + 3 * 5 + 1) / 8 = 4.
    Tweens::Path(_node, {{5, 1}, {3, 5}, {5, 5}}, 1, PathType::CubicBezier)->SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(_node->Position().y, 4, 1e-3f);
    // Killing with completion puts the node on the end point, so the next path has no length at
    // all and must simply stay there.
    Tweens::Kill(_node, true);
    Tweens::Path(_node, {{5, 1}}, 1, PathType::CatmullRom);
    Run(0.5f);
    EXPECT_EQ(_node->Position(), Vector3(5, 1));
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    // From 0 to 270 the short way is 90 backwards, so halfway is -45, read as 315. The other mode
    // goes the full 270 and passes 135.
    for (const auto [mode, midway] : {std::pair(RotateMode::Fast, 315.0f), {RotateMode::FastBeyond360, 135}}) {
        _node->SetEulerAngles({});
        Tweens::Rotate(_node, {0, 0, 270}, 1, mode)->SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(_node->EulerAngles().z, midway, 0.01f);
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, PunchShakeAndAddedScaleSettleExactly) {
    Tweens::PunchScale(_node, {0.2f, 0.2f, 0}, 0.3f);
    Run(0.1f);
    // A third of the way through, the punch is at its peak of 1 + 0.2.
    EXPECT_NEAR(_node->LocalScale().x, 1.2f, 1e-3f);
    Run(1);
    Tweens::ShakeScale(_node, 0.2f, {0.2f, 0.2f, 0});
    Run(0.1f);
    EXPECT_NE(_node->LocalScale(), Vector3::One);
    Run(1);
    Tweens::ScaleBy(_node, Vector3::One, 1);
    // Overlapping additions must each add their own share instead of overwriting the other: 1 + 1
    // + 1 = 3. The exact result also shows that punch and shake went back to 1.
    Tweens::ScaleBy(_node, Vector3::One, 0.5f);
    StepSeconds(1.1f);
    EXPECT_EQ(_node->LocalScale(), Vector3::One * 3);
}

TEST_F(TweenTest, AShakeRepeatsWithTheSeed) {
    const auto shake = [this] {
        // Seed and scale are both set back, so two runs differ only if the shake draws on
        // something else.
        Random::Seed(5);
        _node->SetLocalScale(Vector3::One);
        Tweens::ShakeScale(_node, 1, {0.2f, 0.2f, 0});
        Run(0.25f);
        const Vector3 scale = _node->LocalScale();
        Tweens::KillAll();
        return scale;
    };
    const Vector3 first = shake();
    // Guards the comparison below, which two shakes that did nothing would pass as well.
    EXPECT_NE(first, Vector3::One);
    EXPECT_EQ(shake(), first);
}

}  // namespace
