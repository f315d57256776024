// The conditions on events, units and the battle.
#include "battle/board/Board.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/DeathMonitors.h"
#include "battle/units/tower/Tower.h"
#include "config/tables/EnemyTables.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/Tables.h"
#include "tests/support/TreeTaskTest.h"

using namespace App::GamePlay;

namespace {

// The constants below add their trees here while the program starts, and each keeps the string by
// which Start or Passes finds its tree. Objects of one source file are initialised in the order
// they are defined, so the library has to stay above all of them. The fixture receives it later,
// when a test is constructed.
TreeLibrary trees;

/// Asks `condition` once a tick, and counts its successes in "count".
std::string Watch(const std::string& condition) {
    // The list stops at the first entry that fails, so $count grows only at a tick where the
    // condition holds. Forever then begins the list again, whether it failed or not.
    return trees.Add("{Forever: [{" + condition + "}, {Add: [$count, 1]}, {IntToFloat: {param: $count}}]}");
}

// A test starts a tree on a unit, sends it an event or changes the battle, and asks Fires whether
// the next tick noticed. The table row is the one that BuffID 5 in the `Slow` tree refers to.
class ConditionsTest : public TreeTaskTest {
protected:
    ConditionsTest() : TreeTaskTest(trees) { InstallTable<EnemyBuffConfigTable>({"Id=5 Type=5"}); }

    /// Whether a watching tree's condition holds at the next tick.
    static bool Fires(const TreeRef& tree) {
        // $count is never set back, so the answer is whether it grew during this tick. The tick
        // runs the other started trees too, and what they were waiting for may be used up by it.
        const int before = Read<int>(tree, "count");
        TickTrees();
        return Read<int>(tree, "count") > before;
    }

