// What a chapter's wave file gives: the rewards of a battle up to its day, and what scripts and trials ask of it.
#include "battle/modes/ChapterUtil.h"
#include "battle/modes/RewardSources.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/DailyChallengeTables.h"
#include "config/tables/EnemyTables.h"
#include "data/DB.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;
using namespace App::GamePlay::ChapterSource;

namespace {

// Reads a three-day wave file in two ways: through the reward sources, which pay for a battle that
// ended on a given day, and through ChapterUtil, which describes the chapter as a whole. The
// chapter row installed by the fixture carries caps for coins and hero cards. The reward sources
// keep to these caps, and the challenge's source then scales the capped amounts, while
// ChapterUtil's totals ignore them.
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

// CoinMax=12 and HeroCardMax=2 are set just below the file's totals of 15 for item 0 and 3 cards,
// so both caps take effect when the three days are won.
class ChapterWavesTest : public GameTest {
public:
    ChapterWavesTest() : GameTest({{"config/wave/UtilTest.csv", Waves}}) {
        InstallTable<ChapterConfigTable>({"Id=901 ChapterWave=config/wave/UtilTest CoinMax=12 HeroCardMax=2"});
        InstallTable<EnemyConfigTable>(
            {"Id=1001 Type=1 Prefab=battle/enemies/slime Hp=1", "Id=1002 Type=1 Prefab=battle/enemies/goblin Hp=1",
             "Id=1003 Type=1 Prefab=battle/enemies/slime Hp=1", "Id=2001 Type=2 Prefab=battle/enemies/dragon Hp=1"});
    }
};

// Null entries are turned into 0 so that a whole list, gaps included, can be compared at once.
List<int> IdsOf(const List<Ref<EnemyConfig>>& enemies) {
    return enemies.Select([](const Ref<EnemyConfig>& enemy) { return enemy ? enemy->Id : 0; });
}

/// Enemy id and the day on which it was found.
List<std::pair<int, int>> Found(const List<App::UI::Home::AttributeResistance::EnemyData>& enemies) {
    return enemies.Select([](const auto& each) { return std::pair{each.Enemy->Id, each.Wave->Day()}; });
}

// A victory counts the final day and a defeat stops at the day before, so losing on day 1 earns
// nothing. For the challenge the cap comes first and the factor of 1.5 after it: item 0 goes from
// 15 to 12 to 18, and the cards from 3 to 2 to 3. Scaling before the cap could not give more than
// 12. Fractions are dropped, as the defeat on day 3 shows, where one card and one of item 5 stay
// at 1.
TEST_F(ChapterWavesTest, ABattleEarnsTheDaysItWonWithinTheCapsWhichTheChallengeScalesPast) {
    InstallTable<DailyChallengeRadioConfigTable>({Format("Id={0} RewardRadio=1.5", DB::User->SafeMaxChapter())});
    using Rewards = std::pair<int, Map<int, int>>;
    // Expected rewards are a pair of the card count and the item counts by id.
    const struct {
        int Day;
        bool Victory;
        Rewards Main, Challenge;
    } cases[] = {
        {3, true, {2, {{5, 4}, {0, 12}, {6, 2}}}, {3, {{5, 6}, {0, 18}, {6, 3}}}},
        {3, false, {1, {{5, 1}, {0, 12}}}, {1, {{5, 1}, {0, 18}}}},
        {1, false, {0, {}}, {0, {}}},
    };
    // Both sources are made once and asked for several days, the richest case first. The smaller
    // answers that follow show that nothing is carried from one question to the next.
    const auto main = New<MainChapterRewardSource>(Chapter);
    const auto challenge = New<DailyChallengeChapterRewardSource>(Chapter);
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("day {0} {1}", each.Day, each.Victory));
        EXPECT_EQ(main->GetChapterRewards(each.Day, each.Victory), each.Main);
        EXPECT_EQ(challenge->GetChapterRewards(each.Day, each.Victory), each.Challenge);
    }
}

// These totals are uncapped: item 0 shows 15 and the cards 3, although the row allows 12 and 2.
TEST_F(ChapterWavesTest, RewardsAddUpEveryDayInTheOrderThatItemsFirstCome) {
    List<std::pair<int, int>> rewards;
    for (const auto& reward : ChapterUtil::GetActivityReward(Chapter)) {
        EXPECT_EQ(reward->Type, RewardType::Item);
        rewards.Add({reward->Id, reward->Count});
    }
    // The hero cards come last.
    EXPECT_EQ(rewards, (List<std::pair<int, int>>{{5, 4}, {0, 15}, {6, 2}, {4, 3}}));
}

// The last day is read as it stands, with 1001 twice and a gap for 3001. The two searches below go
// through the days from the last to the first and keep the first find, so 1002 is reported for day
// 3 and not for day 1.
TEST_F(ChapterWavesTest, EnemiesOfTheLastDayAndEachLookOnceFromTheEndBackwards) {
    const List<Ref<EnemyConfig>> last = ChapterUtil::GetLastDayEnemies(Chapter);
    EXPECT_EQ(IdsOf(last), (List<int>{2001, 1001, 1001, 0, 1002}));
    // Only the row with Type=2 is left, and the gap in the list does no harm.
    EXPECT_EQ(IdsOf(ChapterUtil::GetBossEnemies(last)), List<int>{2001});

    EXPECT_EQ(Found(ChapterUtil::GetAllBossInChapter(Chapter)), (List<std::pair<int, int>>{{2001, 3}}));
    // 1003 on day 2 has the look of 1001, which came on day 3.
    EXPECT_EQ(Found(ChapterUtil::GetNormalEnemies(Chapter)), (List<std::pair<int, int>>{{1001, 3}, {1002, 3}}));
}

// A missing chapter row is an ordinary answer here and not an error: nothing throws.
TEST_F(ChapterWavesTest, AChapterWithoutARowHasNoTableAndNothingInIt) {
    EXPECT_FALSE(ChapterUtil::GetChapterWaveTable(Unknown));
    EXPECT_TRUE(ChapterUtil::GetActivityReward(Unknown).IsEmpty());
    EXPECT_TRUE(ChapterUtil::GetLastDayEnemies(Unknown).IsEmpty());
    EXPECT_TRUE(ChapterUtil::GetNormalEnemies(Unknown).IsEmpty());
    EXPECT_TRUE(ChapterUtil::GetAllBossInChapter(Unknown).IsEmpty());
}

}  // namespace
