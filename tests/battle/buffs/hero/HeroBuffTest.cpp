// The buff sets of heroes and battles, with the buffs that live in them.
#include "base/Random.h"
#include "battle/buffs/GameBuffSet.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroControlBuffs.h"
#include "battle/buffs/hero/HeroDamageBuffs.h"
#include "battle/buffs/hero/HeroListenerBuffs.h"
#include "battle/buffs/hero/HeroShieldBuffs.h"
#include "battle/units/tower/Tower.h"
#include "engine/render/SpriteRenderer.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/HeroFightTest.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Buff;
using Trees::TreeValue;

namespace {

// Nothing but the buffs under test is expected to change these three fields, so their sums show a
// buff's share directly, counted from 0.
constexpr auto FieldA = HeroAttributeField::HeroCustomField1;
constexpr auto FieldB = HeroAttributeField::HeroCustomField2;
constexpr auto FieldC = HeroAttributeField::HeroCustomField3;

// Tests hit `first` and read its buffs. The battle is not stepped for buffs to run: Tick and
// Update drive the set directly, so times are counted from the add.
class HeroBuffTest : public HeroFightTest {
protected:
    /// Onto `first`, cast by `third`.
    template <class T>
    void Add(const typename T::Data& data, HeroBuffType type = HeroBuffType::Attribute, int distinctID = 1) {
        // Type and distinct id pick the buff that an add meets. With the defaults, two calls aim
        // at the same one and merge, or the second is refused.
        first->BuffSet()->AddBuff<T>(data, {}, third, distinctID, type);
    }
    float Sum(HeroAttributeField field) const { return first->BuffSet()->GetAttribute(field); }
    int Count() const { return first->BuffSet()->GetBuffCount(); }
    bool IsPaused() const { return TreeOf(first)->IsPaused(); }
};

// The first number is shifted by 16 bits, the third by 6 and the second by 2: 1001 * 65536 + 100 *
// 64 + 7 * 4 is 65607964. A second number of 16 gives 64, the same as a third number of 1, so
// those keys collide. The last case passes 32 bits and wraps to a negative value.
TEST_F(HeroBuffTest, KeysOverlapWithin32Bits) {
    using Buff::Detail::BuffKey;
    EXPECT_EQ(BuffKey(1001, 7, 100, game), 65607964);
    EXPECT_EQ(BuffKey(2, 16, 0, game), BuffKey(2, 0, 1, game));
    EXPECT_EQ(BuffKey(100001, 3, 9, game), -2036268468);
}

TEST_F(HeroBuffTest, AWalkByTypeSeesTheLiveTableOnceAndCannotBeginAgain) {
    Add<HeroAttributeBuff>({1, FieldA, 0.1f}, HeroBuffType::Attribute, 1);
    Add<HeroSilenceBuff>({1}, HeroBuffType::Silence, 2);
    // The walk is created before buff 3 is added and still meets it, because it reads the table as
    // it goes. The silence is passed over for its type.
    auto walk = first->BuffSet()->GetBuffsByType(HeroBuffType::Attribute);
    Add<HeroAttributeBuff>({1, FieldA, 0.1f}, HeroBuffType::Attribute, 3);
    List<int> seen;
    // The loop uses up the walk's one permitted begin(), so the call after it throws.
    for (const auto& buff : walk) seen.Add(buff->DistinctID());
    EXPECT_EQ(seen, (List<int>{1, 3}));
    EXPECT_THROW(walk.begin(), Buff::NotSupportedError);
    EXPECT_THROW(walk.Reset(), Buff::NotSupportedError);
}

TEST_F(HeroBuffTest, StacksChangeRealDamageAndLeaveNothingBehind) {
    const auto field = HeroAttributeField::DamageDefenseRatio;
    // The count before the adds is also the index of the effect's child. Five adds must create one
    // effect between them.
    const int children = first->GetTransform()->ChildCount();
    for (const float expected : {0.2f, 0.3f, 0.4f, 0.5f, 0.5f}) {
        first->BuffSet()->AddBuff<HeroAttributeBuff>({1, field, 0.2f, 3, 0.1f}, {AssetRef::Parse("test/fx")}, third, 1,
                                                     HeroBuffType::Attribute);
        EXPECT_FLOAT_EQ(Sum(field), expected);
    }
    ASSERT_EQ(first->GetTransform()->ChildCount(), children + 1);
    const Ref<GameObject> effect = first->GetTransform()->GetChild(children)->GetGameObject();
    EXPECT_TRUE(effect->ActiveInHierarchy());
    Hit(first, 101, second);
    // Half of 101 is 50.5, which costs 51 points.
    EXPECT_EQ(first->Hp(), 949);

    Tick(first, 1);
    EXPECT_NEAR(Sum(field), 0, 1e-6f);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(HeroBuffTest, WithoutStacksTheStrongestValueStaysAndAnotherClassIsRefused) {
    // A limit of stacks is not given, so values replace each other instead of adding up: 0.2 does
    // not lower 0.3, and 0.5 takes over.
    for (const auto [value, expected] : {std::pair{0.3f, 0.3f}, {0.2f, 0.3f}, {0.5f, 0.5f}}) {
        Add<HeroAttributeBuff>({1, FieldA, value});
        EXPECT_FLOAT_EQ(Sum(FieldA), expected);
    }
    // The silence is added with the default type and id and so meets the attribute buff. As a
    // different class it can't merge, and it neither pauses the hero nor adds to the count.
    Add<HeroSilenceBuff>({1});
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Count(), 1);
}

TEST_F(HeroBuffTest, StunWaitsForItsDelayAndLiftsOnlyItsOwnPause) {
    first->BuffSet()->ChangeAttribute(HeroAttributeField::ControlResistanceRatio, 0.5f);
    Add<HeroStunBuff>({2, 1}, HeroBuffType::Stun);
    // Three updates fall within the delay of 1 second. Resistance of 0.5 then halves the two
    // seconds of stun, so the pause lasts four updates and is lifted at 2 seconds.
    for (const bool paused : {false, false, false, true, true, true, true, false}) {
        Tick(first, 0.25f);
        EXPECT_EQ(IsPaused(), paused);
    }

    Add<HeroSilenceBuff>({5}, HeroBuffType::Silence);
    first->TileSprite()->SetColor(Color::Black);
    Add<HeroStunBuff>({2, 1}, HeroBuffType::Stun);
    // The stun is removed while still in its delay, before it has paused anything. The silence
    // must keep its own pause, yet the sprite still goes back to white.
    first->BuffSet()->RemoveBuff(HeroBuffType::Stun);
    Tick(first, 0.25f);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(first->TileSprite()->GetColor(), Color::White);
}

TEST_F(HeroBuffTest, InvincibilityStunShieldsAndImmunityKeepOffStuns) {
    const auto absorbed = Listen<TreeValue, TreeValue, TreeValue>(first, "ShieldBuffAction");
    // Tries a stun of 1 second, reads the pause at once, and then lets that second pass so that
    // the next try starts without it.
    const auto stuns = [&] {
        Add<HeroStunBuff>({1}, HeroBuffType::Stun);
        const bool stunned = IsPaused();
        Tick(first, 1);
        return stunned;
    };
    Add<HeroShieldStunBuff>({-1, 1}, HeroBuffType::Shield);
    // Invincibility answers before the shield, so the first stun does not use up the shield's
    // single charge. It runs out during that try, the second stun spends the charge, and the third
    // gets through.
    Add<HeroInvincibleBuff>({1}, HeroBuffType::Invincible);
    EXPECT_FALSE(stuns());
    EXPECT_EQ(absorbed->Count(), 0);
    EXPECT_FALSE(stuns());
    EXPECT_EQ(absorbed->Count(), 1);
    EXPECT_TRUE(stuns());
    first->BuffSet()->ChangeAttribute(HeroAttributeField::ControlImmunityRatio, 1);
    EXPECT_FALSE(stuns());
}

TEST_F(HeroBuffTest, ShieldsTakeHitsInTurn) {
    Add<HeroShieldBuff>({9, 1}, HeroBuffType::Shield);
    Add<HeroShieldHpBuff>({9, 100}, HeroBuffType::ShieldHp);
    // The hit shield swallows the whole 500. The shield of 100 points then takes 80, and its last
    // 20 soften the hit of 50 to 30.
    for (const auto [damage, hp] : {std::pair{500, 1000}, {80, 1000}, {50, 970}}) {
        Hit(first, damage, second);
        EXPECT_EQ(first->Hp(), hp);
    }
    Tick(first, 0.25f);
    // The hit shield is still listed although its one charge is spent, while the emptied point
    // shield is gone after the update.
    EXPECT_TRUE(first->BuffSet()->HasBuffType(HeroBuffType::Shield));
    EXPECT_FALSE(first->BuffSet()->HasBuffType(HeroBuffType::ShieldHp));
}

TEST_F(HeroBuffTest, DecayTakesAWholePointOrMoreEachUpdate) {
    // Ten points a second, from the record's 100 over 10 seconds, rounded up each update.
    for (const auto [delta, updates, left] : {std::tuple{1.0f / 60, 79, 1}, {0.25f, 20, 20}, {0.0f, 5, 80}}) {
        Add<HeroShieldHpDecayBuff>({10, 100, 80}, HeroBuffType::ShieldHp);
        for (int update = 0; update < updates; ++update) first->BuffSet()->Update(delta);
        const Ref<HeroBuffBase> shield = first->BuffSet()->GetBuff(HeroBuffType::ShieldHp, 1);
        ASSERT_TRUE(shield);
        EXPECT_EQ(Cast<IHpShieldBuff>(shield)->Value(), left) << delta;
        EXPECT_FALSE(shield->Ended()) << delta;
        first->BuffSet()->RemoveBuff(HeroBuffType::ShieldHp);
        // The removed shield is cleared by an update of no time, so the next round adds a fresh
        // one instead of meeting a finished one.
        first->BuffSet()->Update(0);
    }
    Add<HeroShieldHpDecayBuff>({10, 100, 80}, HeroBuffType::ShieldHp);
    for (int update = 0; update < 80; ++update) first->BuffSet()->Update(1.0f / 60);
    EXPECT_FALSE(first->BuffSet()->HasBuffType(HeroBuffType::ShieldHp));
}

TEST_F(HeroBuffTest, DiffusibleShieldPassesItselfOnOnce) {
    // The shield takes two hits and carries a bonus of 3 on FieldA.
    Add<DiffusibleHeroShieldBuff>({9, 2, 1, NewMap<HeroAttributeField, float>({{FieldA, 3}})}, HeroBuffType::Shield);
    EXPECT_TRUE(first->BuffSet()->DoShield());
    EXPECT_TRUE(first->BuffSet()->DoShield());
    EXPECT_FALSE(first->BuffSet()->DoShield());
    // The sum over both other heroes is 3, so exactly one of them received the copy, whichever it
    // was.
    EXPECT_EQ(second->BuffSet()->GetAttribute(FieldA) + third->BuffSet()->GetAttribute(FieldA), 3);
}

TEST_F(HeroBuffTest, AMissBringsInvincibilityThenACooldownAndALowerChance) {
    // With each roll fixed at 0.4, the first hit misses against a chance of 0.5. One second of
    // invincibility covers the second hit, the cooldown lets the third and fourth through, and by
    // the fifth the chance has dropped by 0.2 to 0.3, below the roll.
    Random::SetSource([] { return 0.4; });
    Add<NephthysShieldBuff>({-1, 0.5f, 0.2f, 0.2f, 1, 1});
    for (const int hp : {1000, 1000, 990, 980, 970}) {
        Hit(first, 10, second);
        EXPECT_EQ(first->Hp(), hp);
        Tick(first, 0.5f);
    }
    // The source is shared by the whole program, so it is put back for the tests that follow.
    Random::SetSource(nullptr);
}

TEST_F(HeroBuffTest, DamageOverTimeSpreadsItsTotalAndStopsWhenPurged) {
    // 100 over five ticks of one second costs 20 each. The sixth second adds nothing.
    Add<HeroDotBuff>({second, 5, 1, 100}, HeroBuffType::Dot);
    Tick(first, 6);
    EXPECT_EQ(first->Hp(), 900);

    Add<HeroDotBuff>({second, 5, 1, 100}, HeroBuffType::Dot);
    Tick(first, 0.75f);
    // The provider is judged by the caster `third`, not by `second`, whom the data names. Removal
    // for RivalHero thus leaves the buff alive, and removal for Hero ends it before its first
    // tick.
    first->BuffSet()->RemoveBuff(BuffProviderType::RivalHero);
    EXPECT_FALSE(first->BuffSet()->GetBuff(HeroBuffType::Dot, 1)->Ended());
    first->BuffSet()->RemoveBuff(BuffProviderType::Hero);
    Tick(first, 2);
    EXPECT_EQ(first->Hp(), 900);
}

TEST_F(HeroBuffTest, EveryDeferredHitArrives) {
    Add<HeroDelayDamageBuff>({9, 0.3f, 1, 1}, HeroBuffType::DelayDamageBuff);
    Hit(first, 101, second);
    Hit(first, 101, second);
    // Each hit of 101 costs 30 at once and puts off 71. The second hit must not overwrite the
    // first one's share, so all 202 have arrived in the end.
    EXPECT_EQ(first->Hp(), 940);
    Tick(first, 2);
    EXPECT_EQ(first->Hp(), 798);
}

// The first dot deals 2000 on its first tick and kills in the middle of the set's update. All
// three buffs come from `third`, hence three notices. The revived hero keeps full hit points only
// if the second dot no longer ticks and the transfer buff does not start its FieldB bonus.
TEST_F(HeroBuffTest, DeathInsideATickTellsTheCasterAndLeavesNoFollowUp) {
    const auto deaths = Listen<TreeValue, TreeValue>(third, "OnHeroDeadWithBuff");
    Add<HeroDotBuff>({second, 2, 1, 4000}, HeroBuffType::Dot);
    Add<HeroTransferBuff>({9, FieldA, 1, 9, FieldB, 2});
    Add<HeroDotBuff>({second, 2, 1, 20}, HeroBuffType::Dot, 2);
    first->AddAutoReviveCount(1);
    Tick(first, 2);
    EXPECT_EQ(first->ReviveCount(), 1);
    EXPECT_EQ(first->Hp(), 1000);
    EXPECT_EQ(deaths->Count(), 3);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Sum(FieldB), 0);
}

