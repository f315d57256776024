/*
 * Covers the hero collection, the home line-up, the hero detail screen, battle power totals and
 * hero requests to the server. Most tests set up DB::Hero first and then open a screen, since the
 * collection picks its cells and the home view draws its cards at that moment. In the collection,
 * a cell's parent node tells where a hero is: in the line-up, among the owned, among the locked or
 * in a guardian slot. A change goes through a cell or a screen method, and the tests then compare
 * both the stored data and that parent. The server tests check that refused requests leave the
 * player's data alone.
 */
#include <gtest/gtest.h>

#include "config/tables/HeroBondTables.h"
#include "config/tables/HeroTables.h"
#include "config/tables/HeroUpgradeTables.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "foundation/language/LanguageManager.h"
#include "meta/progression/HeroManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/ServerTest.h"
#include "tests/support/Tables.h"
#include "ui/home/BattlePowerManager.h"
#include "ui/home/TotalBattlePowerChanged.h"
#include "ui/home/heroes/HeroDetailLayer.h"
#include "ui/home/heroes/HeroScreenSupport.h"
#include "ui/home/heroes/HeroesLayer.h"
#include "ui/home/heroes/HomeHeroes.h"

namespace App::UI::Hero {
namespace {

// Open has to come before the other helpers, which search the screen it made. A second Open builds
// a new screen, and the helpers then look at that one.
class HeroCollectionTest : public GameTest {
protected:
    void Open() {
        _screen = HeroesLayer::Create();
        _screen->Init({});
        _screen->Show({Engine::Value::From(0)});
    }

    // Inactive cells are searched too, so a null result means that the hero has no cell at all,
    // not that its cell is hidden.
    Ref<HeroItem> Cell(int heroId) const {
        return _screen->GetComponentsInChildren<HeroItem>(true).Find(
            [heroId](const auto& cell) { return cell->HeroId() == heroId; });
    }

    /// The parent's name; empty for a hero that is not shown.
    std::string PlaceOf(int heroId) const {
        const auto cell = Cell(heroId);
        return cell && cell->GetGameObject()->ActiveSelf() ? cell->GetTransform()->Parent()->Name() : "";
    }

