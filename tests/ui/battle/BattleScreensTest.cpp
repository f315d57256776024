// The HUDs and the dialogs of a battle, on their real templates.
#include "battle/FightGround.h"
#include "battle/GameData.h"
#include "battle/GameResultEvents.h"
#include "battle/GoalCenter.h"
#include "battle/LevelCreator.h"
#include "battle/board/input/TouchInputReader.h"
#include "battle/modes/ChallengeGoalEvents.h"
#include "battle/modes/RewardSources.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/sheets/GamePlayConst.h"
#include "config/sheets/VersusConsts.h"
#include "config/tables/DailyChallengeTables.h"
#include "config/tables/GiftTables.h"
#include "data/DB.h"
#include "engine/host/Application.h"
#include "engine/host/PlatformBridge.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/widgets/Button.h"
#include "meta/progression/BagManager.h"
#include "platform/ads/AdvertisingProxy.h"
#include "script/LuaManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Screens.h"
#include "tests/support/Tables.h"
#include "ui/battle/ChapterCompleterLayer.h"
#include "ui/battle/EnemyHpProgress.h"
#include "ui/battle/GamePauseLayer.h"
#include "ui/battle/GameResultLayer.h"
#include "ui/battle/GameResurrectionLayer.h"
#include "ui/battle/skills/SkillItem.h"
#include "ui/battle/skills/SkillRows.h"
#include "ui/common/GameObjectLayout.h"
#include "ui/common/WidgetParts.h"
#include "ui/common/effects/UIGrayscaleImage.h"
#include "ui/common/rewards/CommonItem.h"

namespace {

using namespace App::GamePlay;
using App::Activity::DailyChallenge::CoinMergedEvent;
using App::Activity::DailyChallenge::HeroMergedEvent;
using App::GamePlay::UI::GamePauseLayer;
using App::GamePlay::UI::GameResultLayer;
using App::GamePlay::UI::GameResurrectionLayer;
using Screens::Find;
using Screens::ShowsText;
using Screens::Tap;

constexpr int Gold = 0;
constexpr int Gems = 1;

struct BattleScreens : BattleTest {
    // The faked advert service says that an advert is ready, and showing one does nothing. An
    // advert therefore stays open until the test ends it with CloseAdvert, which lets a test look
    // at the screen in between.
    BattleScreens() {
        RunBundleScript("env_init.lua", "BattleScreens");
        const auto adverts = New<PlatformObject>("ads");
        adverts->Define("isReadyRewardAd", [](const PlatformArguments&) { return PlatformValue(true); });
        adverts->DefineAction("showRewardAds", [](const PlatformArguments&) {});
        PlatformBridge::DefineClass(AdvertisingProxy::AdvertisingProxyAndroid->ClassName())
            ->Define("getInstance", [adverts](const PlatformArguments&) { return PlatformValue(adverts); });
    }

    // The HUD is written to the chapter before the battle starts. The second that follows gives
    // the screen time to come up, so that a test can look for its widgets at once.
    void Start(const std::string& hud = "ui/gameplay/GamePlayLayer") {
        chapter->Hud = hud;
        StartBattle();
        StepSeconds(1);
    }

    // Plays the platform's message that an advert has closed. In these tests "succ" earns the
    // reward and "cancel" earns nothing. The two steps let the screen react before the next check.
    static void CloseAdvert(const std::string& status) {
        PlatformBridge::SendMessage("AdvertisingProxy", "OnRewardAdClose", R"({"Status":")" + status + "\"}");
        Step(2);
    }

    static std::string TextOf(const std::string& name) { return Find(name)->GetComponentInChildren<Text>()->GetText(); }

    // Plays the answer to a finished battle. A refusal carries null for all three lists. A success
    // carries an empty hero list and a map of advert items that is never null, while `items` may
    // be nullopt to send a null list, which the screen treats differently from an empty one.
    static void Settled(bool succeeded, const std::optional<List<ItemModel>>& items = List<ItemModel>(),
                        const Map<int, int>& adItems = {}) {
        if (!succeeded) {
            GlobalEventSender().DispatchEvent<GamePlayResultReceivedEvent>(LevelMode::Main, false, nullptr, nullptr,
                                                                           nullptr);
            return;
        }
        GlobalEventSender().DispatchEvent<GamePlayResultReceivedEvent>(LevelMode::Main, true, NewList<HeroModel>(),
                                                                       items ? NewList(*items) : ListRef<ItemModel>(),
                                                                       NewMap(adItems));
    }

    // Empties the tower first, so that a test can tell from its hit points whether a revive took
    // place: 0 means none, 50 one for an advert, 100 one for gems.
    void OfferRevive() {
        game->Tower()->SetHp(0);
        GameResurrectionLayer::Create();
        StepSeconds(0.5f);
    }
};