TEST_F(HeroBuffTest, DeathTellsTheCastersOfLivingBuffsOnly) {
    const auto deaths = Listen<TreeValue, TreeValue>(third, "OnHeroDeadWithBuff");
    Add<HeroAttributeBuff>({9, FieldA, 1});
    Add<HeroAttributeBuff>({9, FieldB, 1}, HeroBuffType::Attribute, 2);
    // The buff is ended but not yet cleared, as no update follows. It is still in the set when the
    // hero dies and must be left out of the notices.
    first->BuffSet()->RemoveBuff(HeroBuffType::Attribute, 2);
    Hit(first, 1000, second);
    ASSERT_TRUE(first->Dead());
    EXPECT_EQ(deaths->Count(), 1);
}

TEST_F(HeroBuffTest, StepsGrowThenHandOverToBothFollowUps) {
    // The add itself is step one, and the steps at 1 and 2 seconds bring it to three. At 3 seconds
    // the buff gives way to follow-ups worth 5 on FieldB and 7 on FieldC, long before its 99
    // seconds are up, and those last 2 seconds.
    Add<HeroStepBuff>({99, FieldA, 1, FieldB, 10, 2, 1, 2, FieldB, 5, FieldC, 7});
    const auto step = first->BuffSet()->GetBuff(HeroBuffType::Attribute, 1);
    for (const float steps : {1.0f, 2.0f, 3.0f}) {
        EXPECT_EQ(Sum(FieldA), steps);
        EXPECT_EQ(Sum(FieldB), 10 * steps);
        // The stack count tells the steps taken.
        EXPECT_EQ(step->SuperPositionCount(), steps - 1);
        Tick(first, 1);
    }
    EXPECT_EQ((List<float>{Sum(FieldA), Sum(FieldB), Sum(FieldC)}), (List<float>{0, 5, 7}));
    Tick(first, 2);
    EXPECT_EQ(Count(), 0);
}

