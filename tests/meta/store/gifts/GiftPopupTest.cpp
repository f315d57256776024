// What a gift's popup and its entrance at home show.
#include "config/ItemType.h"
#include "config/sheets/ConstConfig.h"
#include "config/tables/GiftTables.h"
#include "config/tables/ItemTables.h"
#include "data/DB.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "foundation/language/LanguageManager.h"
#include "meta/store/gifts/GiftEntrances.h"
#include "meta/store/gifts/GiftLayers.h"
#include "script/LuaManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/common/rewards/HeroCardItems.h"

namespace App::Gifts {
namespace {

class GiftPopupTest : public GameTest {
protected:
    /// The pointer at a random reward is a script, which uses the helpers of the script environment.
    GiftPopupTest() { RunBundleScript("env_init.lua", "GiftPopupTest"); }
};

// Of the four ShowItems entries two give a reward, items 1 and 900, so two cells appear. The arrow
// has to stand over the second, the one whose item is of type RandomGift.
TEST_F(GiftPopupTest, EntriesWithoutARewardAreSkippedAndTheArrowFindsTheRandomReward) {
    constexpr int RandomGift = 900;
    InstallTable<ItemConfigTable>(
        {"Id=1 Type=1 Quality=4 Name=item_gems Icon=ui/look/icon_gem Background=ui/look/frame_4",
         Format("Id={0} Type={1} Quality=4 Name=item_chest_key Icon=ui/look/icon_key Background=ui/look/frame_4",
                RandomGift, static_cast<int>(ItemType::RandomGift))});
    const auto gift =
        MakeTable<GiftConfigTable>({Format("Id=101 Name=gift_no_ads Prefab=ui/gifts/GiftCommonLayer PurchaseId=22 "
                                           "ShowItems=wrong:1:1|item:1:5|none:2:2|item:{0}:1",
                                           RandomGift)})
            ->GetRowData(101);
    // An entry with an unknown kind stays in the list as null and keeps its place, so code that
    // walks ShowItems has to test each entry.
    ASSERT_EQ(gift->ShowItems.Count(), 4);
    ASSERT_FALSE(gift->ShowItems[0]);

    const auto popup = GiftCommonLayer::Create(gift, 0, 1, 0);
    // The cells need a few frames to be laid out before their positions mean anything.
    Step(3);
    const auto cells = popup->GetComponentsInChildren<App::UI::Common::CommonGiftItem>();
    ASSERT_EQ(cells.Count(), 2);
    const auto arrow = popup->GetTransform()->Find("RootTrans/Body/RandomGiftItemNode/arrow");
    EXPECT_TRUE(arrow->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(arrow->Position().x, cells[1]->GetTransform()->Position().x);
    // Were both cells at the same x, the arrow check above would pass whichever cell it pointed
    // at.
    EXPECT_NE(cells[0]->GetTransform()->Position().x, cells[1]->GetTransform()->Position().x);
}

// The name has to change on a language switch alone, without another SetData. The gift rows come
// from the loaded configuration, so the expected names depend on rows 121 and 152 and their
// translations.
TEST_F(GiftPopupTest, AnEntranceNamesItsGiftInTheLanguageChosenSinceItWasShown) {
    constexpr int Veteran = 121;
    const auto entrance = Instantiate(Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>(
                                          "ui/gifts", "GiftEntrance"))
                              ->GetComponent<GiftEntrance>();
    entrance->SetData(ConfigManager::GetConfig<GiftConfigTable>()->GetRowData(Veteran), 60, 1, 0);
    const auto name = entrance->GetComponentInChildren<Text>();
    EXPECT_EQ(name->GetText(), "Veteran");

    LanguageManager::Instance()->SetLanguage("ChineseSimplified");
    EXPECT_EQ(name->GetText(), "老兵礼包");
    // Giving the same entrance another gift must also change what the next language switch writes;
    // a refresh still bound to gift 121 would bring back "Veteran".
    entrance->SetData(ConfigManager::GetConfig<GiftConfigTable>()->GetRowData(152), 60, 1, 0);
    LanguageManager::Instance()->SetLanguage("English");
    EXPECT_EQ(name->GetText(), "Key Star") << "a reused entrance follows its new gift";
}

// With the highest chapter at M, a requirement of M + 1 hides the entrance when it first appears
// but shows it on a return, where M is enough. A requirement of M + 2 stays out of reach even
// then.
TEST_F(GiftPopupTest, TheNoviceOfferAllowsAChapterLessWhenTheGameComesBack) {
    // Taken by reference, so the writes to info[2] change the live configuration that the entrance
    // consults again on each return.
    auto& info = ConfigManager::GetConfig<ConstConfig>()->NovicePackInfo;
    info[2] = DB::User->MaxChapter() + 1;
    // Its unlock presented already, the entrance shows at once.
    DB::ModuleUnlocked->Contents.Set("NovicePack", 1);
    const auto entrance = Instantiate(
        Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/gifts", "NovicePackEntrance"));
    const auto root = entrance->GetTransform()->Find("Root")->GetGameObject();
    Step(2);
    EXPECT_FALSE(root->ActiveSelf());
    // A pause followed at once by a resume is what the entrance reacts to; the two frames let it
    // update its root.
    const auto comeBack = [] {
        World::NotifyPause(true);
        World::NotifyPause(false);
        Step(2);
    };
    comeBack();
    EXPECT_TRUE(root->ActiveSelf());
    // Showing the entrance has also started the offer, which leaves a start time in the user's
    // data.
    EXPECT_GT(DB::User->NovicePackActiveTime(), 0);

    // Raising the requirement hides an entrance already on show, so a return can take it away as
    // well as bring it up.
    info[2] = DB::User->MaxChapter() + 2;
    comeBack();
    EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace App::Gifts
