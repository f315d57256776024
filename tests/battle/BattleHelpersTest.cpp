/*
 * Checks small battle helpers through what can be observed from outside: a string of notes, a
 * start counter, returned point maps, the names of active objects and the current animation. Most
 * tests start asynchronous or timed work, then step the frames by hand, so the expectations depend
 * on where the steps fall. The camp tests instead edit config rows in place before calling the
 * static helpers that read them.
 */
#include "battle/AsyncOperator.h"
#include "battle/CampUtility.h"
#include "battle/view/VisualHelpers.h"
#include "config/tables/HeroTables.h"
#include "config/tables/LordTables.h"
#include "engine/animation/SkeletonAnimation.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

namespace {

class NotingJob : public AsyncJob {
public:
    NotingJob(int order, std::string& notes) : AsyncJob(order), _notes(notes) {}

    // Writes the order when the job starts and a dot one frame later, so jobs that overlap leave
    // their digits side by side before their dots.
    Task<> ExecuteAsync(CancellationToken token) override {
        _notes += ToText(ExecutionOrder());
        co_await NextFrame(token);
        _notes += ".";
    }

private:
    // Held by reference, so the string must outlive the job's last resume.
    std::string& _notes;
};

class CountingOperator : public AsyncOperator {
public:
    Task<> Work() {
        return Run([&] {
            // Counts inside the callback, so a call to Work that Run turns away leaves the counter
            // unchanged.
            ++Starts;
            return DelayFrames(2);
        });
    }

    int Starts = 0;
};

using BattleHelpers = GameTest;

TEST_F(BattleHelpers, JobsRunByOrderAndOperatorsOneAtATime) {
    std::string notes;
    List<Ref<AsyncJob>> jobs;
    for (const int order : {2, 0, 1, 0}) jobs.Add(New<NotingJob>(order, notes));
    New<AsyncJobsExecutor>()->ExecuteJobsAsync(jobs, {}).Forget();

    const auto worker = New<CountingOperator>();
    worker->Work();
    // Comes while the first run still waits out its two frames, so it starts nothing and is not
    // queued for later either.
    worker->Work();
    EXPECT_FALSE(worker->IsCompleted());
    Step(5);
    EXPECT_EQ(worker->Starts, 1);
    worker->Work();
    EXPECT_EQ(worker->Starts, 2);
    // The two jobs of order 0 run together, giving "00..", then 1 and 2 each wait for the group
    // before: "1." and "2.".
    EXPECT_EQ(notes, "00..1.2.");
}

TEST_F(BattleHelpers, SumsCampPointsOverKnownHeroes) {
    using App::Camp::CampUtility;
    const auto heroes = ConfigManager::GetConfig<HeroConfigTable>();
    heroes->GetRowData(101)->HeroCamp = {0, 3};
    heroes->GetRowData(102)->HeroCamp = {3, 4};
    const int first = CampUtility::GetHeroCampPoint(101);
    const int second = CampUtility::GetHeroCampPoint(102);
    // Camp 0 and the unknown hero 5 add nothing; camp 3 is shared, so it gets both heroes' points.
    EXPECT_EQ(CampUtility::GetHeroesTotalCampPoint({101, 5, 102}), (Map<int, int>{{3, first + second}, {4, second}}));
    EXPECT_FALSE(CampUtility::IsHeroInCamp(101, 0));
    EXPECT_TRUE(CampUtility::GetLordsTotalCampPoint(0).IsEmpty());
}

TEST_F(BattleHelpers, CountsALordsPointsOnceForEachOfItsCamps) {
    using App::Camp::CampUtility;
    const auto lord = ConfigManager::GetConfig<LordConfigTable>()->GetRowData(1);
    lord->LordCamp = {2, 0, 2, 5};
    const int points = CampUtility::GetLordCampPoint(1);
    EXPECT_GT(points, 0);
    // Camp 2 is listed twice but counted once, and 0 is skipped.
    EXPECT_EQ(CampUtility::GetLordsTotalCampPoint(1), (Map<int, int>{{2, points}, {5, points}}));

    // The points are looked up even for a lord of no camp, so a missing quality row fails there too.
    lord->LordCamp = {0};
    lord->Quality = 99;
    EXPECT_THROW(CampUtility::GetLordsTotalCampPoint(1), NullReferenceError);
}

TEST_F(BattleHelpers, EffectsFollowTheirLevelAndTheirTimer) {
    const auto root = Spawn(R"(
VFXController: {vfxList: [{Level: 1, ShowObject: A}, {Level: 2, ShowObject: B}, {Level: 3, ShowObject: C}]}
BoomVFXController: {delayTime: 0.5, duration: 1, vfxList: [D]}
/A: {}
/B: {}
/C: {}
/D: {}
)");
    const auto shown = [&] {
        std::string names;
        for (const auto& child : root->GetTransform()->Children()) {
            if (child->GetGameObject()->ActiveSelf()) names += child->Name();
        }
        return names;
    };
    root->GetComponent<VFXController>()->SetValue(2);
    root->GetComponent<BoomVFXController>()->Play();
    EXPECT_EQ(shown(), "B");
    // SetValue shows the one matching level, while SetProgress shows the levels up to it: A and B.
    root->GetComponent<VFXController>()->SetProgress(2);
    StepSeconds(1);
    EXPECT_EQ(shown(), "ABD");
    // D is visible from 0.5 to 1.5 seconds, so it is on at 1 and off at 2.
    StepSeconds(1);
    EXPECT_EQ(shown(), "AB");
}

class SkeletonPlayer : public GameTest {
protected:
    SkeletonPlayer()
        : GameTest({{"test/Flag.skeleton.yaml",
                     "{bones: {pole: {}}, animations: {rise: {duration: 0.2}, wave: {duration: 0.2}}}"}}) {}
};

TEST_F(SkeletonPlayer, KeepsTheSkeletonItFoundFirst) {
    const auto flag = Spawn(R"(
PlaySkeletonAnimOnEnabled: {animationName: rise, loop: true}
SkeletonAnimation: {skeletonDataAsset: test/Flag}
/Other: {SkeletonAnimation: {skeletonDataAsset: test/Flag}}
)");
    const auto own = flag->GetComponent<SkeletonAnimation>();
    const auto other = flag->GetTransform()->Find("Other")->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(own->AnimationName(), "rise");

    own->SetAnimationName("wave");
    flag->GetComponent<PlaySkeletonAnimOnEnabled>()->skeletonAnimation = other;
    // Enabling again replays "rise" on the skeleton found at first, despite the field now pointing
    // to the other.
    flag->SetActive(false);
    flag->SetActive(true);
    EXPECT_EQ(own->AnimationName(), "rise");
    EXPECT_EQ(other->AnimationName(), "");
}

}  // namespace