// Its timer runs at twice the frame time: it waits about 1 second and ends at about 3.
const DiffusibleHeroRenderCurseBuff::Data Curse{.Duration = 6,
                                                .Delay = 2,
                                                .EndBuffAttribute = FieldA,
                                                .EndBuffValue = 4,
                                                .EndBuffDistinctID = 2,
                                                .EndBuffDuration = 9};

TEST_F(HeroBuffTest, CurseWaitsThenStunsAndLeavesItsEndBuffOnASurvivor) {
    Add<DiffusibleHeroRenderCurseBuff>(Curse);
    Tick(first, 1);
    EXPECT_FALSE(IsPaused());
    Tick(first, 1.75f);
    EXPECT_TRUE(IsPaused());
    // The end buff must not show while the curse still runs. It arrives with the last quarter, in
    // the same update that lifts the pause.
    EXPECT_EQ(Sum(FieldA), 0);
    Tick(first, 0.25f);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Sum(FieldA), 4);
    // The curse under id 1 is gone, and what raises FieldA is the separate buff under id 2.
    EXPECT_FALSE(first->BuffSet()->GetBuff(HeroBuffType::Attribute, 1));
}

TEST_F(HeroBuffTest, CurseJumpsFromADeadHostAsACopyThatEndsAtOnce) {
    Add<DiffusibleHeroRenderCurseBuff>(Curse);
    Tick(first, 1.5f);
    EXPECT_TRUE(IsPaused());
    // With `third` dead first, `second` is the only hero left for the curse to jump to.
    Hit(third, 1000, second);
    Hit(first, 1000, second);

    const auto copy = second->BuffSet()->GetBuff(HeroBuffType::Attribute, 1);
    ASSERT_TRUE(copy);
    // A duration of 0 means the copy finishes on its first update. It leaves the end buff on the
    // new host without holding it in a stun.
    EXPECT_EQ(copy->Duration(), 0);
    Tick(second, 0.25f);
    EXPECT_FALSE(TreeOf(second)->IsPaused());
    EXPECT_EQ(second->BuffSet()->GetAttribute(FieldA), 4);
    EXPECT_FALSE(second->BuffSet()->GetBuff(HeroBuffType::Attribute, 1));
}

