// The tasks that add, read and change buffs on enemies.
#include "battle/FightGround.h"
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyControlBuffs.h"
#include "battle/buffs/enemy/EnemyCurseBuffs.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/projectiles/FireOut.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/Tables.h"
#include "tests/support/TreeTaskTest.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Buff;

namespace {

// Shared by all tests of this file and filled while the program starts, by the constants below
// that call Add. It must stay above them, because objects in one file are initialised in the order
// they are written.
TreeLibrary trees;

// Installs a small buff table before the battle is set up. The trees refer to its rows by BuffID,
// so changing a row affects several tests: row 1 carries the label that removal looks for, and row
// 4 the cooldown that makes a second add fail.
class EnemyBuffTasksTest : public TreeTaskTest {
protected:
    EnemyBuffTasksTest() : TreeTaskTest(trees) {
        InstallTable<EnemyBuffConfigTable>({"Id=1 Type=9 AttributeField=1 Label=7", "Id=2 Type=6 RefreshTime=true",
                                            "Id=3 Type=24", "Id=4 Type=2 AttributeField=1 BuffCooldown=9",
                                            "Id=5 Type=23", "Id=6 Type=9"});
    }

    // Looks at whichever enemy the fixture holds at the moment. Tests that assign a new enemy
    // therefore move this and Lands on to it.
    Ref<EnemyBuffBase> BuffOf(int id) const { return enemy->BuffSet()->GetBuff(id); }
    // Runs a tree on the caster and reads back what its add task reported. It only makes sense for
    // trees that bind AddBuffSuccess to $landed.
    bool Lands(const std::string& tree, const Ref<Component>& caster) const {
        return Read<bool>(Start(tree, caster, {{"enemy", enemy}}), "landed");
    }
};

// Describes one add task: its ready-made tree, the exact buff class it must produce, and whether
// the enemy's resistance shortens the result.
struct Adder {
    std::string Tree;
    const std::type_info& Class;
    bool IsResisted;
};

// Writes the tree text around the parameters that all rows share. Extra parameters are pasted in
// behind the duration, so they must begin with a comma, as ", AlwaysDot: true" does.
template <class T>
Adder Adds(const std::string& task, bool isResisted, const std::string& more = "") {
    return {trees.Add("{" + task + ": {BuffID: 1, Enemy: $enemy, Duration: 4" + more + "}}"), typeid(T), isResisted};
}

// AddDotBuff stands here twice because its AlwaysDot parameter selects another buff class. Nearly
// all rows use buff 1, so differences between them come from the task and not from the table.
const Adder Adders[] = {
    Adds<EnemyAttributeBuff>("AddAttributeBuff", true),
    Adds<EnemyBoostDotBuff>("AddBoostDotBuff", false),
    Adds<EnemyChaosBuff>("AddChaosBuff", true),
    Adds<CombineEnemyAttributeBuff>("AddCombineEnemyAttributeBuff", true),
    Adds<DiffusibleExplosiveCurseBuff>("AddDiffusibleExplosiveCurseBuff", true),
    Adds<EnemyDotBuff>("AddDotBuff", false),
    Adds<EnemyAlwaysDotBuff>("AddDotBuff", false, ", AlwaysDot: true"),
    Adds<EnemyDotBuff>("SuperpositionDotBuff", false),
    Adds<EnemyDreadBuff>("AddDreadBuff", true),
    Adds<EnemyBlindBuff>("AddEnemyBlindBuff", false),
    Adds<EnemyMarkBuff>("AddEnemyMarkBuff", false),
    Adds<EnemyMaxHpChangeBuff>("AddEnemyMaxHpChangeBuff", false),
    Adds<MadnessMarkBuff>("AddMadnessMarkBuff", false),
    Adds<EnemyShieldBuff>("AddShieldBuff", false, ", IsPercentage: true, SrcEnemy: $enemy, Percentage: 0.15"),
    Adds<EnemyTauntBuff>("AddTauntBuff", true),
    Adds<EnemyTriggerBuff>("AddTriggerBuff", true),
};

TEST_F(EnemyBuffTasksTest, EachAddsItsClassForTheCasterOfAProjectile) {
    const auto projectile = GameObject::Create("arrow")->AddComponent<FireOut>();
    projectile->SetGame(game);
    // Makes the first hero the owner of the projectile. The tasks run on the arrow, yet the buff
    // has to name this hero as its attacker.
    projectile->Init(first);
    for (const Adder& adder : Adders) {
        SCOPED_TRACE(adder.Class.name());
        // Each task gets a new enemy, since an earlier buff with the same ID or a resistance
        // already worn down would change the result.
        enemy = Summon();
        Start(adder.Tree, projectile, {{"enemy", enemy}});
        ASSERT_TRUE(BuffOf(1));
        const EnemyBuffBase& buff = *BuffOf(1);
        // Applied to a reference, typeid gives the class of the actual object. The comparison is
        // exact, so a class derived from the expected one does not pass.
        EXPECT_TRUE(typeid(buff) == adder.Class);
        // A first control effect on a new enemy lasts half its time: 4 becomes 2. The tasks marked
        // as not resisted keep the full 4.
        EXPECT_EQ(buff.Duration(), adder.IsResisted ? 2 : 4);
        // Row 1 is of the stun type and most buffs report the type of their row. The blind buff
        // reports its own type whatever the row says.
        EXPECT_EQ(buff.BuffType(), adder.Class == typeid(EnemyBlindBuff) ? EnemyBuffType::Blind : EnemyBuffType::Stun);
        EXPECT_EQ(As<Hero>(buff.Attacker()), first);
    }
}

const auto Stun =
    trees.Add("{AddAttributeBuff: {BuffID: 1, Enemy: $enemy, Duration: 4, EffectValue: 0.1, AddBuffSuccess: $landed}}");

// The first hero's hit rate is lowered until its add misses. A first stun would last 2 of 4; the
// second hero's lasts 3, which shows that the missed attempt already counted against the
// resistance.
TEST_F(EnemyBuffTasksTest, AMissStillWearsTheResistanceDown) {
    first->BuffSet()->ChangeAttribute(HeroAttributeField::HitRateAddedRatio, -1);
    EXPECT_FALSE(Lands(Stun, first));
    EXPECT_TRUE(Lands(Stun, second));
    EXPECT_EQ(BuffOf(1)->Duration(), 3);
}

const auto Shield = trees.Add(R"({AddShieldBuff: {BuffID: 1, Enemy: $enemy, Duration: 4, IsPercentage: true,
  SrcEnemy: $enemy, Percentage: $share, AddBuffSuccess: $landed}})");
