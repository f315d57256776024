// The enemy buff set, with the buffs that live in it.
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyControlBuffs.h"
#include "battle/buffs/enemy/EnemyCurseBuffs.h"
#include "battle/buffs/enemy/EnemyDamageBuffs.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/enemies/ai/EnemyTemporaryMoves.h"
#include "engine/behaviour/BehaviorTree.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/EnemyTest.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Buff;

namespace {

// The enemies summoned here have 1000 hit points, which the expected values below count down from.
class EnemyBuffTest : public EnemyTest {
protected:
    /// Quarters of a second add up exactly.
    static void Tick(const Ref<Enemy>& enemy, float seconds) {
        // Only the buff set is updated, not the battle, so enemies do not move or act while their
        // buffs run.
        for (float time = 0; time < seconds; time += 0.25f) enemy->BuffSet()->Update(0.25f);
    }
    static float Sum(const Ref<Enemy>& enemy) {
        return enemy->BuffSet()->GetAttribute(EnemyAttributeField::DamageModify);
    }
};

TEST_F(EnemyBuffTest, StacksAddUpToTheirLimitAndLeaveNothingBehind) {
    const auto enemy = Summon(Still);
    // The first add brings 0.2 and each stack 0.1 more. The limit of three stacks is reached at
    // 0.5, so the fifth add changes nothing.
    for (const float expected : {0.2f, 0.3f, 0.4f, 0.5f, 0.5f}) {
        Add<EnemyAttributeBuff>(enemy, {1, EnemyAttributeField::DamageModify, 0.2f, 3, 0.1f}, Row(1));
        EXPECT_FLOAT_EQ(Sum(enemy), expected);
    }
    Hit(enemy, 100);
    // The summed 0.5 raises the hit of 100 to 150.
    EXPECT_EQ(enemy->Hp(), 850);
    Tick(enemy, 1);
    // Adding and taking back float amounts can leave a tiny remainder, so the sum is compared with
    // a tolerance.
    EXPECT_NEAR(Sum(enemy), 0, 1e-6f);
    EXPECT_TRUE(enemy->BuffSet()->Buffs().IsEmpty());
}

TEST_F(EnemyBuffTest, TwoCastersShareOneEffectAndCoolDownApart) {
    const auto enemy = Summon(Still), first = Summon(Still), second = Summon(Still);
    const auto row = Row(1);
    row->UseHashId = true;
    row->BuffCooldown = 3;
    row->EffectPath = AssetRef::Parse("test/enemies/effect");
    const auto add = [&](const Ref<Enemy>& caster, float duration) {
        return enemy->BuffSet()->AddBuff<EnemyMarkBuff>({duration}, caster, row, EnemyBuffType::Lock);
    };

    // The buffs end after 1 and 2 seconds. At 1 second the effect must stay, because the second
    // caster's buff still uses it.
    ASSERT_TRUE(add(first, 1) && add(second, 2));
    Tick(enemy, 1);
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 1);
    // This reaches 3.75 seconds. The cooldown of 3 runs from the end of each buff, so the first
    // caster is free again at 4 and the second only at 5.
    Tick(enemy, 2.75f);
    EXPECT_EQ(enemy->GetTransform()->ChildCount(), 0);
    EXPECT_FALSE(add(first, 1));
    Tick(enemy, 0.25f);
    EXPECT_TRUE(add(first, 1));
    EXPECT_FALSE(add(second, 1));
}