TEST_F(HeroBuffTest, ARenewedCurseWaitsAgainUnderItsCurseEffectUntilItStrikesAgain) {
    // Counts only the active children, because an effect that is over may stay attached while
    // hidden.
    const auto shown = [&] {
        int count = 0;
        for (const auto& child : first->GetTransform()->Children()) count += child->GetGameObject()->ActiveSelf();
        return count;
    };
    const int before = shown();
    DiffusibleHeroRenderCurseBuff::Data curse = Curse;
    curse.CurseEffect = AssetRef::Parse("test/fx");
    Add<DiffusibleHeroRenderCurseBuff>(curse);
    Tick(first, 0.25f);
    EXPECT_EQ(shown(), before);
    Tick(first, 1.25f);
    ASSERT_TRUE(IsPaused());
    EXPECT_EQ(shown(), before + 1);

    // The renewal comes 1.5 seconds in, after the first strike. The wait starts over, but the
    // effect already showing stays, and no second one joins it when the curse strikes again.
    Add<DiffusibleHeroRenderCurseBuff>(curse);
    Tick(first, 0.25f);
    EXPECT_EQ(shown(), before + 1);
    Tick(first, 1);
    EXPECT_EQ(shown(), before + 1);
    // This is 3.75 seconds after the renewal, past the end at about 3, so both the pause and the
    // effect are gone.
    Tick(first, 2.5f);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(shown(), before);
}