    Ref<HeroesLayer> _screen;
};

// A new order ends the swap, shows the locked section again and brings back the cells that the swap hid.
TEST_F(HeroCollectionTest, ANewOrderDuringASwapEndsItAndBringsTheOtherCellsBack) {
    // Heroes 105 and 106 are owned but not in the line-up, so both start in the have grid, and one
    // of them can be hidden when the other is chosen for a swap.
    DB::Hero->Contents.Set(105, 1);
    DB::Hero->Contents.Set(106, 1);
    Open();
    const auto lockedSection = _screen->GetComponentsInChildren<Transform>(true)
                                   .Find([](const auto& node) { return node->Name() == "LockHeroNode"; })
                                   ->Parent()
                                   ->GetGameObject();
    ASSERT_TRUE(lockedSection->ActiveSelf());
    Cell(105)->UseForBattle();
    EXPECT_EQ(PlaceOf(106), "");
    EXPECT_FALSE(lockedSection->ActiveSelf());

    // Sorts by falling id, which puts 106 before 105 and makes the places below differ from the
    // order of ids.
    _screen->SetHeroSorting([](Ref<HeroConfig> a, Ref<HeroConfig> b) { return b->Id - a->Id; });
    EXPECT_FALSE(Cell(105)->IsWaitingUse);
    EXPECT_TRUE(lockedSection->ActiveSelf());
    EXPECT_EQ(PlaceOf(105), "HaveHeroNode");
    EXPECT_EQ(PlaceOf(106), "HaveHeroNode");
    // Columns are 226 wide and start at 99 - 438 = -339, so the second one is at -339 + 226 =
    // -113. The first row lies at -146.
    EXPECT_FLOAT_EQ(Cell(106)->GetTransform()->LocalPosition().x, -339);
    EXPECT_FLOAT_EQ(Cell(105)->GetTransform()->LocalPosition().x, -113);
    EXPECT_FLOAT_EQ(Cell(106)->GetTransform()->LocalPosition().y, -146);
}

// A hero hidden while locked has no cell unless it was unlocked when the screen was made; locked again, its cell
// joins neither grid.
TEST_F(HeroCollectionTest, AHeroHiddenWhileLockedJoinsNeitherGridWhenLockedAgain) {
    auto hero = ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(107);
    // The change is made on the table's own row and has to come before Open, which decides which
    // heroes get a cell.
    hero->LockInvisible = 1;
    DB::Hero->Contents.Set(107, 1);
    Open();
    EXPECT_EQ(PlaceOf(107), "HaveHeroNode");

    DB::Hero->Contents.Set(107, 0);
    ASSERT_TRUE(HeroManager::Instance()->IsHeroLocked(hero));
    // The rebuild passes over this cell, so it stays under the node it had before.
    _screen->LoadFormation();
    EXPECT_EQ(PlaceOf(107), "HaveHeroNode");
}

// The line-up [7, 30, 12, 4] with 9 swapped for 12, in sample heroes: 7 is 107, 30 is 103, 12 is 102, 4 is 104
// and 9 is 106.
TEST_F(HeroCollectionTest, ASwapPutsTheCandidateInTheSlotOfTheHeroTapped) {
    for (const int heroId : {102, 103, 104, 106, 107}) DB::Hero->Contents.Set(heroId, 1);
    DB::Hero->Appear.Set({107, 103, 102, 104});
    Open();
    // Throws away the reports that opening the screen produced, so that only those of the swap are
    // counted.
    TakeReports();
    // The first tap names the hero coming in, the second the one going out. 102 stands at index 2,
    // so 106 must land there and the other three keep their slots.
    Cell(106)->UseForBattle();
    Cell(102)->ChooseHeroItem();

    EXPECT_EQ(DB::Hero->Appear.AsArray(), List<int>({107, 103, 106, 104}));
    EXPECT_EQ(PlaceOf(106), "BattleHeroNode");
    EXPECT_EQ(PlaceOf(102), "HaveHeroNode");
    const auto reports = TakeReports().Where([](const Report& report) { return report.Name == "Hero_Choose"; });
    ASSERT_EQ(reports.Count(), 1);
    // The report names both heroes with their levels, so the level of the one going out must be
    // read as well.
    for (const auto& [property, value] :
         {std::pair{"Hero_ID", 106}, {"Hero_Lv", 1}, {"DownHero_ID", 102}, {"DownHero_Lv", 1}})
        EXPECT_EQ(reports[0].Properties[property].AsInt(), value) << property;
}

// Under an order that ties every pair the have grid keeps its list order, and the hero going out takes the place
// that the one coming in had.
TEST_F(HeroCollectionTest, TheHeroSwappedOutTakesTheGridPlaceOfTheOneThatWentIn) {
    for (const int heroId : {102, 103, 104, 106, 107}) DB::Hero->Contents.Set(heroId, 1);
    DB::Hero->Appear.Set({107, 103, 102, 104});
    Open();
    _screen->SetHeroSorting([](Ref<HeroConfig>, Ref<HeroConfig>) { return 0; });
    // Taken before the swap, while the candidate still holds its place in the grid.
    const Vector3 place = Cell(106)->GetTransform()->LocalPosition();
    const int last = _screen->GetComponentsInChildren<HeroItem>().CountIf([](const auto& cell) {
        return cell->GetTransform()->Parent()->Name() == "HaveHeroNode";
    }) - 1;
    // Index to position for four columns: index 5, for example, is column 1 and row 1, which gives
    // x = 226 + 99 - 438 = -113 and y = -(311 + 146) = -457.
    const Vector2 lastPlace{static_cast<float>((last % 4) * 226 + 99 - 438),
                            -static_cast<float>((last / 4) * 311 + 146)};
    // If the candidate were last, appending the hero going out to the end would give the same
    // position, and the test could not tell the two apart.
    ASSERT_FALSE(place.x == lastPlace.x && place.y == lastPlace.y) << "the candidate is not the last of the list";

    Cell(106)->UseForBattle();
    Cell(102)->ChooseHeroItem();
    ASSERT_EQ(PlaceOf(102), "HaveHeroNode");
    EXPECT_FLOAT_EQ(Cell(102)->GetTransform()->LocalPosition().x, place.x);
    EXPECT_FLOAT_EQ(Cell(102)->GetTransform()->LocalPosition().y, place.y);
}

// The cells are chosen once, when the screen is set up: a transfer shows when the screen is made again.
TEST_F(HeroCollectionTest, ADemonKingTakesTheCellOfItsOriginInTheNextScreen) {
    // Hero 108 is the demon king form of 107 and shares its place in the collection, so the two
    // are not expected to have cells in one screen.
    InstallTable<HeroDemonKingConfigTable>({"Id=108 Requirement=107:1 DemonHeroId=108"});
    ConfigManager::Instance()->BuildRefs();
    DB::Hero->Contents.Set(107, 1);
    Open();
    EXPECT_EQ(PlaceOf(108), "");

    DB::Hero->Contents.Set(108, 1);
    // Gaining 108 and rebuilding the grids does not choose the cells again: 107 keeps its cell and
    // 108 has none, not even a hidden one.
    _screen->LoadFormation();
    EXPECT_FALSE(Cell(108));
    EXPECT_EQ(PlaceOf(107), "HaveHeroNode");

    Open();
    EXPECT_EQ(PlaceOf(108), "HaveHeroNode");
    EXPECT_FALSE(Cell(107));
}

TEST_F(HeroCollectionTest, AGuardianLeavesTheLineUpAndNoCellIsLost) {
    // Both 101 and 102 can be guardians, but only the talent of 101 is learned below. That is why
    // 102 appears as locked on the guardian tab, while 103, which is no guardian, is not shown
    // there.
    InstallTable<GuardianConfigTable>({"Id=1 HeroId=101", "Id=2 HeroId=102"});
    InstallTable<GuardianLevelConfigTable>({"Id=1 TalentId=1 TalentLevel=1", "Id=2 TalentId=2 TalentLevel=1"});
    ConfigManager::Instance()->BuildRefs();
    DB::Hero->Talents.Set(1, 1);
    Open();
    _screen->OnClickSelectTabMenu(2);
    EXPECT_EQ(PlaceOf(102), "LockHeroNode");
    EXPECT_EQ(PlaceOf(103), "");

    Cell(101)->UseForBattle();
    _screen->OnClickGuardianSlot(3);
    EXPECT_EQ(DB::Hero->GetGuardianHero(3), 101);
    // Taking a guardian slot removes the hero from the line-up; a hero is not kept in both.
    EXPECT_FALSE(DB::Hero->IsHeroAppeared(101));
    EXPECT_EQ(PlaceOf(101), "GuardianHeroNode");

    _screen->LoadGuardianHeroItemList();
    SetShown(_screen, false);
    // The cells that the guardian tab had hidden must be active again and back under their nodes.
    // PlaceOf reads a cell's own active flag, so a hidden screen does not hide the answer.
    for (const int heroId : {102, 103, 104}) EXPECT_EQ(PlaceOf(heroId), "BattleHeroNode");
    for (const int heroId : {105, 106, 107, 108}) EXPECT_EQ(PlaceOf(heroId), "LockHeroNode");
}

// The slot takes the new guardian whatever it held; the former one's cell waits for the next rebuild.
TEST_F(HeroCollectionTest, ASlotTapReplacesItsGuardianAndLeavesTheFormerCellInPlace) {
    InstallTable<GuardianConfigTable>({"Id=1 HeroId=101", "Id=2 HeroId=102"});
    InstallTable<GuardianLevelConfigTable>({"Id=1 TalentId=1 TalentLevel=1", "Id=2 TalentId=2 TalentLevel=1"});
    ConfigManager::Instance()->BuildRefs();
    DB::Hero->Talents.Set(1, 1);
    DB::Hero->Talents.Set(2, 1);
    // The hero comes first here and the slot second.
    DB::Hero->SetGuardianHero(101, 3);
    Open();
    _screen->OnClickSelectTabMenu(2);
    ASSERT_EQ(PlaceOf(101), "GuardianHeroNode");

    Cell(102)->UseForBattle();
    _screen->OnClickGuardianSlot(3);
    EXPECT_EQ(DB::Hero->GetGuardianHero(3), 102);
    // A hero that is in no slot has index -1. The data is already right at this point although the
    // cell of 101 still lies in the guardian node.
    EXPECT_EQ(DB::Hero->GetGuardianHeroIndex(101), -1);
    EXPECT_EQ(PlaceOf(102), "GuardianHeroNode");
    EXPECT_EQ(PlaceOf(101), "GuardianHeroNode");

    _screen->LoadFormation();
    EXPECT_EQ(PlaceOf(101), "HaveHeroNode");
}

TEST_F(HeroCollectionTest, TheFilterReachesTheListOnlyWhenConfirmed) {
    constexpr int Quality = 2;
    Open();
    const auto setter = New<Home::HeroFilterLuaSetter>(_screen);
    setter->AddFilter(Quality, 3);
    setter->SetSort(1);
    // Cancelling drops the filter and the sort choice together.
    setter->CancelSet();
    EXPECT_TRUE(setter->IsEmptyFilter());
    EXPECT_EQ(setter->SortTag(), 0);

    setter->AddFilter(Quality, 4);
    setter->SetSort(1);
    // Hero 107 does not pass the new filter but stays visible until ConfirmSet hands the filter to
    // the screen.
    EXPECT_EQ(PlaceOf(107), "LockHeroNode");
    setter->ConfirmSet();
    EXPECT_EQ(PlaceOf(107), "");
    EXPECT_EQ(PlaceOf(108), "LockHeroNode");
    // The filter narrows the grids and leaves the line-up as it is.
    EXPECT_EQ(PlaceOf(101), "BattleHeroNode");
    // A new setter without a holder starts with the confirmed sort, so that choice outlives the
    // setter which made it.
    EXPECT_EQ(New<Home::HeroFilterLuaSetter>(nullptr)->SortTag(), 1);
}

// The holder gets the setter's working map itself, so that later choices show in it before they are confirmed.
TEST_F(HeroCollectionTest, AScriptListHoldsTheWorkingFilterItself) {
    // Filters are added by number; these match HeroFilterType::Quality and
    // HeroFilterType::Attribute, which the checks below use as keys.
    constexpr int Quality = 2, Attribute = 1;
    const auto holder = GameObject::Create("Holder")->AddComponent<Home::HeroFilterContentLua>();
    EXPECT_FALSE(holder->HeroFilter());
    int changes = 0;
    holder->OnHeroFilterChanged = [&changes] { ++changes; };

    const auto setter = New<Home::HeroFilterLuaSetter>(holder);
    setter->AddFilter(Quality, 3);
    setter->ConfirmSet();
    ASSERT_TRUE(holder->HeroFilter());
    EXPECT_EQ(changes, 1);
    const auto held = holder->HeroFilter();

    setter->AddFilter(Attribute, 2);
    EXPECT_TRUE(held->ContainsKey(Home::HeroFilterType::Attribute));
    // Cancelling brings the map back to its confirmed content in place. The holder keeps the same
    // map, with Quality still at 3, and is not told of a change.
    setter->CancelSet();
    EXPECT_FALSE(held->ContainsKey(Home::HeroFilterType::Attribute));
    EXPECT_EQ((*held)[Home::HeroFilterType::Quality], List<int>({3}));
    EXPECT_EQ(holder->HeroFilter(), held);
    EXPECT_EQ(changes, 1);
}

using HomeLineUpTest = GameTest;

TEST_F(HomeLineUpTest, FollowsAChangeOfLanguageWhileItIsShown) {
    const auto view = Instantiate(
        Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/hero", "HomeHeroes"));
    Step(1);
    const auto level = view->GetTransform()
                           ->Find("HeroNode")
                           ->GetChild(0)
                           ->GetComponentsInChildren<Text>()
                           .Find([](const Ref<Text>& label) { return label->GetGameObject()->Name() == "TextLevel"; });
    ASSERT_TRUE(level);
    // Looks the text up anew on each call, so the expected value follows the current language.
    const auto levelText = [] { return FormatList(LanguageManager::Instance()->GetLanguage("hero_level_text"), {1}); };
    EXPECT_EQ(level->GetText(), levelText());

    LanguageManager::Instance()->SetLanguage("ChineseSimplified");
    const std::string chinese = levelText();
    // No step lies between the switch and this check, so the label has to be rewritten during
    // SetLanguage itself.
    EXPECT_EQ(level->GetText(), chinese);
    LanguageManager::Instance()->SetLanguage("English");
    EXPECT_EQ(level->GetText(), levelText());
    // If both languages gave the same text, the comparisons above would pass without any update.
    EXPECT_NE(levelText(), chinese);
}

// The cards are drawn when the view is first shown; showing it again redraws nothing.
TEST_F(HomeLineUpTest, DrawsItsCardsOnceWhenFirstShown) {
    DB::Hero->Appear.Set({101, 102, 103, 104});
    const auto view = Instantiate(
        Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/hero", "HomeHeroes"));
    Step(1);
    const auto first = view->GetTransform()->Find("HeroNode")->GetChild(0)->GetGameObject();
    ASSERT_TRUE(first->ActiveSelf());

    // A 0 marks an empty slot. Had showing the view again redrawn the cards, the first one would
    // now be off.
    DB::Hero->Appear.Set({0, 102, 103, 104});
    view->SetActive(false);
    view->SetActive(true);
    Step(1);
    EXPECT_TRUE(first->ActiveSelf());
}

// The support view says "empty" by the cards it shows: a support hero without a row gets no card.
TEST_F(HomeLineUpTest, TheSupportViewCountsTheCardsItShows) {
    DB::Hero->Appear.Set({101, 102, 103, 104});
    // Slot two holds a hero id, but no row exists for it. Counting filled slots would give 1,
    // counting drawn cards gives 0.
    DB::Hero->GuardianHero.Set({0, 999, 0, 0});
    const auto view = Instantiate(
        Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>("ui/hero", "HomeHeroes"));
    Step(1);
    const auto node = [&](const std::string& name) {
        return view->GetComponentsInChildren<Transform>(true)
            .Find([&](const Ref<Transform>& each) { return each->Name() == name; })
            ->GetGameObject();
    };
    const auto lineUp = view->GetComponent<HomeHeroes>();
    lineUp->SetFormationType(false);
    EXPECT_TRUE(node("GuardianEmptyNode")->ActiveSelf());
    EXPECT_FALSE(node("GuardianSlotNode")->ActiveSelf());

    // Hero 105 has a row, so one card is drawn and the view is no longer empty, although 999 is
    // still passed over.
    DB::Hero->GuardianHero.Set({105, 999, 0, 0});
    lineUp->ShowHeroes(true);
    EXPECT_FALSE(node("GuardianEmptyNode")->ActiveSelf());
    EXPECT_TRUE(node("GuardianSlotNode")->ActiveSelf());
}

using HeroDetailTest = GameTest;

// The shown hero is taken first: an id without a row is kept, and the screen is left as it was.
TEST_F(HeroDetailTest, KeepsTheAskedHeroEvenWithoutARow) {
    const auto detail = HeroDetailLayer::Create();
    // A known hero goes first, so that the screen is already filled when the unknown id arrives.
    detail->SetData(101);
    detail->SetData(999, 3);
    EXPECT_EQ(detail->HeroId(), 999);
    EXPECT_EQ(detail->Level(), 3);
}

// A locked hero brings up the node that holds its condition, even after a script took the buttons away; an owned
// hero hides the condition alone.
TEST_F(HeroDetailTest, ALockedHeroShowsItsUnlockChapter) {
    const auto detail = HeroDetailLayer::Create();
    // Switches BtnNode off, the node SetData must bring back for a locked hero.
    detail->LockHeroInteractable();
    const auto node = [&](const std::string& name) {
        return detail->GetComponentsInChildren<Transform>(true)
            .Find([&](const Ref<Transform>& each) { return each->Name() == name; })
            ->GetGameObject();
    };
    ASSERT_FALSE(node("BtnNode")->ActiveSelf());

    ASSERT_TRUE(HeroManager::Instance()->IsHeroLocked(108));
    detail->SetData(108);
    EXPECT_TRUE(node("BtnNode")->ActiveSelf());
    EXPECT_TRUE(node("Condition")->ActiveSelf());
    // The 4 is the chapter that unlocks hero 108, put into the language text.
    EXPECT_EQ(node("TxtDescreption")->GetComponent<Text>()->GetText(),
              FormatList(LanguageManager::Instance()->GetLanguage("Chapter_Unlock_1"), {4}));

    detail->SetData(101);
    EXPECT_FALSE(node("Condition")->ActiveSelf());
}

using BattlePowerTest = GameTest;

TEST_F(BattlePowerTest, SumsWhatIsOwnedAndAnnouncesEveryChange) {
    List<int> totals;
    EventSubscriber subscriber;
    subscriber.Subscribe<Power::TotalBattlePowerChanged>(
        [&](const Power::TotalBattlePowerChanged& evt) { totals.Add(evt.NewPower()); });
    const auto power = BattlePowerManager::Instance();
    // Hero 101 counts with power and support, 120 + 30 = 150, and the rune adds 10, which makes
    // 160. Hero 108 is not owned, so its 9 is left out.
    power->UpdateData(
        Json::Parse(R"({"heroes": {"101": {"power": 120, "support": 30}, "108": {"power": 9}}, "rune": 10})"));
    power->UpdateData(Json::Parse(R"({"rune": 10})"));
    power->UpdateData(Json::Parse(R"({"lordEquips": {"4": 70}})"));
    subscriber.Dispose();
    // Three updates lead to two announcements of the same total, so a listener must not take an
    // announcement as proof that the number moved. The 70 of the lord equipment never enters the
    // sum.
    EXPECT_EQ(totals, List<int>({160, 160}));
    EXPECT_EQ(power->GetHeroBattlePower(101), 120);
    EXPECT_EQ(power->GetBattlePowerBySystem(UISystemEnum::Hero), 150);
}

using HeroRequestTest = ServerTest;

TEST_F(HeroRequestTest, OnlyAnAcceptedRequestChangesThePlayer) {
    // The player can pay for one upgrade of 101, and owns 105 but neither 106 nor 108. The
    // requests below are picked so that some must be refused.
    Arrange(R"({"items": {"0": 100, "101": 4}, "heroes": {"105": 1}})");
    LogIn();
    int successes = 0;
    const auto requests = New<HttpRequest>();
    const Action<> count = [&] { ++successes; };
    for (int attempt = 0; attempt < 2; ++attempt) {
        requests->HeroUpgrade(101, count);
        // Waiting inside the loop makes the second upgrade start from what the first one left, so
        // it is refused for lack of means.
        AwaitReplies();
    }
    requests->HeroCompose(106, count);
    requests->HeroBattle(108, 0, count);
    requests->HeroBattle(105, 2, count);
    AwaitReplies();
    // One success is the first upgrade, the other is 105 taking slot 2. Composing 106 and fielding
    // 108 are refused and do not run the callback.
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(Detail::LevelOf(101), 2);
    EXPECT_EQ(Detail::LevelOf(106), 0);
    EXPECT_EQ(DB::Hero->Appear.AsArray(), List<int>({101, 102, 105, 104}));
}

}  // namespace
}  // namespace App::UI::Hero
