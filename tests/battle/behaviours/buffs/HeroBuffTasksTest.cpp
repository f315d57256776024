// The tasks that add, read and purge buffs on heroes and battles, run from tree files.
#include "battle/Game.h"
#include "battle/buffs/GameBuffSet.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroListenerBuffs.h"
#include "battle/buffs/hero/HeroShieldBuffs.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/tower/Tower.h"
#include "config/tables/EnemyTables.h"
#include "config/tables/HeroTables.h"
#include "engine/physics/Collider2D.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/HeroFightTest.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Buff;
using Trees::TreeStatus;

namespace {

// One case of EachTaskAddsItsClassUnderItsType: a task with its extra parameters, and what must
// come of it. TreeFiles turns the row at index i into the trees "Other{i}" and "Self{i}", and the
// test finds them by the same index.
struct AddingTask {
    /// The task is "Add" and this, unless `Task` says otherwise.
    std::string Buff;
    // The type the added buff is looked up under. It does not identify the class: several shield
    // classes share Shield, for instance.
    HeroBuffType Type;
    // Whether a control shield already on the hero stops the buff. The hero then ends with one
    // buff instead of two.
    bool MeetsShields;
    // Whether the task, given no Hero parameter, puts the buff on the hero that runs it. Where
    // this is false, such a run must add nothing.
    bool ServesSelf;
    std::string Parameters = "";
    // Members are initialised in the order they are declared, so this default can read `Buff` only
    // while `Buff` stands above it. "HeroStunBuff" gives "AddHeroStunBuff".
    std::string Task = "Add" + Buff;
};

using enum HeroBuffType;

// Some tasks have two rows because their parameters decide whether a shield stops them: an
// EffectValue of 5 passes the shield and -5 meets it, and an Orb meets it once EffectValue2 is
// -0.1. The order of the rows is free, since the trees are named by index from this same table.
const std::vector<AddingTask> AddingTasks = {
    {"HeroAttributeBuff", Rage, false, true, "BuffType: Rage"},
    {"HeroAttributeBuff", SlowDown, true, true, "BuffType: SlowDown, EffectField: AttackSpeedReducedRatio"},
    {"HeroAttributeBuff", Attribute, false, true, "EffectValue: 5", "AddHeroCustomAttributeBuff"},
    {"HeroAttributeBuff", Attribute, true, true, "EffectValue: -5", "AddHeroCustomAttributeBuff"},
    {"HeroStepBuff", Orb, false, false, "BuffType: Orb"},
    {"HeroStepBuff", Orb, true, false, "BuffType: Orb, EffectValue2: -0.1"},
    {"HeroMadnessMarkBuff", Attribute, false, true},
    {"HeroAttributeVulnerableBuff", AttributeVulnerable, false, true},
    {"HeroDebuffVulnerableBuff", DebuffVulnerable, false, true},
    {"HeroIDVulnerableBuff", TargetHeroVulnerable, false, true},
    {"HeroMaxHpChangeBuff", Reward, true, false},
    {"HeroGradeChangeBuff", GradeChange, true, true},
    {"HeroPromotionBuff", Reward, true, false},
    {"HeroRenderBuff", Invisible, false, true},
    {"HeroShieldBuff", Shield, false, true},
    {"HeroShieldControlBuff", Shield, false, true},
    {"HeroShieldStunBuff", Shield, false, true},
    {"HeroProbabilityShieldBuff", Shield, false, true},
    {"HeroShieldHpBuff", ShieldHp, false, true},
    {"HeroShieldHpDecayBuff", ShieldHp, false, true},
    {"HeroAttributeShieldHpBuff", ShieldHp, false, true},
    {"DiffusibleHeroShieldBuff", Shield, false, true, "AttributeValue: [{Field: DamageToHero, Value: 1}]"},
    {"NephthysShieldBuff", Stun, true, false},
    {"HeroStunBuff", Stun, true, true},
    {"HeroSilenceBuff", Silence, true, true},
    {"HeroBlindBuff", Blind, true, true},
    {"HeroInvincibleBuff", Invincible, true, true},
    {"DiffusibleHeroRenderCurseBuff", Shield, false, false},
    {"HeroDotBuff", Dot, true, false, "BuffType: Dot"},
    {"HeroDelayDamageBuff", DelayDamageBuff, false, false},
    {"HeroHurtListenerBuff", Trigger, false, true, "BuffType: Trigger"},
    {"HeroHealUponKillBuff", Shield, false, false},
};

// The trees come in two parts: those written out here, each for a particular test, and a pair
// generated for each row of AddingTasks.
ContentTest::Sources TreeFiles() {
    ContentTest::Sources trees = {
        {"LowerMaxHp",
         "{variables: {all: ~}, AddHeroMaxHpChangeBuff: {Heros: $all, UseRatio: true, MaxHpRatio: -0.2}}"},
        {"Marks", R"(
variables: {stacks: ~, custom: ~}
Sequence:
  - AddHeroMadnessMarkBuff: {StackCount: 3, MaxSuperpositionCount: 3, MentalBreakdownBonus: 0.5}
  - GetHeroBuffSuperposition: {BuffType: Attribute, CurrentSuperposition: $stacks}
  - AddHeroCustomAttributeBuff: {CustomField: 3, EffectValue: 2, DistinctID: 1}
  - GetHeroCustomAttributeBuffValue: {CustomField: 3, OutValue: $custom}
  - HeroHasBuffType: {Type: Attribute, UseDistinctId: true, DistinctId: 1}
  - Not: {HeroHasBuffType: {Type: Attribute, UseCaster: true, CasterId: 7}}
)"},
        {"ShieldSum", "{variables: {sum: 10}, GetHeroShieldHPBuffValue: {DistinctIDs: [7, 9], Value: $sum}}"},
        {"Shorten", R"(
- AddHeroAttributeBuffDuration: {Hero: $other, BuffType: ShieldHp, DistinctID: 1, Duration: -5}
- AddHeroAttributeBuffDuration: {Hero: $other, BuffType: ShieldHp, DistinctID: 2, Duration: 5}
)"},
        {"Lengthen",
         "{variables: {other: ~}, AddHeroAttributeBuffDuration: {Hero: $other, BuffType: ShieldHp, DistinctID: 1, "
         "Duration: 2}}"},
        {"Toughen", "ChangeHeroBuffAttribute: {Field: DamageToHero, Value: 0.1}"},
        {"Shielded", "{variables: {count: 1}, GetBoardBuffCount: {Type: ShieldHp, OutPutCount: $count}}"},
        {"Harvest", R"({variables: {total: ~, heroes: ~}, CountAndClearHeroMadnessMark: {DistinctID: 7,
          ClearVfxPrefab: test/fx, TotalStackCount: $total, HeroCount: $heroes}})"},
        {"RemoveById", "RemoveHeroBuff: {BuffType: ShieldHp, DistinctID: 2}"},
        {"RemoveByIdListed", "RemoveHeroBuff: {Heros: [], BuffType: ShieldHp, DistinctID: 2}"},
        {"RemoveByType", "RemoveHeroBuffByType: {BuffTypes: [Stun, ShieldHp], Count: 1}"},
        {"RemoveMultiple",
         "RemoveHeroBuffMultiple: {BuffProviderTypes: [TerrainWithHeroStunBuff, Hero], RemoveCount: 2}"},
        {"RemoveByProvider", "RemoveHeroBuffByProviderType: {BuffProviderType: Hero}"},
        {"GameBuff", "AddGameAttributeBuff: {Duration: 1, EffectField: TowerRecoverHpAddRatio, EffectValue: 0.5}"},
        {"RivalBuff", "AddGameAttributeBuff: {Flag: Rival}"},
        {"TowerShields", "[AddTowerCountShield: {Shield: 1}, AddTowerExtraShield: {Shield: 9.9}]"},
        {"PushShield", "AddPushForceTowerShield: {Shield: 99.9}"},
        {"TowerHp", "AddTowerTempMaxHp: {AddHpFloat: 0.5, AddHp: 10, AddHpRatio: 0.1}"},
        {"Trigger",
         "{variables: {other: ~}, AddHeroTriggerBuff: {Hero: $other, Key: Burst, Duration: 2, DistinctID: 4}}"},
    };
    // Row 0 gives "Other0", which runs AddHeroAttributeBuff with Hero: $other, Duration: 3,
    // DistinctID: 2 and BuffType: Rage, and "Self0", which is the same task without Hero. In these
    // tests $other is `second`.
    for (std::size_t i = 0; i < AddingTasks.size(); ++i) {
        const AddingTask& row = AddingTasks[i];
        // A row without parameters leaves a comma at the end of the list, which a YAML flow
        // mapping permits.
        const std::string parameters = "Duration: 3, DistinctID: 2, " + row.Parameters;
        trees[Format("Other{0}", i)] = "{variables: {other: ~}, " + row.Task + ": {Hero: $other, " + parameters + "}}";
        trees[Format("Self{0}", i)] = row.Task + ": {" + parameters + "}";
    }
    return trees;
}

