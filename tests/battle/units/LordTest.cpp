// The lord's energy, skills, plan and passive trees.
#include "battle/units/lord/Lord.h"

#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/LordAI.h"
#include "battle/units/lord/LordItem.h"
#include "config/tables/LordTables.h"
#include "engine/behaviour/BehaviorTree.h"
#include "tests/support/BattleTest.h"
#include "tests/support/Tables.h"

namespace App::GamePlay {
namespace {

using Field = LordAttributeField;

// Fixture for a battle whose lord has four active skills, a passive tree, two monitors and a
// rescue ability. The tables and the chapter's record are filled in before the battle starts,
// because the lord is built from them; changing them afterwards would come too late.
class LordTest : public BattleTest {
protected:
    // The numbers match the skill slots of the unit and the ids in the skill table, so a value can
    // be passed straight to `ReleaseSkill()`. `Slow` and `Other` run the same tree of half a
    // second and both cost 20, but only `Slow` has a cooldown. `FightOnly` is the one whose
    // behaviour is not given the `InGame` phase.
    enum Skill { Slow = 1, Failing, Other, FightOnly };

    LordTest()
        : BattleTest({{"test/Slow.tree.yaml", "Wait: 0.5"},
                      {"test/Failing.tree.yaml", "Fail: {}"},
                      {"test/Idle.tree.yaml", "Idle: {}"},
                      {"test/Unit.yaml", R"(
Lord: {}
LordSkillBehavior#1: {skillSlotIndex: 1, effectPhase: InGame, externalBehaviorTree: Slow}
LordSkillBehavior#2: {skillSlotIndex: 2, effectPhase: InGame, externalBehaviorTree: Failing}
LordSkillBehavior#3: {skillSlotIndex: 3, effectPhase: InGame, externalBehaviorTree: Slow}
LordSkillBehavior#4: {skillSlotIndex: 4, externalBehaviorTree: Slow}
Lord917PreventHeroDead: {field: TowerHpValue, cd: 2, preventCountPerHero: 1}
LordPassiveBehavior: {effectPhase: Merge, externalBehaviorTree: Idle}
LordEnemyDeadMonitor: {enemyFilterIds: [1002]}
LordHeroDamagedEventListener: {attackerType: Enemy}
BehaviorTree: {})"}}) {
        InstallTable<LordConfigTable>(
            {"Id=1 Quality=1 LordCamp=1 InGameSkin=res/lords/aldric InGamePlatform=res/lords/platform "
             "FightBehavior=test/Unit AiQueue=2:5:3|2:1|2:1:1|1:0:3"});
        InstallTable<LordSkillConfigTable>(
            {"Id=1 ActiveSkillSlot=1", "Id=2 ActiveSkillSlot=2", "Id=3 ActiveSkillSlot=3", "Id=4 ActiveSkillSlot=4"});
        InstallTable<LordSkillValueConfigTable>(
            {"Id=11 SkillId=1 SkillField=101 Param=2 EnergyConsumption=20 CoolDown=2",
             "Id=12 SkillId=2 SkillField=102 EnergyConsumption=5",
             "Id=13 SkillId=3 SkillField=103 EnergyConsumption=20",
             "Id=14 SkillId=4 SkillField=104 EnergyConsumption=5"});
        // The skills are listed by the ids of their value rows, 11 to 14, which lead to skills 1
        // to 4 through `SkillId`.
        chapter->BattleLord = {.ID = 1, .Skills = {11, 12, 13, 14}};
        for (const auto& [field, value] : {std::pair{Field::TowerHpValue, 500.0f},
                                           {Field::EnergyCountValue, 100},
                                           {Field::InitEnergyValue, 30},
                                           {Field::EnergyRechargeAddRatio, 0.5f},
                                           {Field::DailyEnergyRechargeAddValue, 2},
                                           {Field::DamageValue, 100},
                                           {Field::SameHeroAttackAttributeEnergyMaxAddValue, 10},
                                           {Field::SameHeroAttackAttributeDamageAddValue, 10},
                                           {Field::SameHeroAttackAttributeBaseDamageAddRatio, 0.1f},
                                           {Field::SkillField1, 7}}) {
            chapter->BattleLord.Attributes.Add(static_cast<int>(field), value);
        }
        StartBattle();
        _lord = game->LordItem();
    }

    Ref<LordItem> _lord;
};

TEST_F(LordTest, HeroesOfItsElementRaiseItsEnergyAndDamageAndSkillsTheirFields) {
    // One hero of the line-up shares the lord's element: +10 energy, +10 damage, then 10 % of the 110.
    EXPECT_EQ(_lord->MaxEnergy(), 110);
    // The flat bonus comes before the ratio: (100 + 10) x 1.1 is 121, while the other order would
    // give 120.
    EXPECT_FLOAT_EQ(_lord->GetAttribute(Field::DamageValue), 121);
    // A skill's key is taken from the skill alone, not from the chapter's record of the lord.
    EXPECT_EQ(_lord->GetAttribute(Field::SkillField1), 2);
}

// Each monitor is offered one event that it should pass and others that it should drop. The text
// gathered in `heard` shows both what passed and that nothing else did.
TEST_F(LordTest, MonitorsPassOnlyTheDeathsAndHitsTheyAreSetFor) {
    std::string heard;
    const auto unit = _lord->Lord()->GetGameObject();
    using Trees::TreeValue;
    _lord->Lord()->SkillsBehavior()[0]->Behavior()->RegisterEvent<TreeValue, TreeValue, TreeValue>(
        "EnemyDeadEvent", [&](const TreeValue& enemy, const TreeValue&, const TreeValue&) {
            heard += Format("dead {0}, ", enemy.Get<Ref<Enemy>>()->ID());
        });
    unit->GetComponent<Trees::BehaviorTree>()->RegisterEvent<TreeValue, TreeValue, TreeValue>(
        "OnHeroDamaged", [&](const TreeValue&, const TreeValue& damage, const TreeValue&) {
            heard += Format("hit {0}, ", damage.Get<int>());
        });
    // The monitor's filter names 1002 alone, so the death of 1003 must leave no trace, although
    // the lord is given as the killer of both.
    for (const int id : {1002, 1003}) {
        const auto enemy = game->EnemyRefresher()->CreateEnemy(id);
        game->DispatchEvent<EnemyDeadEvent>(enemy, _lord->Lord());
    }
    SetBoard({"A2"});
    const auto slot = game->Board()->Item(0, 0);
    const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
    const auto hero = Spawn("Hero: {}")->GetComponent<Hero>();
    hero->Init(tile->HeroConfig(), tile->GradeConfig(), tile->LevelConfig(), slot->Item());
    const auto enemy = game->EnemyRefresher()->CreateEnemy(1002);
    // The same hit comes from an enemy, from the hero itself and from the lord. The listener is
    // set to attackers of type `Enemy`, so one report of 3 is expected and not three.
    for (const Ref<IAttacker>& attacker : List<Ref<IAttacker>>{enemy, hero, _lord->Lord()}) {
        hero->Damage({.Damage = 3, .Coefficient = 1, .Attacker = attacker});
    }
    EXPECT_EQ(heard, "dead 1002, hit 3, ");
}

// The new day brings 17, which takes the 30 at the start to 47, and the report carries that same
// gain.
TEST_F(LordTest, GainsEnergyEachDayAndForTheFirstStepsOfIt) {
    game->SetDay(2);
    EXPECT_EQ(_lord->Energy(), 47);
    EXPECT_EQ(TakeReports().Last().Properties["Lord_Energy_Get"].AsString(), "1:17");
    // Of 16 steps only 15 pay, 3 each, which gives 92. That is below the maximum of 110, so the
    // sixteenth step is stopped by the daily limit and not by a full store.
    for (int step = 0; step < 16; ++step) _lord->OnConsumeStep();
    EXPECT_EQ(_lord->Energy(), 47 + 15 * 3);
}

// Energy is tested when a skill is released but taken only when its tree succeeds. Skills that
// overlap are therefore each tested against the same unspent amount.
TEST_F(LordTest, PaysOnlyOnSuccessAndTestsOnlyEachSkillsOwnCost) {
    // Both cost 5 and 30 is there, so a lack of energy cannot explain the unchanged amount: one
    // tree fails, and the other skill is not meant for this phase.
    for (const Skill skill : {Failing, FightOnly}) _lord->ReleaseSkill(skill);
    StepSeconds(1);
    EXPECT_EQ(_lord->Energy(), 30);
    for (const Skill skill : {Slow, Other}) _lord->ReleaseSkill(skill);
    // Nothing is paid yet, because both trees are still in their wait of half a second.
    EXPECT_EQ(_lord->Energy(), 30);
    StepSeconds(1);
    EXPECT_EQ(_lord->Energy(), -10) << "two skills of 20 that both started at 30";
    // At -10 the cost of 20 is not covered, so the release is refused and the amount does not sink
    // further.
    _lord->ReleaseSkill(Other);
    StepSeconds(1);
    EXPECT_EQ(_lord->Energy(), -10);
}

// The second that passes lets the tree succeed within day 3. The cooldown of 2 then reads 2 on day
// 3, 1 on day 4 and 0 on day 5; seconds do not shorten it.
TEST_F(LordTest, ACooldownIsCountedInDays) {
    game->SetDay(3);
    _lord->ReleaseSkill(Slow);
    StepSeconds(1);
    for (const int left : {2, 1, 0}) {
        EXPECT_EQ(_lord->GetLastCd(Slow), left);
        game->SetDay(game->Day() + 1);
    }
}

// The queue lists skill 3 with a delay of 5 ahead of skill 1 with a delay of 1, yet skill 1 comes
// first. After two seconds only skill 1 is counted, and after six both are, once each.
TEST_F(LordTest, ThePlanReleasesSkillsInOrderOfTheirDelay) {
    // Enough for both skills at 20 each, so energy does not hold the plan back.
    _lord->SetEnergy(100);
    const auto plan = _lord->Lord()->GetGameObject()->AddComponent<LordAI>();
    plan->Init(_lord);
    plan->StartFight(_lord->Lord());
    StepSeconds(2);
    EXPECT_EQ(game->LordSkillReleaseStatistics(), (Map<int, int>{{Slow, 1}}));
    StepSeconds(4);
    EXPECT_EQ(game->LordSkillReleaseStatistics(), (Map<int, int>{{Slow, 1}, {Other, 1}}));
}

// The passive tree belongs to the `Merge` phase: it runs before the fight, stops when the fight
// starts and runs again once the fight is settled.
TEST_F(LordTest, APassiveTreeRunsOnlyInItsPhase) {
    const auto tree = _lord->Lord()->PassiveBehavior()[0]->Behavior();
    EXPECT_TRUE(tree->IsRunning());
    SetBoard({});
    StartFight();
    EXPECT_FALSE(tree->IsRunning());
    Settle();
    EXPECT_TRUE(tree->IsRunning());
}

TEST_F(LordTest, PausesNestOnAPassiveTreeInItsPhaseAndNeverStartAnIdleSkill) {
    const auto passive = _lord->Lord()->PassiveBehavior()[0];
    const auto tree = passive->Behavior();
    passive->OnGamePause();
    passive->OnGamePause();
    passive->OnGameResume();
    EXPECT_TRUE(tree->IsPaused()) << "one pause is still open";
    passive->OnGameResume();
    EXPECT_FALSE(tree->IsPaused());
    EXPECT_TRUE(tree->IsRunning());

    SetBoard({});
    StartFight();
    // This pause gets no resume of its own. If it were counted, the single resume after the fight
    // would leave the tree paused, so the checks below also show that it was dropped.
    passive->OnGamePause();
    EXPECT_FALSE(tree->IsPaused()) << "out of its phase the tree takes no pause";
    Settle();
    EXPECT_TRUE(tree->IsRunning());
    passive->OnGamePause();
    EXPECT_TRUE(tree->IsPaused()) << "back in its phase a single pause holds the tree";
    passive->OnGameResume();
    EXPECT_FALSE(tree->IsPaused());
    // Stops the tree behind the holder's back. The pair of pause and resume then enables it again,
    // as the tree is in its phase.
    tree->DisableBehavior();
    passive->OnGamePause();
    passive->OnGameResume();
    EXPECT_TRUE(tree->IsRunning()) << "in its phase a passive tree is enabled again by the last resume";

    // Unlike the passive tree, an active skill is not started by a resume, since its tree may run
    // only after a release.
    const auto skill = _lord->Lord()->SkillsBehavior()[0];
    skill->OnGamePause();
    skill->OnGameResume();
    EXPECT_FALSE(skill->Behavior()->IsRunning()) << "a resume releases no skill that nobody paid for";
}

// The rescue works once per hero and needs two seconds between uses. Each `survives()` call below
// is a fatal hit, so the order of the calls matters: a rescue starts the cooldown anew.
TEST_F(LordTest, SavesEachHeroOnceOnACooldownThatAPauseHolds) {
    SetBoard({"A2"});
    const auto slot = game->Board()->Item(0, 0);
    const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
    const auto makeHero = [&] {
        const auto hero = Spawn("Hero: {}")->GetComponent<Hero>();
        hero->Init(tile->HeroConfig(), tile->GradeConfig(), tile->LevelConfig(), slot->Item());
        // The hero is announced only after `Init()`, so listeners meet one that already has its
        // records.
        game->DispatchEvent<Tiles::Module::HeroCreatedEvent>(hero);
        return hero;
    };
    const auto survives = [](const Ref<Hero>& hero) {
        hero->Damage({.Damage = 1, .DamageType = DamageShowType::Kill});
        return !hero->Dead();
    };
    const Ref<Hero> first = makeHero();
    StepSeconds(2.1f);
    EXPECT_TRUE(survives(first));

    // Three seconds would be enough for the cooldown if it ran on through the pause. The next hero
    // dies, so the paused time does not count.
    game->SetPause(true);
    StepSeconds(3);
    game->SetPause(false);
    EXPECT_FALSE(survives(makeHero()));

    StepSeconds(2.1f);
    // By now the cooldown is over, so the first hero dies because its one rescue is spent. The new
    // hero after it is still saved, which shows that a refused rescue does not use up the
    // cooldown.
    EXPECT_FALSE(survives(first));
    EXPECT_TRUE(survives(makeHero()));
}

}  // namespace
}  // namespace App::GamePlay
