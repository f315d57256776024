/*
 * Sets up a fight with three equal heroes whose own behaviour tree does nothing, so that a test
 * decides what happens to them. Trees given by the test are packed next to the sample content and
 * can be run on an object of its choice. Buffs can be advanced on their own, without stepping the
 * world.
 */
#include "tests/support/HeroFightTest.h"

#include "battle/board/Board.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/heroes/HeroBehaviorSkill.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "startup/assets/AssetBundleManager.h"

using namespace App::GamePlay;

namespace {

constexpr int HeroHp = 1000;

ContentTest::Sources ContentWith(const ContentTest::Sources& trees, const ContentTest::Sources& files) {
    ContentTest::Sources content = {
        {"battle/heroes/wren_2.yaml", "{GamePlay::Hero: {}, HeroBehaviorSkill: {externalBehaviorTree: test/Idle}}"},
        {"test/Idle.tree.yaml", "Idle"},
        {"test/fx.yaml", "{}"},
        {"test/enemy.yaml", "{CircleCollider2D: {radius: 0.3}, Enemy: {}}"},
    };
    // A tree named "Burn" becomes "test/Burn.tree.yaml". Assignment lets a tree called "Idle"
    // replace the one above, while the insert below only adds files whose paths are still free.
    for (const auto& [name, yaml] : trees) content["test/" + name + ".tree.yaml"] = yaml;
    content.insert(files.begin(), files.end());
    return content;
}

}  // namespace

HeroFightTest::HeroFightTest(const Sources& trees, const Sources& files) : BattleTest(ContentWith(trees, files)) {}

void HeroFightTest::SetUp() {
    StartBattle();
    SetBoard({"A2 . A2 . A2"});
    StartFight();
    const List<HeroRef> heroes = HeroesOnBoard(*game->Board());
    ASSERT_EQ(heroes.Count(), 3);
    for (const HeroRef& hero : heroes) {
        hero->SetMaxHp(HeroHp);
        hero->SetHp(HeroHp);
    }
    first = heroes[0];
    second = heroes[1];
    third = heroes[2];
}

void HeroFightTest::Tick(const HeroRef& hero, float seconds) {
    // Goes in whole quarter seconds and rounds up: 1 second makes 4 updates, 0.6 makes 3.
    for (float time = 0; time < seconds; time += 0.25f) hero->BuffSet()->Update(0.25f);
}

void HeroFightTest::Hit(const HeroRef& hero, int damage, const Ref<IAttacker>& attacker) {
    hero->Damage({.Damage = damage, .Coefficient = 1, .Attacker = attacker, .HitRate = 1});
}

HeroFightTest::TreeRef HeroFightTest::TreeOf(const HeroRef& hero) {
    return hero->BehaviorSkills().First()->Behavior();
}

HeroFightTest::TreeRef HeroFightTest::Run(const std::string& tree, const Ref<GameObject>& object) {
    // The empty second entry is deliberate input: trees that walk "all" meet a missing hero
    // between real ones.
    return Run(tree, object, {first, nullptr, second, third});
}

HeroFightTest::TreeRef HeroFightTest::Run(const std::string& tree, const Ref<GameObject>& object,
                                          const List<HeroRef>& all) {
    const auto runner = object->AddComponent<Trees::BehaviorTree>();
    // Turned off before the tree is assigned, so that it starts at the explicit call below.
    runner->StartWhenEnabled = false;
    runner->SetExternalBehavior(
        Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<Trees::ExternalBehaviorTree>("test", tree));
    runner->EnableBehavior();
    runner->SetVariableValue("other", second);
    runner->SetVariableValue("all", all);
    // The variables are set by now, so this tick already sees them, and the caller gets a tree
    // that has been ticked once.
    Trees::BehaviorManager::Tick();
    return runner;
}
