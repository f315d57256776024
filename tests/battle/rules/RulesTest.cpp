/*
 * Each test turns rule texts into config rows, starts a real battle through the fixture and then
 * provokes the rules with game events, a fight or summoned enemies. The effects are read back from
 * board text, hero and enemy buffs, the tower, the lord and the step counter. Rules come in two
 * ways: by id through the chapter, which a saved record brings back, or straight through the rule
 * centre during a battle. A further group checks lifetime: rules of a failed, cleared or replaced
 * battle must no longer react to events.
 */
#include "base/Text.h"
#include "battle/LevelCreator.h"
#include "battle/board/Board.h"
#include "battle/board/BoardFiller.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/rules/GameStartRules.h"
#include "battle/rules/RuleBase.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/LordAttributeField.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/Tower.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/LordTables.h"
#include "config/tables/RuleTables.h"
#include "data/store/PlayerPrefsOperator.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Rules;

namespace {

using Field = Buff::HeroAttributeField;

constexpr int Slime = 1001;

class BattleRules : public BattleTest {
public:
    // The prefab texts go to the base fixture before a battle exists, because enemies are built
    // from them by path.
    BattleRules() : BattleTest(Units()) {}

    static Sources Units() {
        Sources units = IdleFighters();
        units.emplace("battle/enemies/slime.yaml", "{CircleCollider2D: {radius: 0.3}, App::GamePlay::Enemy: {}}");
        return units;
    }

    /// Each text holds the cells of a rule row.
    void Start(std::initializer_list<std::string> rules) {
        // Ids continue from the count already in the chapter, so the first text becomes row 1, the
        // second row 2, and so on. The table must be parsed before StartBattle, which looks these
        // ids up.
        std::string text;
        for (const std::string& cells : rules) {
            chapter->RuleIds.Add(chapter->RuleIds.Count() + 1);
            text +=
                TableLine("RuleConfig", Format("Id={0} EffectiveMode=1 {1}", chapter->RuleIds.Last(), cells)) + "\n";
        }
        ConfigManager::GetConfig<RuleConfigTable>()->ParseConfigure(text);
        chapter->SceneDays = chapter->LastDay = 20;
        // Too late to appear, so that a fight lasts.
        chapter->Wave.FixedEnemies = {{Slime, 600, {2, 0}}};
        StartBattle();
    }

    // Column 0 of the row must hold a hero, since its appearance is the sign that the fight has
    // created its heroes. The two further steps let the fight run a little before a test reads
    // buffs.
    void Fight(const std::string& row) {
        SetBoard({row});
        StartFight();
        ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(HeroAt(0)); }));
        Step(2);
    }

    // Looks at row 0 only. The cell must hold a hero tile, as the component is used without a
    // check; the returned hero is still null until the fight creates it.
    Ref<Hero> HeroAt(int x) const {
        return game->Board()->Item(x, 0)->GetComponent<Tiles::Module::TileItemHero>()->Hero();
    }
    float Attribute(int x, Field field) const { return HeroAt(x)->BuffSet()->GetAttribute(field); }
    int BuffCount(int x, Buff::HeroBuffType type) const { return HeroAt(x)->BuffSet()->GetBuffCount(type); }
    Ref<Enemy> Summon() const { return game->EnemyRefresher()->CreateEnemy(Slime); }

    /// With one enemy buff row and one hit rule, a fight and a standing enemy of many hit points.
    Ref<Enemy> FightUnderHitRule(const std::string& buffRow, const std::string& rule) {
        // The buff table is replaced before the battle starts, so that the rule under test finds
        // buff row 1. The second rule raises enemy hit points by a ratio of 99, which keeps the
        // enemy alive through the hit and any damage the buff adds.
        InstallTable<EnemyBuffConfigTable>({buffRow});
        Start({rule, "Type=201 TypeParam=999 Value=99"});
        Fight("A2");
        const auto enemy = Summon();
        // The summoned enemy is activated by hand, because it does not come in through the wave.
        enemy->GetGameObject()->SetActive(true);
        return enemy;
    }
    static void HitOnce(const Ref<Enemy>& enemy, const Ref<IAttacker>& attacker) {
        // The smallest hit that surely lands: 1 damage with a hit rate of 1. What matters is the
        // event it raises and who the attacker is, not the damage.
        enemy->Damage({.Damage = 1, .Coefficient = 1, .Attacker = attacker, .HitRate = 1});
    }

    int CountOnBoard(char symbol) const {
        int count = 0;
        for (int y = 0; y < game->Board()->RowCount(); ++y) count += std::ranges::count(RowText(y), symbol);
        return count;
    }
};

