// The tower's damage intake and its shields.
#include "battle/units/tower/Tower.h"

#include "battle/skills/SkillSet.h"
#include "battle/units/lord/LordItem.h"
#include "battle/units/tower/TowerShields.h"
#include "foundation/events/EventSubscriber.h"
#include "tests/support/BattleTest.h"

namespace App::GamePlay {
namespace {

// Each test strikes the tower of a running battle and reads the outcome from its hit points, the
// number of break events and the glow effects in view.
class TowerTest : public BattleTest {
protected:
    static constexpr const char* Effect = "test/Glow";

    TowerTest() : BattleTest({{"test/Glow.yaml", "scale: 1"}}) {
        // Set before the battle starts, as the tower is taken from the running battle and has to
        // begin with these 1000 points.
        chapter->Hp = 1000;
        StartBattle();
        _tower = game->Tower();
        _subscriber.Subscribe<TowerExtraShieldBrokenEvent>([this] { ++_brokenCount; }, game);
    }
    // The handler captures this fixture, so the subscription has to end before the fixture does.
    ~TowerTest() override { _subscriber.Dispose(); }

    template <class Shield, class Fill>
    Ref<Shield> AddShield(Fill fill) {
        const auto data = New<typename Shield::Data>();
        // Set before fill runs, so that a test can still clear the path and get a shield without
        // an effect.
        data->EffectPath = Effect;
        fill(*data);
        const auto shield = New<Shield>(data, game);
        _tower->AddExtraShield(shield);
        return shield;
    }

    DamageShowType Hit(int damage) { return _tower->Damage({.Damage = damage}); }

    // Only active objects count, so an effect that is hidden but kept for later use reads as gone.
    int EffectsShown() const {
        return game->Root()->Children().CountIf(
            [](const auto& child) { return child->Name() == "Glow" && child->GetGameObject()->ActiveSelf(); });
    }

