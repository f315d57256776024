/*
 * Builds a battle whose enemies come from one table of samples instead of the game's own data. The
 * constructor turns each sample into a template file and passes these to the battle fixture as
 * content; SetUp then turns the same samples into configuration rows, parses them and starts the
 * battle on an empty board. The enemy id ties the two together, as both the file path and the row
 * are made from it. The helpers then summon, hit or line up those enemies through the battle's own
 * spawner.
 */
#include "tests/support/EnemyTest.h"

#include "config/ConfigManager.h"
#include "config/sheets/GameViewConst.h"
#include "startup/assets/AssetRef.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

namespace {

struct Sample {
    EnemyTest::Kind Id;
    std::string Components;
    // Samples that name no cells get this plain row. One that does replaces the whole text, so it
    // has to repeat Type and Hp.
    std::string Cells = "Type=1 Hp=1000";
};

const Sample Samples[] = {
    {EnemyTest::Still, ""},
    {EnemyTest::Armoured, "", "Type=1 Hp=1000 AttributeResitance=1:0.5"},
    {EnemyTest::Talker, "", "Type=1 Hp=1000 DamageBubble=enemy_slime"},
    {EnemyTest::Boss, "", "Type=2 Hp=100|200"},
    {EnemyTest::Endless, "", "Type=2 Hp=100|200 ExtraType=1"},
    {EnemyTest::Walker, "EnemyAutoMove: {pushResistance: 0.3}"},
    {EnemyTest::Curved, "EnemyMoveCurved: {}"},
    {EnemyTest::SideWay, "EnemyMoveSideWay: {}"},
    {EnemyTest::Surround, "EnemyMoveSurround: {}"},
    {EnemyTest::Diagonal, "EnemyMoveDiagonally: {}"},
    {EnemyTest::Patrol, "EnemyMoveLeftRight: {speedMin: 1, speedMax: 2}"},
    {EnemyTest::Late, "EnemyAutoMove: {delay: 1}"},
    {EnemyTest::Desperate,
     "EnemyBlink: {hpRatio: 50, distance: 2}\n"
     "EnemySpeedUp: {hpRatio: 50, speedRate: 2}\n"
     "EnemyChangeAttackModifyByHpPercentage: {modify: 1, maxValue: 1}"},
    {EnemyTest::Splitter, "EnemySplit: {summonId: 1, summonCount: 2}"},
    {EnemyTest::Striker, "ELAttackCircleHero: {}\nEnemyAILine: {isLoop: true, behaviorOwners: [.]}"},
    {EnemyTest::Summoner,
     "EnemySummon: {summonId: 1, summonCount: 1, coolDownTime: 1}\nEnemySuicideOnTime: {delayTime: 2.5}"},
    {EnemyTest::Martyr,
     "EnemyAddAttributeBuffWhenDying: {outerRadius: 1.5, buffId: 1, duration: 5, effectValue: 0.5}\n"
     "EnemyChangeDamageModifyByBuffCount: {modify: -0.1, minValue: -1}"},
    {EnemyTest::Sprinter, "EnemySpeedUp: {speedRate: 2, distance: 1.5}"},
    {EnemyTest::Misconfigured, "EnemyBehaviorSkill: {treeParams: [{Name: step, Type: 5}]}"},
    {EnemyTest::Waiter,
     "ELDelay: {delay: 100}\nELAttackCircleHero: {}\n"
     "EnemyAILine: {behaviorOwners: ['.:ELDelay', '.:ELAttackCircleHero']}"},
};

// Still, with id 1, gives "test/enemies/enemy1". The template file and the row's Prefab cell both
// use this path, so they cannot drift apart.
std::string PathOf(const Sample& sample) {
    return Format("test/enemies/enemy{0}", static_cast<int>(sample.Id));
}

ContentTest::Sources Templates() {
    ContentTest::Sources files = {{"test/enemies/effect.yaml", "scale: 1"},
                                  {"battle/effects/enemy_death.yaml", "scale: 1"}};
    for (const Sample& sample : Samples) {
        files[PathOf(sample) + ".yaml"] = "CircleCollider2D: {radius: 0.3}\nEnemy: {}\n" + sample.Components + "\n";
    }
    return files;
}

}  // namespace

EnemyTest::EnemyTest() : BattleTest(Templates()) {}

void EnemyTest::SetUp() {
    std::string rows;
    for (const Sample& sample : Samples) {
        // Boss, with id 4, yields "Id=4 Prefab=test/enemies/enemy4 Attack=4 Speed=4_4 Scale=1_1
        // Type=2 Hp=100|200".
        rows += TableLine("EnemyConfig", Format("Id={0} Prefab={1} Attack=4 Speed=4_4 Scale=1_1 {2}",
                                                static_cast<int>(sample.Id), PathOf(sample), sample.Cells)) +
                "\n";
    }
    ConfigManager::GetConfig<EnemyConfigTable>()->ParseConfigure(rows);
    const auto view = ConfigManager::GetConfig<GameViewConst>();
    // Set before the battle starts, and pointing at a file from Templates().
    view->EnemyAppearEffect = view->BossAppearEffect = AssetRef::Parse("test/enemies/effect");
    StartBattle();
    SetBoard({});
}

void EnemyTest::UseWave(List<EnemyGroupInfo> groups, List<FixedEnemyInfo> fixed) {
    const auto wave = New<TestWave>();
    wave->Groups = std::move(groups);
    wave->FixedEnemies = std::move(fixed);
    Spawner().Init(wave);
}

void EnemyTest::BeginEndlessFight() {
    // Summoned before the fight starts, so there is an enemy from its first frame. Still has no
    // movement component and stays where it is put.
    Summon(Still);
    StartFight();
}

Ref<Enemy> EnemyTest::Summon(int id, float column) {
    const Ref<Enemy> enemy = Spawner().CreateEnemy(id);
    // When InitMove returns false it has not placed the enemy, so it gets the spawner's default
    // start for the column. Activation comes last, when the position is settled.
    if (!enemy->InitMove(game->Board(), column, 0)) {
        enemy->GetTransform()->SetPosition(Spawner().GetDefaultStartPosition(column));
    }
    enemy->GetGameObject()->SetActive(true);
    return enemy;
}

DamageShowType EnemyTest::Hit(const Ref<Enemy>& enemy, int damage) {
    return enemy->Damage({.Damage = damage, .Coefficient = 1, .HitRate = 1});
}

Ref<EnemyBuffConfig> EnemyTest::Row(int id) {
    const auto row = New<EnemyBuffConfig>();
    row->Id = id;
    return row;
}