// The second task only asks how long a stun of 4 would last now. It runs in the same tree after
// the taunt, so it shows whether the refused taunt changed the resistance.
const auto Taunt = trees.Add(R"({AddTauntBuff: {BuffID: 6, Enemy: $enemy, Duration: 4, ForbbidenBuffTypes: [Stun],
  AddBuffSuccess: $landed}}, {GetEnemyBuffResistantDuration: {Enemy: $enemy, BuffType: Stun, OriginalDuration: 4,
  Duration: $left}})");

TEST_F(EnemyBuffTasksTest, ATooSmallShieldAndAForbiddenTauntAddNothing) {
    // Gives 0 both when the task reports no success and when no shield is there, so the first
    // expectation needs the separate look at buff 1 that follows it.
    const auto shieldOf = [&](float share) {
        const bool landed = Read<bool>(Start(Shield, first, {{"enemy", enemy}, {"share", share}}), "landed");
        const auto shield = As<EnemyShieldBuff>(BuffOf(1));
        return landed && shield ? shield->BuffData().Value : 0;
    };
    EXPECT_EQ(shieldOf(0.0001f), 0);
    EXPECT_FALSE(BuffOf(1));
    // A share of 0.15 gives 150, so the base is 1000. The share of 0.0001 tried before comes to
    // 0.1, less than one whole point, and no buff is added.
    EXPECT_EQ(shieldOf(0.15f), 150);

    enemy = Summon();
    ASSERT_TRUE(Lands(Stun, first));
    const auto tree = Start(Taunt, first, {{"enemy", enemy}});
    EXPECT_FALSE(Read<bool>(tree, "landed"));
    EXPECT_FALSE(BuffOf(6));
    // One stun has landed, which leaves 3 of 4 for the next. That is the same share a second stun
    // gets after a miss, so the forbidden taunt did not wear the resistance down any further.
    EXPECT_EQ(Read<float>(tree, "left"), 3);
}

const auto Combine = trees.Add(R"({AddCombineEnemyAttributeBuff: {BuffID: 3, Enemy: $enemy, Duration: 9, HashID: $hash,
  TriggerBuffType: Stun, EnhanceBuffID: 4, EnhanceBuffDuration: 6, EnhanceBuffEffectValue: 0.9}})");