    Ref<Tower> _tower;
    EventSubscriber _subscriber;
    int _brokenCount = 0;
};

TEST_F(TowerTest, AHitPassesExtraShieldsThenThePlainOneThenTheReduction) {
    game->LordItem()->AddAttribute(LordAttributeField::DamageReductionRatio, 0.25f);
    AddShield<PushForceTowerShield>([](auto& data) { data.Shield = 30; });
    const auto second = AddShield<TowerExtraShield>([](auto& data) {
        data.Shield = 50;
        data.Duration = 60;
    });
    _tower->SetShield(5);

    // The first shield gives its 30 and breaks, and the second gives the other 30, which leaves it
    // 20 of 50.
    EXPECT_EQ(Hit(60), DamageShowType::Shield);
    Step(10);
    EXPECT_EQ(second->Shield(), 20);
    EXPECT_EQ(EffectsShown(), 1);

    // The second shield takes 20 and the plain one 5. A quarter off the remaining 10 makes 7.5,
    // and the tower loses 8.
    EXPECT_EQ(Hit(35), DamageShowType::Normal);
    EXPECT_EQ(_tower->Hp(), 992);
    // Both extra shields are gone after one event, so the push force shield breaks without
    // announcing it.
    EXPECT_EQ(_brokenCount, 1);
    EXPECT_EQ(EffectsShown(), 0);
}

TEST_F(TowerTest, CountingShieldsSwallowWholeHits) {
    AddShield<InvincibleCountTowerShield>([](auto& data) { data.Count = 2; });
    AddShield<TowerCountShield>([](auto& data) { data.Shield = 1; });
    // The counts of 2 and 1 use up three hits whatever their size, and the fourth costs the full
    // 100.
    for (int i = 0; i < 4; ++i) Hit(100);
    EXPECT_EQ(_tower->Hp(), 900);
    EXPECT_EQ(_brokenCount, 1);
    EXPECT_EQ(EffectsShown(), 0);

    // The end of a fight takes both counts, but only the announcing shield leaves its effect behind.
    AddShield<TowerCountShield>([](auto& data) { data.Shield = 3; });
    AddShield<InvincibleCountTowerShield>([](auto& data) { data.Count = 3; });
    EXPECT_EQ(EffectsShown(), 2);
    _tower->ClearShield();
    EXPECT_EQ(EffectsShown(), 1);
    Hit(100);
    EXPECT_EQ(_tower->Hp(), 800);
    EXPECT_EQ(_brokenCount, 1);
}

TEST_F(TowerTest, ASegmentedShieldShowsWhatIsLeft) {
    AddShield<TaraTowerExtraShield>([](auto& data) { data.Shield = 100; });
    // 65 of 100 are left, and seven effects fit one for each ten begun.
    Hit(35);
    EXPECT_EQ(EffectsShown(), 7);
    // Exactly what is left, so the shield empties and nothing spills over to the tower.
    Hit(65);
    EXPECT_EQ(EffectsShown(), 0);
    EXPECT_EQ(_tower->Hp(), 1000);
}

TEST_F(TowerTest, ATimedShieldBreaksOnceAlsoAfterAClear) {
    // Gives a filler for AddShield, with the same strength of 50 and a chosen duration.
    const auto lasting = [](float seconds) {
        return [seconds](auto& data) {
            data.Shield = 50;
            data.Duration = seconds;
        };
    };
    AddShield<TowerExtraShield>(lasting(1));
    StepSeconds(2);
    Hit(10);
    EXPECT_EQ(_tower->Hp(), 990);
    EXPECT_EQ(_brokenCount, 1);

    // Without a duration the shield is gone at the next update, before any hit.
    AddShield<TowerExtraShield>(lasting(0));
    EXPECT_EQ(EffectsShown(), 1);
    Step();
    EXPECT_EQ(_brokenCount, 2);
    EXPECT_EQ(EffectsShown(), 0);
    Hit(10);
    EXPECT_EQ(_tower->Hp(), 980);

    // A cleared shield is no longer in the tower's way, but keeps its effect and still breaks on time.
    AddShield<TowerExtraShield>(lasting(1));
    // Has no effect of its own, so the one glow counted below belongs to the timed shield.
    AddShield<TowerCountShield>([](auto& data) {
        data.Shield = 3;
        data.EffectPath.clear();
    });
    StepSeconds(0.5f);
    _tower->ClearShield();
    Hit(10);
    EXPECT_EQ(_tower->Hp(), 970);
    // It has been 1.3 seconds since the shield was added but 0.8 since the clear, and it still
    // stands. The break comes by 1.2 seconds after the clear, which fits a full second counted
    // from there.
    StepSeconds(0.8f);
    EXPECT_EQ(_brokenCount, 2);
    EXPECT_EQ(EffectsShown(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(_brokenCount, 3);
    EXPECT_EQ(EffectsShown(), 0);
    StepSeconds(2);
    EXPECT_EQ(_brokenCount, 3);
}

TEST_F(TowerTest, EachTenthLostUpgradesOneHeroOnce) {
    SetBoard({"A1 B1 C1 D1"});
    // Counts upgrades and not heroes: a 2 in the row is one step up from 1, a 3 is two.
    const auto upgraded = [&] { return std::ranges::count(RowText(0), '2') + 2 * std::ranges::count(RowText(0), '3'); };
    game->SkillSet()->AddGlobalFieldValue(SkillField::GlobalTalentRandomUpdateHeroWhenTowerHpLost, 0.0001f);
    // A thousandth of the hit points is lost, ten times the tiny value just set, and still nobody
    // is upgraded.
    Hit(1);
    EXPECT_EQ(upgraded(), 0);

    game->SkillSet()->AddGlobalFieldValue(SkillField::GlobalTalentRandomUpdateHeroWhenTowerHpLost, 0.1f);
    // 250 are lost by now, which passes two tenths and stays short of the third.
    Hit(249);
    EXPECT_EQ(upgraded(), 2);
    // Healing stops at the maximum, so the next hit leads back to 750 and passes the same two
    // tenths without a new upgrade.
    _tower->Heal(999);
    Hit(250);
    EXPECT_EQ(upgraded(), 2);
    // At 690 the third tenth is passed for the first time.
    Hit(60);
    EXPECT_EQ(upgraded(), 3);
}

TEST_F(TowerTest, RevivingRoundsUpAndFallingLosesTheBattle) {
    _tower->SetInitialHp(1001);
    // Half of 1001 is 500.5, hence the odd maximum: an even one would not show the rounding.
    _tower->Revive(0.5f);
    EXPECT_EQ(_tower->Hp(), 501);
    Hit(9999);
    EXPECT_EQ(_tower->Hp(), 0);
    EXPECT_EQ(chapter->ResultCount, 1);
}

}  // namespace
}  // namespace App::GamePlay
