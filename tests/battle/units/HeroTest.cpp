// A hero's damage intake, death and revival, and the holders of its trees.
#include "battle/units/heroes/Hero.h"

#include "battle/board/Board.h"
#include "battle/board/TileSlot.h"
#include "battle/board/items/TileItemHero.h"
#include "battle/buffs/enemy/EnemyCurseBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/buffs/hero/HeroShieldBuffs.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/DeathMonitors.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "battle/units/heroes/HeroGrowth.h"
#include "battle/units/projectiles/FireOut.h"
#include "config/tables/HeroTables.h"
#include "engine/behaviour/BehaviorTree.h"
#include "tests/support/BattleTest.h"

namespace App::GamePlay {
namespace {

using Buff::HeroAttributeField;
using Buff::HeroBuffType;

// Fixture for one hero of grade 2 that stands on a real tile and holds an endless idle tree. Its
// config and grade come from the board, while its level record is made by hand, so the tests
// measure hit points against the maximum the hero reports and not against fixed totals.
class HeroTest : public BattleTest {
protected:
    HeroTest()
        : BattleTest({{"test/Idle.tree.yaml", "Idle: {}"},
                      {"test/Once.tree.yaml", "variables: {count: 0}\nAdd: [$count, 1]\n"},
                      {"bneffect/prefabs/vfx_hero_addblood_eff/vfx_hero_addblood_eff.yaml", "scale: 1"}}) {
        StartBattle();
        SetBoard({"A2"});
        const auto slot = game->Board()->Item(0, 0);
        const auto tile = slot->GetComponent<Tiles::Module::TileItemHero>();
        const auto level = New<HeroLevelConfig>();
        level->Hp = 1000;

        // In the order of a tile: made by the pool, which puts it away inactive, then set up and started so.
        const auto unit = Spawn("{Hero: {}, HeroBehaviorSkill: {externalBehaviorTree: test/Idle}}");
        unit->SetActive(false);
        _hero = unit->GetComponent<Hero>();
        _skill = unit->GetComponent<AI::HeroBehaviorSkill>();
        // `Init()` and `StartFight()` both run while the object is inactive, so by the time it is
        // activated the hero has its records and the holder knows its hero. The level passed here
        // is the hand-made one with 1000 hit points, not the tile's own.
        _hero->Init(tile->HeroConfig(), tile->GradeConfig(), level, slot->Item());
        _skill->StartFight(_hero);
        unit->SetActive(true);
    }

    // Sends a plain hit with a coefficient of 1, so the number given is the damage before shields
    // and defence. The returned flags say how the hit should be shown, which can differ from the
    // type passed in.
    DamageShowType Hit(int damage, DamageShowType type = DamageShowType::Normal) {
        return _hero->Damage({.Damage = damage, .Coefficient = 1, .DamageType = type});
    }

    // Measures against the current maximum, so the figure stays meaningful after a change of
    // grade, and 0 means full health.
    int Lost() const { return _hero->MaxHp() - _hero->Hp(); }

