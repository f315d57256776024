// The way from the player's labels to the files that are loaded.
#include "config/ConfigManager.h"
#include "config/sheets/ServiceConsts.h"
#include "foundation/labels/UserLabelConfigLoader.h"
#include "foundation/labels/UserLabelGetters.h"
#include "foundation/labels/UserLabelManager.h"
#include "tests/support/Content.h"

using namespace Oxbow::UserLabel;

namespace {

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
    for (const char* campaign : {" ", "Rewarded_spring", "later"}) UserLabelGetters::SetCampaign(campaign);
    EXPECT_EQ(enhancements(), 5);
}

}  // namespace