TEST_F(EnemyBuffTest, AMergeRestartsTheTimerOnlyWhenTheRowSaysSoAndNeverRevivesAFinishedBuff) {
    const auto enemy = Summon(Still);
    for (const bool refresh : {false, true}) {
        const auto row = Row(refresh ? 2 : 1);
        // The second add comes at 0.75 of a 1 second buff. At 1.25 the buff is gone if its timer
        // ran on, but still has half a second if the timer was restarted.
        row->RefreshTime = refresh;
        ASSERT_TRUE(Add<EnemyMarkBuff>(enemy, {1}, row));
        Tick(enemy, 0.75f);
        ASSERT_TRUE(Add<EnemyMarkBuff>(enemy, {1}, row));
        Tick(enemy, 0.5f);
        EXPECT_EQ(enemy->BuffSet()->HasBuffDistinctById(row->Id), refresh) << refresh;
    }

    // Ended in this frame: only the queries that count finished buffs see it, and it takes no add until it is gone.
    const auto row = Row(3);
    // With a duration of -1 no timer ends the buff, so the removal below is the only thing that
    // finishes it.
    Add<EnemyMarkBuff>(enemy, {-1}, row, EnemyBuffType::Stun);
    enemy->BuffSet()->RemoveBuff(EnemyBuffType::Stun);
    EXPECT_FALSE(enemy->BuffSet()->HasBuffType(EnemyBuffType::Stun));
    EXPECT_TRUE(enemy->BuffSet()->HasBuffType(EnemyBuffType::Stun, true));
    EXPECT_FALSE(Add<EnemyMarkBuff>(enemy, {-1}, row, EnemyBuffType::Stun));
    // The update is what drops the finished buff from the set and makes room for a new one with
    // the same row.
    Tick(enemy, 0.25f);
    EXPECT_TRUE(Add<EnemyMarkBuff>(enemy, {-1}, row, EnemyBuffType::Stun));
}

TEST_F(EnemyBuffTest, BleedFollowsTheBattlesRatiosAndStopsWhenPurged) {
    Battle()->SkillSet()->AddGlobalFieldValue(SkillField::BleedBuffDamageRatio, 0.5f);
    Battle()->SkillSet()->AddGlobalFieldValue(SkillField::BleedBuffDurationRatio, 1);
    const auto enemy = Summon(Still), purged = Summon(Still);
    // 90 over 3 seconds makes 30 a tick. The duration ratio of 1 doubles the time to 6 seconds
    // without thinning the ticks, so the total grows too.
    for (const auto& each : {enemy, purged}) Add<EnemyDotBuff>(each, {3, 1, 90}, Row(1), EnemyBuffType::Bleed);

    Tick(enemy, 10);
    // Six ticks of 30, at 1.5 plus the boost of 1 that an enemy has as attacker.
    EXPECT_EQ(enemy->Hp(), 1000 - 6 * 75);

    // The purge comes before the first tick at 1 second, and no damage follows it, unlike a dot of
    // the always kind, which still deals the tick that is due.
    Tick(purged, 0.75f);
    purged->BuffSet()->RemoveBuff(EnemyBuffType::Bleed);
    Tick(purged, 1);
    EXPECT_EQ(purged->Hp(), 1000);
}

// Two buffs from the same caster give two notices, and the killing blow gives the third. Each
// notice carries both buffs, so the list is handed over before the set is emptied.
TEST_F(EnemyBuffTest, DeathByPoisonTellsTheCasterOncePerBuffAndOnceAsKiller) {
    const auto enemy = Summon(Still), caster = Summon(Still);
    int notices = 0;
    caster->GetGameObject()->AddComponent<Trees::BehaviorTree>()->RegisterEvent<Trees::TreeValue, Trees::TreeValue>(
        "EnemyDeadWithBuff", [&](Trees::TreeValue buffs, Trees::TreeValue) {
            ++notices;
            EXPECT_EQ(buffs.Get<ListRef<Ref<EnemyBuffBase>>>()->Count(), 2);
        });
    EnemyBuffSet& buffs = *enemy->BuffSet();
    buffs.AddBuff<EnemyDotBuff>({1, 1, 5000}, caster, Row(1), EnemyBuffType::Poison);
    buffs.AddBuff<EnemyAlwaysDotBuff>({-1, 1, 5000}, caster, Row(2), EnemyBuffType::Poison);

    Tick(enemy, 2);
    EXPECT_TRUE(enemy->Dead());
    EXPECT_EQ(notices, 3);
    EXPECT_TRUE(buffs.Buffs().IsEmpty());
    // The set of a dead enemy still takes buffs, until the enemy goes back to its pool.
    EXPECT_TRUE(Add<EnemyMarkBuff>(enemy, {1}, Row(3)));
    // The second add merges with the first instead of standing beside it, which is why the count
    // is 1.
    EXPECT_TRUE(Add<EnemyMarkBuff>(enemy, {1}, Row(3)));
    EXPECT_EQ(buffs.Buffs().Count(), 1);
}

