// The fixture of tests that put enemies of their own into a battle.
#pragma once

#include "battle/board/Board.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "config/tables/EnemyTables.h"
#include "tests/support/BattleTest.h"

/// Starts in the merge phase of a battle with an empty board, where enemies act but nobody fights them.
class NOT_REFLECTED EnemyTest : public BattleTest {
public:
    using Enemy = App::GamePlay::Enemy;
    using EnemyBuffType = App::GamePlay::Buff::EnemyBuffType;

    /// Enemy ids. All have 1000 hit points, attack 4 and speed 4, but for the two bosses with stages of 100 and 200.
    enum Kind : int {
        Still = 1,
        /// Resists half of all fire.
        Armoured,
        /// Speaks as it reaches the tower.
        Talker,
        Boss,
        Endless,
        Walker,
        Curved,
        SideWay,
        Surround,
        Diagonal,
        Patrol,
        /// Walks after a second.
        Late,
        /// At half its hit points it has jumped 2 units, doubled its speed and gained half its attack.
        Desperate,
        Splitter,
        Striker,
        /// Calls a helper every second, and dies after two and a half.
        Summoner,
        /// Dying, speeds up the enemies within 1.5 units; each buff on it takes a tenth off its damage.
        Martyr,
        /// Stands, and doubles its speed within 1.5 units above world y −5.6.
        Sprinter,
        /// Its tree parameter has a type that is none of the three.
        Misconfigured,
        /// A line, not looping, that waits 100 seconds and then strikes.
        Waiter,
    };

    EnemyTest();
    void SetUp() override;

    const Ref<App::GamePlay::Game>& Battle() const { return game; }
    App::GamePlay::EnemyRefresher& Spawner() const { return *game->EnemyRefresher(); }
    void UseWave(List<App::GamePlay::EnemyGroupInfo> groups, List<App::GamePlay::FixedEnemyInfo> fixed = {});
    /// Enters a fight that a standing enemy keeps from ending.
    void BeginEndlessFight();

    /// An active enemy at the start of its way.
    Ref<Enemy> Summon(int id, float column = 0);
    static Vector2 At(const Ref<Enemy>& enemy) { return enemy->GetTransform()->Position(); }
    /// A plain hit without an attacker.
    static App::GamePlay::DamageShowType Hit(const Ref<Enemy>& enemy, int damage);

    static Ref<EnemyBuffConfig> Row(int id);
    /// The enemy is its own caster.
    template <class T>
    static bool Add(const Ref<Enemy>& enemy, const typename T::Data& data, const Ref<EnemyBuffConfig>& row,
                    EnemyBuffType type = EnemyBuffType::Attribute) {
        return enemy->BuffSet()->AddBuff<T>(data, enemy, row, type);
    }
};
