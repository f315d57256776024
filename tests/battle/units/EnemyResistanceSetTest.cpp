// Element and buff resistances.
#include "battle/units/EnemyResistanceSet.h"

#include "config/tables/EnemyTables.h"
#include "tests/support/EngineTest.h"

namespace App::GamePlay {
namespace {

using Element = AttackAttributeType;
using EnemyResistanceSetTest = EngineTest;

TEST_F(EnemyResistanceSetTest, ScalesHitsByElement) {
    const auto row = New<EnemyConfig>();
    // Fire is listed twice. The second entry is reported as an error and the first is kept: with
    // 0.1 a hit of 100 would not fall to 0.
    row->AttributeResitance = {
        {Element::Fire, 1.5f}, {Element::Water, -0.5f}, {Element::Earth, 0.25f}, {Element::Fire, 0.1f}};
    EnemyResistanceSet set;
    set.Init(row);
    EXPECT_EQ(TakeErrors().Count(), 1);
    set.ApplyExtraAttributeRatio({{3, 1.5f}}, {{3, 9.0f}});
    set.ApplyExtraAttributeRatio({{3, 0.5f}}, {});

    // A resistance above 1 stops at 0 damage instead of healing. A negative one adds damage: 101 *
    // 1.5 = 151.5, rounded to 152. The outcome is 1 for resisted, -1 for increased and 0 for an
    // element without an entry.
    const std::tuple<Element, int, int, int> cases[] = {{Element::Fire, 100, 0, 1},
                                                        {Element::Water, 101, 152, -1},
                                                        {Element::Earth, 5, 2, 1},
                                                        {Element::Dark, 100, 100, 0}};
    // Copied by value, since the call changes the damage in place.
    for (auto [element, damage, expected, outcome] : cases) {
        EXPECT_EQ(set.AttackResistant(element, nullptr, damage), outcome);
        EXPECT_EQ(damage, expected);
    }
}

TEST_F(EnemyResistanceSetTest, BuffResistanceWearsDownToItsMinimumUntilTheNextLife) {
    const auto row = New<EnemyConfig>();
    row->BuffResistance = {{Buff::EnemyBuffType::Stun, 0.5f, 0.1f, 1, 0.3f}};
    EnemyResistanceSet set;
    // Each call also wears the resistance down, so the order of calls matters.
    const auto resisted = [&](Buff::EnemyBuffType type) {
        float duration = 10;
        set.BuffResistant(type, duration);
        return duration;
    };

    set.Init(row);
    // The resistance falls from 0.5 by 0.1 a time to its minimum of 0.3, so 10 becomes 5, 6, 7 and
    // then stays at 7.
    for (const float expected : {5, 6, 7, 7}) EXPECT_NEAR(resisted(Buff::EnemyBuffType::Stun), expected, 1e-4);
    EXPECT_EQ(resisted(Buff::EnemyBuffType::Blind), 10);
    set.Init(row);
    EXPECT_EQ(resisted(Buff::EnemyBuffType::Stun), 5);
}

}  // namespace
}  // namespace App::GamePlay
