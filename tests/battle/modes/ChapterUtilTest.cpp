// What scripts and the trials ask of a chapter's wave file: its rewards, its enemies and its bosses.
#include "battle/modes/ChapterUtil.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/EnemyTables.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

namespace {

// Reads a three-day wave file through ChapterUtil and checks the summed rewards, the last day's
// enemies and the distinct bosses and normal enemies. The fixture supplies the file's text and
// installs the chapter and enemy rows that lead to it, so the expected numbers can be worked out
// from the table below. A chapter id without a row is asked the same questions and has to give
// null or empty answers.
constexpr int Chapter = 901;
constexpr int Unknown = 999;

/// Three days. 1003 looks like 1001, 2001 is a boss, and 3001 has no row.
const char* const Waves =
    R"(#Day,Type,SkillBoxes,StepRange,EnemyGroup,FixedEnemyGroup,ResistanceFactor,WeaknessFactor,HpRatio,AttackRatio,StepHpRatioAdded,StepAttackRatioAdded,CardCount,ItemCount,TotalExp
%int,int,IntPair|...,int|...,EnemyGroupInfo|...,FixedEnemyInfo|...,int:float|...,int:float|...,float,float,float,float,int,int:int|...,int
1,1,,5|5,1001:1:0|1002:1:0,,,,1,1,0,0,1,5:1|0:10,0
2,2,,5|5,2001:1:0|1003:1:0,,,,1,1,0,0,0,0:5,0
3,2,,5|5,2001:1:0|1001:1:0|1001:2:0|3001:1:0,1002:0:0:0,,,1,1,0,0,2,6:2|5:3,0
)";

// The chapter's row names the wave file without its extension, while the source is registered with
// it. Enemies 1001 and 1003 share a prefab, which is what makes them one look.
class ChapterUtilTest : public GameTest {
public:
    ChapterUtilTest() : GameTest({{"config/wave/UtilTest.csv", Waves}}) {
        InstallTable<ChapterConfigTable>({"Id=901 ChapterWave=config/wave/UtilTest"});
        InstallTable<EnemyConfigTable>(
            {"Id=1001 Type=1 Prefab=battle/enemies/slime Hp=1", "Id=1002 Type=1 Prefab=battle/enemies/goblin Hp=1",
             "Id=1003 Type=1 Prefab=battle/enemies/slime Hp=1", "Id=2001 Type=2 Prefab=battle/enemies/dragon Hp=1"});
    }
};

// An enemy without a row is a null entry in the list and becomes 0 here, so a 0 in an expected
// list marks its place.
List<int> IdsOf(const List<Ref<EnemyConfig>>& enemies) {
    return enemies.Select([](const Ref<EnemyConfig>& enemy) { return enemy ? enemy->Id : 0; });
}

/// Enemy id and the day on which it was found.
List<std::pair<int, int>> Found(const List<App::UI::ResistanceEnemyData>& enemies) {
    return enemies.Select([](const auto& each) { return std::pair{each.Enemy->Id, each.Wave->Day()}; });
}

// Item 5 gives 1 + 3 = 4 and item 0 gives 10 + 5 = 15. Day 3 names item 6 before item 5, but 5
// keeps the place it got on day 1. The card counts 1 + 0 + 2 end up as three of item 4.
TEST_F(ChapterUtilTest, RewardsAddUpEveryDayInTheOrderThatItemsFirstCome) {
    List<std::pair<int, int>> rewards;
    for (const auto& reward : ChapterUtil::GetActivityReward(Chapter)) {
        EXPECT_EQ(reward->Type, RewardType::Item);
        rewards.Add({reward->Id, reward->Count});
    }
    // The hero cards come last.
    EXPECT_EQ(rewards, (List<std::pair<int, int>>{{5, 4}, {0, 15}, {6, 2}, {4, 3}}));
}

TEST_F(ChapterUtilTest, EnemiesOfTheLastDayAndEachLookOnceFromTheEndBackwards) {
    const List<Ref<EnemyConfig>> last = ChapterUtil::GetLastDayEnemies(Chapter);
    // The day's groups come in file order with repeats kept, and the fixed enemy 1002 follows
    // them. The 0 is 3001.
    EXPECT_EQ(IdsOf(last), (List<int>{2001, 1001, 1001, 0, 1002}));
    // The null entry is still in the list passed on, so picking the bosses has to cope with it.
    EXPECT_EQ(IdsOf(ChapterUtil::GetBossEnemies(last)), List<int>{2001});

    // The boss stands on days 2 and 3 but is listed once, with the later day.
    EXPECT_EQ(Found(ChapterUtil::GetAllBossInChapter(Chapter)), (List<std::pair<int, int>>{{2001, 3}}));
    // 1003 on day 2 has the look of 1001, which came on day 3.
    EXPECT_EQ(Found(ChapterUtil::GetNormalEnemies(Chapter)), (List<std::pair<int, int>>{{1001, 3}, {1002, 3}}));
}

// Only the table itself is null; the lists are empty, so callers can walk them without a check.
TEST_F(ChapterUtilTest, AChapterWithoutARowHasNoTableAndNothingInIt) {
    EXPECT_FALSE(ChapterUtil::GetChapterWaveTable(Unknown));
    EXPECT_TRUE(ChapterUtil::GetActivityReward(Unknown).IsEmpty());
    EXPECT_TRUE(ChapterUtil::GetLastDayEnemies(Unknown).IsEmpty());
    EXPECT_TRUE(ChapterUtil::GetNormalEnemies(Unknown).IsEmpty());
    EXPECT_TRUE(ChapterUtil::GetAllBossInChapter(Unknown).IsEmpty());
}

}  // namespace