// Two seconds at an interval of 0.5 give four hits. An endless buff ended at 0.25 still deals the
// tick due at 0.5. A duration of 0 ends with its first update, so it hits only if that update is
// long enough to reach the interval.
TEST_F(EnemyBuffTest, AnAlwaysDotDealsItsWholeTotalEachIntervalAndItsLastDueTickWhenEnded) {
    struct Case {
        float Duration;
        bool EndedAfterAQuarter;
        float Step;
        int Hits;
    };
    // Each hit is 10, doubled by the boost of 1 that an enemy has as attacker.
    for (const Case& each :
         {Case{2, false, 0.25f, 4}, Case{-1, true, 0.25f, 1}, Case{0, false, 0.5f, 1}, Case{0, false, 0.25f, 0}}) {
        const auto enemy = Summon(Still);
        Add<EnemyAlwaysDotBuff>(enemy, {each.Duration, 0.5f, 10}, Row(1), EnemyBuffType::Poison);
        if (each.EndedAfterAQuarter) {
            enemy->BuffSet()->Update(0.25f);
            enemy->BuffSet()->RemoveBuff(EnemyBuffType::Poison);
        }
        // The bound of 16 steps covers at least 4 seconds, twice the longest duration, and keeps a
        // buff that never ends from hanging the test.
        for (int step = 0; step < 16 && !enemy->BuffSet()->Buffs().IsEmpty(); ++step)
            enemy->BuffSet()->Update(each.Step);
        EXPECT_TRUE(enemy->BuffSet()->Buffs().IsEmpty()) << each.Duration;
        EXPECT_EQ(enemy->Hp(), 1000 - each.Hits * 20) << each.Duration << " " << each.Step;
    }
}

// Each shield is worth 0.2 of its caster's 1000 hit points. Of the 300, 200 pass to the caster and
// 100 stay with the target. The passed damage must not enter the second shield, or the two enemies
// would hand it back and forth.
TEST_F(EnemyBuffTest, EnemiesThatShieldEachOtherPassAHitOnlyOnce) {
    const auto front = Summon(Still), back = Summon(Still);
    front->BuffSet()->AddBuff<EnemyShieldByCasterHpBuff>({-1, 0.2f}, back, Row(1), EnemyBuffType::Shield);
    back->BuffSet()->AddBuff<EnemyShieldByCasterHpBuff>({-1, 0.2f}, front, Row(1), EnemyBuffType::Shield);

    Hit(front, 300);
    EXPECT_EQ(front->Hp(), 900);
    // 200, doubled by the boost of the enemy that passes it on.
    EXPECT_EQ(back->Hp(), 600);
}

// The hit leaves 900, and lowering the maximum to 600 cuts off another 300. Only those 300 come
// back at the end, so the earlier 100 stay lost.
TEST_F(EnemyBuffTest, ALoweredMaximumGivesBackWhatItTook) {
    const auto enemy = Summon(Still);
    Hit(enemy, 100);
    Add<EnemyMaxHpChangeBuff>(enemy, {1, -400}, Row(1));
    EXPECT_EQ(enemy->Hp(), 600);
    Tick(enemy, 1);
    EXPECT_EQ(enemy->MaxHp(), 1000);
    EXPECT_EQ(enemy->Hp(), 900);
}

TEST_F(EnemyBuffTest, MadnessBreaksDownAtFullStacksAndAnnouncesTheDeath) {
    const auto enemy = Summon(Still);
    // Stacks one and two keep the base of 0.1. The third fills the mark and adds 0.3 once, and a
    // fourth add raises neither the value nor the stack count.
    for (const float expected : {0.1f, 0.1f, 0.4f, 0.4f}) {
        Add<MadnessMarkBuff>(enemy, {5, 3, 0.3f, 0.1f}, Row(1));
        EXPECT_FLOAT_EQ(Sum(enemy), expected);
    }
    int stacks = 0;
    EventSubscriber subscriber;
    subscriber.Subscribe<MadnessMarkEnemyDiedEvent>(
        [&](const MadnessMarkEnemyDiedEvent& event) { stacks += event.StackCount(); }, Battle());
    Hit(enemy, 5000);
    // The handler writes to a local variable, so it is unsubscribed before the test returns.
    subscriber.Dispose();
    EXPECT_EQ(stacks, 3);
}