TEST_F(BattleRules, TheFactoryKnows64TypesAndRefusesShortRows) {
    // Six extra values satisfy the length check of every type, so the count of 64 depends on the
    // type number alone.
    const List<float> extras(6, 1);
    int made = 0;
    for (int type = 0; type < 1000; ++type) made += RuleFactory::CreateRule(type, 0, 0, extras) ? 1 : 0;
    EXPECT_EQ(made, 64);
    for (const int type : {200, 601, 607}) EXPECT_FALSE(RuleFactory::CreateRule(type, 0, 0, extras));
    // Each count is one short: type 609 wants six values, 710 four, 711 five and 400 three.
    for (const auto& [type, count] : {std::pair{609, 5}, {710, 3}, {711, 4}, {400, 2}}) {
        EXPECT_FALSE(RuleFactory::CreateRule(type, 0, 0, List<float>(count, 1))) << type;
    }
    // Only the four short rows report an error. Type numbers without a rule return null silently,
    // or the sweep to 999 would have added hundreds.
    EXPECT_EQ(TakeErrors().Count(), 4);
}

TEST_F(BattleRules, AChapterRuleWithoutARowFailsTheStartAndLeavesNoRuleBehind) {
    ConfigManager::GetConfig<RuleConfigTable>()->ParseConfigure(
        TableLine("RuleConfig", "Id=1 EffectiveMode=1 Type=707 Value=5") + "\n");
    // Rule 1 has a row and stands before 404, which has none, so a working rule is already made
    // when the start fails.
    chapter->RuleIds = {1, 404};
    EXPECT_THROW(GameManager::Instance()->StartLevel(chapter->ChapterRow, chapter->GameMode), KeyError);

    chapter->RuleIds = {};
    StartBattle();
    // The new battle has no rules, so its steps must not move. If rule 1 had survived the failed
    // start, it would answer this event with its 5 steps.
    const int steps = game->Step();
    game->DispatchEvent<GameSceneTransferEndEvent>(game);
    EXPECT_EQ(game->Step(), steps) << "the failed start's rule hears this battle";
}

TEST_F(BattleRules, ARecordThatFailsAfterItsRulesAreRebuiltLeavesNoRuleBehind) {
    Start({"Type=707 Value=5"});
    LevelCreator::SaveGame(game, 0);
    GameManager::Instance()->ExitGame();
    // The record is edited as JSON between saving and loading, which gets a failure at a chosen
    // point of the restore without touching the tables.
    Json record = Json::Parse(PlayerPrefsOperator::GetString(LevelCreator::RecordKey));
    // A lord that the tables lack fails the restore once the rules are made again.
    const int energyPerAlikeHero = static_cast<int>(LordAttributeField::SameHeroAttackAttributeEnergyMaxAddValue);
    Json lord = record["_lordItem"];
    lord.Set("_id", 999);
    // JSON object keys are strings, so the attribute's enum number is formatted into one.
    lord.Set("_attributes", JsonObject{{Format("{0}", energyPerAlikeHero), 1}});
    record.Set("_lordItem", lord);
    PlayerPrefsOperator::SetString(LevelCreator::RecordKey, record.Write());
    // Unlike a failed start, a failed restore does not throw: it returns false and reports one
    // error.
    EXPECT_FALSE(LevelCreator::LoadSavedGame().first);
    EXPECT_EQ(TakeErrors().Count(), 1);

    chapter->RuleIds = {};
    StartBattle();
    const int steps = game->Step();
    game->DispatchEvent<GameSceneTransferEndEvent>(game);
    EXPECT_EQ(game->Step(), steps) << "the failed record's rule hears this battle";
}

TEST_F(BattleRules, ABattleStillHeldWhenARecordIsRestoredStopsHearing) {
    Start({"Type=707 Value=5"});
    LevelCreator::SaveGame(game, 0);
    // This extra reference keeps the old battle object alive across the restore, so its rules
    // cannot fall silent merely by being destroyed.
    const Ref<Game> held = game;
    ResumeBattle();
    ASSERT_NE(game, held);
    const int steps = game->Step();
    game->DispatchEvent<GameSceneTransferEndEvent>(game);
    EXPECT_EQ(game->Step(), steps + 5) << "only the restored battle's own rule adds its steps";
}