TEST_F(BattleScreens, SpeedCyclesAndTheAdvertAddsAGearThatOnlyFightsUse) {
    DB::User->Chapters.Set(3, 0);
    Start();
    EXPECT_EQ(TextOf("BtnAccelerate"), "X1");
    // The advert's button is missing at X1 and comes with X2, the highest gear that is free.
    EXPECT_FALSE(Find("BtnAdSpeed"));

    Tap("BtnAccelerate");
    EXPECT_EQ(TextOf("BtnAccelerate"), "X2");
    Tap("BtnAdSpeed");
    CloseAdvert("cancel");
    EXPECT_EQ(TextOf("BtnAccelerate"), "X2");
    EXPECT_TRUE(Find("BtnAdSpeed"));
    Tap("BtnAdSpeed");
    CloseAdvert("succ");
    EXPECT_EQ(TextOf("BtnAccelerate"), "X3");
    EXPECT_FALSE(Find("BtnAdSpeed"));
    EXPECT_EQ(DB::Track->ThatDayX3SpeedAdsCount(), 1);
    // Choosing a gear does not change the clock yet. X3 takes effect when the fight starts and is
    // taken back when it has settled, so steps on the board run at normal speed.
    EXPECT_EQ(Time::TimeScale(), 1);

    StartFight();
    EXPECT_EQ(Time::TimeScale(), 3);
    Settle();
    EXPECT_EQ(Time::TimeScale(), 1);

    // The advert's gear lasts one battle: the next one comes down to the highest free gear, and goes round X1, X2.
    GameManager::Instance()->ExitGame();
    // Drops what was saved of the battle just left, so that the next Start begins a new one.
    LevelCreator::ClearSavedGame();
    Step(3);
    Start();
    EXPECT_EQ(TextOf("BtnAccelerate"), "X2");
    EXPECT_TRUE(Find("BtnAdSpeed"));
    Tap("BtnAccelerate");
    EXPECT_EQ(TextOf("BtnAccelerate"), "X1");
}

TEST_F(BattleScreens, TheHudFollowsStepsAndTower) {
    ConfigManager::GetConfig<GamePlayConst>()->SkipNeedStep = 1;
    Start();
    // Merges of the first fill may have won steps.
    game->SetStep(chapter->Wave.Steps);
    // A step is announced before it is counted as spent.
    game->ConsumeStep(1);
    // The button needs one spent step. The first announcement still sees none spent, so the button
    // stays away until the second step is announced.
    EXPECT_FALSE(Find("SkipButton"));
    game->ConsumeStep(1);
    EXPECT_EQ(TextOf("StepCountText"), "3");

    game->Tower()->SetHp(70);
    EXPECT_TRUE(ShowsText("70/100"));
    game->Tower()->SetShield(30);
    // A shield is written in front of the hit points with its own sprite, and leaves the 70 of 100
    // as they were.
    EXPECT_TRUE(ShowsText("( <sprite=0>30)70/100"));

    Tap("SkipButton");
    // Skipping gives up the steps that are left: the count falls from 3 to 0 at once, while the
    // button is checked after the fight has settled.
    EXPECT_EQ(game->Step(), 0);
    Settle();
    EXPECT_FALSE(Find("SkipButton"));
}

TEST_F(BattleScreens, TheStripsGoalMovesPastTheLastDay) {
    chapter->LastDay = 10;
    chapter->SceneDays = 5;
    Start();
    // The goal moves in strides of SceneDays. Day 6 still shows the last day, 10, and day 7
    // already shows 10 + 5 = 15, though the chapter ends before that. The events are sent by hand,
    // so no day has to be played.
    for (const auto& [day, goal] : {std::pair{6, "Day 10"}, {7, "Day 15"}}) {
        game->DispatchEvent<GameDayPassedEvent>(game, day);
        StepSeconds(0.5f);
        EXPECT_EQ(Find("Goal")->GetComponentInChildren<Text>(true)->GetText(), goal);
    }
}

TEST_F(BattleScreens, DamageBarsAreMeasuredAgainstTheStrongestHero) {
    DB::User->Chapters.Set(3, 0);
    Start();
    Tap("BtnShow");
    game->LogDamage(101, 100);
    game->LogDamage(102, 20);
    Step();
    // A bar is 65 wide without damage and grows by up to 275 in proportion to the best hero's
    // damage. The best one gets 65 + 275 = 340, the second with 20 of 100 gets 65 + 55 = 120, and
    // a hero without damage keeps 65.
    for (const auto& [row, width] : {std::pair{"Row1", 340}, {"Row2", 120}, {"Row3", 65}})
        EXPECT_FLOAT_EQ(Find(row)->GetTransform()->Find("Bar")->GetRectTransform()->Size().x, width);
}

