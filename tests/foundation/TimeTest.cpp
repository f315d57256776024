// Delayed calls, the server's clock and date helpers.
#include "engine/scene/World.h"
#include "foundation/time/TimeManager.h"
#include "foundation/time/TimeUtil.h"
#include "tests/support/EngineTest.h"

namespace {

// Covers delayed calls, the estimate of the server's time and the reading of dates. Each delayed
// call appends a mark to a shared string, so the string shows both which calls ran and in what
// order. Some tests drive a timeline directly by advancing the clock and updating it, and others
// go through the manager and whole frames.
class TimeTest : public EngineTest {
protected:
    Action<> Note(char mark) {
        return [this, mark] { ran += mark; };
    }

    std::string ran;
};

TEST_F(TimeTest, CallsRunStrictlyAfterTheirDueTimeAndLastScheduledFirst) {
    Oxbow::Time::DelayCallBack timeline;
    timeline.Add(2, Note('c'));
    timeline.Add(1, Note('b'));
    timeline.Add(1, Note('a'));
    Clock::Advance(1);
    timeline.Update();
    EXPECT_EQ(ran, "");
    // The clock was at 1, equal to two due times, which is not yet late enough. At 2.5 all three
    // are due: a before b since it was added later, then c. The second update shows that a call
    // runs once.
    Clock::Advance(1.5);
    timeline.Update();
    timeline.Update();
    EXPECT_EQ(ran, "abc");
}

TEST_F(TimeTest, CallsIgnoreTheTimeScaleAndCanScheduleAndCancel) {
    Time::SetTimeScale(0);
    const int doomed = TimeManager::SetupInvoke(0.002f, Note('x'));
    TimeManager::SetupInvoke(0.001f, [&] {
        ran += 'a';
        TimeManager::CancelInvoke(doomed);
        // A delay of zero is due at the present moment, not before it, so this call waits for the
        // next frame.
        TimeManager::SetupInvoke(0, Note('b'));
    });
    Step();
    EXPECT_EQ(ran, "a");
    Step();
    EXPECT_EQ(ran, "ab");
}

TEST_F(TimeTest, AFailingCallLeavesTheOthersForTheNextFrame) {
    TimeManager::SetupInvoke(0, Note('a'));
    // Added last, so it runs first, and its exception ends the update before the other call is
    // reached. The single error at the end shows that the failed call is not tried again.
    TimeManager::SetupInvoke(0, [] { throw Error("broken"); });
    Step();
    EXPECT_EQ(ran, "");
    Step(2);
    EXPECT_EQ(ran, "a");
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(TimeTest, OnlyCancelAllReachesOtherTimelines) {
    const auto own = TimeManager::NewDelayCallback();
    // An id belongs to the timeline that issued it. The manager cancels on its shared timeline, so
    // this call still runs.
    TimeManager::CancelInvoke(own->Add(0, Note('a')));
    Step();
    own->Add(0, Note('x'));
    TimeManager::SetupInvoke(0, Note('y'));
    TimeManager::CancelInvokeAll();
    // Ids start at 1 and are not reset by cancelling: a took 1, x took 2, and b gets 3.
    EXPECT_EQ(own->Add(0, Note('b')), 3);
    Step();
    EXPECT_EQ(ran, "ab");
}

TEST_F(TimeTest, APooledNodeHoldsItsCancelledCallUntilTheNextAddTakesIt) {
    Oxbow::Time::DelayCallBack timeline;
    Ref<Object> cancelled = New<Object>(), done = New<Object>();
    const Weak<Object> cancelledWatch = cancelled, doneWatch = done;
    timeline.Remove(timeline.Add(0, [held = std::move(cancelled)] {}));
    EXPECT_TRUE(cancelledWatch) << "kept by its node in the pool";
    timeline.Add(0, Note('a'));
    EXPECT_FALSE(cancelledWatch) << "overwritten by the call that took its node";
    timeline.Add(0, [held = std::move(done)] {});
    // Id 2 is the call that took the pooled node. A reused node gets a new id, so an old id cannot
    // match a later call.
    EXPECT_TRUE(timeline.IsPending(2));

    Clock::Advance(1);
    timeline.Update();
    EXPECT_EQ(ran, "a");
    EXPECT_FALSE(doneWatch) << "a call that ran is dropped with its node";
    EXPECT_FALSE(timeline.IsPending(2));
    timeline.Remove(timeline.Add(5, Note('x')));
    EXPECT_FALSE(timeline.IsPending(4));
}

TEST_F(TimeTest, AnyFirstUseMakesTheOneHiddenObject) {
    const auto hosts = [] {
        return Engine::World::Roots().CountIf([](const auto& root) { return root->Name() == "TimeManager"; });
    };
    EXPECT_EQ(hosts(), 0);
    // Even a plain question to the manager creates its host object.
    EXPECT_FALSE(TimeManager::IsServerTimeSynced());
    EXPECT_EQ(hosts(), 1);
    TimeManager::NewDelayCallback()->Add(0, Note('b'));
    TimeManager::SetupInvoke(0, Note('a'));
    EXPECT_EQ(hosts(), 1);
    Step();
    EXPECT_EQ(ran, "ab") << "the shared timeline, made first, runs first";
}

TEST_F(TimeTest, ServerTimeRoundsHalvesToEven) {
    EXPECT_FALSE(TimeManager::IsServerTimeSynced());
    // The clock is moved first so that elapsed time must be counted from the moment the server
    // time is set.
    Clock::Advance(7);
    TimeManager::SetServerTime(1000);
    Clock::Advance(1.5);
    // 1001.5 goes up to 1002 and 1002.5 goes down to 1002, both to the even neighbour.
    EXPECT_EQ(TimeManager::ServerTimeUTC(), 1002);
    Clock::Advance(1);
    EXPECT_EQ(TimeManager::ServerTimeUTC(), 1002);
    EXPECT_EQ(TimeManager::ServerTimeUTCDecimal(), 1002.5);

    TimeManager::SetServerTime("19700102000001");
    EXPECT_EQ(TimeManager::ServerTimeUTC(), 86401);
}

TEST_F(TimeTest, DatesAreReadAsWrittenAndCountedByTheirReading) {
    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(TimeUtil::ToStringFull(TimeUtil::ParseDataNone(fallback, "2024.1.5")), "20240105000000");
    EXPECT_EQ(TimeUtil::TotalSeconds(TimeUtil::ParseDate(fallback, "19700102")), 86400);
    // The fraction is cut toward zero, so -0.9 gives 0 and not -1.
    EXPECT_EQ(TimeUtil::TotalSeconds(TimeUtil::ZeroUTC.AddSeconds(-0.9)), 0);
    EXPECT_EQ(TimeUtil::ParseFull(fallback, ""), fallback);
    // Thirteen digits are one short of a full date and time. This text and the empty one both
    // yield the fallback, with one logged error between them.
    EXPECT_EQ(TimeUtil::ParseFull(fallback, "2024010500000"), fallback);
    EXPECT_EQ(TakeErrors(), List<std::string>{"时间配置错误"});

    int days = 0, hours = 0, minutes = 0, seconds = 0;
    // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4. Without a day output, the day is carried into the
    // hours: 24 + 2 = 26.
    TimeUtil::SecondsToDetailTime(93784, days, hours, minutes, seconds);
    EXPECT_EQ((List{days, hours, minutes, seconds}), (List{1, 2, 3, 4}));
    TimeUtil::SecondsToDetailTime(93784, hours, minutes, seconds);
    EXPECT_EQ(hours, 26);
    EXPECT_EQ(TimeFormat::FormatSecToDay(18429), "05:07:09");
}

}  // namespace
