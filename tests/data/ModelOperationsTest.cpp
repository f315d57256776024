// What the player models work out from their fields.
#include <gmock/gmock.h>

#include "config/sheets/GamePlayConst.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/TalentTables.h"
#include "data/DB.h"
#include "engine/host/Preferences.h"
#include "foundation/labels/UserLabelGetters.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

using testing::ElementsAre;

namespace {

using ModelOperations = GameTest;

// MaxChapter() depends on the cap in GamePlayConst, and SafeMaxChapter() also on the rows of the
// chapter table, so the test varies the two separately.
TEST_F(ModelOperations, TheHighestChapterLeavesOutTheCapAndTheSafeOneIsInTheTable) {
    const auto play = ConfigManager::GetConfig<GamePlayConst>();
    // With a cap of 3, chapters 1 to 3 give 2, because the cap itself does not count. No chapters
    // at all, or only one beyond the cap, falls back to 1.
    const std::pair<std::vector<int>, int> cases[] = {{{}, 1}, {{1, 2, 3}, 2}, {{12}, 1}};
    // The models read this same config object, so changing the field takes effect on the next
    // call.
    play->MainChapterMaxId = 3;
    for (const auto& [chapters, highest] : cases) {
        DB::User->Chapters.Clear();
        for (const int chapter : chapters) DB::User->Chapters.Set(chapter, 1);
        EXPECT_EQ(DB::User->MaxChapter(), highest) << chapters.size();
    }
    // Chapters still holds only 12 from the last case, which shows that an entry above the cap is
    // ignored rather than lowered to it.
    play->MainChapterMaxId = 10;
    EXPECT_EQ(DB::User->MaxChapter(), 1) << "12 lies above the cap";

    std::string chapterRows;
    // The rows stop at 30 while the player goes on to 35, below the cap of 40. MaxChapter()
    // therefore gives 35, and SafeMaxChapter() stops at the last chapter with a row.
    for (int id = 1; id <= 30; ++id)
        chapterRows += TableLine(ChapterConfigTable::ConfigName(), Format("Id={0}", id)) + "\n";
    const auto chapterTable = New<ChapterConfigTable>();
    chapterTable->ParseConfigure(chapterRows);
    ConfigManager::Register(chapterTable);
    play->MainChapterMaxId = 40;
    for (int chapter = 1; chapter <= 35; ++chapter) DB::User->Chapters.Set(chapter, 1);
    EXPECT_EQ(DB::User->MaxChapter(), 35);
    EXPECT_EQ(DB::User->SafeMaxChapter(), 30);
}

TEST_F(ModelOperations, ANewPlayerOwnsTheDefaultHeroesAtLevelOneInTheirSlots) {
    const List<int> defaults = ConfigManager::GetConfig<GamePlayConst>()->DefaultHeroIds;
    ASSERT_EQ(defaults.Count(), 4);
    for (const int id : defaults) EXPECT_EQ(DB::Hero->Contents[id], 1) << id;
    // Together with the loop above, this shows that the player owns the default heroes and no
    // others.
    EXPECT_EQ(DB::Hero->Contents.Count(), 4);
    // The comparison includes the order, so each hero must stand in the slot that matches its
    // place in the config.
    EXPECT_EQ(DB::Hero->Appear.AsArray(), defaults);
    EXPECT_EQ(Preferences::GetString("Hero.appear"), DB::Hero->Appear.ToString());

    DB::Hero->InitialDataSetting();
    EXPECT_EQ(DB::Hero->Appear.AsArray(), defaults) << "a second run changes nothing";
}

TEST_F(ModelOperations, TripleGiftsRemoveTheirLastOccurrenceAndAddOnlyOnce) {
    // Removing 7 from 7, 3, 7 takes the last one and leaves 7, 3; taking the first would leave 3,
    // 7. Adding 3 then changes nothing, because it is already there.
    DB::User->TripleGiftBuy.Set({7, 3, 7});
    DB::User->RemoveTripleGiftBuy(7);
    DB::User->AddTripleGiftBuy(3);
    EXPECT_THAT(DB::User->TripleGiftBuy.AsList(), ElementsAre(7, 3));
    EXPECT_TRUE(DB::User->TripleGiftHasBuy(3));
    DB::User->ClearTripleGiftBuyList();
    // Clearing saves an empty list instead of leaving the old one in the preferences.
    EXPECT_EQ(Preferences::GetString("User.tripleGiftBuy"), "[]");
}

TEST_F(ModelOperations, ARegionIsSavedAndResolvesTheLabelsOnlyWhenItChanges) {
    DB::Track->SetRegion("de");
    EXPECT_TRUE(Oxbow::UserLabel::UserLabelGetters::HaveUpdateData());
    // Both traces of the first call are wiped, the flag and the saved key. Saving the same "de"
    // again would otherwise look no different from not saving.
    Oxbow::UserLabel::UserLabelGetters::SetHaveUpdateData(false);
    Preferences::DeleteKey("Track.region");
    DB::Track->SetRegion("de");
    EXPECT_FALSE(Oxbow::UserLabel::UserLabelGetters::HaveUpdateData());
    EXPECT_FALSE(Preferences::HasKey("Track.region"));
}

TEST_F(ModelOperations, TheGalleryCountsTheKillsOfAllItsEnemies) {
    InstallTable<EnemyGalleryConfigTable>({"Id=1 EnemyId=5|9", "Id=2"});
    // Gallery entry 1 covers enemies 5 and 9. Only 5 has a record, so the sum is 4 + 0. Entry 3
    // has no row, which gives zero kills and no enemy config instead of an error.
    DB::Gallery->MonsterRecords.Set(5, 4);
    EXPECT_EQ(DB::Gallery->GetKillCount(1), 4);
    EXPECT_EQ(DB::Gallery->GetKillCount(3), 0);
    EXPECT_FALSE(DB::Gallery->GetFirstEnemyConfig(3));
}

TEST_F(ModelOperations, ElementTalentRulesFollowTheGradesReached) {
    InstallTable<ElementTalentNodeGradeConfigTable>(
        {"Id=1 ElementTalentNodeId=4 Grade=1 RuleId=501", "Id=2 ElementTalentNodeId=4 Grade=2 RuleId=502"});
    ConfigManager::Instance()->BuildRefs();
    // Asked for before any talent is set. The same object is walked three times below and follows
    // Contents each time, so code that needs a fixed list has to copy it.
    const auto rules = DB::ElementTalent->GetActiveRuleIds();
    // Node 4 at grade 1 matches the row with rule 501. Node 9 has no row and adds nothing.
    DB::ElementTalent->Contents.Set({{4, 1}, {9, 1}});
    EXPECT_THAT(rules, ElementsAre(501)) << "read when walked, not when asked for";
    DB::ElementTalent->Contents.Set(4, 2);
    // Only the rule of the current grade is active: 502 replaces 501 and does not join it.
    EXPECT_THAT(rules, ElementsAre(502));
    // Setting a whole map replaces the contents, so node 4 is gone, whereas Set(4, 2) above
    // changed one entry.
    DB::ElementTalent->Contents.Set({{9, 1}});
    EXPECT_THAT(rules, ElementsAre());
}

}  // namespace