TEST_F(BattleScreens, ABossBarCountsTheBarsStillToGo) {
    const auto bar = Instantiate(Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>(
                                     "ui/elementhpbar", "EnemyHpProgress"))
                         ->GetComponent<App::GamePlay::UI::EnemyHpProgress>();
    const auto count = bar->GetComponentInChildren<WorldText>(true);
    List<std::string> shown;
    // The number is the total less the stage, counted from zero: 3 - 0 gives x3 and 3 - 1 gives
    // x2. At the last stage one bar is left, and the text is empty instead of x1.
    for (int stage = 0; stage < 3; ++stage) {
        bar->SetStage(stage, 3, {});
        shown.Add(count->Text());
    }
    EXPECT_EQ(shown, (List<std::string>{"x3", "x2", ""}));
}

TEST_F(BattleScreens, AReusedBossBarShowsOnlyItsNewBossesResistances) {
    Start();
    const auto bar = Instantiate(Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>(
                                     "ui/elementhpbar", "EnemyHpProgress"))
                         ->GetComponent<App::GamePlay::UI::EnemyHpProgress>();
    const auto icons = bar->GetComponentInChildren<App::UI::Common::GameObjectLayout>(true)->GetTransform();
    // Each resists two kinds of buff.
    for (const int boss : {2001, 2002}) {
        // The same bar takes one boss after the other. If Init added icons without removing the
        // former ones, the second boss would show four.
        bar->Init(game->EnemyRefresher()->CreateEnemy(boss));
        EXPECT_EQ(icons->ChildCount(), 2) << boss;
    }
    // A bar without an enemy must drop its icons too, not just skip the refresh.
    bar->Init(nullptr);
    EXPECT_EQ(icons->ChildCount(), 0);
}

TEST_F(BattleScreens, TheResultCountsUpAndShowsAdvertItemsApart) {
    Start();
    game->LogDamage(101, 900);
    game->Win();
    GameResultLayer::Create(game);
    // The total is still counting after 0.3 seconds, and the sign of a new best is held back until
    // it is done. By 0.7 seconds both are there, though no answer has arrived and so no rewards
    // are shown.
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("NewBest"));
    StepSeconds(0.4f);
    EXPECT_EQ(TextOf("TotalHitText"), "900");
    EXPECT_TRUE(Find("NewBest"));
    EXPECT_FALSE(Find("RewardNode"));

    // The last number of an item is taken off its count, and so is the advert's share, which gets
    // an icon of its own. Gold gives 150 - 20 - 30 = 100 and then 30. Gems give 5 - 0 - 5 = 0, so
    // just the advert's 5 appear. Item 2 gives 10 - 15, below zero, and is left out.
    Settled(true, List<ItemModel>{{Gold, 150, 20}, {Gems, 5, 0}, {2, 10, 15}}, {{Gold, 30}, {Gems, 5}});
    std::string shown;
    for (const auto& icon : Find("RewardNode")->GetTransform()->Children()) {
        const auto reward = icon->GetComponent<CommonItem>()->RewardData;
        shown += Format("{0}:{1} ", reward->Id, reward->Count);
    }
    EXPECT_EQ(shown, "0:100 0:30 1:5 ");
    EXPECT_FALSE(Find("WaitAnim"));
}

TEST_F(BattleScreens, ARefusedSettlementLeavesTheScreenWaitingUntilTheScriptHearsThatNoAnswerWillCome) {
    Start();
    game->Defeat();
    GameResultLayer::Create(game);
    Step();
    ASSERT_TRUE(Find("WaitAnim"));
    // A refusal changes nothing on the screen: the waiting sign stays and no reward panel opens.
    // It takes the separate event of a failed connection to end the wait.
    Settled(false);
    Step();
    EXPECT_TRUE(Find("WaitAnim"));
    EXPECT_FALSE(Find("RewardNode"));

    // The sample's script stops the sign when the player gives up on reconnecting.
    GlobalEventSender().DispatchEvent<GamePlayResultConnectionFailedEvent>();
    Step();
    EXPECT_FALSE(Find("WaitAnim"));
    EXPECT_FALSE(Find("RewardNode"));
    // The screen has to be closable without rewards, or a player who lost the connection would be
    // stuck on it.
    Tap("CloseBtn");
    Step(2);
    EXPECT_FALSE(Find("GameFailureLayer"));
}

