// The screens that draw, grant and keep skills, on their real templates.
#include "battle/FightGround.h"
#include "battle/GameData.h"
#include "battle/modes/ChapterSteps.h"
#include "battle/skills/SkillSet.h"
#include "config/sheets/GamePlayConst.h"
#include "data/DB.h"
#include "engine/host/PlatformBridge.h"
#include "engine/ui/Image.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/widgets/Button.h"
#include "meta/progression/BagManager.h"
#include "meta/progression/BattleInputs.h"
#include "platform/ads/AdvertisingProxy.h"
#include "script/LuaManager.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Screens.h"
#include "ui/battle/skills/RetainSkillsLayer.h"
#include "ui/battle/skills/SkillRows.h"
#include "ui/battle/skills/SkillSelectLayer.h"
#include "ui/battle/skills/SkillSlotMachines.h"
#include "ui/common/WidgetParts.h"

namespace {

using namespace App::GamePlay;
using namespace App::GamePlay::UI;
using Screens::Find;
using Screens::Tap;

// The order's number is also part of the record that the last test reads, OrderSkill3.
constexpr int WardOrder = 3;
constexpr int WardFirstStep = 301;
constexpr int Damage = 101;
constexpr int Repair = 601;
constexpr int Fortify = 701;
constexpr int Gems = 1;

// Hands out the row held by the table, so writing to it would change what the battle reads.
Ref<SkillValueConfig> ValueRow(int id) {
    return ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(id);
}

/// The lowest row of each of `count` different skills.
List<Ref<SkillValueConfig>> DifferentSkills(int count) {
    // Takes the first row that it meets of each skill, so the order of the table decides which one
    // that is. A table with too few skills gives a shorter list, which is why the reel's test
    // checks the count first.
    List<Ref<SkillValueConfig>> rows;
    for (const auto& row : ConfigManager::GetConfig<SkillValueConfigTable>()->Rows().Values()) {
        if (rows.Count() < count && !rows.Any([&](const auto& other) { return other->SkillId == row->SkillId; }))
            rows.Add(row);
    }
    return rows;
}

/// The skill whose icon the tile shows.
bool Shows(const Ref<GameSkillSlotItem>& tile, const Ref<SkillValueConfig>& row) {
    // Compares pictures and not ids, so two skills that share an icon would count as the same.
    const auto icon = tile->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<Image>();
    return icon->GetSprite() == App::UI::LoadSprite(SkillOf(*row)->Icon);
}

/// Every skill that a battle learns, by value row, with its value.
struct Learned {
    explicit Learned(const Ref<Game>& battle) {
        subscriber.Subscribe<SkillLearnedEvent>(
            [this, battle](const SkillLearnedEvent& event) {
                // Both sides of an arena battle announce what they learn, so events of the other
                // game are dropped here.
                if (event.Game() == battle) skills.Add({event.Config()->Id, event.Value()});
            },
            battle);
    }
    ~Learned() { subscriber.Dispose(); }
    // The handler holds the address of this object. A copy would get no events of its own, and its
    // end would dispose of a subscription that the original still uses.
    Learned(const Learned&) = delete;
    Learned& operator=(const Learned&) = delete;

    List<int> Rows() const {
        return skills.Select([](const auto& skill) { return skill.first; });
    }

