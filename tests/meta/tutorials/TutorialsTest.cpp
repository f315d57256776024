// The step types, what ends each, and the unlock sequence that plays tutorials.
#include "base/Text.h"
#include "battle/GameEvents.h"
#include "battle/board/Board.h"
#include "battle/board/BoardGuardian.h"
#include "config/tables/GuidanceTables.h"
#include "config/tables/HeroTables.h"
#include "data/DB.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "foundation/layers/LayerManager.h"
#include "meta/progression/BagManager.h"
#include "meta/store/StoreSwitchTargetEvent.h"
#include "meta/tutorials/DialogEvents.h"
#include "meta/tutorials/ModuleUnlockManager.h"
#include "meta/tutorials/TutorialsManager.h"
#include "meta/tutorials/TutorialsView.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Screens.h"
#include "tests/support/Tables.h"
#include "ui/home/HomeLayer.h"
#include "ui/home/heroes/HeroItem.h"

namespace GameModule::Tutorials {

using namespace App;

namespace {

/// The step "Tap" has no handler, so it waits for a tap on the mask.
const std::map<std::string, std::string> StepLists{
    {"A", R"({"type": "Tap"}, {"type": "Save"})"},
    {"B", R"({"type": "Tap"}, {"type": "Save"})"},
    {"C", R"({"type": "Tap"}, {"type": "Wait"})"},
    {"Buttons", R"({"type": "Button", "target": ["Panel", "List"], "find": "Second"},
        {"type": "ChildIndexButton", "target": ["Panel", "List"], "index": 0},
        {"type": "GetItemChildButtonByIndex", "target": ["Panel", "List"], "index": -1},
        {"type": "ButtonOtherTarget", "target": ["Panel", "List"], "otherTarget": ["Panel", "List/Second"]},
        {"type": "Tap"})"},
    {"AnyButton", R"({"type": "ButtonOtherTarget", "target": ["Panel", "List"]}, {"type": "Tap"})"},
    {"Skipped", R"({"type": "UnlockModule"}, {"type": "UnlockModule"},
        {"type": "Button", "target": ["Panel", "List/Second"]}, {"type": "Tap"})"},
    {"AtOnce", R"({"type": "Mask", "show": true, "alpha": true, "rect": [0, 0, 9, 9], "target": ["Panel", "List"]},
        {"type": "TargetOpt", "target": ["Panel", "List/First"], "show": false, "color": "#ff0000"},
        {"type": "StoreSwitchTargetEvent"}, {"type": "SkipTriggerGift"}, {"type": "HomeLevelMainNodeEvent"},
        {"type": "CheckChapterTutorialsCondition"}, {"type": "GuideLogEvent", "id": 1, "place": "here"},
        {"type": "Save"})"},
    {"Waits", R"({"type": "Delay", "duration": 0.5},
        {"type": "UnlockMove", "origin": ["Panel", "List/First"], "target": ["Panel", "List"], "duration": 0.5, "scale": 2},
        {"type": "RectHollowTarget", "target": ["Panel", "List"]},
        {"type": "GoHomePanel", "target": ["Panel", "Missing"], "panel": "Hero"},
        {"type": "DialogOpen", "name": "Bag"}, {"type": "DialogClose", "name": "Bag"}, {"type": "Tap"})"},
    {"Heroes", R"({"type": "GetHeroItem", "target": ["Cells", "Grid"], "heroId": 102},
        {"type": "GetHeroItemByIndex", "target": ["Cells", "Grid"], "index": -1, "child": "Use"},
        {"type": "CheckHeroLevelCondition", "heroId": 101},
        {"type": "GetHeroItemByIndex", "target": ["Cells", "Grid"], "index": 0, "child": "Face"},
        {"type": "GoHomePanel", "target": ["Cells", "Grid"], "panel": "Hero"},
        {"type": "CheckHomePanel", "target": ["Cells", "Home"], "panel": "Store"}, {"type": "Tap"})"},
    {"Move", R"({"type": "MoveTile", "item": [[0, 1], [1, 1]]}, {"type": "Tap"})"},
    {"NoHero", R"({"type": "GetHeroItem", "target": ["Panel", "List"], "heroId": 101}, {"type": "Tap"})"},
    {"NoHeroAt", R"({"type": "GetHeroItemByIndex", "target": ["Panel", "List"], "index": 0}, {"type": "Tap"})"},
    {"NoHome", R"({"type": "CheckHomePanel", "target": ["Panel", "List"], "panel": "Hero"}, {"type": "Tap"})"},
    {"NoCoins", R"({"type": "CheckHeroLevelCondition", "heroId": 101}, {"type": "Tap"})"},
    {"NoGuardian", R"({"type": "CheckChapterGuardianTutorialsCondition"}, {"type": "Tap"})"},
    {"Battle", R"({"type": "GameLoadedEvent"}, {"type": "Tap"},
        {"type": "CheckChapterGuardianTutorialsCondition"}, {"type": "GameFightWaiting", "value": true},
        {"type": "CustomRefillStep", "value": 9}, {"type": "CustomEnemies", "value": []},
        {"type": "SetCreateTileItemHandle", "value": [["101:1:1"]]},
        {"type": "SetCustomSkillSelectHandle", "value": [1, 2, 3, 4]},
        {"type": "ShowEffectGuardianTile", "hint": {"text": "tutorial_hero"}},
        {"type": "SetGuardianCustomSkillSelectHandle", "value": [5, 6]},
        {"type": "DestroyTile", "item": [1, 1]}, {"type": "Tap"})"},
};

// Turns each step list into a JSON file and a table row that leads to it. "A" becomes test/A.json,
// its steps wrapped in brackets to form an array, and the row "A,test/A".
ContentTest::Sources Content() {
    ContentTest::Sources files = BattleTest::IdleFighters();
    // ChapterGuardian keeps its real asset, because a battle with a guardian loads it by that key.
    // No other chapter tutorial has a row, so a request for one is refused.
    std::string table = "#Id,Asset\n%text,asset\nChapterGuardian,ui/tutorials/ChapterGuardian\n";
    for (const auto& [key, steps] : StepLists) {
        files.emplace("test/" + key + ".json", "[" + steps + "]");
        table += key + ",test/" + key + "\n";
    }
    files.emplace("config/table/TutorialsConfig.csv", table);
    return files;
}

// The panel registers as "Panel", the first part of most targets in the step lists; the second
// part is a path below it. A step lifts its target out of the list and onto the mask, so the tests
// tell a lifted control by its parent and a returned one by its parent and sibling index.
class TutorialsTest : public BattleTest, public GlobalEventSender {
public:
    TutorialsTest() : BattleTest(Content()) {}