    Ref<Hero> _hero;
    Ref<AI::HeroBehaviorSkill> _skill;
};

// The numbers are chosen so that a different order of the stages would give a different loss. The
// shield of 150 takes the first 100 whole, which leaves 50 in it and turns the shown type from a
// critical hit into a shield hit.
TEST_F(HeroTest, AHitPassesVulnerabilityThenShieldsThenCappedDefence) {
    Buff::HeroBuffSet& buffs = *_hero->BuffSet();
    buffs.AddBuff<Buff::HeroShieldHpBuff>({.Duration = 9, .Value = 150}, {}, _hero, 1, HeroBuffType::ShieldHp);
    EXPECT_EQ(Hit(100, DamageShowType::Critic), DamageShowType::Shield);
    EXPECT_EQ(Lost(), 0);

    buffs.ChangeAttribute(HeroAttributeField::DamageDefenseRatio, 0.95f);
    // 100 x 1.5 is 150, the 50 left in the shield bring it to 100, and 20 get through, so a
    // defence of 0.95 counts as only 0.8. With the shield applied before the coefficient the loss
    // would be 15, and with defence before the shield it would be 0.
    _hero->Damage({.Damage = 100, .Coefficient = 1.5f});
    EXPECT_EQ(Lost(), 20);

    // An invincible hero loses nothing, yet the answer keeps the critical flag and adds the
    // resistance flag to it, so the result has to be read as a set of flags.
    buffs.AddBuff<Buff::HeroInvincibleBuff>({.Duration = 1}, {}, _hero, 2, HeroBuffType::Invincible);
    EXPECT_EQ(Hit(500, DamageShowType::Critic), DamageShowType::Critic | DamageShowType::Resistance);
    EXPECT_EQ(Lost(), 20);

    // The wait outlasts the one second of invincibility. The next hit carries a single point of
    // damage and still kills, because its type decides and not its amount.
    StepSeconds(1.1f);
    Hit(1, DamageShowType::Kill);
    EXPECT_TRUE(_hero->Dead());
}

// Three identical fatal hits each end at a later stage: the talent answers the first, a revival
// the second, and the third finds both used up. The handler leaves a trace of when it is asked.
TEST_F(HeroTest, AFatalHitMeetsTheTalentThenTheHandlerThenDeathAndRevival) {
    game->SkillSet()->AddGlobalFieldValue(SkillField::GlobalTalentHeroRestoreHpOnFirstImminentDeath, 0.25f);
    const int quarter = _hero->MaxHp() / 4;
    int hpBeforeHit = 0;
    // The assignment inside the comparison records the hit points from before the hit. As those
    // are not negative here, the handler returns false, which lets the death go on to the revival
    // below.
    _hero->OnReceivedFatalAttack = [&](Ref<Hero>, int previous) { return (hpBeforeHit = previous) < 0; };

    Hit(99999);
    EXPECT_EQ(_hero->Hp(), quarter);
    // Still 0, so the handler was not asked: the talent had already brought the hero back to a
    // quarter.
    EXPECT_EQ(hpBeforeHit, 0);

    // The second hit finds the talent spent. The handler sees the quarter that was left, then the
    // one automatic revival restores full hit points and leaves the tree running.
    _hero->AddAutoReviveCount(1);
    Hit(99999);
    EXPECT_EQ(hpBeforeHit, quarter);
    EXPECT_EQ(Lost(), 0);
    EXPECT_EQ(_hero->ReviveCount(), 1);
    EXPECT_TRUE(_skill->Behavior()->IsRunning());

    // Neither talent nor revival is left, so the hit points stay at 0 and the death also stops the
    // tree in the holder.
    Hit(99999);
    EXPECT_EQ(_hero->Hp(), 0);
    EXPECT_FALSE(_skill->Behavior()->IsRunning());
}

// A reduction of recovery above 1 turns healing into loss: 100 x (1 - 1.5) is -50, which added to
// the 20 already missing gives 70. The same ratio then applies to the quarter that the talent
// would restore, so the talent cannot save the hero and its tree stops.
TEST_F(HeroTest, AReversedHealTakesHitPointsAndAFirstDeathItCannotHealStillDies) {
    game->SkillSet()->AddGlobalFieldValue(SkillField::GlobalTalentHeroRestoreHpOnFirstImminentDeath, 0.25f);
    _hero->AddHp(-20);
    EXPECT_EQ(Lost(), 20);
    _hero->BuffSet()->ChangeAttribute(HeroAttributeField::HpRecoveryReducedRatio, 1.5f);
    _hero->AddHp(100);
    EXPECT_EQ(Lost(), 70);

    Hit(99999);
    EXPECT_TRUE(_hero->Dead());
    EXPECT_FALSE(_skill->Behavior()->IsRunning());
}

// Going up, the 30 missing points stay missing under the larger maximum, so an upgrade is no full
// heal. Going down, a request for grade 1 ends at grade 2 with exactly that grade's maximum, so
// the gap of 30 is not carried back.
TEST_F(HeroTest, AnUpgradeKeepsTheMissingHitPointsAndNoGradeGoesBelowTwo) {
    const int gradeTwoHp = _hero->MaxHp();
    Hit(30);
    _hero->ChangeGradeOnFight(3, false);
    EXPECT_GT(_hero->MaxHp(), gradeTwoHp);
    EXPECT_EQ(Lost(), 30);

    _hero->ChangeGradeOnFight(1, false);
    EXPECT_EQ(_hero->Grade(), 2);
    EXPECT_EQ(_hero->Hp(), gradeTwoHp);
}

// Pauses are counted: after two of them the first resume changes nothing and the second lets the
// tree go on. The second half uses a tree that ends by itself, to show that a resume also restarts
// what has finished, until the fight is over.
TEST_F(HeroTest, PausesOfATreeNestAndTheLastResumeStartsOverATreeThatHasFinished) {
    _skill->PauseFight();
    _skill->PauseFight();
    _skill->ResumeFight();
    EXPECT_TRUE(_skill->Behavior()->IsPaused());
    _skill->ResumeFight();
    EXPECT_TRUE(_skill->Behavior()->IsRunning() && !_skill->Behavior()->IsPaused());

    const auto once =
        Spawn("{HeroBehaviorSkill: {externalBehaviorTree: test/Once}}")->GetComponent<AI::HeroBehaviorSkill>();
    once->StartFight(_hero);
    // One tick is enough for this tree, as its only node adds 1 and succeeds. The assertion below
    // makes sure that it has really finished before the pause, or the restart would prove nothing.
    Trees::BehaviorManager::Tick();
    ASSERT_FALSE(once->Behavior()->IsRunning());
    once->OnGamePause();
    EXPECT_FALSE(once->Behavior()->IsRunning());
    once->OnGameResume();
    EXPECT_TRUE(once->Behavior()->IsRunning());

    // `EndFight()` is final for the holder: the same call that restarts a finished tree during a
    // fight does nothing after it.
    once->EndFight();
    once->ResumeFight();
    EXPECT_FALSE(once->Behavior()->IsRunning()) << "nothing after the end";
}

TEST_F(HeroTest, AHoldersBattleIsItsHerosAndAHolderNeverStartedHasNone) {
    EXPECT_EQ(_skill->Game(), game);
    // Even on an object whose own unit knows the battle, the holder answers only through its started hero.
    const auto unit = Spawn("{Hero: {}, HeroBehaviorSkill: {externalBehaviorTree: test/Idle}}");
    unit->GetComponent<Hero>()->SetGame(game);
    // The hero on this object has its battle, but `StartFight()` was not called on the holder, so
    // asking it throws and does not return null.
    EXPECT_THROW(unit->GetComponent<AI::HeroBehaviorSkill>()->Game(), NullReferenceError);
}

// Both listeners raise the same event name on one tree and are told apart by the types of their
// arguments. The unit is created inactive so that its hero is set up before the first activation.
TEST_F(HeroTest, ItsOwnListenerHearsWhatAHitCostAndTheBattlesListenerAlsoHitsOfNothing) {
    const auto unit =
        Spawn("{active: false, Hero: {}, HeroDamagedListener: {}, HeroDamagedEventListener: {}, BehaviorTree: {}}");
    const auto hero = unit->GetComponent<Hero>();
    hero->Init(_hero->HeroConfig(), _hero->GradeConfig(), _hero->LevelConfig(), _hero->TileItem());
    unit->SetActive(true);
    Step();
    std::string heard;
    const auto tree = unit->GetComponent<Trees::BehaviorTree>();
    // This overload takes an attack context and a plain number and reports only the unit's own
    // costly hits. The one below takes two tree values and names the hero that was hit, so it also
    // reports other heroes.
    tree->RegisterEvent<AttackContext, int>(
        "OnHeroDamaged", [&](const AttackContext&, int damage) { heard += Format("own {0}, ", damage); });
    tree->RegisterEvent<Trees::TreeValue, Trees::TreeValue>(
        "OnHeroDamaged", [&](const Trees::TreeValue& damaged, const Trees::TreeValue& damage) {
            heard += Format("{0} {1}, ", damaged.Get<Ref<Hero>>() == hero ? "this" : "other", damage.Get<int>());
        });

    const auto hit = [](const Ref<Hero>& target, float coefficient) {
        target->Damage({.Damage = 10, .Coefficient = coefficient});
    };
    // In order: a hit of 10 is heard by both, a coefficient of 0 only by the battle's listener as
    // a 0, and a hit on the other hero only by the battle's listener. The last hit meets
    // invincibility and is heard by neither, so a hit reduced to nothing differs from a hit
    // refused.
    hit(hero, 1);
    hit(hero, 0);
    hit(_hero, 1);
    hero->BuffSet()->AddBuff<Buff::HeroInvincibleBuff>({.Duration = 1}, {}, hero, 1, HeroBuffType::Invincible);
    hit(hero, 1);
    EXPECT_EQ(heard, "own 10, this 10, this 0, other 10, ");
}

// The looks start at levels 0, 2 and 5. A hero of grade 2 reaches the first two and shows only the
// later one, B, so looks replace each other and do not add up.
TEST_F(HeroTest, AShotShowsTheLastLookThatItsHerosGradeReaches) {
    const Ref<GameObject> original = Template(R"(
FireOutLooks: {listLooks: [{heroGameLevel: 0, showObject: A}, {heroGameLevel: 2, showObject: B},
                           {heroGameLevel: 5, showObject: C}]}
/A: {}
/B: {}
/C: {})");
    // Joins the names of the looks that are switched on, so one that is wrongly left on appears as
    // an extra letter. `ActiveSelf()` reads the child's own flag, whatever the state of its
    // parent.
    const auto shown = [](const Ref<FireOut>& shot) {
        std::string names;
        for (const char* name : {"A", "B", "C"}) {
            if (shot->GetTransform()->Find(name)->GetGameObject()->ActiveSelf()) names += name;
        }
        return names;
    };
    const auto fire = [&](const Ref<FightElement>& caster) {
        const Ref<FireOut> shot = game->FireOutFactory()->Create(original, {});
        // The caster has to be known before the activation, as the look depends on it.
        shot->Init(caster);
        shot->GetGameObject()->SetActive(true);
        return shot;
    };
    const Ref<FireOut> byHero = fire(_hero);
    EXPECT_EQ(shown(byHero), "B");
    // Putting the shot away switches its looks off as well, so a later life with another caster
    // starts with none of them showing.
    byHero->GetGameObject()->SetActive(false);
    EXPECT_EQ(shown(byHero), "");

    // A caster of this other kind gets the look that starts at level 0.
    const auto global = GameObject::Create("Global")->AddComponent<HeroGlobal>();
    global->Initialize(_hero->HeroConfig(), game);
    EXPECT_EQ(shown(fire(global)), "A");
}

/// A unit of the pool comes back on the rival's board.
class PooledHeroTest : public HeroTest {
protected:
    // `rival` is already built here, since members are initialized before the body of the
    // constructor runs, wherever they are declared in the class.
    PooledHeroTest() { rival->SetIsRival(true); }

