// Rewards, pairs, colours and ranges as text.
#include <gmock/gmock.h>

#include "config/ColorConfig.h"
#include "config/Pairs.h"
#include "config/RangeIntConfig.h"
#include "config/tables/ItemTables.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

namespace {

using CellTypesTest = EngineTest;

// Parses the small texts that fill config cells and checks both the values and what each parser
// does with bad input: throw, fall back to a default or leave a gap. Rewards are compared as text
// through Texts, which writes a missing entry as "-" so that gaps keep their place in the expected
// list. Box expansion also reads the installed draw-card table.
List<std::string> Texts(const List<Ref<RewardItem>>& rewards) {
    return rewards.Select([](const Ref<RewardItem>& reward) { return reward ? reward->ToString() : "-"; });
}

TEST_F(CellTypesTest, ReadsRewards) {
    // An empty piece and the wrongly cased "Item" leave a null entry. The fourth part becomes
    // RangeMax for item:1001:5:10, but not for the skin, nor when a fifth part follows.
    const auto rewards = RewardParse::Parse("item:1001:5:10|item:1:5:10:20||skin:2:1:9|Item:1:1|bubble:3:1|");
    EXPECT_THAT(Texts(rewards), ElementsAre("item:1001:5", "item:1:5", "-", "skin:2:1", "-", "bubble:3:1", "-"));
    EXPECT_EQ(rewards[0]->RangeMax, 10);
    EXPECT_EQ(rewards[1]->RangeMax, 0);
    EXPECT_EQ(rewards[3]->RangeMax, 0);
    EXPECT_EQ(rewards[5]->Type, RewardType::Bubble);
    EXPECT_EQ(RewardItem::Type2RewardName(static_cast<RewardType>(-1)), "none");
    for (const char* bad : {"item:1001", "item::5", "box:1:x"})
        EXPECT_THROW(RewardItem::Parse(bad), FormatError) << bad;
}

TEST_F(CellTypesTest, ExpandsEachBoxOnceSkippingWhatItShowsEmptyAndFailsOnAnEmptyEntry) {
    ConfigReports reports;
    InstallTable<DrawCardsConfigTable>({"Id=7 ShowItem=item:8:1|coin:1:1|skin:9:1 Items=0:50|1:5", "Id=8"});
    const auto rewards = RewardParse::Parse("item:1:1|box:7:3|box:99:1|item:2:1");
    // Box 7 becomes its shown rewards once, despite the count 3. The coin piece parses to nothing
    // and is dropped, and unknown box 99 is reported and left out. Passing true adds the fixed
    // items after the shown ones.
    EXPECT_THAT(Texts(RewardParse::ReplaceBox(rewards)), ElementsAre("item:1:1", "item:8:1", "skin:9:1", "item:2:1"));
    EXPECT_THAT(Texts(RewardParse::ReplaceBox(rewards, true)),
                ElementsAre("item:1:1", "item:8:1", "skin:9:1", "item:0:50", "item:1:5", "item:2:1"));
    EXPECT_THAT(reports.Take(), ElementsAre("Can't get row data by key:99 Config:DrawCardsConfig",
                                            "Can't get row data by key:99 Config:DrawCardsConfig"));

    // The fixed items must all be items: a box without them, or with an empty piece, fails.
    EXPECT_THAT(Texts(RewardParse::ReplaceBox(RewardParse::Parse("box:8:1"))), ElementsAre());
    EXPECT_THROW(RewardParse::ReplaceBox(RewardParse::Parse("box:8:1"), true), FormatError);
    InstallTable<DrawCardsConfigTable>({"Id=7 Items=0:50||1:5"});
    EXPECT_THROW(RewardParse::ReplaceBox(RewardParse::Parse("item:1:1|box:7:1"), true), FormatError);

    // An entry that holds no reward is read like every other, and fails.
    EXPECT_THROW(RewardParse::ReplaceBox(RewardParse::Parse("item:1:1||item:2:1")), NullReferenceError);
}

TEST_F(CellTypesTest, BadPairsAreZeroAndAnUnreadableNumberIsToldOnStandardOutput) {
    EXPECT_EQ(FloatPair::Parse("0.5_1.5"), (FloatPair{0.5f, 1.5f}));
    testing::internal::CaptureStdout();
    // A wrong number of parts gives a silent zero pair; "a_4" has two parts, so it is the one that
    // prints a message.
    for (const char* bad : {"3_4_5", "3", "a_4", ""}) EXPECT_EQ(IntPair::Parse(bad, '_'), IntPair()) << bad;
    EXPECT_EQ(FloatPair::Parse("0.5_x"), FloatPair());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\"a_4\" is not a pair of numbers\n\"0.5_x\" is not a pair of numbers\n");
    EXPECT_TRUE(TakeErrors().IsEmpty());
}

TEST_F(CellTypesTest, BadColoursFallBack) {
    EXPECT_EQ(ColorConfig::Parse("1|0.5|0|0.25").Value, Color(1, 0.5f, 0, 0.25f));
    for (const char* bad : {"1|0.5", "1|1|1|1|1", "1|x|0"})
        EXPECT_EQ(ColorConfig::Parse(bad).Value, Color::Clear) << bad;
    // Exactly one error: a wrong count of parts falls back silently, while the unreadable x is
    // logged.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Parsing color config failed with exception:")));

    for (const char* red : {"FF0000", "#ff0000"}) EXPECT_EQ(ColorHexConfig::Parse(red).Value, Color::Red);
    for (const char* bad : {"red", "", " "}) EXPECT_EQ(ColorHexConfig::Parse(bad).Value, Color::White) << bad;
}

TEST_F(CellTypesTest, RangesIncludeBothEnds) {
    EXPECT_EQ(RangeIntConfig::Parse("2|5"), RangeIntConfig::Parse("2:5:9"));
    EXPECT_THROW(RangeIntConfig::Parse("2"), Error);
    Set<int> drawn;
    // With even draws, the chance that 200 of them miss a given one of the four values is
    // 0.75^200, practically nil.
    for (int i = 0; i < 200; ++i) drawn.Add(RangeIntConfig::Parse("2:5").GetRandomValue());
    EXPECT_THAT(drawn.ToList(), UnorderedElementsAre(2, 3, 4, 5));
}

}  // namespace
