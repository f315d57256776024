/*
 * Checks parts of the home screen: the chapter's box row with its progress bar, the popup listing
 * a box's contents, the enemy cards of a challenge, and the hero tab's badge. The box tests
 * install their own ChapterBoxConfigTable rows and write the best day to DB::User->Chapters before
 * calling UpdateChapterBox, which reads both. The popup is reached by a click on a box as well as
 * by loading it directly. The badge test works the other way round: it changes the bag quietly and
 * then sends events to see which of them cause a recheck.
 */
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/ChapterTables.h"
#include "config/tables/EnemyTables.h"
#include "data/DB.h"
#include "data/models/User.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/host/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "foundation/language/LanguageManager.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"
#include "ui/common/rewards/CommonItem.h"
#include "ui/home/HomeLayer.h"
#include "ui/home/challenge/ChallengeDetails.h"
#include "ui/home/chapter/ChapterBox.h"

namespace App::UI::Home {
namespace {

using ChapterBoxes = GameTest;

// ChapterBoxItem is an inactive template, so searches for active boxes find just the copies made
// for a chapter. The slider ignores the layout group; otherwise it would take a place in the row
// beside the boxes.
constexpr const char* Row = R"(
rect: 600 200
HorizontalLayoutGroup: {}
ChapterBox: {}
/Slider: {rect: 585 40, Slider: {interactable: false}, LayoutElement: {ignoreLayout: true}}
/ChapterBoxItem:
  active: false
  rect: 193 200
  ChapterBoxItem: {}
  /SkeletonGraphic: {SkeletonGraphic: {skeletonDataAsset: ui/home_levelpanel/Chest, startingAnimation: close}}
  /Text: {Text: {}}
  /ObjRedDot: {}
)";

// Each box owns an equal stretch of the bar, however many days lead up to it.
TEST_F(ChapterBoxes, ShareTheBarEquallyWhateverTheirDays) {
    // The rows are out of day order on purpose. In order the boxes need 3, 3 and 4 days, whose
    // least common multiple is 12, so each gets 12 units and the bar ends at 3 * 12 = 36. Day 8
    // passes two boxes and is 2 of 4 days into the third: 24 + 6 = 30.
    InstallTable<ChapterBoxConfigTable>(
        {"Id=1 ChapterId=7 Day=6", "Id=2 ChapterId=7 Day=3", "Id=3 ChapterId=7 Day=10"});
    DB::User->Chapters.Set(7, 8);
    const auto row = Spawn(Row)->GetComponent<ChapterBox>();
    row->UpdateChapterBox(7);
    const auto bar = row->GetComponentInChildren<Slider>();
    EXPECT_EQ(bar->Value(), 30);
    EXPECT_EQ(bar->MaxValue(), 36);
    EXPECT_EQ(bar->GetRectTransform()->SizeDelta().x, 585);

    const auto boxes = row->GetComponentsInChildren<ChapterBoxItem>();
    ASSERT_EQ(boxes.Count(), 3);
    EXPECT_EQ(boxes[0]->State(), ChapterBoxState::CanOpen);
    // The last box needs day 10, and the best day is 8.
    EXPECT_EQ(boxes[2]->State(), ChapterBoxState::CannotOpen);

    // Chapter 8 has no boxes in the table, so the whole row is hidden.
    row->UpdateChapterBox(8);
    EXPECT_FALSE(row->GetGameObject()->ActiveSelf());
}

// The best day fills the stretches of the boxes it has passed, and the one it is in by its share of that stretch.
TEST_F(ChapterBoxes, FillTheBarDayByDay) {
    InstallTable<ChapterBoxConfigTable>(
        {"Id=1 ChapterId=7 Day=3", "Id=2 ChapterId=7 Day=6", "Id=3 ChapterId=7 Day=10"});
    const auto row = Spawn(Row)->GetComponent<ChapterBox>();
    const auto bar = row->GetComponentInChildren<Slider>();
    // Each box is worth 12 units. Day 5 is 2 of 3 days into the second stretch, 12 + 8 = 20, and
    // day 14 lies past the last box, so it stays at the maximum of 36.
    for (const auto [day, value] : {std::pair{0, 0}, {3, 12}, {5, 20}, {8, 30}, {10, 36}, {14, 36}}) {
        SCOPED_TRACE(day);
        DB::User->Chapters.Set(7, day);
        row->UpdateChapterBox(7);
        EXPECT_EQ(bar->Value(), value);
    }

    // Negative pairs keep the sign the remainder loop gives; those it cannot finish fall back to the plain divisor.
    for (const auto [a, b, divisor, multiple] : {std::tuple{3, 4, 1, 12},
                                                 {4, 6, 2, 12},
                                                 {5, 5, 5, 5},
                                                 {0, 5, 5, 0},
                                                 {4, -2, -2, 4},
                                                 {-3, -3, -3, -3},
                                                 {-3, 6, -3, 6},
                                                 {2, -4, 2, -4}})
        EXPECT_EQ(std::pair(ChapterBox::ShortDivision(a, b), ChapterBox::GetLeastCommonMultiple(a, b)),
                  std::pair(divisor, multiple))
            << a << " " << b;
}

TEST_F(ChapterBoxes, ALockedBoxShowsItsContentsAboveItsChest) {
    InstallTable<ChapterBoxConfigTable>({"Id=1 ChapterId=7 Day=3 CardNum=2 Items=0:50|1:0"});
    const auto row = Spawn(Row)->GetComponent<ChapterBox>();
    row->UpdateChapterBox(7);
    const auto box = row->GetComponentInChildren<ChapterBoxItem>();
    // Asserted before the click because the popup checked below is what a box that cannot be
    // opened brings up.
    ASSERT_EQ(box->State(), ChapterBoxState::CannotOpen);
    box->OnClickBox();

    const auto detail = GameObject::FindComponent<ChapterBoxDetail>();
    ASSERT_TRUE(detail);
    const Vector3 chest = box->GetComponentInChildren<SkeletonGraphic>()->GetTransform()->Position();
    // The chest's world position is turned into the space of Content's parent, the one
    // LocalPosition is measured in. The content must then sit straight above the chest, 188 units
    // higher.
    const Vector3 atChest = detail->Content->Parent()->InverseTransformPoint(chest);
    EXPECT_NEAR(detail->Content->LocalPosition().x, atChest.x, 1e-3);
    EXPECT_NEAR(detail->Content->LocalPosition().y, atChest.y + 188, 1e-3);
    // The card, and the coins; no icon for an item of no count.
    EXPECT_EQ(detail->GetComponentsInChildren<App::UI::Common::CommonItem>().Count(), 2);
}

// A box reward stands for what its draw shows; one that no draw knows is shown as it is, with a warning.
TEST_F(ChapterBoxes, ShowWhatABoxRewardHolds) {
    List<std::string> warnings;
    // The listener writes to a local list, so it has to be removed before that list goes away. It
    // is added just before Initialize so that only warnings from filling the popup are collected.
    const int listener = Log::AddListener([&](LogType type, const std::string& line) {
        if (type == LogType::Warning) warnings.Add(line);
    });
    const auto detail =
        LayerManager::Instance()->LoadContent<ChapterBoxDetail>(LayerId::Screen, ChapterBoxDetail::Path);
    detail->Initialize("box:201:1|item:0:50|box:999:1", true);
    Log::RemoveListener(listener);

    const auto icons = detail->GetComponentsInChildren<App::UI::Common::CommonItem>();
    // Box 201 is replaced by the three rewards of its draw, the coins are one icon, and the
    // unknown box 999 is shown as one icon of its own.
    EXPECT_EQ(icons.Count(), 3 + 1 + 1);
    EXPECT_EQ(warnings, List<std::string>({"Can't get data by key:999"}));
}

using ChallengeDetails = GameTest;

TEST_F(ChallengeDetails, EachEnemyShowsItsDescriptionAndOnlyABossItsStatusResistances) {
    const auto enemies = ConfigManager::GetConfig<EnemyConfigTable>();
    // The boss, 2001, is passed first, and the cards keep this order, so cards[0] is the boss and
    // cards[1] the ordinary enemy.
    ChallengeChapterBossDetail::Create({{enemies->GetRowData(2001), nullptr}, {enemies->GetRowData(1001), nullptr}},
                                       {});
    const auto cards = GameObject::FindComponent<ChallengeChapterBossDetail>()
                           ->GetComponentsInChildren<ChallengeChapterBossDetailItem>();
    ASSERT_EQ(cards.Count(), 2);
    const auto part = [](const Ref<ChallengeChapterBossDetailItem>& card, const char* name) {
        return card->GetTransform()->Find(name)->GetGameObject();
    };
    for (const auto& [card, key] : {std::pair{cards[0], "enemy_ogre_desc"}, {cards[1], "enemy_slime_desc"}}) {
        SCOPED_TRACE(key);
        // The description is written to both labels, and which one is visible is decided
        // separately, so the text is checked on the hidden label too.
        for (const char* label : {"About/TextDesc", "About/TextDescNoRes"})
            EXPECT_EQ(part(card, label)->GetComponent<Text>()->GetText(),
                      LanguageManager::Instance()->GetLanguage(key));
        // Neither resists an attack attribute, so each shows its description alone.
        EXPECT_TRUE(part(card, "About/TextDescNoRes")->ActiveSelf());
        EXPECT_FALSE(part(card, "About/TextDesc")->ActiveSelf());
    }
    EXPECT_TRUE(part(cards[0], "BuffResistanceRoot")->ActiveSelf());
    EXPECT_EQ(part(cards[0], "BuffResistanceRoot/BuffResistanceContent")->GetTransform()->ChildCount(), 2);
    EXPECT_FALSE(part(cards[1], "BuffResistanceRoot")->ActiveSelf());
}

using HomeTabs = GameTest;

// The hero tab rechecks its badge on a change of gold or of a hero's item, and not on one of gems or energy.
TEST_F(HomeTabs, TheHeroBadgeFollowsGoldButNotGems) {
    const auto& levels = ConfigManager::Instance()->HeroLevelRef();
    // Gathers what the next level of each owned hero costs. Heroes below level 1 or already at
    // their highest level have no upgrade to pay for and are skipped.
    List<int> costs;
    for (const auto& [heroId, level] : DB::Hero->Contents.AsDict()) {
        if (level < 1 || level >= levels->GetHeroMaxLevel(heroId)) continue;
        for (const auto& [itemId, count] : levels->GetHeroLevelConfig(heroId, level)->Costs) costs.Add(itemId);
    }
    // With no costs at all, the badge could not be switched by item counts and the rest would
    // prove nothing.
    ASSERT_FALSE(costs.IsEmpty());
    // With plenty of each cost item every upgrade is affordable, so the badge must be on once the
    // tab has started.
    for (const int itemId : costs) BagManager::Instance()->SetItemCount(itemId, 1000000, false);
    const auto dot = Spawn(
                         "{Toggle: {}, HomeNavigator: {panelType: Hero, panelPath: ui/hero/HomeHeroes, toggle: ., "
                         "objRedDot: Dot}, /Dot: {}}")
                         ->GetTransform()
                         ->Find("Dot")
                         ->GetGameObject();
    Step(1);
    ASSERT_TRUE(dot->ActiveSelf());

    // Passing false changes the counts without making the badge recheck. It now shows a stale
    // state, and that is what reveals whether a later event is listened to.
    for (const int itemId : costs) BagManager::Instance()->SetItemCount(itemId, 0, false);
    const auto changed = [](Bag::Item item) {
        // The event carries zeros apart from the item id, so the id alone decides whether the tab
        // looks at the bag again.
        GlobalEventSender().DispatchEvent<Bag::ItemUpdatedEvent>(IdOf(item), 0, 0);
    };
    // Gems and energy go first: a recheck on either would find the costs missing and clear the
    // badge. The gold event last proves that a recheck does clear it.
    changed(Bag::Item::Diamond);
    changed(Bag::Item::Energy);
    EXPECT_TRUE(dot->ActiveSelf());
    changed(Bag::Item::Money);
    EXPECT_FALSE(dot->ActiveSelf());
}

}  // namespace
}  // namespace App::UI::Home