TEST_F(HeroBuffTest, ACursePurgedWhileItWaitsShowsThePictureAndLeavesOtherPausesAlone) {
    Add<HeroRenderBuff>({9}, HeroBuffType::Invisible, 5);
    Add<HeroSilenceBuff>({9}, HeroBuffType::Silence, 6);
    Add<DiffusibleHeroRenderCurseBuff>(Curse);
    Tick(first, 0.25f);
    ASSERT_FALSE(first->TileSprite()->Enabled());
    ASSERT_TRUE(IsPaused());

    // Type and id together pick the curse alone. The sprite is shown again although the
    // invisibility has time left, while the pause stays because the silence holds it.
    first->BuffSet()->RemoveBuff(HeroBuffType::Attribute, 1);
    Tick(first, 0.25f);
    EXPECT_FALSE(first->BuffSet()->GetBuff(HeroBuffType::Attribute, 1));
    EXPECT_TRUE(first->TileSprite()->Enabled());
    EXPECT_TRUE(IsPaused());
}

// The maximum drops to 700 and takes 300 with it. The hit then leaves 500, and the end of the buff
// gives the 300 back, which makes 800.
TEST_F(HeroBuffTest, ALoweredMaximumGivesBackWhatItTook) {
    Add<HeroMaxHpChangeBuff>({1, -300});
    Hit(first, 200, second);
    Tick(first, 1);
    EXPECT_EQ(first->Hp(), 800);
    EXPECT_EQ(first->MaxHp(), 1000);
}