    EventSubscriber subscriber;
    List<std::pair<int, float>> skills;
};

/// Free, advert and gems: which of the redraw buttons are shown.
std::string RedrawButtons() {
    // One letter for each button in a fixed order, with a dash for one that is hidden: "F--" means
    // that just the free redraw is offered.
    return std::string(Find("BtnRefreshFree") ? "F" : "-") + (Find("BtnRefresh") ? "A" : "-") +
           (Find("BtnRefreshDiamond") ? "G" : "-");
}

struct SkillScreens : BattleTest {
    SkillScreens() : BattleTest(IdleFighters()) { RunBundleScript("env_init.lua", "SkillScreens"); }
};

TEST_F(SkillScreens, AReelComesToRestWithItsTargetInTheMiddle) {
    const auto screen = LayerManager::Instance()->LoadContent(LayerId::Popup, "ui/gameplay_pvp/SkillSlotMachine");
    const auto reel = screen->GetComponentInChildren<GameSkillSlotReel>();
    const auto strip = DifferentSkills(10);
    ASSERT_EQ(strip.Count(), 10);

    reel->StartRoll(strip, 5);
    // The reel is let up to full speed before it is told to stop.
    StepSeconds(reel->SpeedUpDuration());
    reel->StopRoll(0, Curve::EaseInOut(0, 0, 1, 1));
    ASSERT_TRUE(StepUntil([&] { return reel->CurrentStatus() == GameSkillSlotReel::Status::Waiting; }));

    // Five tiles, from the lowest up, around the middle one.
    const auto& tiles = reel->Tiles();
    ASSERT_EQ(tiles.Count(), 5);
    // The target is entry 5 of the strip. It has to rest at height 0 with entry 4 below and entry
    // 6 above, so the tiles follow the strip's order upwards.
    EXPECT_FLOAT_EQ(tiles[2]->GetTransform()->LocalPosition().y, 0);
    EXPECT_LT(tiles[1]->GetTransform()->LocalPosition().y, 0);
    EXPECT_TRUE(Shows(tiles[2], strip[5]));
    EXPECT_TRUE(Shows(tiles[1], strip[4]));
    EXPECT_TRUE(Shows(tiles[3], strip[6]));
}

/// Full, and without a line that would merge, so that both boards wait for moves.
Ref<GameData> QuietBoard() {
    constexpr int cells = 36;
    const auto board = New<GameData>();
    // The heroes repeat as 0, 1, 2, 3, so equal ones are four cells apart in the order of filling.
    for (int i = 0; i < cells; ++i) board->BoardItems.Add(GameData::HeroCell(i % 4, 1));
    return board;
}

TEST_F(SkillScreens, BothSlotMachinesGrantEachSideItsOwnDrawAtItsHighestValue) {
    // Box 1 offers grade 1 alone and has no weight: standing second, it is never drawn, so every draw is box 3's.
    chapter->Wave.SkillBoxes = {{3, 1}, {1, 0}};
    for (const std::string path : {"ui/gameplay_pvp/SkillSlotMachine", "ui/gameplay_pvp/SkillSlotMachine_Arena"}) {
        const auto manager = GameManager::Instance();
        // A controller of its own would draw skills after each fight.
        manager->StartPVP(chapter, chapter, chapter, chapter, chapter, QuietBoard(), QuietBoard());
        ASSERT_TRUE(StepUntil([&] { return manager->SelfGame()->Loaded() && manager->RivalGame()->Loaded(); })) << path;
        // Listening begins after both boards have loaded and before the roll, so what is counted
        // below comes from the machine. Each listener ends with its round of the loop.
        const Learned own(manager->SelfGame());
        const Learned rivals(manager->RivalGame());

        const auto screen = LayerManager::Instance()->LoadContent(LayerId::Popup, path);
        Step();
        // The two screens are different types, each with its own Roll, so the path decides the
        // cast.
        Task<> roll = path.ends_with("Arena") ? As<ArenaSkillSlotMachineLayer>(screen)->Roll()
                                              : As<GameSkillSlotMachineLayer>(screen)->Roll();
        ASSERT_TRUE(StepUntil([&] { return roll.IsCompleted(); })) << path;
        // The machine closes itself before its task is done, and the reference to it turns empty.
        EXPECT_FALSE(screen) << path;
        for (const Learned* side : {&own, &rivals}) {
            // Three skills for each side, each at the top of its range. A draw that went to the
            // wrong side would upset the count of both.
            ASSERT_EQ(side->skills.Count(), 3) << path;
            for (const auto& [id, value] : side->skills) {
                EXPECT_EQ(value, ValueRow(id)->ValueMax) << path << " " << id;
                EXPECT_GT(ValueRow(id)->Grade, 1) << path << " " << id;
            }
        }
        manager->ExitGame();
        Step(2);
    }
}

TEST_F(SkillScreens, AFirstBoxOfNoWeightIsDrawnWhenTheDrawIsZeroButALaterOneNever) {
    // Box 0 has no row, and box 1 has offers. Of the weights 0 and 1 the draw is always 0: the first box is taken.
    for (const bool noWeightFirst : {false, true}) {
        chapter->Wave.SkillBoxes = noWeightFirst ? List<IntPair>{{0, 0}, {1, 1}} : List<IntPair>{{1, 1}, {0, 0}};
        StartBattle();
        const Task<> draw = ChapterSource::ChapterSteps::TryAddSkill(game, game->CancellationToken());
        StepSeconds(1);
        // With box 1 first the screen opens and the draw waits for a choice. With box 0 first
        // there is nothing to offer: no screen appears, and the draw is done at once instead of
        // waiting for ever.
        EXPECT_EQ(static_cast<bool>(Find("SkillSelectLayer")), !noWeightFirst);
        EXPECT_EQ(draw.IsCompleted(), noWeightFirst);
        GameManager::Instance()->ExitGame();
        Step(3);
    }
}

TEST_F(SkillScreens, TheLastFreeRedrawLeavesThePaidOneToTheNextOffer) {
    DB::User->Chapters.Set(3, 0);
    StartBattle();
    game->SetSkillRefreshFreeTimes(2);
    // No adverts are allowed, so the gem button is the one that should follow the free redraws.
    ConfigManager::GetConfig<GamePlayConst>()->SkillRefreshAdPlayCount = 0;
    GameManager::Instance()->ShowSkillSelect(game, 1, [](Ref<SkillValueConfig>, float) {});
    StepSeconds(1);
    EXPECT_EQ(RedrawButtons(), "F--");
    Tap("BtnRefreshFree");
    // One of the two free redraws is left, so the button stays.
    EXPECT_EQ(RedrawButtons(), "F--");

    // The offer is drawn while the free redraw is still counted, so the diamond button stays as that left it.
    Tap("BtnRefreshFree");
    EXPECT_EQ(game->SkillRefreshFreeTimes(), 0);
    EXPECT_EQ(RedrawButtons(), "---");
    // A new offer looks at the counts afresh, finds no free redraw left and brings out the gem
    // button.
    Find("SkillSelectLayer")->GetComponent<SkillSelectLayer>()->LoadContent(game, 1, [](Ref<SkillValueConfig>, float) {
    });
    ASSERT_EQ(RedrawButtons(), "--G");

    // Redraws and revives are paid from one budget, and the settlement is told of both.
    const int price = ConfigManager::GetConfig<GamePlayConst>()->RefreshSkillDiamondCost;
    game->AddExtraDiamondCost("spent", 10);
    // The 10 gems already spent in this battle are still owed, so a redraw needs its price plus
    // 10. With one gem less the tap must not count as a redraw.
    BagManager::Instance()->SetItemCount(Gems, price + 9);
    Tap("BtnRefreshDiamond");
    EXPECT_EQ(game->SkillRefreshDiamondTimes(), 0);
    BagManager::Instance()->SetItemCount(Gems, price + 10);
    Tap("BtnRefreshDiamond");
    EXPECT_EQ(game->SkillRefreshDiamondTimes(), 1);
    // The settlement lists costs by item id, and "1" is the id of gems. The sum is the one redraw
    // plus the extra 10.
    EXPECT_EQ(Json(game->GetGameCost())["1"].AsInt(), price + 10);
}

TEST_F(SkillScreens, RedrawsGoFreeThenForAdvertsThenForGems) {
    const auto adverts = New<PlatformObject>("ads");
    adverts->Define("isReadyRewardAd", [](const PlatformArguments&) { return PlatformValue(true); });
    adverts->DefineAction("showRewardAds", [](const PlatformArguments&) {});
    PlatformBridge::DefineClass(AdvertisingProxy::AdvertisingProxyAndroid->ClassName())
        ->Define("getInstance", [adverts](const PlatformArguments&) { return PlatformValue(adverts); });
    const auto closeAdvert = [](const std::string& status) {
        PlatformBridge::SendMessage("AdvertisingProxy", "OnRewardAdClose", R"({"Status":")" + status + "\"}");
        Step(2);
    };
    const auto rules = ConfigManager::GetConfig<GamePlayConst>();
    // Two adverts and one redraw for gems, which with the single free one gives each kind an end
    // that the test can reach.
    rules->SkillRefreshAdPlayCount = 2;
    rules->RefreshSkillDiamondCostCount = 1;
    DB::User->Chapters.Set(3, 0);
    StartBattle();
    // Enough gems that the price never stands in the way; the limit on redraws is what hides the
    // last button.
    BagManager::Instance()->SetItemCount(Gems, 1000);
    game->SetSkillRefreshFreeTimes(1);
    GameManager::Instance()->ShowSkillSelect(game, 1, [](Ref<SkillValueConfig>, float) {});
    StepSeconds(1);