    std::string StepType() const { return tutorials->GetCurrentStepConfig()["type"].AsString(); }
    // Finds the button by name wherever it hangs at the moment, lifted or not, and answers whether
    // it took the click. The frames that follow let the tutorial finish moving to its next step.
    static bool Click(const std::string& name) {
        const bool taken = Screens::Find(name)->GetComponent<Oxbow::UI::Button>()->ClickSelf();
        Step(3);
        return taken;
    }

    Ref<TutorialsManager> tutorials = TutorialsManager::Instance();
    // Declared before list, whose initialiser searches it; members are initialised in the order of
    // their declaration.
    Ref<GameObject> panel = Spawn(R"(
rect: 500 500
TutorialsNodeRegister: {name: Panel}
/List:
  rect: 300 300
  /First: {rect: 90 90, Image: {}, Button: {}}
  /Second: {rect: 90 90, Image: {}, Button: {}}
  /Third: {rect: 90 90, Image: {}, Button: {}}
)");
    // Held directly, as some steps lift the list itself and a path from the panel would then no
    // longer find it.
    Ref<Transform> list = panel->GetTransform()->Find("List");
};

// The four steps lift Second by name, First as child 0, Third as child -1, the last, and Second
// again as the other target. Meanwhile the mask refuses taps, so the lifted button is the way on.
TEST_F(TutorialsTest, ALiftedButtonIsBackAndTheNextStepBegunBeforeItsAction) {
    const auto second = list->Find("Second");
    std::string seen;
    second->GetComponent<Oxbow::UI::Button>()->AddClick([&] { seen += StepType() + " "; });
    tutorials->Load("Buttons")->Play();
    for (const char* name : {"Second", "First", "Third", "Second"}) {
        EXPECT_FALSE(list->Find(name)) << name;
        EXPECT_FALSE(Click("MaskButton"));
        Click(name);
    }
    // The button's own action ran twice, and both times the following step had already begun. An
    // action that starts something of its own therefore meets the new step, not the one its click
    // ended.
    EXPECT_EQ(seen, "ChildIndexButton Tap ");
    EXPECT_EQ(list->ChildCount(), 3);
    // Back in its old place between First and Third, not appended at the end.
    EXPECT_EQ(second->SiblingIndex(), 1);
}

// The step names no otherTarget, so all three buttons stay in the list. A click on any of them
// ends it, while the mask still refuses.
TEST_F(TutorialsTest, AnOtherTargetStepWithNothingToLiftWaitsForAnyButton) {
    tutorials->Load("AnyButton")->Play();
    EXPECT_FALSE(Click("MaskButton"));
    EXPECT_EQ(StepType(), "ButtonOtherTarget");
    Click("Third");
    EXPECT_EQ(StepType(), "Tap");
}

// A target that cannot be seen could never be tapped, so the mask takes the tap in its place. This
// is decided while the step runs: once the button shows, the mask refuses again.
TEST_F(TutorialsTest, AHiddenButtonLeavesTheMaskToTapUntilItShows) {
    const auto second = list->Find("Second");
    second->GetGameObject()->SetActive(false);
    tutorials->Load("Buttons")->Play();
    EXPECT_NE(second->Parent(), list) << "lifted all the same";
    EXPECT_TRUE(Click("MaskButton"));
    EXPECT_EQ(StepType(), "ChildIndexButton");
    EXPECT_EQ(second->Parent(), list);

    Click("First");
    Click("Third");
    EXPECT_EQ(StepType(), "ButtonOtherTarget");
    // The step has been running with its button hidden for some frames, so the change below comes
    // after it began.
    Step(2);
    second->GetGameObject()->SetActive(true);
    Step(2);
    EXPECT_FALSE(Click("MaskButton")) << "shown a moment later, it is awaited";
    Click("Second");
    EXPECT_EQ(StepType(), "Tap");
}

// Play(true) brings up the skip button. The two UnlockModule steps pass at once, so a button is
// already lifted when the skip comes. Skipping records the tutorial as done and still has to put
// that button back.
TEST_F(TutorialsTest, ASkipPutsTheLiftedButtonBack) {
    const auto second = list->Find("Second");
    tutorials->Load("Skipped")->Play(true);
    ASSERT_NE(second->Parent(), list);
    Click("SkipButton");
    EXPECT_FALSE(tutorials->IsPlay());
    EXPECT_TRUE(TutorialsManager::HasTutorial("Skipped"));
    EXPECT_EQ(second->Parent(), list);
    EXPECT_EQ(second->SiblingIndex(), 1);
}

TEST_F(TutorialsTest, HeroItemsAreFoundByHeroOrPlaceAndHomeTabsEndTheirSteps) {
    const auto cells = Spawn(R"(
rect: 600 400
TutorialsNodeRegister: {name: Cells}
/Grid:
  /A: {use: ui/hero/HeroItem}
  /B: {use: ui/hero/HeroItem}
/Home: {active: false, HomeLayer: {}}
)");
    const auto grid = cells->GetTransform()->Find("Grid");
    for (const auto& [name, heroId] : {std::pair{"A", 101}, {"B", 102}}) {
        DB::Hero->Contents.Set(heroId, 1);
        grid->Find(name)->GetComponent<UI::Hero::HeroItem>()->FreshUI(heroId);
    }
    // Stocks what hero 101 needs to rise, so that CheckHeroLevelCondition passes. Without it the
    // check closes the tutorial, as the list "NoCoins" shows.
    BagManager::Instance()->SetItemCount(101, 4, false);
    BagManager::Instance()->SetItemCount(0, 100, false);
    // The click comes last and happens if the part is out of its item and the mask has refused. A
    // true answer therefore also means that the part was clicked and its step ended.
    const auto lifted = [&](const char* item, const char* part) {
        return !grid->Find(item)->Find(part) && !Click("MaskButton") && Click(part);
    };

    tutorials->Load("Heroes")->Play();
    // Without a "child", the whole item.
    EXPECT_FALSE(grid->Find("B"));
    EXPECT_FALSE(Click("MaskButton"));
    Click("ImageNormalBg");
    EXPECT_EQ(grid->Find("B")->SiblingIndex(), 1);
    EXPECT_EQ(StepType(), "GetHeroItemByIndex");
    // Index -1 means the last item, B, and "Use" selects its AnimatedButtonUse. In the same way
    // index 0 with "Face" selects ImageNormalBg of A further down.
    EXPECT_TRUE(lifted("B", "AnimatedButtonUse"));
    EXPECT_EQ(StepType(), "GetHeroItemByIndex") << "the level check passes for a hero that can rise";
    EXPECT_TRUE(lifted("A", "ImageNormalBg"));
    EXPECT_EQ(StepType(), "GoHomePanel");
    EXPECT_FALSE(Click("MaskButton"));

    // Builds a tab whose panelType is the given name; the steps compare that name with their
    // "panel".
    const auto tab = [this](const char* panel) {
        return Spawn("{Toggle: {}, HomeNavigator: {panelType: " + std::string(panel) +
                     ", panelPath: ui/hero/HomeHeroes, toggle: ., objRedDot: Dot}, /Dot: {}}")
            ->GetComponent<UI::Home::HomeNavigator>();
    };
    // The step waits for "Hero", so choosing the store tab leaves it in place. CheckHomePanel
    // below waits for "Store" and ignores "Hero" in the same way.
    DispatchEvent<UI::Home::HomeNavigatorSelectedEvent>(tab("Store"), 0);
    EXPECT_EQ(StepType(), "GoHomePanel");
    DispatchEvent<UI::Home::HomeNavigatorSelectedEvent>(tab("Hero"), 0);
    EXPECT_EQ(StepType(), "CheckHomePanel");
    EXPECT_FALSE(Screens::Find("MaskImage")) << "the home screen shows through";
    DispatchEvent<UI::Home::HomeNavigatorSelectedEvent>(tab("Hero"), 0);
    EXPECT_EQ(StepType(), "CheckHomePanel");
    DispatchEvent<UI::Home::HomeNavigatorSelectedEvent>(tab("Store"), 0);
    EXPECT_EQ(StepType(), "Tap");
    EXPECT_EQ(grid->Parent(), cells->GetTransform());
    // A part taken from deep inside an item goes back to its direct parent, not to the root of the
    // item.
    EXPECT_EQ(grid->Find("B/ButtonsNode/AnimatedButtonUse")->Parent()->Name(), "ButtonsNode");
}

// The steps of "AtOnce" need no input and run to its Save. In the other five a check fails or a
// hero or home cannot be found, which closes the tutorial without recording it, so it can play
// again later.
TEST_F(TutorialsTest, ImmediateStepsRunThroughAndFailedChecksClose) {
    int events = 0;
    EventSubscriber subscriber;
    subscriber.Subscribe<App::UI::Home::StoreSwitchTargetEvent>([&] { ++events; })
        .Subscribe<UI::Home::HomeLevelMainNodeEvent>([&] { ++events; });
    for (const std::string key : {"AtOnce", "NoHero", "NoHeroAt", "NoHome", "NoCoins", "NoGuardian"}) {
        tutorials->Load(key)->Play();
        Step(2);
        EXPECT_FALSE(tutorials->IsPlay()) << key;
        EXPECT_EQ(TutorialsManager::HasTutorial(key), key == "AtOnce");
    }
    // One event from each of the two steps that send one; the closed tutorials add none.
    EXPECT_EQ(events, 2);
    // The TargetOpt step with show set to false has hidden the button, and it stays hidden after
    // the tutorial ends.
    EXPECT_FALSE(Screens::Find("First"));
    EXPECT_TRUE(ModuleUnlockManager::Instance()->SkipTriggerGift());
    EXPECT_TRUE(Strings::Contains(TakeReportNames(), "Guide_Tap"));
}

// Walks through steps that end by time, by the arrival of a flying copy, by a tap or by a dialog's
// event. The dialog part matters most: a wait is not dropped when a tap moves past its step.
TEST_F(TutorialsTest, AWaitingStepEndsOnItsOwnEventOnly) {
    tutorials->Load("Waits")->Play();
    EXPECT_FALSE(Click("MaskButton"));
    // Each duration is 0.5 seconds. Waiting 0.6 passes one step but leaves about 0.4 of the next,
    // so the two can be told apart.
    StepSeconds(0.6f);
    EXPECT_EQ(StepType(), "UnlockMove");
    StepSeconds(0.6f);
    EXPECT_EQ(StepType(), "RectHollowTarget");
    EXPECT_EQ(list->Parent()->Name(), "Content");
    EXPECT_EQ(list->Parent()->ChildCount(), 2) << "the finger and the list: the flying copy is gone";
    EXPECT_TRUE(Click("MaskButton"));
    EXPECT_EQ(list->Parent(), panel->GetTransform());
    // A missing target leaves the mask to tap, even for a home tab.
    EXPECT_EQ(StepType(), "GoHomePanel");
    EXPECT_TRUE(Click("MaskButton"));

    // Another dialog's name does not end the wait for "Bag".
    DispatchEvent<DialogOpenEvent>("Shop");
    EXPECT_EQ(StepType(), "DialogOpen");
    // A tap still advances, and the dialog, when it comes, advances once more.
    EXPECT_TRUE(Click("MaskButton"));
    EXPECT_EQ(StepType(), "DialogClose");
    // The wait from the DialogOpen step is still listening, so the late opening ends DialogClose,
    // the step now current.
    DispatchEvent<DialogOpenEvent>("Bag");
    EXPECT_EQ(StepType(), "Tap");
    StepSeconds(0.1f);
    // That wait is used up, so opening the dialog again moves nothing.
    DispatchEvent<DialogOpenEvent>("Bag");
    EXPECT_EQ(StepType(), "Tap");
    // The wait for the close has outlived its step too. It ends the last Tap, and with it the
    // tutorial.
    DispatchEvent<DialogCloseEvent>("Bag");
    Step(2);
    EXPECT_FALSE(tutorials->IsPlay());
}

TEST_F(TutorialsTest, AStepEndedWithoutATapLeavesItsControlLiftedUntilTheNextTap) {
    const auto second = list->Find("Second");
    tutorials->Load("Buttons")->Play();
    // Moves on from code, without a click. Putting controls back belongs to the tap, so Second
    // stays lifted while the next step lifts First as well.
    tutorials->NextStep();
    EXPECT_EQ(StepType(), "ChildIndexButton");
    EXPECT_NE(second->Parent(), list);
    // The tap puts back both; the steps after it lift the second again, as the last child and as the other target.
    Click("First");
    EXPECT_EQ(list->Find("First")->Parent(), list);
    Click("Second");
    Click("Second");
    EXPECT_EQ(StepType(), "Tap");
    EXPECT_EQ(second->Parent(), list);
    EXPECT_EQ(list->ChildCount(), 3);
}

// "Unknown" has no table row. Its refusal turns IsPlay off, yet the steps and the mask of "A" stay
// and finish as usual, so IsPlay does not tell whether a mask is on screen.
TEST_F(TutorialsTest, ARefusedLoadLeavesTheRunningOneAndAnAcceptedOneReplacesItButNotItsCompletion) {
    tutorials->Load("A")->Play();
    tutorials->Load("Unknown")->Play();
    EXPECT_FALSE(tutorials->IsPlay()) << "the refused one did not start";
    EXPECT_TRUE(Click("MaskButton")) << "the running one still takes its tap";
    EXPECT_TRUE(TutorialsManager::HasTutorial("A"));

    int completions = 0;
    tutorials->Load("B")->Play();
    // The callback sits on the manager, not on tutorial "B". Loading "C" neither runs nor clears
    // it, so whoever sets it may hear the end of another tutorial.
    tutorials->OnComplete = [&] { ++completions; };
    tutorials->Load("C")->Play();
    EXPECT_TRUE(tutorials->IsPlay());
    Step(2);
    EXPECT_EQ(completions, 0);
    Click("MaskButton");
    EXPECT_EQ(StepType(), "Wait");
    // Starts again from the first step of the loaded tutorial, here from "Wait" back to "Tap", so
    // two more taps are needed to close it.
    tutorials->Play();
    EXPECT_EQ(StepType(), "Tap") << "a second play begins again";
    Click("MaskButton");
    Click("MaskButton");
    EXPECT_EQ(completions, 1) << "the earlier callback runs when the later tutorial closes";
    EXPECT_FALSE(Screens::Find("MaskButton"));
}

// Registers share one map by name, and the later entry replaces the earlier. Removal goes by name
// alone, so the end of the older panel also takes away the entry of the newer one, and steps aimed
// at "Panel" then find no target.
TEST_F(TutorialsTest, TheLaterOfTwoRegistersOfANameWinsAndTheDeathOfEitherRemovesIt) {
    const auto newer = Spawn("TutorialsNodeRegister: {name: Panel}");
    EXPECT_EQ(TutorialsManager::DataHandlers()["Panel"]->GetGameObject(), newer);
    Destroy(panel);
    // The destroyed object leaves the map as the frame runs.
    Step();
    EXPECT_FALSE(TutorialsManager::DataHandlers().ContainsKey("Panel"));
}

TEST_F(TutorialsTest, StepsWaitForABattleThatBeginsLaterAndThenScriptIt) {
    chapter->Guardians = {{0, 0}, MakeGuardian(105, 1, {1010201, 1010202})};
    // Played before there is a battle, so the first step waits for GameLoadedEvent, which
    // StartBattle brings.
    tutorials->Load("Battle")->Play();
    StartBattle();
    ASSERT_EQ(StepType(), "Tap");

    game->Board()->BoardGuardian()->OnSkillLearned(105, 501);
    // A reference, not a copy: the steps below change the selection, and the later checks have to
    // see the new content.
    const auto& offered = GamePlay::GameManager::Instance()->CustomSkillSelect;
    // One tap runs all steps up to ShowEffectGuardianTile, which waits again with its hint on
    // screen. On the way the fight is put on hold, the step count becomes 9 and three skills are
    // on offer.
    Click("MaskButton");
    EXPECT_TRUE(game->GameFightWaiting);
    EXPECT_EQ(game->Step(), 9);
    EXPECT_EQ(offered->Count(), 3);
    EXPECT_TRUE(Screens::Find("HintBg"));
    // Ends the hint, lets the guardian's own skill selection take over and stops at DestroyTile.
    Click("MaskButton");
    EXPECT_EQ(offered->First(), 1010201);
    EXPECT_EQ(offered->Last(), 6);

    SetBoard({"A1 B1 C1", "B1 C1 A1"});
    const auto input = GameObject::FindComponent<TutorialsView>()->GamePlayTouchInput();
    // The step allows the tile at column 1, row 1. Holding the one at column 0 changes nothing;
    // holding the right one for 1.6 seconds is long enough to destroy it and end the step.
    for (const auto& [column, type] : {std::pair{0, "DestroyTile"}, {1, "Tap"}}) {
        PointerEvent hold;
        hold.Position = Camera::Main()->WorldToScreenPoint(game->Board()->Index2Position(Vector2Int{column, 1}));
        input->OnPointerDown(hold);
        StepSeconds(1.6f);
        EXPECT_EQ(StepType(), type);
    }
    // The destroyed tile ended what the step allowed and awaited.
    EXPECT_FALSE(input->OnDestroyTile);
    EXPECT_FALSE(input->OnPointerDownCondition);
}

// The step allows one move, from (0, 1) to (1, 1), and ends as the finger lifts, not when the drag
// arrives.
TEST_F(TutorialsTest, AMoveEndsItsStepAsTheTouchEndsOnTheSecondTile) {
    StartBattle();
    SetBoard({"A1 B1 C1", "B1 C1 A1"});
    tutorials->Load("Move")->Play();
    const auto input = GameObject::FindComponent<TutorialsView>()->GamePlayTouchInput();
    // A touch on the middle of a tile in row 1, converted from board to screen coordinates.
    const auto at = [this](int column) {
        PointerEvent touch;
        touch.Position = Camera::Main()->WorldToScreenPoint(game->Board()->Index2Position(Vector2Int{column, 1}));
        return touch;
    };
    input->OnPointerDown(at(0));
    input->OnDrag(at(1));
    input->OnPointerUp(at(1));
    EXPECT_EQ(StepType(), "Tap");
    // What the step put on the shared input must be gone afterwards, or the battle would go on
    // refusing other touches and tile destruction.
    EXPECT_FALSE(input->OnPointerDownCondition);
    EXPECT_FALSE(input->OnPointerUpCondition);
    EXPECT_FALSE(input->CloseDestroyTile);
}

// The listener of the first step stays after StartBattle has served it. When the event comes again
// it moves on whatever tutorial is current, so "A" passes its Tap and reaches Save without being
// tapped.
TEST_F(TutorialsTest, AWaitForABattleOutlivesItsStepAndAdvancesTheTutorialOfALaterLoad) {
    tutorials->Load("Battle")->Play();
    StartBattle();
    ASSERT_EQ(StepType(), "Tap");
    tutorials->Load("A")->Play();
    game->DispatchEvent<GamePlay::GameLoadedEvent>(game);
    Step(2);
    EXPECT_TRUE(TutorialsManager::HasTutorial("A"));
}

/// A battle starts with its tutorial, which has a prompt to tap; a probe on the battle's own layer counts the taps
/// that reach the battle.
class BattleStartTest : public TutorialsTest {
public:
    // How long the battle keeps taps away after its start. The tests use it both as a limit for
    // early taps and as a wait that surely outlasts the guard.
    static constexpr float GuardSeconds = 2;