TEST_F(EnemyBuffTasksTest, AnotherHerosDebuffIsEnhancedAndCountsAsLandedWhateverTheAddGave) {
    // The hash is that of the first hero. Stuns from others are replaced by buff 4, while the
    // first hero's own stun goes through unchanged, as the end of the test shows.
    Start(Combine, first, {{"enemy", enemy}, {"hash", first->AttackerHashID()}});
    EXPECT_TRUE(Lands(Stun, second));
    // The enhanced buff takes the place of the stun instead of joining it, although the stun's
    // task reports success.
    EXPECT_FALSE(BuffOf(1));
    EXPECT_EQ(BuffOf(4)->BuffType(), EnemyBuffType::Freeze);
    EXPECT_EQ(BuffOf(4)->Duration(), 6);

    // The enhanced buff now cools down, so its add is refused; the task still reports it as landed.
    enemy->BuffSet()->RemoveBuff(4);
    EXPECT_TRUE(Lands(Stun, second));
    EXPECT_FALSE(BuffOf(4));
    EXPECT_FALSE(BuffOf(1));
    EXPECT_TRUE(Lands(Stun, first));
    EXPECT_TRUE(BuffOf(1));
}

const auto Poison = trees.Add(R"({SuperpositionDotBuff: {BuffID: 2, Enemy: $enemy, Duration: 4, Interval: 1,
  TotalDamage: 10.2, SuperpositionDamage: 0.5, MaxSuperpositionCount: 3, AddBuffSuccess: $landed}})");
const auto SpreadPoison = trees.Add(R"({GetEnemyDotBuffInfo: {Enemy: $enemy, BuffType: Poison, DotBuff: $dot}},
  {AddDotBuffExtern: {DotBuff: $dot, Enemies: $others}}, {GetBuffLevelCount: [$enemy, 2, $level]})");

TEST_F(EnemyBuffTasksTest, DamageOverTimeStacksAndSpreadsInItsCastersName) {
    EXPECT_TRUE(Lands(Poison, first));
    // The second cast adds a stack to the running poison and reports false, since no new buff came
    // into being. The stack level of 2 read below proves that it still had an effect.
    EXPECT_FALSE(Lands(Poison, second));

    const EnemyRef other = Summon();
    // The third hero runs the spreading tree and has no part in the poison. That way the attacker
    // on the copy tells whether it was taken from the original buff or from whoever spread it.
    const auto tree = Start(SpreadPoison, third, {{"enemy", enemy}, {"others", List<EnemyRef>{other}}});
    EXPECT_EQ(Read<int>(tree, "level"), 2);
    const auto copy = Cast<EnemyDotBuff>(other->BuffSet()->GetBuff(2));
    EXPECT_EQ(copy->TotalDamage(), 12);
    EXPECT_EQ(As<Hero>(copy->Attacker()), first);
}

const auto Modify = trees.Add("{ModifyBuffDuration: {Enemy: $enemy, BuffType: Poison, Duration: $by}}");

TEST_F(EnemyBuffTasksTest, AScaledLifetimeIsStoredUnscaledWithTheChangeAndNeverCrossesIntoEndless) {
    // A ratio of 1 on top of the normal duration doubles it, so the poison of 4 reads 8. The
    // stored value stays unscaled, and each reading applies the factor again.
    game->SkillSet()->AddGlobalFieldValue(SkillField::PoisonBuffDurationRatio, 1);
    ASSERT_TRUE(Lands(Poison, first));
    const auto dot = BuffOf(2);
    const auto after = [&](float change) {
        Start(Modify, first, {{"enemy", enemy}, {"by", change}});
        return dot->Duration();
    };
    ASSERT_EQ(dot->Duration(), 8);
    // 8 read and 2 more are stored, which the doubled duration makes 20.
    EXPECT_EQ(after(2), 20);
    // 20 read less 20 leaves 0, which ends the buff. Negative values mean endless, so a reduction
    // must stop here.
    EXPECT_EQ(after(-20), 0);
    // An endless one reads -2, and with 5 more becomes a finite 3, which reads 6.
    dot->SetDuration(-1);
    EXPECT_EQ(after(5), 6);
}

const auto ModifyEach = trees.Add("{ModifyBuffDuration: {Enemies: $all, BuffType: Poison, Duration: 1}}");