TEST_F(BattleRules, TheCentreRecordsEveryIdAndItsRulesReactInOrderUntilCleared) {
    Start({"Type=707 Value=5", "Type=200", "Type=301 Value=1", "Type=707 Value=7"});
    const auto centre = game->RuleCenter();
    // An id without a row makes no rule here, yet it is still recorded: the list below ends in
    // 404.
    centre->AddRule(404);
    EXPECT_EQ(centre->GetRuleIds(), (List<int>{1, 2, 3, 4, 404}));
    const auto steps = centre->GetRules<GameStepAddedOnTransferEndRule>();
    ASSERT_EQ(steps.Count(), 3);
    // The typed list keeps a null place between the two step rules, so callers must test each
    // entry before use.
    EXPECT_TRUE(steps[0] && !steps[1] && steps[2]);
    // With two rules of type 707, the lookup by type returns the one added first.
    EXPECT_EQ(centre->GetRule(707), steps[0]);
    EXPECT_FALSE(centre->HasRule(200));

    const auto transfer = [&] {
        const int before = game->Step();
        game->DispatchEvent<GameSceneTransferEndEvent>(game);
        return game->Step() - before;
    };
    // Both 707 rules answer the same event: 5 + 7 = 12.
    EXPECT_EQ(transfer(), 12);
    centre->Clear();
    EXPECT_EQ(transfer(), 0);
    EXPECT_FALSE(centre->HasRule(707));
    // Clearing drops the rules and their reactions but keeps all five ids.
    EXPECT_EQ(centre->GetRuleIds().Count(), 5);
}

TEST_F(BattleRules, StartRulesActOnceButCoinsStayAwayAfterARestore) {
    Start({"Type=306 Value=3", "Type=301 Value=2", "Type=308 Value=0.5", "Type=307 Value=0.25 ExtraValues=1",
           "Type=304"});
    // Added by type and values instead of by id, so this rule has no id for the record to carry
    // and is gone after the restore, while 306 comes back.
    game->RuleCenter()->AddRule(715, 0, 1, {});
    EXPECT_GE(game->Step(), 8);
    EXPECT_EQ(CountOnBoard('$'), 0);
    SetBoard({});
    LevelCreator::SaveGame(game, 0);
    // The running battle is left before the record is resumed, so what follows is read from the
    // restored one.
    GameManager::Instance()->ExitGameBefore();
    ResumeBattle();

    EXPECT_TRUE(game->RuleCenter()->HasRule(306));
    EXPECT_FALSE(game->RuleCenter()->HasRule(715));
    // The values after the restore equal a single application: 2 free refreshes and not 4, and a
    // maximum of 150, which is 100 raised once by half. A start rule that acted again on loading
    // would show here.
    EXPECT_EQ(game->SkillRefreshFreeTimes(), 2);
    EXPECT_EQ(game->Tower()->MaxHp(), 150);
    EXPECT_EQ(game->SkillSet()->GetGlobalFieldValue(1), 0.25f);
    // A hundred creations make a rare coin likely to show up; each item is recycled at once so
    // that none lingers outside the board.
    for (int i = 0; i < 100; ++i) {
        const auto item = game->Filler()->TileItemCreator()->CreateItem(game, 0);
        EXPECT_TRUE(item->GetComponent<Tiles::Module::TileItemHero>());
        item->Recycle();
    }
}