TEST_F(HeroBuffTest, TowerConditionFollowsTheTower) {
    Add<HeroTowerHpConditionAttributeBuff>({1, FieldA, 2, 0.5f});
    const int half = game->Tower()->MaxHp() / 2;
    // The bonus needs the tower to be below half, not at it. Falling further from half - 1 to half
    // - 2 must not add it twice, and returning to half takes it away.
    for (const auto [hp, sum] : {std::pair{half, 0}, {half - 1, 2}, {half - 2, 2}, {half, 0}, {1, 2}}) {
        game->Tower()->SetHp(hp);
        EXPECT_EQ(Sum(FieldA), sum) << hp;
    }
    Tick(first, 1);
    // The buff has ended, so a change of the tower's hit points while it is low must not bring the
    // bonus back.
    game->Tower()->SetHp(2);
    EXPECT_EQ(Sum(FieldA), 0);
}

TEST_F(HeroBuffTest, HurtListenerReportsOutsideItsCooldown) {
    const auto reports = Listen<TreeValue, TreeValue, TreeValue>(third, "OnHeroDamaged");
    Add<HeroHurtListenerBuff>({9, 1, FightElementType::Hero});
    Add<HeroHurtListenerBuff>({9, 0, FightElementType::Enemy}, HeroBuffType::Attribute, 2);
    // The cooldown of 1 second counts from the add, so the hit at 0.5 goes unreported, as does the
    // one at 1.5 after the report at 1. The second listener waits for enemies and stays silent,
    // since the hits come from a hero.
    for (const int expected : {0, 1, 1, 2}) {
        Tick(first, 0.5f);
        Hit(first, 1, second);
        EXPECT_EQ(reports->Count(), expected);
    }
}

TEST_F(HeroBuffTest, BattleBuffsStackAndRaiseTheTowersHealing) {
    const auto field = GameBuffAttributeField::TowerRecoverHpAddRatio;
    const Ref<GameBuffSet> buffs = game->GameBuffSet();
    for (const float expected : {0.25f, 0.375f, 0.5f, 0.5f}) {
        buffs->AddBuff<GameAttributeBuff>({-1, field, 0.25f, 2, 0.125f}, {AssetRef::Parse("test/fx")}, first, 1,
                                          GameBuffType::Attribute);
        // Steps of 0.125 are exact in binary, so the sums can be compared without a tolerance. Two
        // stacks on top of 0.25 give 0.5, which turns the heal of 10 below into 15.
        EXPECT_EQ(buffs->GetAttribute(field), expected);
    }
    game->Tower()->SetHp(10);
    game->Tower()->Heal(10);
    EXPECT_EQ(game->Tower()->Hp(), 25);

    buffs->RemoveBuff(BuffProviderType::Hero);
    // Removal only ends the buff. An update of no time clears it and its share of the sum.
    buffs->Update(0);
    EXPECT_EQ(buffs->GetAttribute(field), 0);
}

TEST_F(HeroBuffTest, AHealingReductionAboveOneTakesTheTowersHitPoints) {
    const Ref<Tower> tower = game->Tower();
    tower->SetInitialHp(1000);
    tower->SetHp(500);
    game->GameBuffSet()->AddBuff<GameAttributeBuff>({-1, GameBuffAttributeField::TowerRecoverHpReduceRatio, 2, 0, 0},
                                                    {AssetRef::Parse("test/fx")}, first, 1, GameBuffType::Attribute);
    // A reduction of 2 turns the heal of 100 into -100, so the tower falls from 500 to 400.
    tower->Heal(100);
    EXPECT_EQ(tower->Hp(), 400);
}

}  // namespace