TEST_F(EnemyBuffTasksTest, AnEnemyListedTwiceHasOnlyItsUnfinishedBuffsChangedAgain) {
    ASSERT_TRUE(Lands(Poison, first));
    const auto dot = BuffOf(2);
    // Endless is stored as -1. One more second makes it 0; if the enemy's second entry in the list
    // still found the buff, it would become 1 and live on.
    dot->SetDuration(-1);
    Start(ModifyEach, first, {{"all", List<EnemyRef>{enemy, enemy}}});
    // The first turn makes the endless buff end now; the second no longer finds it.
    EXPECT_EQ(dot->Duration(), 0);
}

const auto HasNone = trees.Add("{CheckEnemyHasBuffs: {Self: true, BuffTypes: [Stun, Poison], Type: All}}");
const auto HasOne = trees.Add("{CheckEnemyHasBuffs: {Self: true, BuffTypes: [Stun, Poison], Type: One}}");
const auto NoneOfNothing = trees.Add("{CheckEnemyHasBuffs: {Self: true, BuffTypes: [], Type: All}}");
const auto NoneOfNoList = trees.Add("{CheckEnemyHasBuffs: {Self: true, Type: All}}");
// The order of the tasks matters. The first enemy with buff 1 is remembered before the list is
// filtered, and the later tasks work on that remembered enemy, which the filter has by then taken
// out of the list.
const auto Sort = trees.Add(R"({GetEnemyListHasBuff: {Enemies: $all, BuffId: 1, FirstTarget: $found}},
  {EnemiesOperationByBuffId: [$all, 1, Exclusive]}, {HasBuffTypes: [$found, [6, 6, 1], $types]},
  {RemoveEnemyBuff: {Enemy: $found, BuffID: 2, LabelList: [7]}})");

TEST_F(EnemyBuffTasksTest, QueriesFiltersAndRemoval) {
    // All means none of the listed types; an empty list holds under All.
    EXPECT_TRUE(Passes(HasNone, enemy));
    // One asks for at least one of the listed types, so it turns true with the stun below, at the
    // moment when All turns false.
    EXPECT_FALSE(Passes(HasOne, enemy));
    EXPECT_TRUE(Passes(NoneOfNothing, enemy));
    // A list that is not given is treated differently from an empty one: the condition fails
    // instead of holding trivially.
    EXPECT_FALSE(Passes(NoneOfNoList, enemy));
    ASSERT_TRUE(Lands(Stun, first));
    EXPECT_FALSE(Passes(HasNone, enemy));
    EXPECT_TRUE(Passes(HasOne, enemy));
    ASSERT_TRUE(Lands(Poison, first));
    EXPECT_FALSE(Passes(HasNone, enemy));

    const EnemyRef clean = Summon();
    const auto tree = Start(Sort, first, {{"all", List<EnemyRef>{enemy, clean, enemy}}});
    // Exclusive keeps the enemies without buff 1. The marked enemy stood in the list twice and
    // both entries are gone.
    EXPECT_EQ(*Read<ListRef<EnemyRef>>(tree, "all"), List<EnemyRef>{clean});
    // The types asked for are 6, 6 and 1. The enemy has type 6 from its poison and nothing of type
    // 1, so the repeated type is counted twice.
    EXPECT_EQ(Read<int>(tree, "types"), 2);
    // The task names both buff 2 and label 7, which belongs to row 1. The stun goes and the poison
    // stays, so the labels decide and not the ID.
    EXPECT_FALSE(BuffOf(1));
    EXPECT_TRUE(BuffOf(2));
}

const auto Madden =
    trees.Add("{AddMadnessMarkBuff: {BuffID: 5, Enemies: $all, Duration: 9, MaxSuperpositionCount: 9}}");
// The stack of the single enemy has to be read first, because the second task clears the marks as
// it counts them.
const auto Harvest = trees.Add(R"({GetMadnessMarkStack: {Enemy: $enemy, StackCount: $one}},
  {CountAndClearMadnessMark: {ClearVfxPrefab: test/fx, TotalStackCount: $total, EnemyCount: $count}})");

TEST_F(EnemyBuffTasksTest, MadnessMarksAreCountedOverTheBattleAndCleared) {
    const EnemyRef other = Summon();
    // An enemy without a mark, which must not appear in the count of marked enemies.
    Summon();
    // Each mention in the list adds one stack: three for the first enemy and two for the other,
    // hence 5 stacks on 2 enemies.
    Start(Madden, first, {{"all", List<EnemyRef>{enemy, enemy, enemy, other, other}}});
    const auto tree = Start(Harvest, first, {{"enemy", enemy}});
    EXPECT_EQ(Read<int>(tree, "one"), 3);
    EXPECT_EQ(Read<int>(tree, "total"), 5);
    EXPECT_EQ(Read<int>(tree, "count"), 2);
    EXPECT_FALSE(BuffOf(5));
}