TEST_F(BattleScreens, ASettlementThatEarnedNothingShowsTheEmptyRewardPanel) {
    Start();
    game->Defeat();
    GameResultLayer::Create(game);
    Step();
    // The count less the last number is 20 - 20 = 0, so no icon is made. The panel itself must
    // still open and the waiting sign must go, since the answer did arrive.
    Settled(true, List<ItemModel>{{Gold, 20, 20}});
    ASSERT_TRUE(Find("RewardNode"));
    EXPECT_EQ(Find("RewardNode")->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(Find("WaitAnim"));
}

TEST_F(BattleScreens, AdvertItemsShowWithAnEmptyItemListButNotWithoutOne) {
    Start();
    game->Defeat();
    GameResultLayer::Create(game);
    Step();
    // A null item list leaves the panel empty even though five gems came from an advert. The empty
    // list sent next, to the same screen, lets them through.
    Settled(true, std::nullopt, {{Gems, 5}});
    EXPECT_EQ(Find("RewardNode")->GetTransform()->ChildCount(), 0);
    Settled(true, List<ItemModel>(), {{Gems, 5}});
    EXPECT_EQ(Find("RewardNode")->GetTransform()->ChildCount(), 1);
}

TEST_F(BattleScreens, AnAnswerWithoutHeroesOrAdvertItemsShowsItsItems) {
    Start();
    game->Win();
    GameResultLayer::Create(game);
    Step();
    // As the arena answers: the record's own lists, and no advert items at all.
    GlobalEventSender().DispatchEvent<GamePlayResultReceivedEvent>(
        LevelMode::Main, true, ListRef<HeroModel>(), NewList(List<ItemModel>{{Gold, 150, 20}}), MapRef<int, int>());
    ASSERT_TRUE(Find("RewardNode"));
    ASSERT_EQ(Find("RewardNode")->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(Find("RewardNode")->GetTransform()->GetChild(0)->GetComponent<CommonItem>()->RewardData->Count, 130);
    EXPECT_FALSE(Find("WaitAnim"));
}

TEST_F(BattleScreens, TheDamagePanelClearsLeftoverRowsForGuardiansOnly) {
    DB::User->Chapters.Set(2, 3);
    // Fewer heroes than guardians, so that switching the panel back from guardians to heroes
    // leaves a row over.
    chapter->Heroes = {{101, 1}, {102, 1}};
    chapter->Guardians = {MakeGuardian(105, 1), MakeGuardian(106, 1), MakeGuardian(107, 1)};
    Start();
    Tap("BtnShow");
    // Draws the four rows as one string, with a plus for a row that is shown and a dot for one
    // that is not.
    const auto rows = [] {
        std::string shown;
        for (const char* row : {"Row1", "Row2", "Row3", "Row4"}) shown += Find(row) ? '+' : '.';
        return shown;
    };
    EXPECT_EQ(rows(), "++..");
    Tap("Guardians");
    EXPECT_EQ(rows(), "+++.");
    // The line-up fills two rows, and the third keeps its guardian.
    Tap("Heroes");
    EXPECT_EQ(rows(), "+++.");
}

TEST_F(BattleScreens, ThePauseButtonAsksForThePauseScreenAlsoAfterTheBattle) {
    Start();
    Tap("PauseBtn");
    game->Win();
    Step();
    Tap("PauseBtn");
    // One request came during the battle and one after the win. The button only asks, and the
    // chapter's controller counts, so the end of a battle must not silence it.
    EXPECT_EQ(chapter->PauseShows, 2);
}

TEST_F(BattleScreens, EveryTapOfThePausesAnswersIsPassedOn) {
    Start();
    GamePauseLayer::Create("ui/gameplay/GamePauseMainChapterLayer");
    StepSeconds(0.5f);
    // The test's controller leaves the screen open, as a mode that asks first would.
    for (const char* button : {"ContinueBtn", "ContinueBtn", "HomeBtn", "HomeBtn"}) Tap(button);
    // False stands for going on and true for leaving. The layer neither closes by itself nor
    // swallows a repeated tap, so a controller that keeps it open has to cope with the same answer
    // twice.
    EXPECT_EQ(chapter->PauseAnswers, (List<bool>{false, false, true, true}));
}

TEST_F(BattleScreens, EachWayOutOfThePauseIsReportedAndAQuitThatLeftTheBattleWithoutItsDay) {
    Start();
    // Writes each closing of the pause as its type, followed by @ and the wave if the report has
    // one. Taking the reports also removes them, so the second call sees just what was reported
    // since the first.
    const auto closes = [this] {
        std::string shown;
        for (const Report& report : TakeReports()) {
            if (report.Name != "Game_Pause_Close") continue;
            shown += report.Properties["Type"].AsString();
            if (report.Properties.ContainsKey("ChapterWave"))
                shown += Format("@{0}", report.Properties["ChapterWave"].AsInt());
            shown += " ";
        }
        return shown;
    };
    GamePauseLayer::Create("ui/gameplay/GamePauseMainChapterLayer");
    StepSeconds(0.5f);
    Tap("ContinueBtn");
    EXPECT_EQ(closes(), "Back@1 ");

    // As a mode that leaves the battle at once on a quit.
    chapter->OnPauseAnswer = [](bool home) {
        if (home) GameManager::Instance()->ExitGameBefore();
    };
    Tap("HomeBtn");
    EXPECT_EQ(closes(), "Home ");
}

TEST_F(BattleScreens, ASkillItemShowsItsSkillsIconOrNoneAndABackgroundOnlyForAGradeItHas) {
    using App::GamePlay::UI::SkillOf;
    Start();
    const auto item = Instantiate(AssetRef::Parse("ui/gameplay/SkillItem")->Load<GameObject>())
                          ->GetComponent<App::GamePlay::UI::SkillItem>();
    const auto icon = item->GetTransform()->Find("ImageIcon")->GetGameObject()->GetComponent<Image>();
    const auto background = item->GetComponent<Image>();
    const auto row = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(1010101);
    item->FreshUI(row, false);
    ASSERT_TRUE(icon->GetSprite());
    EXPECT_EQ(icon->GetSprite(), App::UI::LoadSprite(SkillOf(*row)->Icon));
    // Kept as the reference for the loop below: a grade without a background of its own leaves the
    // sprite that was there, so 0 and 9 must both still show this one.
    const auto shownBackground = background->GetSprite();

    for (const int grade : {0, 9}) {
        SCOPED_TRACE(Format("grade {0}", grade));
        const auto other = ConfigManager::GetConfig<SkillValueConfigTable>()->GetRowData(1010102);
        // Changes the row held by the table itself, not a copy of it, as the line that replaces
        // the icon further down does with the skill.
        other->Grade = grade;
        item->FreshUI(other, false);
        EXPECT_EQ(background->GetSprite(), shownBackground);
    }

    SkillOf(*row)->Icon = AssetRef::Parse("ui/look/no_such_picture");
    item->FreshUI(row, false);
    EXPECT_FALSE(icon->GetSprite()) << "the last icon is not kept";
    // Takes whatever errors the missing picture raised; they are not examined.
    TakeErrors();
}

TEST_F(BattleScreens, ThePauseListsTheSkillsOfEachHeroAndGuardianAndTheRewardsUpToYesterday) {
    constexpr int Guardian = 106;
    // Every guardian slot, the empty ones too, as the player's four slots give them.
    chapter->Guardians = {{}, MakeGuardian(Guardian, 1), {}, {}};
    // Keeps the test's chapter for the other three roles but puts in the real reward source of a
    // main chapter, because the rewards listed at the end are read from the waves of its row.
    LevelCreator::OverrideChapterSources([this](int, int, ListRef<int>) {
        return ChapterSource::ChapterSources{chapter, chapter, chapter,
                                             New<ChapterSource::MainChapterRewardSource>(chapter->ChapterRow)};
    });
    Start();
    PlayDay();
    PlayDay();
    ASSERT_EQ(game->Day(), 3);
    // Two grades of Wren's damage, one of Ember's, two of the wall's repair, which is nobody's, and the guardian's own.
    const auto values = ConfigManager::GetConfig<SkillValueConfigTable>();
    // A value row's id is its skill's id followed by two digits for the row: 1010101 and 1010102
    // both belong to skill 10101, and 601 and 602 to skill 6. Learning two rows of one skill
    // therefore gives one item with a count of 2.
    for (const int row : {1010101, 601, 1020101, 1010102, 602, 5060101})
        game->SkillSet()->MarkLearned(values->GetRowData(row));
    GamePauseLayer::Create("ui/gameplay/GamePauseMainChapterLayer");
    StepSeconds(0.5f);

    // Skill by skill, with the count shown from a second copy on.
    const auto skills = [](const std::string& holder) {
        std::string shown;
        for (const auto& item : Find(holder)->GetComponentsInChildren<App::GamePlay::UI::SkillItem>()) {
            shown += Format("{0}:{1} ", item->SkillValueConfig()->SkillId,
                            item->GetTransform()->Find("TextCount")->GetGameObject()->GetComponent<Text>()->GetText());
        }
        return shown;
    };
    EXPECT_EQ(skills("Hero1"), "10101:2 ");
    EXPECT_EQ(skills("Hero2"), "10201: ");
    // A hero who has learned nothing still has a holder, but an empty one.
    EXPECT_EQ(skills("Hero3"), "");
    EXPECT_EQ(skills("Content"), "6:2 ");
    // An empty slot gets no entry, and the others do not move up: the guardian in the second of
    // the four slots stays Guardian2.
    EXPECT_FALSE(Find("Guardian1"));
    EXPECT_EQ(skills("Guardian2"), "50601: ");
    EXPECT_FALSE(Find("Guardian3"));

    // Days 1 and 2 of the chapter's waves: one card and then two, 40 and 50 gold, and 10 and 10 experience.
    std::string rewards;
    for (const auto& label : Find("RewardNode")->GetComponentsInChildren<Text>()) {
        if (!label->GetText().empty()) rewards += label->GetText() + " ";
    }
    // The sums are 1 + 2 = 3 cards, 40 + 50 = 90 gold and 10 + 10 = 20 experience. Day 3 has begun
    // but is not finished, so it adds nothing.
    EXPECT_EQ(rewards, "3 90 20 ");
}

TEST_F(BattleScreens, TheReviveCountdownStandsStillOnlyForTheAdvert) {
    Start();
    OfferRevive();
    EXPECT_TRUE(game->Pause());
    StepSeconds(2);
    EXPECT_EQ(TextOf("TextTimer"), "8");
    EXPECT_FALSE(Find("CloseButton"));

    Tap("BtnAd");
    StepSeconds(2);
    EXPECT_EQ(TextOf("TextTimer"), "8");
    // The close button keeps its own time. It was missing before the advert and appears while the
    // advert is open, although the countdown stands at 8 throughout.
    EXPECT_TRUE(Find("CloseButton"));
    CloseAdvert("cancel");
    StepSeconds(10);
    // A cancelled advert lets the countdown run on to 0. Reaching 0 does not end the offer here:
    // the advert's button still works afterwards.
    EXPECT_EQ(TextOf("TextTimer"), "0");

    Tap("BtnAd");
    CloseAdvert("succ");
    // An advert brings the tower back with 50 hit points, half of what the revive for gems gives,
    // and counts towards the daily number.
    EXPECT_EQ(game->Tower()->Hp(), 50);
    EXPECT_EQ(DB::User->ResurrectionDailyCount(), 1);
    EXPECT_FALSE(game->Pause());
}

TEST_F(BattleScreens, AReviveIsSoldOnceAndOnlyForGemsThatTheBattleHasNotCommitted) {
    // An empty table leaves no gift that could be offered in place of the missing gems.
    InstallTable<GiftTriggerConfigTable>({});
    Start();
    // A paid skill refresh is committed; the battle's other extra costs are not counted.
    game->AddExtraDiamondCost("spent", 10);
    game->SetSkillRefreshDiamondTimes(1);
    // One gem short: the revive costs 50 and the committed refresh 20, which makes 70.
    BagManager::Instance()->SetItemCount(Gems, 69);
    OfferRevive();
    // With no banner and no gift to offer, too few gems do nothing at all.
    Tap("BtnBuy");
    Step(2);
    EXPECT_EQ(game->Tower()->Hp(), 0);
    EXPECT_FALSE(Find("MessageTip"));

    BagManager::Instance()->SetItemCount(Gems, 200);
    const auto buy = Find("BtnBuy")->GetComponent<Oxbow::UI::Button>();
    // Two clicks with no step between them, so the screen has had no frame in which to close. The
    // second must not charge again: the cost below holds the 50 once, 80 in all, where a second
    // sale would make it 130.
    buy->ClickSelf();
    buy->ClickSelf();
    EXPECT_EQ(game->Tower()->Hp(), 100);
    EXPECT_EQ(game->GetDiamondCost(), 50 + 20 + 10);
}

TEST_F(BattleScreens, GoalLinesFollowMergesAndABlownTimeLimitIsNotDone) {
    InstallTable<DailyChallengeGoalTypeConfigTable>({"Id=3 ShowProgress=True ShowPercent=False",
                                                     "Id=8 ShowProgress=False ShowPercent=False",
                                                     "Id=9 ShowProgress=True ShowPercent=False"});
    InstallTable<DailyChallengeGoalConfigTable>({"Id=1 TaskType=3 Desc=hud_goals TargetCount=2",
                                                 "Id=2 TaskType=9 Desc=hud_goals TargetCount=5",
                                                 "Id=3 TaskType=8 Desc=hud_goals TargetCount=0.5"});
    chapter->GoalList = {{1, 0}, {2, 0}, {3, 0}};
    Start("ui/gameplay/DailyChallengeGamePlayLayer");
    GameManager::Instance()->BossBattleTimeFlag = true;
    StepSeconds(3);
    // Makes sure that the time goal is past its limit of 0.5; otherwise the last check of this
    // test would prove nothing.
    ASSERT_GT(game->GoalCenter()->CalculateGoalValue(3), 0.5f);
    // The board may have merged on its own while it was loading, so both counts start again from
    // zero before the lines are read.
    game->MergeHeroCount = game->MergeCoinCount = 0;
    Tap("GoalBtn");
    const auto lines = Find("DailyChallengeGoalContent")->GetTransform()->Children();
    const auto isDone = [&](int line) { return lines[line]->Find("Mark")->GetGameObject()->ActiveSelf(); };

    game->DispatchEvent<CoinMergedEvent>();
    game->DispatchEvent<HeroMergedEvent>(101);
    // One coin and one hero merge: the first goal counts coins alone and stands at 1 of 2, the
    // second counts both kinds and stands at 2 of 5.
    EXPECT_TRUE(ShowsText("Goals(<color=#089322>1</color>/2)"));
    EXPECT_TRUE(ShowsText("Goals(<color=#089322>2</color>/5)"));
    EXPECT_FALSE(isDone(0));
    game->DispatchEvent<CoinMergedEvent>();
    EXPECT_TRUE(isDone(0));
    // Its value is above its target, which would finish a goal that counts up. For a time limit it
    // means failure, so the mark must stay off.
    EXPECT_FALSE(isDone(2));
}

TEST_F(BattleScreens, AGoalTextFindsItsTypeWithoutReportingAMiss) {
    InstallTable<DailyChallengeGoalTypeConfigTable>({"Id=3 ShowProgress=True ShowPercent=False"});
    InstallTable<DailyChallengeGoalConfigTable>(
        {"Id=1 TaskType=3 Desc=hud_goals TargetCount=2", "Id=2 TaskType=4 Desc=hud_goals TargetCount=5"});
    chapter->GoalList = {{1, 0}, {2, 0}};
    // Created before the battle starts, so that look-ups made while the HUD loads are caught too.
    ConfigReports reports;
    Start("ui/gameplay/DailyChallengeGamePlayLayer");
    Tap("GoalBtn");
    EXPECT_TRUE(ShowsText("Goals(0/2)"));
    // The goal of type 4, which has no row, cannot draw its progress; no look-up reported it.
    EXPECT_FALSE(TakeErrors().IsEmpty());
    for (const std::string& report : reports.Take())
        EXPECT_EQ(report.find("DailyChallengeGoalType"), std::string::npos) << report;
}

TEST_F(BattleScreens, AReachedGoalIsAnnouncedOnce) {
    InstallTable<DailyChallengeGoalTypeConfigTable>({"Id=7 ShowProgress=True ShowPercent=False"});
    InstallTable<DailyChallengeGoalConfigTable>({"Id=1 TaskType=7 Desc=hud_goals TagetParam=3 TargetCount=1"});
    chapter->GoalList = {{1, 0}};
    Start("ui/gameplay/DailyChallengeGamePlayLayer");
    game->LogNewHeroMerged(101, 4);
    // The first merge already fulfils the goal of one. The second goes beyond it and must not add
    // another toast.
    game->LogNewHeroMerged(102, 4);
    EXPECT_EQ(Find("Toasts")->GetTransform()->ChildCount(), 1);
    StepSeconds(2.7f);
    EXPECT_EQ(Find("Toasts")->GetTransform()->ChildCount(), 0);
}

TEST_F(BattleScreens, TheBossHudMakesOnePanelAndNoExperienceBar) {
    // Gives the wave experience, so that the missing bar is the doing of this HUD and not of a
    // wave without any.
    chapter->Wave.Experience = 100;
    Start("ui/gameplay/BossChallengeGamePlayLayer");
    const auto panels = [] { return Find("ExtraGameModeRoot")->GetTransform()->ChildCount(); };
    EXPECT_EQ(panels(), 1);
    // The loaded event is sent a second time. A handler that built its panel without looking for
    // an existing one would leave two.
    game->DispatchEvent<GameLoadedEvent>(game);
    EXPECT_EQ(panels(), 1);
    StartFight();
    EXPECT_FALSE(Find("ExpSlider"));
    EXPECT_TRUE(Find("BossTime"));
}

TEST_F(BattleScreens, ALineupIsSavedOnlyAfterEnoughSteps) {
    ConfigManager::GetConfig<PVPArenaConst>()->ArrangeMinStep = 2;
    Start("ui/gameplay/LineupGamePlayLayer");
    // The pause button of a lineup shows the stop picture once the board has loaded.
    const auto pause = Find("PauseBtn")->GetTransform()->Find("Icon")->GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause, AssetBundleManager::Instance()->LoadAsset<Sprite>("ui/gameplay", "stop-icon"));
    const auto look = Find("NextBtn")->GetComponent<App::UI::Utility::UIGrayscaleImage>();
    game->ConsumeStep(1);
    Tap("NextBtn");
    // One step of the two required: the button turns grey and its tap opens no dialog. After the
    // second step it has its colours back and the tap asks for confirmation.
    EXPECT_TRUE(look->Grayscale());
    EXPECT_FALSE(Find("MessageLayer"));

    game->ConsumeStep(1);
    Tap("NextBtn");
    EXPECT_FALSE(look->Grayscale());
    EXPECT_TRUE(Find("MessageLayer"));
    // The dialog is only a question, so the game must not be over before it is answered.
    EXPECT_FALSE(game->GameOver);
}

TEST_F(BattleScreens, AWonLineupStopsTheTouchesThatItsHudTakesForTheBoard) {
    Start("ui/gameplay/LineupGamePlayLayer");
    const auto reader = Find("LineupGamePlayLayer")->GetComponent<TouchInputReader>();
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->IsActiveAndEnabled());
    game->Win();
    // The reader sits on the HUD, which outlives the win. If it stayed enabled, touches could
    // still move a board that is already decided.
    EXPECT_FALSE(reader->Enabled());
}

