// The tree holder of an enemy.
#include "battle/units/enemies/ai/EnemyBehaviorSkill.h"

#include "engine/behaviour/BehaviorTree.h"
#include "tests/support/GameTest.h"

namespace App::GamePlay::AI {
namespace {

class EnemyBehaviorSkillTest : public GameTest {
protected:
    // The tree has a single step that adds one variable to the other, so one tick finishes it.
    // Both variables start at 0 in the file.
    EnemyBehaviorSkillTest()
        : GameTest({{"test/Once.tree.yaml", "variables: {count: 0, step: 0}\nAdd: [$count, $step]\n"}}) {}
};

TEST_F(EnemyBehaviorSkillTest, AResumeStartsOverATreeThatHasFinishedWithoutItsParameters) {
    const auto holder =
        Spawn(
            "EnemyBehaviorSkill: {externalBehaviorTree: test/Once, treeParams: [{Name: step, Type: Int, IntValue: 3}]}")
            ->GetComponent<EnemyBehaviorSkill>();
    const Ref<Trees::BehaviorTree> runner = holder->Behavior();
    const auto count = [&] { return runner->GetVariable("count")->Value().Get<int>(); };
    // Starting the fight puts the parameter 3 into step, so the tick makes 0 + 3.
    holder->OnStartFight(nullptr);
    Trees::BehaviorManager::Tick();
    EXPECT_EQ(count(), 3);
    ASSERT_FALSE(runner->IsRunning());

    // The tree has already finished here, so the resume has to start it anew and not merely
    // continue it.
    holder->OnGamePause();
    holder->OnGameResume();
    EXPECT_TRUE(runner->IsRunning());
    Trees::BehaviorManager::Tick();
    // A kept count or a kept step of 3 would both show here as something other than 0.
    EXPECT_EQ(count(), 0) << "the restart gives the file's values, and only the fight's start the parameters";

    holder->OnDied(false);
    EXPECT_FALSE(runner->IsRunning());
}

}  // namespace
}  // namespace App::GamePlay::AI