TEST_F(BattleRules, TheFirstBoardIsRewrittenAndTurningSkipsHeroesWithoutTheSkill) {
    Start({});
    // Clearing the field of each skill guarantees that no hero's search finds the skill it wants,
    // which is the case the name calls skipping.
    for (const auto& [id, skill] : ConfigManager::GetConfig<SkillConfigTable>()->Rows()) skill->FieldId = 0;
    ConfigReports reports;
    game->RuleCenter()->AddRule(303, 21, 9, {});
    game->RuleCenter()->AddRule(400, 0, 0, {1, 9, 1});
    game->RuleCenter()->AddRule(708, 999, 9, {});
    std::string rewritten;
    EventSubscriber listener;
    // The job is registered from inside the start event, so it runs after board filling and
    // catches the row as the rules left it. The text is copied there because later steps may
    // change the board.
    listener.Subscribe<GameWillStartEvent>(
        [&] {
            game->RegisterPostLevelLoadAfterBoardFillingAsyncJob([&](CancellationToken) {
                rewritten = RowText(0);
                return Task<>();
            });
        },
        game);
    // Coins fill the other rows, so the only heroes are the six in row 0.
    List<std::string> rows(game->Board()->RowCount(), "$ $ $ $ $ $");
    rows[0] = "A4 B3 C2 D1 A1 B1";
    SetBoard(rows);
    game->PostLoadLevel(game->CancellationToken()).Forget();
    EXPECT_TRUE(StepUntil([&] { return !rewritten.empty(); }));
    // A4 stays as it is, B3 and C2 each rise by one, and the three heroes of grade 1 turn into
    // coins.
    EXPECT_EQ(rewritten, "A4 B4 C3 $ $ $");
    listener.Dispose();
    // Each hero's search ends on a skill that is not there, and its value row is missing too.
    const auto misses = reports.Take();
    // One miss per hero is expected in each of the two tables. A hero that stopped the loop early,
    // or was searched twice, would change the count.
    for (const char* table : {"Config:SkillConfig", "Config:SkillValueConfig"}) {
        EXPECT_EQ(misses.CountIf([&](const std::string& report) {
            return report.starts_with("Can't get row data by key:") && report.ends_with(table);
        }),
                  game->AppearHeroes().Count())
            << Strings::Join("\n", misses);
    }
}

TEST_F(BattleRules, HeroesGetTheirAttributesAndBuffs) {
    Start({"Type=101 TypeParam=1 Value=0.5", "Type=109 TypeParam=999 Value=0.125",
           "Type=111 TypeParam=7 Value=1 ExtraValues=101.5", "Type=112 TypeParam=999 Value=2 ExtraValues=8",
           "Type=714 TypeParam=999 Value=1 ExtraValues=9|13", "Type=706 TypeParam=0 Value=0.25",
           "Type=718 TypeParam=999 Value=1 ExtraValues=30|0.5", "Type=500 TypeParam=1 Value=1 ExtraValues=6|0.5",
           "Type=609 Value=3 ExtraValues=15|10|0.5|15|10|0.25", "Type=720 Value=0.3"});
    // The events come before the fight creates the heroes, so the growth they cause has to be kept
    // by the rule and handed over later.
    for (int i = 0; i < 3; ++i) game->DispatchEvent<GameSceneTransferEndEvent>(game);
    Fight("A2 B4 C1");

    const struct {
        Field Which;
        float Physical;
        float Fire;
    } cases[] = {{Field::AttackDamageAddedRatio, 0.75f, 0.5f}, {Field::CriticalAddedRatio, 0.5f, 0.5f},
                 {Field::DamageToNormalEnemy, 0, 1},           {Field::DamageToBossEnemy, 0, 2},
                 {Field::AttackPenetrateRatio, 2, 2},          {Field::DamageDefenseRatio, 0.5f, 0.5f}};
    for (const auto& [field, physical, fire] : cases) {
        EXPECT_FLOAT_EQ(Attribute(0, field), physical) << static_cast<int>(field);
        EXPECT_FLOAT_EQ(Attribute(1, field), fire) << static_cast<int>(field);
    }
    // Exactly one of the two heroes holds the shield. The sum leaves open which one, so the test
    // does not depend on the choice.
    EXPECT_EQ(BuffCount(0, Buff::HeroBuffType::Shield) + BuffCount(1, Buff::HeroBuffType::Shield), 1);
    EXPECT_EQ(BuffCount(0, Buff::HeroBuffType::TowerHpCondition), 0);
    EXPECT_EQ(BuffCount(1, Buff::HeroBuffType::TowerHpCondition), 1);
    EXPECT_EQ(game->Tower()->Hp(), 70);
}