// Each kill sends the curse on to another living enemy until its count of 3 is used up. Five
// enemies less three hosts leaves two, and the loop ends when no living enemy is cursed.
TEST_F(EnemyBuffTest, AnExplosiveCurseVisitsAsManyHostsAsItsCount) {
    for (int i = 0; i < 4; ++i) Summon(Still);
    Add<DiffusibleExplosiveCurseBuff>(Summon(Still), {.Duration = 9, .DiffusibleCount = 3}, Row(1));
    const auto isCursed = [](const Ref<Enemy>& enemy) { return enemy->BuffSet()->HasBuffDistinctById(1); };
    while (const auto host = Spawner().AliveEnemyList().Find(isCursed)) Hit(host, 5000);
    EXPECT_EQ(Spawner().AliveEnemies().Count(), 2);
}

TEST_F(EnemyBuffTest, DreadAndTauntLeadBackToWhereTheFirstFoundTheEnemy) {
    const auto dreaded = Summon(Walker), taunted = Summon(Walker);
    const auto lure = GameObject::Create("Lure");
    // Both walkers are summoned at the same place, so one start position serves for both.
    const Vector2 start = At(dreaded);
    Add<EnemyDreadBuff>(dreaded, {0.5f, 0.2f, 0.2f, 1}, Row(1));
    Add<EnemyTauntBuff>(taunted, {9, 1, 1, 0.5f, lure}, Row(1));
    StepSeconds(0.4f);
    EXPECT_NE(At(dreaded), start);
    EXPECT_NE(At(taunted), start);

    // The first dread is still running and the enemy is already away from its start. The second
    // has to take over the first one's return point, not record the current position.
    Add<EnemyDreadBuff>(dreaded, {1, 0.2f, 0.2f, 1}, Row(2));
    // The taunt goes on to the end of its buff, also towards a lure that is gone.
    Destroy(lure);
    for (const auto& enemy : {dreaded, taunted}) {
        ASSERT_TRUE(StepUntil([&] { return !enemy->GetComponent<AI::EnemyDetourBase>(); }));
        EXPECT_EQ(At(enemy), start);
    }
    // With the detour over, the walker takes up its normal way down again.
    Step(2);
    EXPECT_LT(At(dreaded).y, start.y);
}

TEST_F(EnemyBuffTest, AWanderWithoutAReturnPointEndsWhereTheDreadFoundTheEnemy) {
    const auto enemy = Summon(Walker);
    const Vector2 start = At(enemy);
    // The start has to lie well away from the origin, or a return to an unset point of zero could
    // pass for a return to the start.
    ASSERT_GT(start.SqrMagnitude(), 1);
    // The wander is attached with no return point of its own, so the dread that takes over has
    // none to inherit and must use where the enemy stands now.
    enemy->GetGameObject()->Attach(New<AI::EnemyRandomMove>());
    Add<EnemyDreadBuff>(enemy, {0.5f, 0.2f, 0.2f, 1}, Row(1));
    ASSERT_TRUE(StepUntil([&] { return !enemy->GetComponent<AI::EnemyDetourBase>(); }));
    EXPECT_EQ(At(enemy), start);
}

TEST_F(EnemyBuffTest, ChaosCirclesAndStandsStillInAPause) {
    const auto enemy = Summon(Still);
    const Vector2 start = At(enemy);
    Step();
    Add<EnemyChaosBuff>(enemy, {2, 1, 3}, Row(1));
    // This is half of the buff's two seconds, so the circle is still under way when the pause
    // begins and the enemy would move on without it.
    StepSeconds(1);
    const Vector2 halfway = At(enemy);
    EXPECT_NEAR(Vector2::Distance(halfway, start), 1, 0.01f);
    Battle()->SetPause(true);
    StepSeconds(1);
    EXPECT_EQ(At(enemy), halfway);
}

}  // namespace