class HeroBuffTasksTest : public HeroFightTest {
protected:
    HeroBuffTasksTest() : HeroFightTest(TreeFiles()) {}

    // These overloads run a tree on `first`, and they hide the base class's Run. A tree for some
    // other object has to be started with HeroFightTest::Run.
    TreeRef Run(const std::string& tree) { return HeroFightTest::Run(tree, first->GetGameObject()); }
    TreeRef Run(const std::string& tree, const List<HeroRef>& all) {
        return HeroFightTest::Run(tree, first->GetGameObject(), all);
    }
    // The shield is cast by `third` and fetched back by its type and ID, so shields that a test
    // wants to tell apart need different IDs. A duration of -1 makes one endless.
    Ref<HeroBuffBase> AddShield(const HeroRef& hero, int distinctID, int value, float duration = 3) {
        hero->BuffSet()->AddBuff<HeroShieldHpBuff>({duration, value}, {}, third, distinctID, ShieldHp);
        return hero->BuffSet()->GetBuff(ShieldHp, distinctID);
    }
};

// Each row goes through four runs: on an unprotected hero, on a hero with a control shield, on the
// caster itself, and from an object that is no unit. The buff sets are cleared in between, because
// the checks count all buffs on the hero and a leftover would spoil the next count.
TEST_F(HeroBuffTasksTest, EachTaskAddsItsClassUnderItsType) {
    for (std::size_t i = 0; i < AddingTasks.size(); ++i) {
        const AddingTask& row = AddingTasks[i];
        SCOPED_TRACE(row.Task + " " + row.Parameters);
        Run(Format("Other{0}", i));
        // 2 is the DistinctID that TreeFiles writes into each generated task.
        const Ref<HeroBuffBase> buff = second->BuffSet()->GetBuff(row.Type, 2);
        // An ASSERT, because the lines below dereference the buff.
        ASSERT_TRUE(buff);
        // typeid names the class of the object only when it is given the object by reference;
        // given the Ref, it would name the handle.
        const HeroBuffBase& added = *buff;
        EXPECT_EQ(Demangle(typeid(added).name()), "App::GamePlay::Buff::" + row.Buff);
        EXPECT_EQ(buff->Duration(), 3);
        EXPECT_EQ(As<Hero>(buff->Caster()), first);
        second->BuffSet()->Clear();

        // The shield has one charge and ID 1, apart from the task's ID 2, so that a row which
        // itself adds a Shield buff still counts as a second buff.
        second->BuffSet()->AddBuff<HeroShieldControlBuff>({9, 1}, {}, third, 1, Shield);
        Run(Format("Other{0}", i));
        EXPECT_EQ(second->BuffSet()->GetBuffCount(), row.MeetsShields ? 1 : 2);
        second->BuffSet()->Clear();

        Run(Format("Self{0}", i));
        EXPECT_EQ(first->BuffSet()->GetBuffCount(), row.ServesSelf ? 1 : 0);
        first->BuffSet()->Clear();

        // With no unit behind the tree there is no caster. The task still succeeds, but it must
        // leave `second` untouched.
        EXPECT_EQ(HeroFightTest::Run(Format("Other{0}", i), GameObject::Create("no unit"))->ExecutionStatus(),
                  TreeStatus::Success);
        EXPECT_EQ(second->BuffSet()->GetBuffCount(), 0);
    }
}