TEST_F(BattleRules, EnemiesAreScaledInTheOrderOfTheRules) {
    Start({});
    Fight("A2");
    // Equal ends leave the speed range no spread, so two summoned enemies can be compared exactly.
    ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(Slime)->Speed = {2, 2};
    // Summoned before the rules exist, as the measure for the second one; enemies already standing
    // are not what is scaled here.
    const auto plain = Summon();
    // The slime matches filters 1 and 999 but not 2. The entries with filter 2 carry the ratio 9,
    // so a filter that was ignored would push the results far beyond 2, 1.5 and 1.25.
    for (const auto& [type, filter, ratio] : {std::tuple(201, 999, 1.0f),
                                              {202, 1, 0.5f},
                                              {202, 2, 9.0f},
                                              {203, 1, 0.25f},
                                              {204, 999, -0.125f},
                                              {205, 1, 1.0f},
                                              {205, 2, 9.0f}}) {
        game->RuleCenter()->AddRule(type, filter, ratio, {});
    }
    const auto scaled = Summon();
    EXPECT_EQ(scaled->MaxHp(), plain->MaxHp() * 2);
    EXPECT_FLOAT_EQ(scaled->InitialSpeed(), plain->InitialSpeed() * 1.5f);
    // The scaled attack is rounded up to a whole number, so a fraction never gets lost downwards.
    EXPECT_EQ(scaled->InitialAttack(), Math::CeilToInt(plain->InitialAttack() * 1.25f));
}

TEST_F(BattleRules, DamageOverTimeDoesNotRenewItself) {
    const auto enemy =
        FightUnderHitRule("Id=1 Type=1 RefreshTime=true", "Type=711 TypeParam=999 Value=1 ExtraValues=1|0.25|4|0|0");
    HitOnce(enemy, HeroAt(0));
    ASSERT_TRUE(enemy->BuffSet()->GetBuff(1));
    // Eight updates of 0.25 advance the buff by 2 in all. Its row allows a refresh, so if its own
    // damage counted as a hit, the rule would renew it and it would still be there.
    for (int i = 0; i < 8; ++i) enemy->BuffSet()->Update(0.25f);
    EXPECT_FALSE(enemy->BuffSet()->GetBuff(1));
}

TEST_F(BattleRules, AnAttributeRuleAnswersAlsoTheHitsOfTheEnemyItself) {
    const auto enemy =
        FightUnderHitRule("Id=1 Type=26 AttributeField=3", "Type=710 TypeParam=999 Value=0.5 ExtraValues=1|2|0|0");
    // The enemy is both target and attacker, so no hero takes part in the hit that sets off the
    // rule.
    HitOnce(enemy, enemy);
    ASSERT_TRUE(enemy->BuffSet()->GetBuff(1));
    EXPECT_FLOAT_EQ(enemy->BuffSet()->GetAttribute(Buff::EnemyAttributeField::AttackModify), 0.5f);
}

TEST_F(BattleRules, KillsBringAtMostTwentyEnemiesADayAndMendTheTower) {
    Start({"Type=702 Value=1 ExtraValues=3|1", "Type=717 Value=2 ExtraValues=5",
           "Type=712 TypeParam=999 Value=1 ExtraValues=30|1"});
    Fight("A2 B2");
    game->Tower()->SetHp(50);
    // A dead hero that still stands on the board gets its shield too.
    HeroAt(1)->SetHp(0);
    const auto victim = Summon();
    // Only the death events are sent; the victim itself is not killed and can serve ten times.
    for (int i = 0; i < 10; ++i) game->SendEnemyDeadEvents(victim, HeroAt(0));
    // The 1 is the victim, which still lives. The 20 is the daily limit, reached within the ten
    // deaths.
    EXPECT_EQ(game->EnemyRefresher()->AliveEnemies().Count(), 1 + 20);
    // Every fifth kill mends 2, so ten kills bring 50 to 54.
    EXPECT_EQ(game->Tower()->Hp(), 54);
    // Ten kills leave one shield on each hero, not ten: a repeated shield does not pile up.
    EXPECT_EQ(BuffCount(0, Buff::HeroBuffType::Shield), 1);
    EXPECT_EQ(BuffCount(1, Buff::HeroBuffType::Shield), 1);
}