TEST_F(BattleScreens, TheArenaHudSwapsItsCountersForTheRivalDuringAFight) {
    DB::User->Chapters.Set(3, 0);
    // Gears count from zero, so gear 1 is X2.
    DB::User->SetBattleSpeedGear(1);
    chapter->Hud = "ui/gameplay_pvp/PvpGamePlayLayer";
    chapter->GameMode = LevelMode::PVP;
    const auto manager = GameManager::Instance();
    const auto board = New<GameData>();
    board->BoardItems = List<int>(36);
    manager->StartPVP(chapter, chapter, chapter, chapter, chapter, board, board);
    game = manager->SelfGame();
    // Neither side may start a fight by itself; the fight's events are sent by hand below, and
    // their order is what this test checks.
    game->FightGround()->CanStart = manager->RivalGame()->FightGround()->CanStart = false;
    StepSeconds(3);
    PVPUtility::SendPlayerInfo(manager->RivalGame(), false, 0, 0, "First");
    // The information is sent twice on purpose: the later name has to win, and the rival's node
    // must still hold a single child once the fight starts.
    PVPUtility::SendPlayerInfo(manager->RivalGame(), false, 0, 0, "Rival");
    EXPECT_FALSE(ShowsText("Rival"));
    // Triple speed comes only with the privilege here.
    EXPECT_EQ(TextOf("BtnAccelerate"), "X2");
    EXPECT_FALSE(Find("BtnAdSpeed"));

    game->DispatchEvent<GameFightStartedEvent>(game);
    EXPECT_TRUE(ShowsText("Rival"));
    EXPECT_EQ(Find("RivalHpNode")->GetTransform()->ChildCount(), 1);
    EXPECT_FALSE(Find("StepNode"));
    StepSeconds(1);
    // The end of one's own fight is marked on one's own side alone. The HUD swaps its counters
    // back later, when the fight is reported as finished.
    game->DispatchEvent<GameFightEndEvent>(game);
    EXPECT_TRUE(Find("SelfFightEndAnim"));
    EXPECT_FALSE(Find("RivalFightEndAnim"));
    game->DispatchEvent<GameFightFinishedEvent>(game);
    EXPECT_TRUE(Find("StepNode"));
    EXPECT_FALSE(Find("RivalHpNode"));
}