// On a dead hero the shield goes on paying for stuns and silences, while a dot costs it nothing,
// although AddingTasks shows that a living hero's shield does meet a dot.
TEST_F(HeroBuffTasksTest, AControlShieldOfADeadHeroStillTakesAHarmfulBuffButNotADot) {
    // Finds a row's tree by its contents, so that rows can be added to AddingTasks without
    // renumbering here. Both strings must equal the row's own: the dot is found only with
    // "BuffType: Dot".
    const auto tree = [](const std::string& task, const std::string& parameters = "") {
        const auto row = std::ranges::find_if(
            AddingTasks, [&](const AddingTask& each) { return each.Task == task && each.Parameters == parameters; });
        return Format("Other{0}", row - AddingTasks.begin());
    };
    second->BuffSet()->AddBuff<HeroShieldControlBuff>({9, 3}, {}, third, 1, Shield);
    const auto shield = As<HeroShieldControlBuff>(second->BuffSet()->GetBuff(Shield, 1));
    const auto absorbed = Listen<Trees::TreeValue, Trees::TreeValue, Trees::TreeValue>(second, "ShieldBuffAction");
    // Dead, and still on the board.
    second->SetHp(0);

    // The order matters, as the charges run down over the whole loop: the stun takes them from 3
    // to 2, the dot and the render buff leave 2, and the silence makes it 1. The listener has
    // heard 3 minus the charges left. The buff count stays at 1, so none of the four lands on the
    // dead hero.
    for (const auto& [name, counts] : {std::pair{tree("AddHeroStunBuff"), 2},
                                       {tree("AddHeroDotBuff", "BuffType: Dot"), 2},
                                       {tree("AddHeroRenderBuff"), 2},
                                       {tree("AddHeroSilenceBuff"), 1}}) {
        Run(name);
        EXPECT_EQ(shield->BuffData().Count, counts) << name;
        EXPECT_EQ(absorbed->Count(), 3 - counts) << name;
        EXPECT_EQ(second->BuffSet()->GetBuffCount(), 1) << name;
    }
}

