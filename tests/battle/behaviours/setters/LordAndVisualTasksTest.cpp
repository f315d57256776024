// The tasks of the lord's trees, and those that attach bars and effects.
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordItem.h"
#include "battle/view/VisualHelpers.h"
#include "config/tables/LordTables.h"
#include "startup/assets/AssetBundleManager.h"
#include "tests/support/Tables.h"
#include "tests/support/TreeTaskTest.h"
#include "ui/battle/SkillStatusBar.h"

using namespace App::GamePlay;

namespace {

// Plays the lord's skill tree and the tree tasks that attach bars and effects, in a battle whose
// prefabs, trees and table rows are written inline. The constructor passes the assets to
// BattleTest as text, installs the tables, gives the chapter its lord and then starts the battle.
// The tests release a skill, start a tree on a plain object or set counts on a bar, and read back
// energy, rotations and active flags.
class LordAndVisualTasksTest : public BattleTest {
protected:
    // Charges names the same two children for its three slots, which is enough for counting and
    // placing. Slots gives each slot children of its own, so that a test can tell the slots apart.
    LordAndVisualTasksTest()
        : BattleTest({
              {"test/Charges.yaml", R"(
angle: 30
SkillStatusBar: {enableSkillList: [a, a, a], disabledSkillList: [b, b, b]}
/a: {}
/b: {})"},
              {"test/Slots.yaml", R"(
SkillStatusBar: {enableSkillList: [a0, a1, a2], disabledSkillList: [b0, b1, b2]}
/a0: {}
/a1: {}
/a2: {}
/b0: {}
/b1: {}
/b2: {})"},
              {"test/Glow.yaml", R"(
angle: 30
VFXController: {vfxList: [{Level: 1, ShowObject: low}, {Level: 2, ShowObject: high}]}
/low: {}
/high: {})"},
              {"test/Dress.tree.yaml", R"(
Repeat:
  Count: 2
  Do:
    - AddSkillStatusBar: {Prefab: test/Charges, Position: [0, 1, 0], ShowCount: 3, DisableCount: 1,
                          IsUseDisableCount: true}
    - AddVFXController: {Prefab: test/Glow, VFXController: $glow}
    - SetVFXControllerValue: [$glow, 2])"},
              {"test/Many.tree.yaml", "AddVFXControllerMulti: {Prefab: test/Glow, Position: [0, 1, 0]}"},
              {"test/Skill.tree.yaml", R"(
- DoLordSkillCallBack: [1, true]
- Wait: 0.5
- AddLordEnergy: {SkillValueConfigID: 11}
- Fail)"},
              {"test/Unit.yaml",
               "{Lord: {}, LordSkillBehavior: {skillSlotIndex: 1, effectPhase: InGame, externalBehaviorTree: Skill}}"},
          }) {
        // FightBehavior leads to test/Unit above, whose LordSkillBehavior ties slot 1 to the Skill
        // tree, so ReleaseSkill(1) ends up running that tree.
        InstallTable<LordConfigTable>(
            {"Id=1 Quality=1 LordCamp=1 InGameSkin=res/lords/aldric InGamePlatform=res/lords/platform "
             "FightBehavior=test/Unit"});
        InstallTable<LordSkillConfigTable>({"Id=1 ActiveSkillSlot=1"});
        InstallTable<LordSkillValueConfigTable>({"Id=11 SkillId=1 SkillField=101 EnergyConsumption=20"});
        chapter->BattleLord = {.ID = 1, .Skills = {11}};
        chapter->BattleLord.Attributes.Add(static_cast<int>(LordAttributeField::EnergyCountValue), 100);
        StartBattle();
    }
};

TEST_F(LordAndVisualTasksTest, ASkillIsPaidWhenItsTreeAnswersAndCanRefundItsCost) {
    const Ref<LordItem> lord = game->LordItem();
    lord->SetEnergy(30);
    lord->ReleaseSkill(1);
    StepSeconds(0.2f);
    EXPECT_EQ(lord->Energy(), 10);
    StepSeconds(0.5f);
    EXPECT_EQ(lord->Energy(), 30);
}

// Dress repeats its tasks, so the bar and the effect are asked for twice. Two children instead of
// four show that the second round found those of the first.
TEST_F(LordAndVisualTasksTest, ASecondRunReusesTheVisualsOfTheFirst) {
    const auto unit = GameObject::Create("unit");
    // The quarter turn separates the two rules checked below: the bar ignores it, while the effect
    // comes to 90 + 30 = 120 degrees.
    unit->GetTransform()->SetEulerAngles({0, 0, 90});
    TreeTaskTest::Start("Dress", unit);
    ASSERT_EQ(unit->GetTransform()->ChildCount(), 2);

    const auto charges = unit->GetComponentInChildren<SkillStatusBar>();
    // ShowCount 3 less DisableCount 1.
    EXPECT_EQ(charges->CurrentEnableCount(), 2);
    EXPECT_EQ(charges->GetTransform()->LocalPosition(), Vector3::Up);
    // A bar stands upright in the world; an effect keeps its template's turn under the unit.
    EXPECT_NEAR(Quaternion::Angle(charges->GetTransform()->Rotation(), Quaternion::Identity), 0, 0.01f);
    const auto glow = unit->GetComponentInChildren<VFXController>()->GetTransform();
    EXPECT_NEAR(Quaternion::Angle(glow->Rotation(), Quaternion::Euler({0, 0, 120})), 0, 0.01f);
    EXPECT_FALSE(glow->Find("low")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(glow->Find("high")->GetGameObject()->ActiveSelf());
}

TEST_F(LordAndVisualTasksTest, ASeparateEffectNeedsAnActingHero) {
    EXPECT_EQ(TreeTaskTest::Start("Many", GameObject::Create("unit"))->ExecutionStatus(), Trees::TreeStatus::Failure);
    EXPECT_EQ(TakeErrors().Count(), 1);
}

TEST_F(LordAndVisualTasksTest, ABarOfFewerSlotsLeavesTheOverlaysOfTheOthersAsTheyWere) {
    const auto bar =
        Instantiate(Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>("test", "Slots"))
            ->GetComponent<SkillStatusBar>();
    // Lists a0 to a2 and then b0 to b2, with + for an object whose own active flag is set.
    const auto shown = [&] {
        std::string text;
        for (const char* name : {"a0", "a1", "a2", "b0", "b1", "b2"})
            text += bar->GetTransform()->Find(name)->GetGameObject()->ActiveSelf() ? '+' : '.';
        return text;
    };
    // A new bar shows nothing until it is given counts.
    EXPECT_EQ(shown(), "......");
    bar->SetCurrentShowCount(3);
    bar->SetCurrentEnableCount(1);
    // Slot 0 is lit, slots 1 and 2 are dimmed.
    EXPECT_EQ(shown(), "+++.++");
    bar->SetCurrentShowCount(1);
    // Slots 1 and 2 lose their a pictures but keep their b overlays, which are not touched past
    // the shown count.
    EXPECT_EQ(shown(), "+...++");
    bar->SetCurrentShowCount(2);
    bar->SetCurrentEnableCount(0);
    // b0 and b1 follow from the count of 0, while b2 is still on from the time when three slots
    // were shown.
    EXPECT_EQ(shown(), "++.+++");
}

}  // namespace