TEST_F(EnemyBuffTasksTest, AMarkHearsTheHitsOnItsHostInItsTurnWhileItLasts) {
    const auto row = [](int id) { return ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(id); };
    const MadnessMarkBuffData mark{.Duration = 9,
                                   .MaxSuperpositionCount = 9,
                                   .EvilGodBlessingBuffId = 7,
                                   .Skill6SlowDownBuffId = 6,
                                   .Skill6SlowDownRatio = 0.5f,
                                   .Skill6SlowDownDuration = 3};
    ASSERT_TRUE(enemy->BuffSet()->AddBuff<MadnessMarkBuff>(mark, first, row(5), EnemyBuffType::CombineHeroVulnerable));
    // The attacker needs the hero buff whose ID the mark names as its blessing, here 7. With it,
    // the mark answers a hit by putting the slowing buff 6 on its host.
    second->BuffSet()->AddBuff<HeroAttributeBuff>({-1, HeroAttributeField::HeroCustomField1}, {}, first, 7,
                                                  HeroBuffType::Attribute);
    // Subscribed after the mark, so it hears each hit after the mark has answered it.
    List<bool> slowedWhenHeard;
    EventSubscriber later;
    later.Subscribe<EnemyDamageEvent>(
        [&](const EnemyDamageEvent& hit) {
            slowedWhenHeard.Add(static_cast<bool>(hit.Enemy()->BuffSet()->GetBuff(6)));
        },
        game);
    const auto hit = [&](const EnemyRef& target) {
        target->Damage({.Damage = 1, .Coefficient = 1, .Attacker = second, .HitRate = 1});
    };

    hit(Summon());
    hit(enemy);
    // The first hit went to an enemy without a mark and slowed nobody. At the second, the slow was
    // already there when this later listener was called, so listeners hear a hit in the order they
    // subscribed.
    EXPECT_EQ(slowedWhenHeard, (List<bool>{false, true}));

    enemy->BuffSet()->RemoveBuff(5);
    // The slow of the earlier hit is taken off as well. Otherwise it could be mistaken for an
    // answer to the last hit, by which time the mark is gone.
    enemy->BuffSet()->RemoveBuff(6);
    enemy->BuffSet()->Update(0.1f);
    hit(enemy);
    EXPECT_FALSE(BuffOf(6));
    // The handler writes to a local list, so the subscription has to end before the test does.
    later.Dispose();
}

/// The fourth hero of the line-up also acts as a whole, through an idle tree.
class GlobalHeroBuffTest : public EnemyBuffTasksTest {
protected:
    void SetUp() override {
        // The row must name the global tree before the base SetUp runs, or the battle would be set
        // up without a global hero and the lookup in the test would find none.
        ConfigManager::GetConfig<HeroConfigTable>()->GetRowData(104)->GlobalBehavior = AssetRef::Parse("test/Idle");
        EnemyBuffTasksTest::SetUp();
    }
};

TEST_F(GlobalHeroBuffTest, AGlobalHeroHearsOfADeathOnItsOwnObjectAndAgainUnderItsId) {
    const Ref<HeroGlobal> global = game->FightGround()->GlobalBehaviours().GetOrDefault(104);
    ASSERT_TRUE(global);
    int notices = 0;
    global->BehaviorTree()->RegisterEvent<Trees::TreeValue, Trees::TreeValue>(
        "EnemyDeadWithBuff", [&](Trees::TreeValue, Trees::TreeValue) { ++notices; });
    const auto row = ConfigManager::GetConfig<EnemyBuffConfigTable>()->GetRowData(6);
    // The global hero is both the one who gave the mark and, with the next line, the one who
    // kills. These are two separate reasons for it to be told of the death.
    ASSERT_TRUE(enemy->BuffSet()->AddBuff<EnemyMarkBuff>({9}, global, row, EnemyBuffType::Lock));
    enemy->Damage({.Damage = 9999, .Coefficient = 1, .Attacker = global, .HitRate = 1});
    ASSERT_TRUE(enemy->Dead());
    // Twice for its buff, and twice as the killer.
    EXPECT_EQ(notices, 4);
}

}  // namespace