TEST_F(HeroBuffTasksTest, AShareOfEachMaximumIsRoundedDownAndTheDeadAreSkipped) {
    // A maximum that shows the rounding: a fifth of 999 is 199.8, and 799.2 is left, which becomes
    // 799. Cutting the loss itself to 199 would leave 800.
    second->SetMaxHp(999);
    // Kills `third`, which is still passed in the list below and must get no buff.
    Hit(third, 1000, first);
    Run("LowerMaxHp", {first, second, third});
    EXPECT_EQ(first->MaxHp(), 800);
    EXPECT_EQ(second->MaxHp(), 799);
    EXPECT_EQ(third->BuffSet()->GetBuffCount(), 0);

    // An empty entry fails the tick: the heroes after it are not served.
    second->SetMaxHp(999);
    Run("LowerMaxHp", {nullptr, second});
    EXPECT_EQ(second->MaxHp(), 999);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(HeroBuffTasksTest, QueriesReadStacksSumsAndShields) {
    const TreeRef marks = Run("Marks");
    // A sequence succeeds only if all its children do, so this also covers the two HeroHasBuffType
    // checks at the end of the tree: the buff with ID 1 is found, and none cast by 7 is.
    EXPECT_EQ(marks->ExecutionStatus(), TreeStatus::Success);
    EXPECT_EQ(marks->GetVariable("stacks")->Value().Get<int>(), 3);
    EXPECT_EQ(marks->GetVariable("custom")->Value().Get<float>(), 2);
    // Three stacks with a bonus of 0.5 lower the ratio by 0.5 in all, not by 0.5 for each stack.
    EXPECT_EQ(first->BuffSet()->GetAttribute(HeroAttributeField::DamageDefenseRatio), -0.5f);

    AddShield(first, 7, 30);
    AddShield(first, 8, 40);
    first->BuffSet()->AddBuff<HeroShieldHpDecayBuff>({3, 50, 50}, {}, third, 9, ShieldHp);
    // The variable starts at 10 and the sum is added to it: 10 plus the 30 of ID 7 is 40. ID 8 is
    // not in the task's list, and the decaying shield with ID 9 is listed but adds nothing.
    EXPECT_EQ(Run("ShieldSum")->GetVariable("sum")->Value().Get<int>(), 40);
}

// The first shield would get 3 - 5 = -2 and stops at 0. The endless one is stored as -1, and the
// change is added to that number as it stands, so 5 more gives 4.
TEST_F(HeroBuffTasksTest, AShortenedBuffEndsAndALengthenedEndlessOneGetsATime) {
    const auto finite = AddShield(second, 1, 1), endless = AddShield(second, 2, 1, -1);
    Run("Shorten");
    EXPECT_EQ(finite->Duration(), 0);
    EXPECT_EQ(endless->Duration(), 4);
}

// The new length is 3 + 2 = 5, counted from the start and not from the moment of the change. After
// 2.5 + 2.25 = 4.75 the shield still holds, and the last 0.25 ends it. These steps are exact in
// binary, so the sum meets 5 without a rounding error.
TEST_F(HeroBuffTasksTest, ALengthenedBuffCountsItsTimeFromItsStart) {
    const auto shield = AddShield(second, 1, 1);
    Tick(second, 2.5f);
    Run("Lengthen");
    Tick(second, 2.25f);
    EXPECT_FALSE(shield->Ended());
    Tick(second, 0.25f);
    EXPECT_TRUE(shield->Ended());
}

// The change goes into the attributes of the buff set and belongs to no buff, so it stays when the
// shield, which lasts 1, has run out. Two runs add up to 0.2.
TEST_F(HeroBuffTasksTest, AnAttributeChangeOutlastsTheBuffs) {
    AddShield(first, 1, 1, 1);
    Run("Toughen");
    Run("Toughen");
    Tick(first, 2);
    EXPECT_EQ(first->BuffSet()->GetBuffCount(), 0);
    EXPECT_EQ(first->BuffSet()->GetAttribute(HeroAttributeField::DamageToHero), 0.2f);
}

// $count starts at 1 in the tree, and the two shields bring it to 3.
TEST_F(HeroBuffTasksTest, ACountOverTheBoardAddsToWhatItHeld) {
    AddShield(first, 1, 1);
    AddShield(third, 1, 1);
    const TreeRef tree = Run("Shielded");
    EXPECT_EQ(tree->GetVariable("count")->Value().Get<int>(), 3);
}

// The hero's own config row is edited in place, one condition at a time, and put back before the
// next. A result of 1 is the starting value alone, so the tile was passed over; the final 2 shows
// that the shield was there to be counted.
TEST_F(HeroBuffTasksTest, ACountOverTheBoardTakesOnlyTilesOfAGradeWithAFightTemplate) {
    AddShield(first, 1, 1);
    const Ref<HeroGradeConfig> row = first->GradeConfig();
    const Ref<AssetRef> fightPrefab = row->FightPrefab;
    const int grade = row->Grade;

    row->FightPrefab = nullptr;
    EXPECT_EQ(Run("Shielded")->GetVariable("count")->Value().Get<int>(), 1);
    row->FightPrefab = fightPrefab;
    row->Grade = 0;
    EXPECT_EQ(Run("Shielded")->GetVariable("count")->Value().Get<int>(), 1);
    row->Grade = grade;
    EXPECT_EQ(Run("Shielded")->GetVariable("count")->Value().Get<int>(), 2);
}

TEST_F(HeroBuffTasksTest, MadnessMarksOfOneIdAreCountedAndClearedOnTheOtherBoard) {
    // Adding a mark again under the same ID stacks it on the one already there, so mark(second, 7,
    // 3) returns a single buff with three stacks.
    const auto mark = [&](const HeroRef& hero, int distinctID, int stacks) {
        for (int i = 0; i < stacks; ++i) {
            hero->BuffSet()->AddBuff<HeroMadnessMarkBuff>({9, 5}, {}, third, distinctID, Attribute);
        }
        return hero->BuffSet()->GetBuff(Attribute, distinctID);
    };
    const List<Ref<HeroBuffBase>> counted = {mark(first, 7, 2), mark(second, 7, 3)};
    const Ref<HeroBuffBase> other = mark(third, 8, 4);

    // A unit of the other battle of the pair.
    const auto projectile = GameObject::Create("shot")->AddComponent<FireOut>();
    projectile->Init(second);
    // SetGame comes after Init, so that the projectile ends up in the new battle, for which the
    // heroes' board is the other one.
    projectile->SetGame(New<Game>());
    const TreeRef tree = HeroFightTest::Run("Harvest", projectile->GetGameObject());
    // ID 7 has 2 stacks on `first` and 3 on `second`, which makes 5 on 2 heroes. The 4 stacks
    // under ID 8 are neither counted nor cleared.
    EXPECT_EQ(tree->GetVariable("total")->Value().Get<int>(), 5);
    EXPECT_EQ(tree->GetVariable("heroes")->Value().Get<int>(), 2);
    EXPECT_TRUE(counted.All([](const Ref<HeroBuffBase>& buff) { return buff->Ended(); }));
    EXPECT_FALSE(other->Ended());

    // This battle's own board is not the other one.
    EXPECT_EQ(Run("Harvest")->GetVariable("total")->Value().Get<int>(), 0);
}

TEST_F(HeroBuffTasksTest, PurgesKeepToTheirLimitsAndOneByIdsNeedsAList) {
    // Each expected string has one character for each of the shields 1, 2 and 3, with x for an
    // ended one. Without Heros, the removal by ID does nothing; with an empty list it serves the
    // hero that runs the tree. Count: 1 and RemoveCount: 2 take the earliest shields first, and
    // the removal by provider, which has no limit, takes all three.
    for (const auto& [tree, expected] : {std::pair{"RemoveById", "..."},
                                         {"RemoveByIdListed", ".x."},
                                         {"RemoveByType", "x.."},
                                         {"RemoveMultiple", "xx."},
                                         {"RemoveByProvider", "xxx"}}) {
        // The shields are made afresh for each tree, since an ended one could not show what the
        // next removal does.
        const List<Ref<HeroBuffBase>> buffs = {AddShield(first, 1, 1), AddShield(first, 2, 1), AddShield(first, 3, 1)};
        Run(tree);
        std::string ended;
        for (const auto& buff : buffs) ended += buff->Ended() ? 'x' : '.';
        EXPECT_EQ(ended, expected) << tree;
        first->BuffSet()->Clear();
    }
}

// A projectile acts for the hero it was initialised with: the buff goes to the projectile's
// battle, and its caster is `second`. The task names neither a type nor an ID, so the buff is
// found under None and 0.
TEST_F(HeroBuffTasksTest, AProjectileCastsABattleBuffForItsHero) {
    const auto projectile = GameObject::Create("shot")->AddComponent<FireOut>();
    projectile->SetGame(game);
    projectile->Init(second);
    HeroFightTest::Run("GameBuff", projectile->GetGameObject());
    EXPECT_EQ(game->GameBuffSet()->GetAttribute(GameBuffAttributeField::TowerRecoverHpAddRatio), 0.5f);
    EXPECT_EQ(As<Hero>(game->GameBuffSet()->GetBuff(GameBuffType::None, 0)->Caster()), second);
    EXPECT_EQ(Run("RivalBuff")->ExecutionStatus(), TreeStatus::Failure);
}

TEST_F(HeroBuffTasksTest, OnlyAnEnemyLaysATriggerAndInItsOwnName) {
    const auto row = New<EnemyConfig>();
    row->Hp = {1000};
    const auto object = GameObject::Create("enemy");
    object->AddComponent<CircleCollider2D>();
    const auto enemy = object->AddComponent<Enemy>();
    enemy->Init(row, game);

    Run("Trigger");
    EXPECT_EQ(second->BuffSet()->GetBuffCount(), 0);
    // The same tree that did nothing for a hero now lays the trigger, because an enemy runs it.
    // The enemy is the caster itself, and the caster ID is the one it gives through
    // GetHeroBuffCasterID.
    HeroFightTest::Run("Trigger", enemy->GetGameObject());
    const auto trigger = Cast<HeroTriggerBuff>(second->BuffSet()->GetBuff(Trigger, 4));
    EXPECT_EQ(As<Enemy>(trigger->Caster()), enemy);
    EXPECT_EQ(trigger->CasterID(), enemy->GetHeroBuffCasterID());
    EXPECT_EQ(trigger->BuffData().Key, "Burst");
    EXPECT_EQ(trigger->Duration(), 2);
}

// The tower starts at 100. The count shield takes the whole hit of 50, and by the second hit both
// shields are gone, so all 41 land and leave 59.
TEST_F(HeroBuffTasksTest, TowerShieldsLastUntilSpentOrTheirTimeAndTodaysMaximumGrows) {
    const Ref<Tower> tower = game->Tower();
    ASSERT_EQ(tower->Hp(), 100);
    Run("TowerShields");
    game->Damage(50, second);
    EXPECT_EQ(tower->Hp(), 100);
    // The task gives its timed shield no time, so it is gone at the tower's next update.
    tower->Update(0);
    game->Damage(41, second);
    EXPECT_EQ(tower->Hp(), 59);

    // 10 plus a tenth of 100 raises the tower from 59 to 79. The ratio is not taken from the
    // current 59, and the extra 0.5 does not show in the whole number.
    Run("TowerHp");
    EXPECT_EQ(tower->Hp(), 79);
    EXPECT_GE(tower->MaxHp(), 120);

    // The shield of 99.9 stops 99 of the 100, so one point gets through: 79 to 78.
    Run("PushShield");
    game->Damage(100, second);
    EXPECT_EQ(tower->Hp(), 78);
}

}  // namespace