    // The killer is passed as the attacker, so that the death counts as that hero's kill.
    static void Kill(const EnemyRef& victim, const HeroRef& killer) {
        victim->Damage({.Damage = 9999, .Coefficient = 1, .Attacker = killer, .HitRate = 1});
    }
};

const auto InCircle = Watch("OnEnemyDeadInCircle: {CenterPosition: [1, 0], Radius: 2, EnemyPosition: $at}");
const auto OneArgument = Watch("OnEnemyDead: {Enemy: $enemy}");

// The circle around (1, 0) with radius 2 ends at x = 3. A death there is exactly on the edge and
// does not count, though its position is still written to $at; 2.9 and 0 are inside. The tick
// without a new event finds nothing, as the earlier one was used up.
TEST_F(ConditionsTest, AnEventBetweenRunsCountsOnceAndOnlyStrictlyInside) {
    const auto tree = Start(InCircle, first);
    const auto hears = [&](float x) {
        tree->SendEvent("OnEnemyDeadInCircle", Vector3(x, 0), {}, {});
        return Fires(tree);
    };
    EXPECT_FALSE(hears(3));
    EXPECT_EQ(Read<Vector2>(tree, "at"), Vector2(3, 0));
    EXPECT_TRUE(hears(2.9f));
    EXPECT_FALSE(Fires(tree));
    EXPECT_TRUE(hears(0));
}

const auto AroundMe = Watch("OnEnemyDeadInCircle: {Radius: 1}");

TEST_F(ConditionsTest, WithoutACentreAHeroMeasuresFromItselfAndAnEnemyFromTheOrigin) {
    // Moves the hero away from the origin, or the two centres would be the same point and the test
    // could not tell them apart.
    first->GetTransform()->SetPosition({5, 5, 0});
    for (const auto& [unit, centre] : {std::pair<Ref<Component>, Vector3>{first, {5, 5, 0}}, {enemy, Vector3::Zero}}) {
        const auto tree = Start(AroundMe, unit);
        // With radius 1, 0.9 to the side is inside, and 1 below lies on the edge, which is
        // outside.
        for (const auto& [offset, counts] : {std::pair{Vector3(0.9f, 0, 0), true}, {Vector3(0, -1, 0), false}}) {
            tree->SendEvent("OnEnemyDeadInCircle", centre + offset, {}, {});
            EXPECT_EQ(Fires(tree), counts) << unit->Name() << " " << offset.y;
        }
    }
}

const auto SendOne = trees.Add(R"({ElementList2GameObjectList: {HeroList: $heroes, OutPut: $objects}},
  {SendEventToMany: {targetGameObjects: $objects, eventName: OnEnemyDeadInCircle, argument1: $enemy}},
  {IsEnemyValid: $enemy})");

// The condition OnEnemyDead listens under the event name OnEnemyDeadInCircle, but in the form with
// one argument. The direct send passes three, two of them empty, and is not heard. SendEventToMany
// with argument1 alone sends the form that is.
TEST_F(ConditionsTest, AnEventReachesOnlyHandlersOfItsForm) {
    const auto tree = Start(OneArgument, first);
    tree->SendEvent("OnEnemyDeadInCircle", enemy, {}, {});
    EXPECT_FALSE(Fires(tree));
    Start(SendOne, second, {{"heroes", List<HeroRef>{first}}, {"enemy", enemy}});
    EXPECT_TRUE(Fires(tree));
    EXPECT_EQ(Read<EnemyRef>(tree, "enemy"), enemy);
}

const auto SendSecondOnly = trees.Add(R"({ElementList2GameObjectList: {HeroList: $heroes, OutPut: $objects}},
  {SendEventToMany: {targetGameObjects: $objects, eventName: Ping, argument2: $enemy}},
  {SendEventToMany: {targetGameObjects: $objects, eventName: Ping, argument1: $enemy, argument3: $enemy}})");

// The first send gives argument2 without argument1, so it goes out with no arguments at all. The
// second gives argument1 and argument3, and the gap cuts it down to one. Hence one call each for
// the first two listeners and none for the third.
TEST_F(ConditionsTest, ASendStopsAtItsFirstArgumentLeftOut) {
    const auto none = Listen<>(first, "Ping");
    const auto one = Listen<Trees::TreeValue>(first, "Ping");
    const auto two = Listen<Trees::TreeValue, Trees::TreeValue>(first, "Ping");
    Start(SendSecondOnly, second, {{"heroes", List<HeroRef>{first}}, {"enemy", enemy}});
    EXPECT_EQ(none->Count(), 1);
    EXPECT_EQ(one->Count(), 1);
    EXPECT_EQ(two->Count(), 0);
}

const auto SendPing = trees.Add(R"({ElementList2GameObjectList: {HeroList: $heroes, OutPut: $objects}},
  {SendEventToMany: {targetGameObjects: $objects, eventName: Ping}})");

// Start makes the first run and the loop two more, which gives three pings, all to `first`.
// Putting `third` into $heroes after the first run changes nothing, because the restarted tree
// does not look up its targets again.
TEST_F(ConditionsTest, ASendKeepsTheTreesItFirstFoundWhenItsTreeStartsAfresh) {
    const auto toFirst = Listen<>(first, "Ping");
    const auto toThird = Listen<>(third, "Ping");
    const auto tree = Start(SendPing, second, {{"heroes", List<HeroRef>{first}}});
    tree->SetVariableValue("heroes", List<HeroRef>{third});
    for (int run = 0; run < 2; ++run) {
        tree->DisableBehavior();
        tree->EnableBehavior();
        TickTrees();
    }
    EXPECT_EQ(toFirst->Count(), 3);
    EXPECT_EQ(toThird->Count(), 0);
}

const auto DiedInCustomBuff = Watch("OnHeroDeadWithCustomerBuff: {CustomerFieldIndex: 3}");

// CustomerFieldIndex 3 stands for the attribute numbered 103, as custom fields are counted from
// 100. The plain attribute numbered 3 must not be taken for it.
TEST_F(ConditionsTest, ACustomFieldIsCountedFromItsOwnStart) {
    const auto tree = Start(DiedInCustomBuff, first);
    for (const auto& [field, counts] : {std::pair{103, true}, {3, false}}) {
        const auto attribute = static_cast<Buff::HeroAttributeField>(field);
        // The field serves as the buff's ID too, so the second round fetches its own buff although
        // the first one is still on the hero.
        second->BuffSet()->AddBuff<Buff::HeroAttributeBuff>({9, attribute, 1}, {}, first, field,
                                                            Buff::HeroBuffType::Attribute);
        tree->SendEvent("OnHeroDeadWithBuff", second->BuffSet()->GetBuff(Buff::HeroBuffType::Attribute, field),
                        Vector3());
        EXPECT_EQ(Fires(tree), counts) << field;
    }
}

const auto Slow = trees.Add("{AddAttributeBuff: {BuffID: 5, Enemy: $enemy, Duration: 9, MaxSuperpositionCount: 5}}");
const auto KilledInOwnBuff = Watch(R"(OnEnemyKilledBySelfHero: {KilledInBuff: true, BuffCastBySelf: true,
  BuffIds: [4, 5], GetBuffLevel: true, GetBuffLevelId: 5, OutPutLevel: $level})");
