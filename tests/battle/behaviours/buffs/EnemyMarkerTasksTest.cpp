// The tasks that mark enemies, run from tree files.
#include "battle/buffs/enemy/EnemyAttributeBuffs.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "config/tables/EnemyTables.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/HeroFightTest.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;
using namespace App::GamePlay::Buff;

namespace {

// The "Mark" tree runs its task again at each tick because of Forever, so a test can change
// $seconds or the hero's hit rate between ticks and read the outcome of the newest attempt from
// $landed.
class EnemyMarkerTasksTest : public HeroFightTest {
protected:
    EnemyMarkerTasksTest()
        : HeroFightTest({{"Mark", R"(
variables: {enemy: ~, landed: ~, seconds: 0}
Forever:
  AddAssignHeroAttributeBuff:
    {BuffID: 5, Enemy: $enemy, Duration: $seconds, EffectValue: 0.5, Heros: [101], AddBuffSuccess: $landed}
)"}}) {}
};

TEST_F(EnemyMarkerTasksTest, AMarkNeedsADurationAndAHit) {
    // The row behind the tree's BuffID 5; the mark made from it is looked up below as
    // AssignHeroVulnerable.
    InstallTable<EnemyBuffConfigTable>({"Id=5 Type=13"});
    const auto row = New<EnemyConfig>();
    row->Hp = {1000};
    const auto object = GameObject::Create("enemy");
    object->AddComponent<CircleCollider2D>();
    const auto enemy = object->AddComponent<Enemy>();
    enemy->Init(row, game);
    enemy->SetMaxHpBaseFormula(1);

    const TreeRef tree = Run("Mark", first->GetGameObject());
    tree->SetVariableValue("enemy", enemy);
    const auto lands = [&](float seconds, float hitRateChange) {
        tree->SetVariableValue("seconds", seconds);
        first->BuffSet()->ChangeAttribute(HeroAttributeField::HitRateAddedRatio, hitRateChange);
        Trees::BehaviorManager::Tick();
        return tree->GetVariable("landed")->Value().Get<bool>();
    };
    EXPECT_FALSE(lands(0, 0));
    // The duration is good now, so this miss comes from the hit rate alone. The check after it
    // shows that neither failed attempt left a buff behind.
    EXPECT_FALSE(lands(2, -1));
    EXPECT_TRUE(enemy->BuffSet()->Buffs().IsEmpty());
    EXPECT_TRUE(lands(2, 1));

    // The mark sits in the enemy's buff set, yet it keeps the hero IDs from the task and, as
    // attacker, the hero that ran the tree.
    const auto mark = Cast<AssignHeroAttributeBuff>(enemy->BuffSet()->GetBuff(EnemyBuffType::AssignHeroVulnerable));
    EXPECT_EQ(*mark->BuffData().Heros, List<int>{101});
    EXPECT_EQ(As<Hero>(mark->Attacker()), first);
}

}  // namespace