    // As shown after each redraw.
    List<std::string> shown{RedrawButtons()};
    Tap("BtnRefreshFree");
    shown.Add(RedrawButtons());
    // The cancelled advert in the middle does not count. The button is still there after it, and
    // just the second success moves the offer on to gems.
    for (const char* advert : {"succ", "cancel", "succ"}) {
        Tap("BtnRefresh");
        closeAdvert(advert);
        shown.Add(RedrawButtons());
    }
    Tap("BtnRefreshDiamond");
    shown.Add(RedrawButtons());
    EXPECT_EQ(shown, (List<std::string>{"F--", "-A-", "-A-", "-A-", "--G", "---"}));
    EXPECT_EQ(game->SkillRefreshAdPlayTimes(), 2);
    EXPECT_EQ(game->SkillRefreshDiamondTimes(), 1);
}

TEST_F(SkillScreens, AFixedOfferHidesTheAdvertAndTheRetainedSkillsThePaidRedraws) {
    DB::User->Chapters.Set(3, 0);
    StartBattle();
    game->SetSkillRefreshFreeTimes(0);
    const auto rules = ConfigManager::GetConfig<GamePlayConst>();
    const auto offerBox = [&] {
        GameManager::Instance()->ShowSkillSelect(game, 1, [](Ref<SkillValueConfig>, float) {});
        StepSeconds(1);
    };
    // Puts a fixed list into the screen that is already open, so offerBox has to run first.
    const auto offerList = [&] {
        Find("SkillSelectLayer")
            ->GetComponent<SkillSelectLayer>()
            ->LoadContent(game, [](Ref<SkillValueConfig>, float) {}, List<int>{Damage});
    };
    offerBox();
    ASSERT_EQ(RedrawButtons(), "-A-");
    offerList();
    EXPECT_EQ(RedrawButtons(), "---");

    // Without adverts the gems come next: a fixed list keeps their button, and shows the free one by its count.
    rules->SkillRefreshAdPlayCount = 0;
    offerBox();
    ASSERT_EQ(RedrawButtons(), "--G");
    offerList();
    EXPECT_EQ(RedrawButtons(), "--G");
    game->SetSkillRefreshFreeTimes(1);
    offerList();
    // The free button follows its count even for a fixed list, next to the gem button that was
    // already there.
    EXPECT_EQ(RedrawButtons(), "F-G");

    List<SkillSelectLayer::Offer> kept = {{ValueRow(Damage), 0.1f}};
    Find("SkillSelectLayer")->GetComponent<SkillSelectLayer>()->LoadRetainSkill(kept, [] {}, game);
    // Retained skills take the gem button away and leave the free one.
    EXPECT_EQ(RedrawButtons(), "F--");
}