const auto DeadWithBuff = Watch("OnEnemyDeadWithBuff: {BuffType: SlowDown}");

// `first` slows the enemy three times, which makes one buff of level 3. Both heroes then hear of
// the same death, but BuffCastBySelf lets it count for `first` alone. The level is written even
// where that filter fails, so `other` reads 3 with a count of 0.
TEST_F(ConditionsTest, DeathsAreFilteredByBuffAndCaster) {
    const auto own = Start(KilledInOwnBuff, first);
    const auto other = Start(KilledInOwnBuff, second);
    const auto any = Start(DeadWithBuff, third);
    for (int i = 0; i < 3; ++i) Start(Slow, first, {{"enemy", enemy}});

    const auto buffs = enemy->BuffSet()->Buffs().Values();
    for (const auto& tree : {own, other}) tree->SendEvent("OnEnemyKilledBySelfHero", buffs, Vector3(), {});
    // OnEnemyDeadWithBuff waits for an event whose name lacks the "On".
    any->SendEvent("EnemyDeadWithBuff", buffs, Vector3());
    TickTrees();
    EXPECT_EQ(Read<int>(own, "count"), 1);
    EXPECT_EQ(Read<int>(other, "count"), 0);
    EXPECT_EQ(Read<int>(other, "level"), 3);
    EXPECT_EQ(Read<int>(any, "count"), 1);
}

const auto HurtByEnemy = Watch("OnHeroDamaged: {Filter: Enemy, DamageAmount: $amount}");

TEST_F(ConditionsTest, AHitIsFilteredByItsAttacker) {
    const auto tree = Start(HurtByEnemy, first);
    const auto hears = [&](const Ref<IAttacker>& attacker) {
        // The damage is sent as an int and read back below from $amount as a float.
        tree->SendTypedEvent<AttackContext, int>("OnHeroDamaged", {.Attacker = attacker}, 7);
        return Fires(tree);
    };
    EXPECT_FALSE(hears(second));
    EXPECT_TRUE(hears(enemy));
    EXPECT_EQ(Read<float>(tree, "amount"), 7);
}

const auto FightEnded = Watch("HasBehaviorEvent: {BehaviorEvent: EndFight}");
const auto FieldReleased = Watch("CheckLordSkillFieldEvent: {UseInputValue: true, InputFieldID: 102, Wait: true}");

// A release of field 101 passes the watcher of 102 by without ending its wait, so the right field
// still counts at the next tick.
TEST_F(ConditionsTest, NamedEventsWaitForTheirOwnNameAndField) {
    const auto ended = Start(FightEnded, first);
    ended->SendEvent("EndFight");
    EXPECT_TRUE(Fires(ended));

    const auto released = Start(FieldReleased, first);
    released->SendEvent("ReleaseSkill", 101, {}, {});
    EXPECT_FALSE(Fires(released));
    released->SendEvent("ReleaseSkill", 102, {}, {});
    EXPECT_TRUE(Fires(released));
}

