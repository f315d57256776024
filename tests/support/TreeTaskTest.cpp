/*
 * Turns snippets of YAML into tree files and runs them on units of a started fight.
 * `TreeLibrary::Add` collects the files, which the fixture takes over when it is constructed, so
 * trees must be added before that. `SetUp` prepares the enemy table and summons one enemy; `Start`
 * then loads a tree, fills its variables and ticks.
 */
#include "tests/support/TreeTaskTest.h"

#include <regex>

#include "battle/units/enemies/EnemyRefresher.h"
#include "config/tables/EnemyTables.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/Tables.h"

using namespace App::GamePlay;

std::string TreeLibrary::Add(const std::string& yaml) {
    static const std::regex variable(R"(\$(\w+))");
    Set<std::string> names;
    std::string declared;
    for (std::sregex_iterator at(yaml.begin(), yaml.end(), variable), end; at != end; ++at) {
        // `Add` is true only for a new name, so "$a $b $a" declares "a: ~, b: ~", each once and in
        // order of appearance.
        if (names.Add((*at)[1])) declared += (declared.empty() ? "" : ", ") + (*at)[1].str() + ": ~";
    }
    // Numbered by the files so far, before this one goes in: Tree0, then Tree1.
    const std::string name = "Tree" + std::to_string(Files.size());
    Files[name] = "variables: {" + declared + "}\nSequence: [" + yaml + "]\n";
    return name;
}

void TreeTaskTest::SetUp() {
    // The row must be in place before an enemy with id 1 is created, and `Summon` needs the
    // running game, hence this order around the base set-up.
    ConfigManager::GetConfig<EnemyConfigTable>()->ParseConfigure(TableLine(
        "EnemyConfig", "Id=1 Prefab=test/enemy Type=1 Hp=1000 Speed=4_4 Scale=1_1 BuffResistance=9:0.5:0.25"));
    HeroFightTest::SetUp();
    enemy = Summon();
}

TreeTaskTest::EnemyRef TreeTaskTest::Summon() const {
    const EnemyRef summoned = game->EnemyRefresher()->CreateEnemy(1);
    summoned->GetTransform()->SetPosition(game->EnemyRefresher()->GetDefaultStartPosition(0));
    summoned->GetGameObject()->SetActive(true);
    return summoned;
}

TreeTaskTest::TreeRef TreeTaskTest::Start(const std::string& tree, const Ref<GameObject>& object,
                                          const Values& values) {
    const auto runner = object->AddComponent<Trees::BehaviorTree>();
    // Keeps the component from starting by itself before it has a tree; `EnableBehavior` starts it
    // below.
    runner->StartWhenEnabled = false;
    runner->SetExternalBehavior(
        Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<Trees::ExternalBehaviorTree>("test", tree));
    runner->EnableBehavior();
    // Set before the tick, so the tree's first tick already sees the values.
    for (const auto& [name, value] : values) runner->SetVariableValue(name, value);
    TickTrees();
    return runner;
}

TreeTaskTest::TreeRef TreeTaskTest::Start(const std::string& tree, const Ref<Component>& unit, const Values& values) {
    return Start(tree, unit->GetGameObject(), values);
}

bool TreeTaskTest::Passes(const std::string& tree, const Ref<Component>& unit, const Values& values) {
    // A tree that is still running after the tick counts as not passing, just like one that
    // failed.
    return Start(tree, unit, values)->ExecutionStatus() == Status::Success;
}