    // The enemy is made by the player's refresher in either case and then handed to the given
    // battle, so an event and the enemy in it belong to the same battle.
    Ref<Enemy> EnemyOf(const Ref<Game>& battle) const {
        const auto enemy = game->EnemyRefresher()->CreateEnemy(1002);
        enemy->SetGame(battle);
        return enemy;
    }

    // The battle is changed while all the objects are inactive, so whatever they do on activation
    // already sees the rival's battle.
    void MoveToRival(const List<Ref<GameObject>>& objects) {
        for (const auto& object : objects) object->SetActive(false);
        _hero->SetGame(rival);
        for (const auto& object : objects) object->SetActive(true);
    }

    Ref<Game> rival = New<Game>();
};

// Five marks on a dead enemy grant 0.01 of attack and four grant nothing. The growth keeps
// listening to the battle of its first start, even after its hero has moved to the other board.
TEST_F(PooledHeroTest, AGrowthLastsItsObjectsLifeAndHearsTheBattleOfItsFirstStart) {
    const auto grow = _hero->GetGameObject()->AddComponent<HeroPermaGrow>();
    // Lets the new component start while the hero still belongs to the player's battle, which
    // fixes the battle it hears from then on.
    Step();
    const auto kill = [this](const Ref<Game>& battle, int marks) {
        battle->DispatchEvent<Buff::MadnessMarkEnemyDiedEvent>(_hero, EnemyOf(battle), marks);
    };
    kill(game, 4);
    kill(rival, 5);
    EXPECT_EQ(grow->PermanentAttackBonus(), 0) << "four marks grant nothing, and the rival's battle is not heard";
    kill(game, 5);
    EXPECT_FLOAT_EQ(grow->PermanentAttackBonus(), 0.01f);

    // Back from the pool on the rival's board, it keeps its bonus and hears only the battle it started in.
    MoveToRival({_hero->GetGameObject()});
    Step();
    EXPECT_FLOAT_EQ(grow->PermanentAttackBonus(), 0.01f);
    kill(rival, 5);
    EXPECT_FLOAT_EQ(grow->PermanentAttackBonus(), 0.01f);
    kill(game, 5);
    EXPECT_FLOAT_EQ(grow->PermanentAttackBonus(), 0.02f);
    // The bonus also has to reach the hero's attribute, with the same total and not added a second
    // time by the return from the pool.
    EXPECT_FLOAT_EQ(_hero->BuffSet()->GetAttribute(HeroAttributeField::AttackDamageAddedRatio), 0.02f);

    // Two grants were made above, so of the 30 kills here 28 still raise the bonus and the last
    // two change nothing. Counting the rises, not the kills, is what shows the limit.
    int granted = 2;
    for (int i = 0; i < 30; ++i) {
        const float before = grow->PermanentAttackBonus();
        kill(game, 5);
        if (grow->PermanentAttackBonus() > before) ++granted;
    }
    EXPECT_EQ(granted, 30) << "the thirtieth granting kill is the last";
}

TEST_F(PooledHeroTest, HeroDeathAndHitListenersKeepTheBattlesOfTheirStartWhileInThePool) {
    const auto shot = Spawn("{FireOut: {}, BehaviorTree: {}, FireOutBehaviorSkill: {}, FireoutHeroDeadMonitor: {}}");
    const auto unit = Spawn("{Hero: {}, HeroDamagedEventListener: {}, BehaviorTree: {}}");
    unit->GetComponent<Hero>()->SetGame(game);
    Step();
    std::string heard;
    using Trees::TreeValue;
    shot->GetComponent<Trees::BehaviorTree>()->RegisterEvent<TreeValue, TreeValue, TreeValue>(
        "OnHeroDeadInCircle", [&](const TreeValue&, const TreeValue&, const TreeValue&) { heard += "death "; });
    unit->GetComponent<Trees::BehaviorTree>()->RegisterEvent<Trees::TreeValue, Trees::TreeValue>(
        "OnHeroDamaged", [&](const Trees::TreeValue&, const Trees::TreeValue& damage) {
            heard += Format("hit {0} ", damage.Get<int>());
        });
    // Reports a death and a hit in the same battle, the death first, which fixes the order of the
    // words in `heard`. The damage number tells which call a hit came from.
    const auto happen = [&](const Ref<Game>& battle, int damage) {
        battle->DispatchEvent<FightElementDeadEvent>(_hero, nullptr);
        battle->DispatchEvent<HeroDamagedEvent>(_hero, AttackContext{}, damage);
    };
    happen(game, 1);
    happen(rival, 2);
    EXPECT_EQ(heard, "death hit 1 ") << "made beside no rival battle, the shot never hears one";

    heard.clear();
    shot->SetActive(false);
    unit->SetActive(false);
    // The hero changes battles while its object is inactive. The listener still reports hit 3 from
    // the first battle and not hit 4 from the rival's, so neither the deactivation nor the new
    // battle moves its subscription.
    unit->GetComponent<Hero>()->SetGame(rival);
    happen(game, 3);
    happen(rival, 4);
    EXPECT_EQ(heard, "death hit 3 ");
}

TEST_F(PooledHeroTest, EnemyDeathMonitorsHearThePlayersBattleOverTheirObjectsWholeLife) {
    const auto shot = GameObject::Create("Shot")->AddComponent<FireOut>();
    shot->Init(_hero);
    // No step passes between adding the monitors and the first death below, so they have to hear
    // events as soon as they are added.
    const Ref<DeathMonitor> onHero = _hero->GetGameObject()->AddComponent<HeroEnemyDeadMonitor>();
    const Ref<DeathMonitor> onShot = shot->GetGameObject()->AddComponent<FireoutEnemyDeadMonitor>();
    const auto die = [this](const Ref<Game>& battle, const Ref<IAttacker>& killer) {
        battle->DispatchEvent<EnemyDeadEvent>(EnemyOf(battle), killer);
    };
    // Gives positions and kills of the hero's monitor, then the same for the shot's. Each death in
    // the battle adds a position, but a kill counts only when the killer is the monitor's own
    // unit, so the shot's second number stays 0 when the hero kills.
    const auto heard = [&] {
        return Format("{0}/{1} {2}/{3}", onHero->EnemyDeadPositions()->Count(), onHero->KillEnemyCount(),
                      onShot->EnemyDeadPositions()->Count(), onShot->KillEnemyCount());
    };
    die(game, _hero);
    die(rival, _hero);
    EXPECT_EQ(heard(), "1/1 1/0") << "the rival's deaths are not heard";

    // Waiting in the pool, and in a life on the rival's board, they go on hearing the player's battle.
    for (const auto& object : {_hero->GetGameObject(), shot->GetGameObject()}) object->SetActive(false);
    die(game, _hero);
    EXPECT_EQ(heard(), "2/2 2/0");
    MoveToRival({_hero->GetGameObject(), shot->GetGameObject()});
    shot->Init(_hero);
    die(rival, _hero);
    EXPECT_EQ(heard(), "2/2 2/0");
    die(game, _hero);
    die(game, As<IAttacker>(Spawn("GamePlay::Hero: {}")->GetComponent<Hero>()));
    EXPECT_EQ(heard(), "4/3 4/0") << "only the very unit's kills count";

    // Destruction takes effect with the step. The hero's monitor then drops what it has gathered,
    // while the shot's monitor, on an object that still exists, keeps its four positions.
    Destroy(_hero->GetGameObject());
    Step();
    EXPECT_EQ(heard(), "0/0 4/0");
}

}  // namespace
}  // namespace App::GamePlay
