// The controllers and sources of the modes that need no script.
#include "battle/LevelCreator.h"
#include "battle/modes/ChapterControllers.h"
#include "battle/modes/RewardSources.h"
#include "battle/modes/WaveSources.h"
#include "battle/modes/timed/DailyChallengeChapterManager.h"
#include "battle/skills/SkillSet.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/DailyChallengeTables.h"
#include "config/tables/SkillTables.h"
#include "data/DB.h"
#include "engine/reflect/TypeOf.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;
using namespace App::GamePlay::ChapterSource;

namespace {

// Builds chapter controllers, wave sources and reward sources and compares what they hand out with
// rows the tests install or player data they set. A controller or source is made first and then
// either read directly or handed to a battle. The player store DB::User is shared state: making a
// main chapter controller empties its retained skills and the tests watch its chapter number, so
// the order in which controllers are made matters. Installed rows likewise have to be in place
// before the object that reads them is made.
constexpr int FirstChapter = 1;
constexpr int Damage = 101;
constexpr int Trial = 1;

// Battles here run with idle fighters. PlayChapters puts one mode object in the first two slots of
// ChapterSources and leaves the other two to the fixture's chapter, so a real mode is played on
// days that the test controls.
class ChapterControllersTest : public BattleTest {
public:
    ChapterControllersTest() : BattleTest(IdleFighters()) {}