TEST_F(SkillScreens, AFreeRedrawOfAFirstOfferThatIsAFixedListHasNoBoxToDrawFromAndIsKept) {
    StartBattle();
    game->SetSkillRefreshFreeTimes(1);
    // The preset replaces the draw from box 1 that is asked for on the next line, so the screen
    // never learns of a box.
    GameManager::Instance()->CustomSkillSelect = NewList<int>({Damage, Repair});
    GameManager::Instance()->ShowSkillSelect(game, 1, [](Ref<SkillValueConfig>, float) {});
    StepSeconds(1);
    ASSERT_EQ(RedrawButtons(), "F--");
    Tap("BtnRefreshFree");
    // The tap must not use up the free redraw, as there was nothing to draw.
    EXPECT_EQ(game->SkillRefreshFreeTimes(), 1);
    EXPECT_EQ(RedrawButtons(), "F--");
}

TEST_F(SkillScreens, APresetIsUsedUpOnlyByTheSelectionThatItFills) {
    StartBattle();
    const auto manager = GameManager::Instance();
    // The second id has no row, so the fill fails after a valid first entry.
    manager->CustomSkillSelect = NewList<int>({Damage, 987654});
    EXPECT_ANY_THROW(manager->ShowSkillSelect(game, 1, [](Ref<SkillValueConfig>, float) {}));
    EXPECT_TRUE(manager->CustomSkillSelect) << "a fill that failed keeps its preset";
    manager->CustomSkillSelect = NewList<int>({Damage, Repair});
    manager->ShowSkillSelect(game, 1, [](Ref<SkillValueConfig>, float) {});
    // The fill that succeeds takes the preset with it, so the next selection draws from its box
    // again.
    EXPECT_FALSE(manager->CustomSkillSelect);
}

