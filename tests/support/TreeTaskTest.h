// The fixture of tests that try single tasks from short tree files.
#pragma once

#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "tests/support/HeroFightTest.h"

/// The trees of one test file. Keep it at namespace scope, so that it is complete before the fixture packs it.
class NOT_REFLECTED TreeLibrary {
public:
    /// Declares each `$name` in `yaml` as a variable, and gives the name for `Start`.
    std::string Add(const std::string& yaml);

    ContentTest::Sources Files;
};

class NOT_REFLECTED TreeTaskTest : public HeroFightTest {
public:
    using EnemyRef = Ref<App::GamePlay::Enemy>;
    using Status = Engine::Trees::TreeStatus;
    using Values = std::vector<std::pair<std::string, Engine::Trees::TreeValue>>;

    explicit TreeTaskTest(const TreeLibrary& library) : HeroFightTest(library.Files) {}

    /// Also starts the fight's one enemy, which stands still and keeps the fight from ending.
    void SetUp() override;

    /// Gives the unit or object that tree with those variables, and ticks all trees once.
    static TreeRef Start(const std::string& tree, const Ref<GameObject>& object, const Values& values = {});
    static TreeRef Start(const std::string& tree, const Ref<Component>& unit, const Values& values = {});
    /// Whether the tree succeeds within that first tick.
    static bool Passes(const std::string& tree, const Ref<Component>& unit, const Values& values = {});
    static void TickTrees() { Engine::Trees::BehaviorManager::Tick(); }

    template <class T>
    static T Read(const TreeRef& tree, const std::string& variable) {
        return tree->GetVariable(variable)->Value().Get<T>();
    }

    /// A standing enemy of 1000 hit points. Its first stun is halved, and its second cut by a quarter.
    EnemyRef Summon() const;

    EnemyRef enemy;
};