    /// The next battles are those of `mode`, on the fixture's days.
    void PlayChapters(const Ref<SettledChapterController>& mode) {
        // The mode is captured by value, which keeps it alive for later battles, while `chapter`
        // is read through `this` when a level asks for its sources. The override therefore has to
        // be called while the fixture still exists.
        LevelCreator::OverrideChapterSources(
            [mode, this](int, int, ListRef<int>) { return ChapterSources{mode, mode, chapter, chapter}; });
    }
};

// The two other modes are played first, with the skill still in the store. Made earlier, the main
// controller would already have emptied the store, and the zero counts in the loop would prove
// nothing.
TEST_F(ChapterControllersTest, ARetainedSkillEntersOneMainChapterClampedAndWaitsThroughOtherModes) {
    DB::User->RetainSkills.Set({{Damage, 5.f}});
    // The challenge's goals come from its fetched record.
    const auto challenges = App::Activity::DailyChallenge::DailyChallengeChapterManager::Instance();
    // The record is planted by reflection in the manager's `_data` field, and it has to be there
    // before the challenge controller is made below.
    Engine::TypeOf<App::Activity::DailyChallenge::DailyChallengeChapterManager>()
        .FindField("_data")
        ->Of(*challenges)
        .As<Ref<App::Activity::DailyChallenge::ChallengeData>>() = New<App::Activity::DailyChallenge::ChallengeData>();
    for (const Ref<SettledChapterController>& other :
         {Ref<SettledChapterController>(New<DailyChallengeChapterController>(FirstChapter, ListRef<int>())),
          Ref<SettledChapterController>(New<ActivityChapterController>(Trial, FirstChapter))}) {
        // Asked before the battle and again through the learned count after it: these modes
        // neither offer the skill nor teach it.
        EXPECT_TRUE(other->RetainSkills()->IsEmpty());
        PlayChapters(other);
        // A trial's battle keeps its activity.
        GameManager::Instance()->StartLevel(FirstChapter, other->Mode(), NewList<int>(List<int>{Trial}));
        // StartLevel is called directly here, so the fixture's `game` is pointed at the new battle
        // by hand before its skills are read.
        game = GameManager::Instance()->SelfGame();
        Settle();
        EXPECT_EQ(game->SkillSet()->GetLearnedSkillValueCount(Damage), 0);
        // The battle is left before the next mode starts its own on the same manager.
        GameManager::Instance()->ExitGameBefore();
        Step(2);
    }

    const auto main = New<MainChapterController>(FirstChapter);
    // A count of one also shows that the two battles above left the stored skill alone.
    ASSERT_EQ(main->RetainSkills()->Count(), 1);
    EXPECT_EQ((*main->RetainSkills())[0].first->Id, Damage);
    // The stored value of 5 comes back as 0.1, the clamped value.
    EXPECT_FLOAT_EQ((*main->RetainSkills())[0].second, 0.1f);
    // The controller consumes it as it is made; a second one gets nothing.
    EXPECT_EQ(DB::User->RetainSkills.Count(), 0);
    EXPECT_TRUE(New<MainChapterController>(FirstChapter)->RetainSkills()->IsEmpty());

    // The very controller that took the skill has to be the one played, since a newly made one
    // would have none to give.
    PlayChapters(main);
    StartBattle();
    // The skill is not expected at the start but within the limit. Polling stops as soon as the
    // count leaves zero, so the next check sees how many copies that first moment brought.
    ASSERT_TRUE(StepUntil([&] { return game->SkillSet()->GetLearnedSkillValueCount(Damage) > 0; }, 10));
    EXPECT_EQ(game->SkillSet()->GetLearnedSkillValueCount(Damage), 1);
}

// A mode says that it lacks something with a null reference, not with an empty list, so callers
// have to test the reference before they read through it.
TEST_F(ChapterControllersTest, WhatAModeLacksIsAbsent) {
    const auto main = New<MainChapterController>(FirstChapter);
    const auto trial = New<ActivityChapterController>(Trial, FirstChapter);
    for (const Ref<SettledChapterController>& mode :
         {Ref<SettledChapterController>(main), Ref<SettledChapterController>(trial)}) {
        EXPECT_FALSE(mode->Goals());
        EXPECT_FALSE(mode->ExtraHeroes());
        // Tiers 0 and 4 lie just outside the range 1 to 3 that has boxes.
        for (const int tier : {0, 4}) EXPECT_FALSE(mode->GetSkillBox(tier)) << tier;
        for (const int tier : {1, 2, 3}) EXPECT_TRUE(mode->GetSkillBox(tier)) << tier;
        // These three are present in both modes, even if there is nothing in them.
        EXPECT_TRUE(mode->Rules() && mode->PropertyData() && mode->GlobalTalents());
    }
    ASSERT_TRUE(main->GuardianHeroes());
    // References compare by identity, so equality here means one shared list and not merely equal
    // contents.
    EXPECT_EQ(main->GuardianHeroes(), main->GuardianHeroes()) << "the main chapter hands out its own list";
    EXPECT_FALSE(trial->GuardianHeroes()) << "a trial is fought without guardians";
    EXPECT_NE(trial->RetainSkills(), trial->RetainSkills()) << "a new empty list at each read";
}

// The row's minimum of 2 lies above its maximum of 1, so no value can be clamped into it. The
// stored chapter stays 4 instead of becoming 1, which shows that the skill is worked out before
// the chapter is written.
TEST_F(ChapterControllersTest, ABrokenRetainedSkillRowFailsTheMainChapterBeforeItIsStored) {
    InstallTable<SkillValueConfigTable>({"Id=7 ValueMin=2 ValueMax=1"});
    DB::User->SetChapter(4);
    DB::User->RetainSkills.Set({{7, 1.5f}});
    EXPECT_THROW(New<MainChapterController>(FirstChapter), ArgumentError);
    EXPECT_EQ(DB::User->Chapter(), 4);

    // The skill is set again so that the count checked below does not depend on what the failed
    // attempt did to the store.
    DB::User->RetainSkills.Set({{7, 1.5f}});
    // The same broken skill is waiting, yet the error is KeyError and not ArgumentError: the
    // chapter's row is looked up before the skill is touched.
    EXPECT_THROW(New<MainChapterController>(404), KeyError);
    EXPECT_EQ(DB::User->RetainSkills.Count(), 1) << "a chapter without a row keeps the retained skill";
    EXPECT_EQ(DB::User->Chapter(), 4);
}

// The same controller and the same battle answer differently once the record is set, so the record
// is read at each question and not kept from the start.
TEST_F(ChapterControllersTest, ThereIsNoReviveWithoutARecordOfTheFirstChapter) {
    const auto main = New<MainChapterController>(FirstChapter);
    PlayChapters(main);
    StartBattle();
    EXPECT_FALSE(main->CheckRevivable(game));
    DB::User->Chapters.Set(FirstChapter, 3);
    EXPECT_TRUE(main->CheckRevivable(game));
}

// The scene's place in the list follows from the day divided by TransferDay, wrapped at the list's
// length. With 3 and two scenes, days 1 and 2 give place 0, days 3 to 5 place 1, and days 6 to 8
// place 2, which wraps to 0. The first stretch is thus a day shorter than the others.
TEST_F(ChapterControllersTest, AChapterMovesToItsNextSceneEveryTransferDays) {
    // The battle serves only to carry a day. It starts before the rows are installed, and SetDay
    // then moves it without playing.
    StartBattle();
    InstallTable<ChapterConfigTable>({"Id=2 Scenes=5|6 TransferDay=3", "Id=3 Scenes=5|6"});
    const auto everyThird = New<MainChapterController>(2);
    // Row 3 names no TransferDay, and its scene stays the first one throughout.
    const auto never = New<MainChapterController>(3);
    List<int> scenes;
    for (int day = 1; day <= 8; ++day) {
        game->SetDay(day);
        scenes.Add(everyThird->GetSceneId(game));
        EXPECT_EQ(never->GetSceneId(game), 5);
    }
    EXPECT_EQ(scenes, (List<int>{5, 5, 6, 6, 6, 5, 5, 5}));
}

TEST_F(ChapterControllersTest, TheChallengeScalesEachDayAndItsRewards) {
    // The row is keyed by the player's SafeMaxChapter and not by the chapter being played. Its
    // ratios go by day, so day 2 takes the second entry and day 3 the third.
    InstallTable<DailyChallengeRadioConfigTable>(
        {Format("Id={0} EnemyHpRadio=1.5|2|3 RewardRadio=1.5", DB::User->SafeMaxChapter())});
    const auto waves = New<DailyChallengeChapterWaveSource>(FirstChapter);
    EXPECT_EQ(waves->GetChapterWave(2)->EnemyHpRatio(), 2);
    EXPECT_EQ(waves->GetChapterWave(3)->EnemyHpRatio(), 3);

    const auto plain = New<MainChapterRewardSource>(FirstChapter);
    const auto scaled = New<DailyChallengeChapterRewardSource>(FirstChapter);
    // Three cards are wanted because 3 times 1.5 is 4.5, which shows that the fraction is dropped:
    // the challenge gives 4. The search stops at day 30, and the assertion after it tells a find
    // from a search that ran out.
    int day = 1;
    while (day < 30 && plain->GetChapterRewards(day, true).first != 3) ++day;
    ASSERT_EQ(plain->GetChapterRewards(day, true).first, 3) << "no day of the first chapter gives three cards";
    EXPECT_EQ(scaled->GetChapterRewards(day, true).first, 4);
}

// The text holds four parts split by colons: filter, filter value, field and field value. 0.25 is
// exact in binary, so the float can be compared without a tolerance.
TEST(ChapterRecords, APropertyReadsBackWhatItWritesAndNobodyHasTheIdZero) {
    const auto property = PropertyData::Parse("1:1001:3:0.25");
    EXPECT_EQ(property->Filter, PropertyFilterType::HeroId);
    EXPECT_EQ(property->FilterValue, 1001);
    EXPECT_EQ(property->Field, PropertyField::HpAddRatio);
    EXPECT_EQ(property->FieldValue, 0.25f);
    EXPECT_EQ(property->ToString(), "1:1001:3:0.25");
    // Three parts are refused with an exception instead of leaving the last one at a default.
    EXPECT_ANY_THROW(PropertyData::Parse("1:1001:3"));

    // Default-made records count as not effective, while a lord created with id 1 does.
    EXPECT_FALSE(GuardianHeroData().Effective());
    EXPECT_FALSE(LordData().Effective());
    EXPECT_TRUE(LordData::Create(1, {}, {}, false).Effective());
}

}  // namespace