    // Forgets which tutorials are done, so that the battle's own tutorial can play.
    BattleStartTest() { TutorialsManager::ClearData(); }

    /// Taps the middle of the screen.
    void TapProbe() {
        // Fills the layer of the battle's HUD, so anything above it, such as the guard or a
        // tutorial's mask, takes the tap first. It exists for one tap and cannot cover the battle
        // between calls.
        const auto probe =
            Spawn("rect: fill\nImage: {}\nButton: {}", LayerManager::Instance()->GetLayer(LayerId::Hud)->Root);
        probe->SetName("Probe");
        probe->GetComponent<Oxbow::UI::Button>()->AddClick([this] { ++probeClicks; });
        Screens::Tap("Probe");
        Destroy(probe);
    }
    double Elapsed() const { return Time::GameSeconds() - _start; }

    int probeClicks = 0;

private:
    // Taken before the battle starts, so Elapsed is at least the age of the guard. An Elapsed
    // below two seconds therefore means that the guard is still up.
    double _start = Time::GameSeconds();
};

TEST_F(BattleStartTest, TapsAreKeptOffTheBattleForAMoment) {
    // Without a guardian the battle's tutorial closes at once.
    StartBattle();
    // If the start took longer than the guard lasts, the first tap would prove nothing, so the
    // test stops here.
    ASSERT_LT(Elapsed(), GuardSeconds);
    TapProbe();
    EXPECT_EQ(probeClicks, 0);
    StepSeconds(GuardSeconds);
    TapProbe();
    EXPECT_EQ(probeClicks, 1);
}

TEST_F(BattleStartTest, TheGuardLiesOverItsTutorialTooWhichThenHearsTheTap) {
    chapter->Guardians = {MakeGuardian(105, 1)};
    // Starts the level directly and then waits for the tutorial's prompt, since the guardian makes
    // that tutorial stay on screen.
    GamePlay::GameManager::Instance()->StartLevel(chapter->ChapterRow, chapter->GameMode);
    ASSERT_TRUE(StepUntil([] { return Screens::Find("AnyRegionText") != nullptr; }));
    ASSERT_LT(Elapsed(), GuardSeconds);
    TapProbe();
    StepSeconds(0.2f);
    // The early tap reached neither the battle nor the tutorial, so the prompt is still waiting.
    EXPECT_TRUE(tutorials->IsPlay());

    StepSeconds(GuardSeconds);
    // With the guard gone the tap ends the prompt. The tutorial lies above the probe, so the
    // battle still hears nothing.
    TapProbe();
    EXPECT_EQ(probeClicks, 0);
    EXPECT_TRUE(StepUntil([this] { return !tutorials->IsPlay(); }));
    EXPECT_TRUE(TutorialsManager::HasTutorial("ChapterGuardian"));
}

// SevenDays plays tutorial A, its popup and tutorial B; GrowthFund names it as PreKey and follows
// with its popup and tutorial C.
TEST_F(TutorialsTest, ModulesPlayInTurnAfterTheirPredecessorAndOnlyOnce) {
    InstallTable<ModuleUnlockedConfigTable>(
        {"Id=SevenDays Tutorial1=A Asset=ui/moduleunlocked/Sweep Desc=module_sweep Tutorial2=B",
         "Id=GrowthFund Asset=ui/moduleunlocked/Sweep Desc=module_sweep Tutorial2=C PreKey=SevenDays",
         "Id=NovicePack Tutorial2=A"});
    const auto modules = ModuleUnlockManager::Instance();
    int finished = 0;
    // Adds one for a finish that reports true, so the final count of 1 means one completed
    // sequence for both modules.
    modules->onFinish = [&](bool played) { finished += played; };
    // The request is accepted although its predecessor has not been unlocked. It waits aside,
    // which is why HasUnlock still answers false.
    EXPECT_TRUE(modules->Unlock(ModuleUnlockEnum::GrowthFund));
    EXPECT_FALSE(modules->HasUnlock());
    EXPECT_TRUE(modules->Unlock(ModuleUnlockEnum::SevenDays));
    // A running sequence ignores a second start, and so leaves a pause in place.
    modules->SetPause(true);
    modules->Play();
    EXPECT_TRUE(modules->Pause());
    modules->SetPause(false);

    std::string order;
    // The comma lets a second pass before each look at Playing, so the next popup or tutorial has
    // time to appear. Ten taps bound the loop if the sequence gets stuck; the expected order takes
    // six, two of them for the steps Tap and Wait of C.
    for (int taps = 0; taps < 10 && (StepSeconds(1), modules->Playing()); ++taps) {
        order += tutorials->IsPlay() ? "tutorial " : "popup ";
        Click(tutorials->IsPlay() ? "MaskButton" : "ButtonClose");
    }
    EXPECT_EQ(order, "tutorial popup tutorial popup tutorial tutorial ");
    EXPECT_EQ(finished, 1);
    for (const auto key : {ModuleUnlockEnum::SevenDays, ModuleUnlockEnum::GrowthFund})
        EXPECT_FALSE(modules->Unlock(key));
    // Without a popup, and with its one tutorial done, it answers as if queued, yet nothing plays or is recorded.
    EXPECT_TRUE(modules->Unlock(ModuleUnlockEnum::NovicePack));
    EXPECT_FALSE(modules->HasUnlock());
    EXPECT_EQ(DB::ModuleUnlocked->Contents.GetOrDefault("NovicePack"), 0);
}

// Cleaning is tried twice, before anything has played and in the middle of a tutorial. Neither
// records the module, so it can be unlocked again.
TEST_F(TutorialsTest, ACleanedSequenceEndsWithoutItsModuleAndALateTutorialEndIsHarmless) {
    InstallTable<ModuleUnlockedConfigTable>({"Id=SevenDays Tutorial1=A"});
    const auto modules = ModuleUnlockManager::Instance();
    List<bool> finished;
    modules->onFinish = [&](bool played) { finished.Add(played); };
    // Collects the configuration reports, so the one about the module without a row can be counted
    // here.
    ConfigReports reports;
    EXPECT_FALSE(modules->Unlock(ModuleUnlockEnum::GrowthFund));
    EXPECT_EQ(reports.Take().Count(), 1) << "the module without a row";

    EXPECT_TRUE(modules->Unlock(ModuleUnlockEnum::SevenDays));
    modules->CleanAll();
    Step(2);
    // Cleaning a queued sequence still tells the listener that it ended, with false because it was
    // not played through.
    EXPECT_EQ(finished, (List<bool>{false}));

    EXPECT_TRUE(modules->Unlock(ModuleUnlockEnum::SevenDays));
    Step(2);
    ASSERT_TRUE(tutorials->IsPlay());
    modules->CleanAll();
    // The tutorial outlives the sequence that started it, and its end now finds no sequence to
    // continue. The listener is not called a second time and SevenDays stays unrecorded.
    Click("MaskButton");
    Step(2);
    EXPECT_FALSE(tutorials->IsPlay());
    EXPECT_FALSE(modules->Playing());
    EXPECT_EQ(finished.Count(), 1);
    EXPECT_EQ(DB::ModuleUnlocked->Contents.GetOrDefault("SevenDays"), 0);
}

// The chapter has no tutorial row, so that load is refused and leaves "Buttons" running. The
// guardian's tutorial is then accepted and takes over, and its first step is already current when
// StartLevel returns, before any frame has run.
TEST_F(BattleStartTest, ARefusedChapterTutorialLetsTheGuardianTutorialReplaceTheOneStillPlaying) {
    chapter->Guardians = {MakeGuardian(105, 1)};
    tutorials->Load("Buttons")->Play();
    GamePlay::GameManager::Instance()->StartLevel(chapter->ChapterRow, chapter->GameMode);
    EXPECT_TRUE(tutorials->IsPlay());
    EXPECT_EQ(StepType(), "GameLoadedEvent") << "the guardian tutorial replaced the one still playing";
}

}  // namespace

}  // namespace GameModule::Tutorials