// Builds a small screen in place from text, with one label of three links: one with its prefix in
// small letters, one in capitals and one with an empty target.
struct TextLinks : GameTest {
    TextLinks()
        : GameTest({{"test/Links.yaml", R"(
rect: fill
LayerContent: {}
/Label:
  use: Label
  rect: 0 0 1000 120
  text: '<link="https://a.example/">Web</link> <link="HTTPS://B.EXAMPLE/">Caps</link> <link="">Blank</link>'
  RichText: {raycastTarget: true}
  RichTextClickableLinks: {})"}}) {}

    /// Taps the middle of the first letter of link `index`.
    static void TapLink(const Ref<RichText>& label, int index) {
        const auto& info = label->GetTextInfo();
        const auto& letter = info.Characters[info.Links[index].FirstCharacter];
        const auto& line = info.Lines[letter.LineNumber];
        const Ref<RectTransform> rect = label->GetRectTransform();
        const Vector3 local{(letter.Left + letter.Right) / 2, (line.Bottom + line.Top) / 2, 0};
        const Vector2 point = RectUtility::WorldToScreenPoint(RectUtility::CameraOf(rect), rect->TransformPoint(local));
        Input::PointerDown(point);
        Step();
        Input::PointerUp(point);
        Step();
    }
};

TEST_F(TextLinks, OnlyALinkThatBeginsWithAWebPrefixInSmallLettersOpens) {
    // The links are found through the camera of the screens, which the game's root canvas has.
    LayerManager::Instance()->RootCanvas()->WorldCamera = GameObject::Create("UICamera")->AddComponent<Camera>();
    LayerManager::Instance()->LoadContent(LayerId::Dialog, "test/Links");
    Step(2);
    const auto label = Find("Label")->GetComponent<RichText>();
    // All three must be recognised as links. Otherwise a link that does not open could simply have
    // been missed by the parser.
    ASSERT_EQ(label->GetTextInfo().Links.Count(), 3);
    List<std::string> opened;
    Application::UrlOpener = [&](const std::string& url) { opened.Add(url); };
    for (int link = 0; link < 3; ++link) TapLink(label, link);
    // The opener is global and refers to the local list `opened`, so it has to be removed before
    // this test returns.
    Application::UrlOpener = nullptr;
    EXPECT_EQ(opened, List<std::string>{"https://a.example/"});
}

using ChapterBanner = GameTest;

TEST_F(ChapterBanner, ABannerOfChapterZeroStillFadesInStaysAndCloses) {
    App::GamePlay::UI::ChapterCompleterLayer::Create(0);
    StepSeconds(0.6f);
    ASSERT_TRUE(Find("ChapterCompleterLayer"));
    // Chapter 0 is shown as a number like any other and not taken for a missing one.
    EXPECT_EQ(Find("ChapterIDText")->GetComponent<Text>()->GetText(), "0");
    EXPECT_TRUE(ShowsText("Chapter 0 is open"));
    // The banner still stands after 0.6 + 1.8 = 2.4 seconds and is gone after 2.7.
    StepSeconds(1.8f);
    EXPECT_TRUE(Find("ChapterCompleterLayer"));
    StepSeconds(0.3f);
    EXPECT_FALSE(Find("ChapterCompleterLayer"));
}

}  // namespace