const auto Killed = Watch("OnKilledAnEnemy: {}");
const auto TowerHurt = Watch("OnTowerBeAttacked: {OutPutDeltaHp: $lost}");
const auto TowerHit = Watch("OnTowerBeHit: {}");

TEST_F(ConditionsTest, TheKillWatcherCountsAnewInEachRunAndTheTowerWatchersSeeEachDropOnce) {
    // Each answer ends the run, so neither a death nor a new enemy between ticks is ever seen.
    const auto kills = Start(Killed, first);
    const EnemyRef other = Summon();
    EXPECT_FALSE(Fires(kills));
    Kill(other, first);
    EXPECT_FALSE(Fires(kills));
    Summon();
    Summon();
    EXPECT_FALSE(Fires(kills));

    const auto hurt = Start(TowerHurt, first);
    game->Tower()->SetHp(game->Tower()->Hp() - 30);
    EXPECT_TRUE(Fires(hurt));
    EXPECT_EQ(Read<int>(hurt, "lost"), 30);

    game->Tower()->SetShield(5);
    // The shield is already 5 when this watcher starts, so the change to 4 is the one drop it
    // sees.
    const auto hit = Start(TowerHit, first);
    game->Tower()->SetShield(4);
    EXPECT_TRUE(Fires(hit));
    // The watcher of hit points ran in that tick as well. It neither takes the lost shield for
    // lost hit points nor reports the earlier 30 again.
    EXPECT_EQ(Read<int>(hurt, "count"), 1);
}

const auto FieldIsSet =
    trees.Add("{SkillFieldComparison: {UseInputValue: true, InputFieldID: $field, operation: EqualTo, CompValue: 1}}");
const auto Silence = trees.Add("{AddHeroSilenceBuff: {Duration: 9}}");

// Comparing with EqualTo allows a small difference: 1.0000005 passes as 1, and 1.000002 does not.
// Silence on `first` makes fields 101 and 120 read zero for `first`, while the global field 1 and
// field 121, just past the range, keep their values. `second` still reads all four, although the
// fields were set under the ID of `first`.
TEST_F(ConditionsTest, ASilencedHeroReadsZeroFromItsOwnSkillFields) {
    game->SkillSet()->AddGlobalFieldValue(1, 1);
    for (const int field : {101, 120, 121}) game->SkillSet()->AddFieldValue(first->ID(), field, 1.0000005f);
    game->SkillSet()->AddFieldValue(first->ID(), 119, 1.000002f);
    EXPECT_FALSE(Passes(FieldIsSet, second, {{"field", 119}}));
    Start(Silence, first);
    for (const int field : {1, 101, 120, 121}) {
        EXPECT_TRUE(Passes(FieldIsSet, second, {{"field", field}})) << field;
        EXPECT_EQ(Passes(FieldIsSet, first, {{"field", field}}), field == 1 || field == 121) << field;
    }
}

const auto InBoard = trees.Add("{IsIndexInBoard: $cell}");
const auto Beside = trees.Add("{CheckTargetDistance: {Type: yAxis, Target2: $other, MaxDistance: 1}}");
const auto HalfTower = trees.Add("{OnTowerHpCompared: {operation: LessThanOrEqualToProportion, CompProportion: 0.5}}");

TEST_F(ConditionsTest, CellsDistancesAndSharesIncludeTheirBounds) {
    // The last cell is inside, and one step beyond it in either direction is outside, as cells are
    // counted from 0.
    const Vector2Int last(game->Board()->ColumnCount() - 1, game->Board()->RowCount() - 1);
    for (const auto& [cell, inside] : {std::pair{Vector2Int(-1, 0), false},
                                       {Vector2Int(last.x + 1, 0), false},
                                       {Vector2Int(0, last.y + 1), false},
                                       {last, true}}) {
        EXPECT_EQ(Passes(InBoard, first, {{"cell", cell}}), inside) << cell.x << ", " << cell.y;
    }

    const auto other = GameObject::Create("other");
    for (const auto& [gap, near] : {std::pair{1.0f, true}, {1.1f, false}}) {
        // The 7 along x shows that the yAxis type ignores that axis: the gap in y alone decides,
        // and a gap equal to MaxDistance is near enough.
        other->GetTransform()->SetPosition(first->GetTransform()->Position() + Vector3(7, gap, 0));
        EXPECT_EQ(Passes(Beside, first, {{"other", other}}), near) << gap;
    }

    // 50 is half of the tower's hit points and passes, so the proportion itself counts as reached;
    // 51 is the first value above it.
    for (const auto& [hp, below] : {std::pair{50, true}, {51, false}}) {
        game->Tower()->SetHp(hp);
        EXPECT_EQ(Passes(HalfTower, first), below) << hp;
    }
}