struct Lottery : SkillScreens {
    /// Opens the lottery on `rows`, which it fills up or trims, with the ring in place of the row when `grid`.
    Ref<RetainSkillsLayer> Open(const ListRef<Ref<SkillValueConfig>>& rows, bool grid) {
        const auto screen = RetainSkillsLayer::Create();
        // The screen holds both layouts. The swap is made before the rows are set, and it covers
        // component and object alike, so that just one of them takes the candidates.
        if (grid) {
            const auto row = screen->GetComponentInChildren<DriveLoopTrain>(true);
            row->SetEnabled(false);
            row->GetGameObject()->SetActive(false);
            const auto ring = screen->GetComponentInChildren<DriveTrain>(true);
            ring->SetEnabled(true);
            ring->GetGameObject()->SetActive(true);
        }
        screen->SetRetainSkills(rows, [this] { ++closed; });
        StepSeconds(0.5f);
        // The mask of the battle's entry would take the taps.
        EXPECT_TRUE(StepUntil([] { return !Find("HttpWaitingTip"); }, 5));
        return screen;
    }

    // Counts the calls of the closing callback, so that a test notices a second one as well as a
    // missing one.
    int closed = 0;
};

TEST_F(Lottery, TheRingShowsEighteenCandidatesAndKeepsTheOneItLandsOn) {
    StartBattle();
    // Two skills are kept from before. The draw has to replace them both, which is why a single
    // entry is expected afterwards.
    DB::User->RetainSkills.Set({{1, 1.f}, {2, 1.f}});
    const auto rows = NewList(DifferentSkills(20));
    const auto screen = Open(rows, true);
    // The list that was passed in is changed itself: of its 20 rows 18 remain.
    EXPECT_EQ(rows->Count(), RetainSkillsLayer::TotalCount);
    const auto ring = screen->GetComponentInChildren<DriveTrain>();
    ASSERT_EQ(ring->Items().Count(), RetainSkillsLayer::TotalCount);

    const auto close = Find("ButtonClose")->GetComponent<Oxbow::UI::Button>();
    Tap("ButtonStart");
    EXPECT_FALSE(Find("ButtonStart"));
    // Closing is locked while the ring turns and comes back with the card of the winner.
    EXPECT_FALSE(close->Interactable());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Find("SkillSelectCard")); }));
    EXPECT_TRUE(close->Interactable());
    ASSERT_EQ(DB::User->RetainSkills.Count(), 1);
    const auto [id, value] = *DB::User->RetainSkills.AsDict().begin();
    // The saved skill has to be one of the candidates that were left after the trimming.
    const auto row = rows->Find([id](const auto& candidate) { return candidate->Id == id; });
    ASSERT_TRUE(row);
    EXPECT_GE(value, row->ValueMin);
    EXPECT_LE(value, row->ValueMax);

    StepSeconds(1.9f);
    // The screen closes by itself about two seconds after the card: not yet at 1.9, and exactly
    // once by 2.1.
    EXPECT_EQ(closed, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen);
}