TEST_F(BattleRules, TheBoardChangesAtFightStartsAndNewDays) {
    Start({});
    // Runs one rule on its own: older rules are cleared first, the row is laid, the moment is
    // triggered, and the row is read back cut to the length of the input. Type 713 gets filter
    // 999, the others 0.
    const auto after = [&](int type, float value, List<float> extras, const std::string& row, Action<> moment) {
        game->RuleCenter()->Clear();
        game->RuleCenter()->AddRule(type, type == 713 ? 999 : 0, value, extras);
        SetBoard({row});
        moment();
        return RowText(0).substr(0, row.size());
    };
    const auto fight = [&] { game->DispatchEvent<GameFightStartedEvent>(game); };
    const auto daysUpTo6 = [&] {
        for (int day = 2; day <= 6; ++day) game->DispatchEvent<GameDayPassedEvent>(game, day);
    };
    // B3 drops to B2 while A1 stays, as a hero of grade 1 has nothing lower to go to.
    EXPECT_EQ(after(700, 5, {-1}, "A1 B3", fight), "A1 B2");
    EXPECT_NE(after(701, 1, {1}, "A1", fight)[0], 'A');
    // An emptied cell prints as one character instead of two, so the result is shorter than the
    // input and is cut once more to five. The coin between the heroes is left alone.
    EXPECT_EQ(after(703, 9, {}, "A1 $ B3", fight).substr(0, 5), ". $ .");
    // Of two heroes of one kind, the one of grade 1 stays and the other changes its kind but keeps
    // grade 3.
    const std::string turned = after(719, 1, {}, "A1 A3", fight);
    EXPECT_TRUE(turned.starts_with("A1") && turned[3] != 'A' && turned[4] == '3') << turned;
    // The five day events, 2 to 6, raise the hero once with the extra value 4 and twice with 2.
    EXPECT_EQ(after(704, 1, {4}, "A1", daysUpTo6), "A2");
    EXPECT_EQ(after(713, 1, {2}, "A1", daysUpTo6), "A3");
    EXPECT_EQ(after(705, 1, {2}, "A3", [&] { game->DispatchEvent<GameRevivedEvent>(); }), "A4");
}

TEST_F(BattleRules, TheLordAndItsKinAreStrengthened) {
    // Set before Start, because the lord and the tower's hit points are built with the battle.
    chapter->BattleLord = {1, {{static_cast<int>(LordAttributeField::TowerHpValue), 2000}}, {}, false};
    Start({"Type=602 Value=0.25", "Type=603 Value=0.125", "Type=605 Value=2.7 ExtraValues=5|1|7"});
    EXPECT_FLOAT_EQ(game->LordItem()->GetAttribute(LordAttributeField::DamageRatio), 0.25f);
    // The lord's 2000 raised by an eighth: 2000 * 1.125 = 2250.
    EXPECT_EQ(game->Tower()->InitialHp(), 2250);
    Fight("A2 B2");
    // Sent after the fight has begun, since the buff goes to heroes that already exist. Only the
    // hero in column 0 gains from it.
    game->DispatchEvent<LordReleasedSkillEvent>(game->LordItem(), 1);
    // The buff's amount is the row's value cut to a whole number.
    EXPECT_FLOAT_EQ(Attribute(0, Field::AttackDamageAddedRatio), 2);
    EXPECT_FLOAT_EQ(Attribute(1, Field::AttackDamageAddedRatio), 0);
}

TEST_F(BattleRules, ALordOfEveryAttributeSharesItWithNobody) {
    // The row is changed before the battle reads it. A lord of all attributes is not treated as
    // kin to all heroes: neither the lord's own bonus nor the buff on release applies.
    ConfigManager::GetConfig<LordConfigTable>()->GetRowData(1)->AttackAttribute = RuleBase::AllTargetType;
    chapter->BattleLord = {1, {}, {}, false};
    Start({"Type=602 Value=0.25", "Type=605 Value=2 ExtraValues=5|1|7"});
    EXPECT_FLOAT_EQ(game->LordItem()->GetAttribute(LordAttributeField::DamageRatio), 0);
    Fight("A2 B2");
    game->DispatchEvent<LordReleasedSkillEvent>(game->LordItem(), 1);
    EXPECT_FLOAT_EQ(Attribute(0, Field::AttackDamageAddedRatio), 0);
    EXPECT_FLOAT_EQ(Attribute(1, Field::AttackDamageAddedRatio), 0);
}

TEST_F(BattleRules, StartChestsTakeTheListedCellsAndOpen) {
    InstallTable<SkillBoxConfigTable>({"Id=7"});
    Start({"Type=302 TypeParam=1 Value=2 ExtraValues=7"});
    EXPECT_NE(game->SkillSet()->CurrentSkillBoxIndex, Vector2Int(0, 0));
    // No cell is left showing '?' or standing empty, so the chest's place on the board was filled
    // again as well.
    EXPECT_EQ(CountOnBoard('?') + CountOnBoard('.'), 0);
}

}  // namespace