const auto EnemyTouch = Watch("ElementEnteredTrigger2D: {TargetType: Enemy, OtherEnemy: $enemy}");
const auto HeroTouch = Watch("ElementEnteredTrigger2D: {TargetType: Hero}");

// The contact is used up by one tick, like an event. An enemy without this battle is ignored. Its
// game is then given back, so that the last check fails for its kind alone: being on the hero
// layer does not make it a hero.
TEST_F(ConditionsTest, AContactCountsOnlyForTheRightKindAndBattle) {
    const auto enemies = Start(EnemyTouch, first);
    const auto heroes = Start(HeroTouch, first);
    const auto touches = [&](const TreeRef& tree) {
        tree->OnTriggerEnter2D(enemy->GetComponent<Collider2D>());
        return Fires(tree);
    };
    EXPECT_TRUE(touches(enemies));
    EXPECT_EQ(Read<EnemyRef>(enemies, "enemy"), enemy);
    EXPECT_FALSE(Fires(enemies));

    enemy->SetGame(nullptr);
    EXPECT_FALSE(touches(enemies));
    enemy->SetGame(game);
    enemy->GetGameObject()->SetLayer(game->HeroLayer());
    EXPECT_FALSE(touches(heroes));
}

const auto AtMost = trees.Add(
    "{EnemyHpCondition: {Self: true, IsPercentage: true, HpPercentage: 0.3005, condition: LessOrEqualTo, Until: "
    "true}}");
const auto InRect =
    trees.Add("{IsEnemyInBoardRect: {Enemy: $enemy, RectangleSize: [1, 1], Centers: [[0, 0], [2, 2]]}}");
const auto OnBorder = trees.Add("{CheckHeroInBorder: {reslut: $side}}");
const auto Cooldown = trees.Add("{IsDayCooldownReady: [k, 2]}, {SetCurrentDayInRecord: k}");

TEST_F(ConditionsTest, Bounds) {
    enemy->SetHpValue(301);
    // Because of Until, the condition keeps running while it does not hold, instead of failing.
    // The limit of 0.3005 falls between 301 and 300 hit points.
    EXPECT_EQ(Start(AtMost, enemy)->ExecutionStatus(), Status::Running);
    enemy->SetHpValue(300);
    EXPECT_TRUE(Passes(AtMost, enemy));

    // A rectangle of size 1 reaches 0.5 from its centre, and that edge still belongs to it. The
    // enemy stands near the second of the two centres, so a match with one of them is enough.
    for (const float offset : {0.5f, 0.51f}) {
        enemy->GetTransform()->SetPosition(game->Board()->Index2Position({2, 2}) + Vector2(offset, 0));
        EXPECT_EQ(Passes(InRect, first, {{"enemy", enemy}}), offset == 0.5f);
    }
    EXPECT_EQ(Read<float>(Start(OnBorder, first), "side"), -1);
    EXPECT_FALSE(Passes(OnBorder, second));

    // Day 1 has no record yet, so the cooldown is ready and the day is written down. Day 2 is one
    // day later, too soon for a cooldown of 2, and the failed check keeps the tree from recording
    // it. Day 3 is therefore measured from day 1 and passes.
    for (const int day : {1, 2, 3}) {
        game->SetDay(day);
        EXPECT_EQ(Passes(Cooldown, first), day != 2) << day;
    }
}

}  // namespace
