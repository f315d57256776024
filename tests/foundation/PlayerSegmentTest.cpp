// The way from the player's labels to the files that are loaded.
#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "config/tables/ChapterTables.h"
#include "foundation/labels/UserLabelConfigLoader.h"
#include "foundation/labels/UserLabelGetters.h"
#include "foundation/labels/UserLabelManager.h"
#include "tests/support/Content.h"

using namespace Oxbow::UserLabel;

namespace {

// Drives the player's labels through to the file that a sheet or table is read from. The fixture's
// helper empties the label manager, registers the label config, fetches the label values and only
// then refreshes the matched rule. A rule maps one content path to another, so the helper has to
// run before a load. Each test then reads the loaded content to learn which file was used.
class PlayerSegmentTest : public ContentTest {
protected:
    static void ResolveLabels() {
        UserLabelManager::Instance()->Clear();
        UserLabelConfigLoader::LoadConfig();
        UserLabelGetters::Fetch();
        UserLabelManager::Instance()->RefreshMatchedRule();
    }
};

TEST_F(PlayerSegmentTest, AttributionChangesWhichSheetIsLoaded) {
    UseSampleContent();
    const auto enhancements = [] {
        ResolveLabels();
        ConfigManager::LoadConstCSV<AdsConst>();
        return ConfigManager::GetConfig<AdsConst>()->ChapterEnhanceCount;
    };
    EXPECT_EQ(enhancements(), 3);
    EXPECT_FALSE(UserLabelManager::Instance()->MatchedRule());

    UserLabelGetters::SetOrganic(false);
    // The count is read after all three values, so neither the blank nor the late one may undo the
    // change of sheet.
    for (const char* campaign : {" ", "Rewarded_spring", "later"}) UserLabelGetters::SetCampaign(campaign);
    EXPECT_EQ(enhancements(), 5);
}

TEST_F(PlayerSegmentTest, TheHigherPriorityChoosesTheTableFile) {
    // Neither group has filters, so both match and priority alone decides. Key 9 comes from
    // Nine.csv, where 5 would mean the lower priority and 1 the unreplaced file.
    UseContent({{"config/table/PlayLevelConfig.csv", "1,10,"},
                {"config/other/Five.csv", "5,10,"},
                {"config/other/Nine.csv", "9,10,"},
                {"config/json/UserGroupConfig.json", R"({"filters": [],
        "rules": [{"name": "five", "replacements": {"config/table/PlayLevelConfig": "config/other/Five"}},
                  {"name": "nine", "replacements": {"config/table/PlayLevelConfig": "config/other/Nine"}}],
        "groups": [{"filters-required": [], "filters-excluded": [], "priority": 9, "rule": "nine"},
                   {"filters-required": [], "filters-excluded": [], "priority": 5, "rule": "five"}]})"}});
    ResolveLabels();
    ConfigManager::LoadTableCSV<PlayLevelConfigTable>();
    EXPECT_EQ(ConfigManager::GetConfig<PlayLevelConfigTable>()->Rows().Keys(), List<int>{9});
}

}  // namespace