TEST_F(Lottery, TheRowLandsOnItsOnlyCandidateAndDrawsOnce) {
    StartBattle();
    const auto row = ValueRow(1010101);
    const auto rows = NewList(List<Ref<SkillValueConfig>>{row});
    const auto screen = Open(rows, false);
    // The single candidate is repeated until the row is full, so wherever it stops the winner is
    // known.
    EXPECT_EQ(static_cast<const List<Ref<SkillValueConfig>>&>(*rows),
              List<Ref<SkillValueConfig>>(DriveLoopTrain::LoopCount, row));
    Tap("ButtonStart");
    // A second start while the first is running must not begin another draw.
    screen->GetComponentInChildren<DriveLoopTrain>()->StartDraw();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Find("SkillSelectCard")); }));
    EXPECT_EQ(DB::User->RetainSkills.AsDict(), (Map<int, float>{{row->Id, row->ValueMin}}));
    Find("ButtonClose")->GetComponent<Oxbow::UI::Button>()->ClickSelf();
    // Closing by hand calls back at once, without the wait that ends the ring's test.
    EXPECT_EQ(closed, 1);
}

TEST_F(SkillScreens, AnOrderTeachesItsStepAndHoldsTheBattleUntilItsScreenCloses) {
    App::TacticalOrder::TacticalOrderData::Instance()->SetTacticalOrderData(WardOrder, 1, WardFirstStep);
    DB::User->SetInternalChapter(1);
    StartBattle();
    const Learned learned(game);
    // Returns the running task instead of waiting for it, so that a test can see whether learning
    // is held up.
    const auto learn = [&](int row) {
        return game->SkillSet()->AddSkillAsync(ValueRow(row), 1, game->CancellationToken());
    };

    // Damage skills belong to another order, which this step does not reach.
    Task<> other = learn(Damage);
    // With no step to announce, learning is over within one frame.
    Step();
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_FALSE(Find("OrderSkillLayer"));

    Task<> ward = learn(Repair);
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Find("OrderSkillLayer")); }));
    EXPECT_EQ(game->GetGameIntRecord("OrderSkill3"), 1);
    // Fortify was not asked for: the order's step teaches it right after the repair skill that
    // reached it.
    EXPECT_EQ(learned.Rows(), (List<int>{Damage, Repair, Fortify}));
    EXPECT_TRUE(Screens::ShowsText("Order of the Ward: step 1 of 2"));
    StepSeconds(3);
    // This screen does not close by itself. Learning waits for as long as it stands, and the
    // battle with it.
    EXPECT_FALSE(ward.IsCompleted());

    Tap("ButtonClose");
    Step(2);
    // The tap is what releases the task, so the battle goes on just when the screen is gone.
    EXPECT_TRUE(ward.IsCompleted());
    EXPECT_FALSE(Find("OrderSkillLayer"));
}

}  // namespace
