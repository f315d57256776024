// The searches, getters and actions of a tree, run from tree files inside a battle.
#include "base/Clock.h"
#include "base/Random.h"
#include "base/Text.h"
#include "battle/GameManager.h"
#include "battle/board/Board.h"
#include "battle/board/TileFactory.h"
#include "battle/buffs/hero/HeroAttributeBuffs.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/UnitEvents.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/enemies/ai/EnemyAIBase.h"
#include "battle/units/heroes/BoardHeroes.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/tower/Tower.h"
#include "config/sheets/GamePlayConst.h"
#include "engine/tween/Tweens.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/pools/GameObjectPool.h"
#include "tests/support/HeroFightTest.h"

using namespace App::GamePlay;
using Buff::HeroAttributeField;
using Trees::TreeStatus;

namespace {

// Runs small tree files inside a battle with three heroes and checks what the tasks find, store
// and change. SampleTrees holds the trees by name and Templates the objects they create. A test
// starts a tree on a unit with Run, or through Output, which also reads the variable out. Rerun
// starts the same tree again, so whatever its tasks keep between runs shows up. Many tests first
// place a distant enemy, because the fight ends with its last enemy and takes shots, effects and
// pending swaps with it.
constexpr int Slime = 1001;

// Each name becomes a tree of its own without parameters. The pieces join into one string that is
// split at blanks, so a piece must end with a blank unless it is the last; without it two names
// would fuse into one unknown task.
const List<std::string> TaskNames = Strings::Split(
    "AddHeroGrade ChangeHero ChangeHeroGrade RemoveHero InitNet CloseNet SwapBoardItemLocation SwapHeroLocation "
    "SwapHerosLocation Board1X2GridSelector DamageEnemies LordDamageEnemies DamageHeroes DamageHeroesPure "
    "DamageTower TowerHeal TowerAddShield PushForceEnemies PlayVFX PlayVFXToEnemy PlayLineSegmentVFX "
    "PlayVFXOnPoints SapphireLinkBlessingEffectAction SkinInstantiate CalculateEnemyMoveDistance "
    "ChangeEnemyAttributeWhenCreated ChangeEnemyMaxHpWhenCreated CreateEnemyToTargetGameAction "
    "EnemyGetCreatorSkillField EnemyHeal EnemyMoveSwitch EnemySuicideAction EnemySummonAction EnemySummonOneEnemy "
    "EnemySummonSetHpAction HideEnemy RemoveScriptEnemySummon SetEnemyDisableHero "
    "SetEnemyMaxHpByHeroGradeAndLevelAction ShowBubble PlaySound PlaySkeletonAnimation SetSkeletonSkin "
    "SetStateNodeActive SetBoxCollider2DField SetRotateAngle SetHero ShootBullet ShootMoveAroundBullet "
    "FireOutRecycle FireOutVelocityOperator AutoRecycle VFXRecycle FindEnemiesInCircle FindEnemiesInRectangle "
    "FindRandomEnemiesInRectangle FindEnemiesInColumn FindEnemiesInRow FindEnemyNearestTower FindFireOutInCircle "
    "FindFireOutInRectangle FindAnotherEnemy FindEnemyByID CommonFindHeroInRectangle EnemyFindHeroInRectangle "
    "FireOutFindHeroInRectangle FindHeroInRectangle FindHeroInCross ElementFindHeroInRectangle FindHeroInCircle "
    "EnemyFindHeroInCircle EnemyFindHeroInCircleInclude FindTargetHeroInSquare FindHeroAll FindHeroAllByID "
    "FindHeroInCustomerBuff FindHeroInGlobal FindHeroPositionsInGlobal FindRivalHeroInGlobal FindHeroByReviveCount "
    "FindHeroRandomInBuff EnemyFindHeroRandomFromBoard FindHeroRandomFromBoard FindHeroRandom FindHeroInLine "
    "FindHeroInRowOrColumn FindHeroTileIndexInLine FindRandomLine FindRandomTileSlot GetAroundTileSlots "
    "SortEnemyList SortHeroList GetHeroListByHpSort GetTopHeroList GetTopHpEnemy GetTopHpHero GetHighestHpEnemy "
    "GetHighestHpEnemyList GetBestHero GetFinalAttackInterval GetExtraAttackSpeedRatio GetAttackDamage "
    "GetBaseAttackDamage GetAverageAttackDamage GetTargetHeroAttackDamage GetTargetHeroMaxHp GetHeroAverageHp "
    "GetEnemyBaseAttackDamage GetLordAttackDamage GetLordBaseAttackDamage GetGlobalMaxDamage GetSkillField "
    "GetTargetHeroSkillField GetSkillFieldsFactor GetCampFactor GetLordSkillField GetHeroAttributeValue "
    "GetHeroExtraAttribute GetEffectDuration GetHeroPermaGrowProperty GetBoardBorder GetBoardGameObject "
    "GetBoardSize GetBoardRandomIndexList GetRandomTileSlot GetTileSlotPosition GetRandomPositionInBoard "
    "GetRandomPositionInRectangle GetEnemyAppearPosition GetEnemyAppearPositionY GetEnemyFowardDirection "
    "GetSelfTowerPositionY GetTowerPosY GetDirectionPoint2D GetShootDirection GetTargetDistance "
    "GetBoardCenterPosition GetBoardColumnPosition GetBoardRowPosition GetBoardCornerPosition GetAttackDirection "
    "GetHeroID GetHeroHashID GetHeroGrade GetTargetHeroGrade GetHeroAttackAttributeType GetHeroHp GetHeroGameObject "
    "GetTargetHeroGameObject GetHeroPosition GetHeroTileIndex GetHeroBoardIndex GetSelfElement GetBoardHero "
    "GetHeroListPositions GetHeroListTotalGrade GetHeroMaxAndSumGrade GetAttackAttributeHeroCount "
    "GetAppearHeroAttackAttribute GetFormationList GetFormationExistCount GetSkillCoreFormationList "
    "GetEnemyCasterID GetEnemyHpProgress GetEnemyBaseHp GetEnemyGameObject GetEnemyHealth GetEnemyPosition "
    "GetEnemyListPositions GetTriggerEnteredEnemies GetEnemyDeadKilledData ClearEnemyDeadKilledData "
    "GetTodayEnemyCount GetFireOutGameObject GetFireOutMoveStatistics GetFireOutOwner GetTowerHp GetTowerState "
    "GetCurDay GetGameIntRecord",
    ' ');

/// `body` may use the variables that the fixture sets, and `$out`.
std::string TreeOfTasks(const std::string& body) {
    // The body goes between the brackets of a list, so it is one or more tasks in braces,
    // separated by commas. They run in order, and the first failure ends the sequence. A variable
    // must be declared here, even empty, before a task can name it with a dollar sign.
    return "variables: {other: ~, all: ~, out: ~}\nSequence: [" + body + "]\n";
}

ContentTest::Sources SampleTrees() {
    ContentTest::Sources trees = {
        {"Around", TreeOfTasks("{FindHeroInRectangle: {Heros: $out, RectangleSize: [3, 3], IsContainCenter: true}}")},
        {"Cross", TreeOfTasks("{FindHeroInCross: {Heros: $out, RectangleSize: [3, 3], IsContainCenter: true}}")},
        {"CrossWithoutSelf",
         TreeOfTasks("{FindHeroInCross: {Heros: $out, RectangleSize: [3, 3], IsContainCenter: true, "
                     "ExcludeSelf: true}}")},
        {"AboveGrade", TreeOfTasks("{FindHeroAll: {OutputHeros: $out, MinGrade: 2}}")},
        {"FromGrade", TreeOfTasks("{ElementFindHeroInRectangle: {Heros: $out, RectangleSize: [9, 9], MinGrade: 2}}")},
        {"FromGradeAgain",
         TreeOfTasks("{ElementFindHeroInRectangle: {Heros: $out, RectangleSize: [9, 9], MinGrade: 2}}, "
                     "{ElementFindHeroInRectangle: {Heros: $out, ExcludeHeros: $out, "
                     "RectangleSize: [9, 9], MinGrade: 2}}")},
        {"Weakest",
         TreeOfTasks("{GetHeroListByHpSort: {OriginHeroList: $all, OutPut: $all, SortType: Less, Count: 2}}")},
        {"Hurt", TreeOfTasks("{DamageHeroesPure: {Target: $other, Targets: $all, AttackDamage: 12.1}}")},
        {"Strike", TreeOfTasks("{FindEnemyByID: {EnemyID: [1001], OutputEnemy: $out}}, {DamageEnemies: {Targets: $out, "
                               "AttackDamage: 99.1}}")},
        {"LateStrike", TreeOfTasks("{FindEnemyByID: {EnemyID: [1001], OutputEnemy: $out}}, {Wait: 0.1}, "
                                   "{DamageEnemies: {Targets: $out, AttackDamage: 99.1}}")},
        {"Interval", TreeOfTasks("{GetFinalAttackInterval: {AttackSpeedRatio: 3, AttackInterval: $out}}")},
        {"Field", TreeOfTasks("{GetSkillField: {FieldID: HeroSkillField1, FloatValue: $out}}")},
        {"Silence", TreeOfTasks("{AddHeroSilenceBuff: {Duration: 5}}")},
        {"AnyField", R"(
variables: {field: ~, out: ~}
Sequence: [{GetSkillField: {UseInputValue: true, InputFieldID: $field, FloatValue: $out}}]
)"},
        {"ByTower", TreeOfTasks("{FindEnemyByID: {EnemyID: [1001], OutputEnemy: $out}}, {SortEnemyList: {EnemyList: "
                                "$out, OperationType: NearToCastle}}")},
        {"Another", R"(
variables: {out: ~, found: ~, picked: ~}
Sequence:
  - FindEnemiesInCircle: {Radius: 9, FirstEnemy: $out}
  - FindRandomEnemiesInRectangle:
      {RectangleSize: [9, 9], ExcludeEnemy: $out, Count: 1, FailOnNoResult: true, Result: $found, FirstEnemy: $picked}
)"},
        {"Raise", TreeOfTasks("{AddHeroGrade: {TargetHero: $other, AddValue: 1}}")},
        {"RaiseAll", TreeOfTasks("{AddHeroGrade: {UseList: true, TargetHeros: $all, AddValue: 1}}")},
        {"RaiseListed", R"(
variables: {listed: ~}
Sequence: [{AddHeroGrade: {UseList: true, TargetHeros: $listed, AddValue: 1}}]
)"},
        {"Best", R"(
variables: {crowd: ~, out: ~}
Sequence: [{GetBestHero: {Heros: $crowd, TargetHero: $out}}]
)"},
        {"Average", TreeOfTasks("{GetAverageAttackDamage: {HeroID: 101, AttackDamage: $out}}")},
        {"Relay", R"(
variables: {out: ~}
Sequence: [{ShootBullet: {FireOutPrefab: test/arrow, Velocity: [0, 1], StoreFireOut: $out}}]
)"},
        {"EditCoin", TreeOfTasks("{ChangeHero: {TargetIndex: [1, 0]}}, {RemoveHero: {TargetIndex: [1, 0]}}")},
        {"Change", TreeOfTasks("{ChangeHero: {TargetIndex: [0, 0]}}")},
        {"Swap", TreeOfTasks("{FindHeroAll: {OutputHeros: $out}}, {SwapHerosLocation: {Heros: $out}}")},
        {"SwapListed", "{variables: {listed: ~}, SwapHerosLocation: {Heros: $listed}}"},
        {"Summon", TreeOfTasks("{CreateEnemyToTargetGameAction: {SummonId: 1001, SummonCount: 1, FirstEnemy: $out}}")},
        {"Flash", TreeOfTasks("{PlayVFX: {Prefab: test/fx, Duration: 2, ReturnInstantly: true, Output: $out}}")},
        {"Aura", TreeOfTasks("{PlayVFX: {Prefab: test/fx, Infinite: true, ReturnInstantly: true, Output: $out}}")},
        {"Held", TreeOfTasks("{PlayVFX: {Prefab: test/fx, Duration: 2, Output: $out}}")},
        {"Blessing", TreeOfTasks("{SapphireLinkBlessingEffectAction: {LinkEffect: test/fx, HeroEffect: test/fx, "
                                 "StartHero: $other, EndHero: $other, FlyTime: 10, RecycleTime: 1}}")},
        {"Line", R"(
variables: {out: ~, cells: ~}
Sequence:
  - FindHeroInLine: {Heros: $out, Tiles: $cells, CurrentLineType: Row}
  - DamageHeroesPure: {Targets: $out, AttackDamage: 5}
)"},
        {"NoLine", R"(
variables: {out: ~}
Sequence: [{FindHeroTileIndexInLine: {Tiles: $out, Count: 3, MinGrade: 9, IsRow: true}}]
)"},
        {"Volley", R"(
variables: {slow: ~, fast: ~, near: ~, boxed: ~}
Sequence:
  - ShootBullet: {FireOutPrefab: test/arrow, Velocity: [0, 1], StoreFireOut: $slow}
  - ShootBullet: {FireOutPrefab: test/arrow, Velocity: [0, 3], StoreFireOut: $fast}
  - Repeat:
      Count: 2
      Do:
        - FindFireOutInCircle: {Radius: 9, Result: $near}
        - FindFireOutInRectangle: {RectangleSize: [9, 9], Result: $boxed}
)"},
        {"Speed", R"(
variables: {shot: ~, way: ~}
Sequence: [{GetFireOutMoveStatistics: {InputFireOut: $shot, OutputVelocity: $way}}]
)"},
        {"Walked", R"(
variables: {walker: ~, out: ~}
Sequence: [{CalculateEnemyMoveDistance: {InputEnemy: $walker, OutputDistance: $out}}]
)"},
        {"Nearest", R"(
variables: {out: ~, sorted: ~}
Sequence:
  - FindEnemyNearestTower: {target: $out, Result: $sorted}
  - SortEnemyList: {EnemyList: $sorted, OperationType: FarToCastle}
)"},
        {"Everyone", TreeOfTasks("{FindHeroAllByID: {IDs: [101], OutputHeros: $out, OutputHeroGameObjectList: $all}}")},
        {"Sturdiest", R"(
variables: {out: ~, hp: ~}
Forever: [{GetTargetHeroMaxHp: {TargetHeroId: 101, Type: Max, StoreHero: $out, StoreHeroHp: $hp}}]
)"},
        {"Frailest", "{variables: {out: ~}, GetTargetHeroMaxHp: {TargetHeroId: 101, StoreHero: $out}}"},
        {"Listed", "{variables: {out: ~, all: ~}, FindHeroInGlobal: {OriginalHeros: $all, Heros: $out}}"},
        {"Shoot", R"(
variables: {out: ~}
Sequence:
  - FindEnemiesInCircle: {Radius: 9, FirstResult: $enemy, FailOnNoResult: true}
  - GetShootDirection: {Target: $enemy, OutputDirection: $way}
  - ShootBullet: {FireOutPrefab: test/arrow, Velocity: $way, StoreFireOut: $out}
)"},
        {"Bolt", "Sequence: [{ShootBullet: {FireOutPrefab: test/bolt, Velocity: [0, 0]}}]"},
        {"Aim", R"(
variables: {way: ~, out: ~}
Sequence: [{ShootBullet: {FireOutPrefab: test/arrow, Velocity: $way, StoreFireOut: $out}}]
)"},
        {"Zap", R"(
variables: {near: ~}
Sequence:
  - ElementFindHeroInRectangle: {Heros: $near, RectangleSize: [199, 199]}
  - DamageHeroes: {Targets: $near, AttackDamage: 7}
  - DamageHeroesPure: {Targets: $near, AttackDamage: 5}
)"},
        {"Frost", R"(
variables: {shot: ~, out: ~}
Sequence:
  - ShootBullet: {FireOutPrefab: battle/projectiles/arrow, Velocity: [0, 1], StoreFireOut: $shot}
  - PlayVFX: {Prefab: effects/arrow, Duration: 1, Output: $out}
)"},
        {"Arrow", R"(
Sequence:
  - GetTriggerEnteredEnemies: {ReturnUntilFound: true, ClearList: true, Enemies: $hit}
  - DamageEnemies: {Targets: $hit, AttackDamage: 100000}
  - FireOutRecycle
)"},
    };
    // The whole file is the bare task name, so "BareGetCurDay" holds just "GetCurDay", with no
    // variables and no parameters.
    for (const std::string& name : TaskNames) trees["Bare" + name] = name;
    return trees;
}

ContentTest::Sources Templates() {
    // Starts from fighters that idle, so that damage and kills in a test come from the tree under
    // test and not from heroes attacking by themselves.
    ContentTest::Sources files = BattleTest::IdleFighters();
    // The creator info is there for the test of summons, which asks the new enemy for the skill
    // fields of its hero.
    files["battle/enemies/slime.yaml"] = "{CircleCollider2D: {radius: 0.3}, Enemy: {}, EnemyCreatorInfo: {}}";
    // The arrow's tree waits until an enemy has entered its trigger, deals 100000 and recycles the
    // shot. The trigger collider and the component that collects entered enemies are both needed,
    // or the tree would wait for nothing.
    files["test/arrow.yaml"] =
        "{CircleCollider2D: {radius: 0.2, isTrigger: true}, EnemyTriggerEnter2D: {}, FireOut: {}, FireOutAutoMove: {},"
        " BehaviorTree: {externalBehavior: test/Arrow}, FireOutBehaviorSkill: {}}";
    // An effect that a skin can replace by its name.
    files["effects/arrow.yaml"] = "{}";
    // The bolt has no collider and does not move by itself. Its tree, Zap, looks for heroes in a
    // box of 199 by 199 and hits them at once.
    files["test/bolt.yaml"] = "{FireOut: {}, BehaviorTree: {externalBehavior: test/Zap}, FireOutBehaviorSkill: {}}";
    return files;
}

class ActionTasksTest : public HeroFightTest {
protected:
    // Derived fixtures pass other templates while the trees stay the same.
    explicit ActionTasksTest(const ContentTest::Sources& files = Templates()) : HeroFightTest(SampleTrees(), files) {}

    template <class T>
    T Output(const std::string& tree, const HeroRef& hero) {
        // Reads the variable straight after the start, so the tree must have stored its result by
        // then. T has to be the type that the task stored, such as a reference to a list and not
        // the list itself.
        return Run(tree, hero->GetGameObject())->GetVariable("out")->Value().Get<T>();
    }
    List<Vector2Int> FoundCells(const std::string& tree) {
        // Runs the tree on the first hero. Cells keep the order and the repeats of the list, which
        // the cross search relies on. The list must not hold empty entries, since each one is
        // asked for its cell.
        return Output<ListRef<HeroRef>>(tree, first)->Select([](const HeroRef& hero) { return hero->TileIndex(); });
    }
    HeroRef HeroAt(Vector2Int cell) const {
        // Null when no hero stands on the cell, whether it is empty or holds something else.
        const auto there =
            HeroesOnBoard(*game->Board()).Where([&](const HeroRef& hero) { return hero->TileIndex() == cell; });
        return there.IsEmpty() ? nullptr : there.First();
    }
    void AddHeroes(const List<Vector2Int>& cells, int grade) {
        // The new heroes share the first hero's id, so searches by id find them too. A failed
        // ASSERT leaves only this helper, and the test that called it goes on.
        for (const Vector2Int cell : cells) ASSERT_TRUE(game->CreateHero(cell, first->ID(), grade));
    }
    Ref<Enemy> EnemyAt(Vector3 position) {
        const Ref<Enemy> enemy = game->EnemyRefresher()->CreateEnemy(Slime);
        // The enemy is put in its place before it is switched on, so it does not show up elsewhere
        // first. The 1000 extra hit points let it outlast the small hits of these tests, though
        // not the 100000 of the arrow.
        enemy->GetTransform()->SetPosition(position);
        enemy->GetGameObject()->SetActive(true);
        enemy->AddMaxHp(1000);
        return enemy;
    }
    /// The fight lasts while it lives.
    Ref<Enemy> DistantEnemy() { return EnemyAt({50, -3}); }
    /// Starts the same tree again, with the tasks it already has.
    static void Rerun(const TreeRef& tree) {
        tree->EnableBehavior();
        // Ticks at once, so that the caller can read the results on its next line without stepping
        // time.
        Trees::BehaviorManager::Tick();
    }
};

/// Tasks that act for their own hero, enemy or unit, and fail with a logged error on a tree without one.
const Set<std::string> NeedsItsUnit = {
    "GetAttackDamage",    "GetBaseAttackDamage", "GetSkillField",       "GetSkillFieldsFactor",   "EnemyMoveSwitch",
    "EnemySuicideAction", "EnemySummonAction",   "EnemySummonOneEnemy", "EnemySummonSetHpAction", "TweenPath"};

TEST_F(ActionTasksTest, EveryTaskBearsHavingNoParameters) {
    // The tasks that edit a cell take (0, 0) when they are given none.
    game->RemoveHero(first->TileIndex(), true);
    // One hero, one enemy and one object that is no unit at all, so each task meets every kind of
    // owner. The third hero is used because the first has just left the board.
    for (const auto& owner : {third->GetGameObject(), DistantEnemy()->GetGameObject(), GameObject::Create("Nobody")}) {
        for (const std::string& name : TaskNames) {
            const TreeRef tree = Run("Bare" + name, owner);
            // With nothing to wait for, a task has to finish in its first run, whether it succeeds
            // or fails.
            EXPECT_FALSE(tree->IsRunning()) << name;
            // Errors are collected after each tree, so a message is blamed on the task that caused
            // it.
            for (const std::string& error : TakeErrors()) {
                // An error passes only if the task is on the list and the message has the expected
                // wording. Any other message from a listed task still fails.
                if (!NeedsItsUnit.Contains(name) || error.find(" was used") == std::string::npos)
                    ADD_FAILURE() << name << ": " << error;
            }
        }
    }
}

TEST_F(ActionTasksTest, HeroSearchesKeepTheirOrderAndTheirGradeTest) {
    // The three heroes of the fixture are of grade 2 and stand at columns 0, 2 and 4 of row 0.
    // These are of grade 3 and surround the corner.
    AddHeroes({{1, 0}, {0, 1}, {1, 1}}, 3);
    // The box around (0, 0) reaches over the edge of the board, and only the cells that exist
    // count. The order is column by column, with x in the outer loop.
    EXPECT_EQ(FoundCells("Around"), (List<Vector2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
    // The centre lies on both arms of the cross.
    EXPECT_EQ(FoundCells("Cross"), (List<Vector2Int>{{0, 0}, {1, 0}, {0, 0}, {0, 1}}));
    // Leaving out the hero itself removes the centre from both arms, not just from one.
    EXPECT_EQ(FoundCells("CrossWithoutSelf"), (List<Vector2Int>{{1, 0}, {0, 1}}));
    // Here the minimum grade is exclusive: a minimum of 2 drops the heroes of grade 2 and keeps
    // those of grade 3.
    EXPECT_EQ(FoundCells("AboveGrade"), (List<Vector2Int>{{0, 1}, {1, 0}, {1, 1}}));
    // In this task the same minimum is inclusive, so three heroes of grade 2 and three of grade 3
    // make six. Bringing the two rules into line would change what existing trees find.
    EXPECT_EQ(FoundCells("FromGrade").Count(), 6);
    // The output is emptied before the search, so as its own exclusion list it leaves nobody out.
    EXPECT_EQ(FoundCells("FromGradeAgain").Count(), 6);
}

TEST_F(ActionTasksTest, AListedHeroThatLeftTheBoardStandsForTheCellItsIndexNames) {
    // The removed hero's index names (0, 0) afterwards, so the test depends on the first hero
    // standing there.
    ASSERT_EQ(first->TileIndex(), Vector2Int(0, 0));
    game->RemoveHero(second->TileIndex(), true);
    const auto found = Output<ListRef<HeroRef>>("Listed", first);
    // The first hero appears twice, once in the place of the one that left. The list keeps its
    // length and is not cleared of repeats.
    EXPECT_TRUE(*found == (List<HeroRef>{first, first, third}));
}

TEST_F(ActionTasksTest, ListsMayHoldPlaceholdersAndBeTheirOwnOutput) {
    Run("Hurt", first->GetGameObject());
    // A pure hit of 12.1 is rounded up to 13.
    EXPECT_EQ(third->Hp(), 1000 - 13);
    // Named both as the single target and in the list, this hero takes two hits of 13. The task
    // does not merge the two parameters.
    EXPECT_EQ(second->Hp(), 1000 - 26);
    const auto weakest = Run("Weakest", first->GetGameObject())->GetVariable("all")->Value().Get<ListRef<HeroRef>>();
    // The output is emptied before the sorted input is copied, so a list that is both is left empty.
    EXPECT_TRUE(weakest->IsEmpty());
}

TEST_F(ActionTasksTest, ALineKeepsItsEmptyCellsForTheTasksThatSkipThem) {
    const auto tree = Run("Line", first->GetGameObject());
    const auto heroes = tree->GetVariable("out")->Value().Get<ListRef<HeroRef>>();
    const auto cells = tree->GetVariable("cells")->Value().Get<ListRef<Vector2Int>>();
    // One entry per column, although heroes stand on only some of them. The two lists run in
    // parallel, so entry i of one belongs to entry i of the other.
    ASSERT_EQ(cells->Count(), game->Board()->ColumnCount());
    ASSERT_EQ(heroes->Count(), cells->Count());
    int hurt = 0;
    for (int i = 0; i < cells->Count(); ++i) {
        const HeroRef& hero = (*heroes)[i];
        // An empty entry marks a cell without a hero. Dropping it would shift the later heroes
        // against their cells.
        if (!hero) continue;
        EXPECT_EQ(hero->TileIndex(), (*cells)[i]);
        EXPECT_EQ(hero->Hp(), 1000 - 5);
        ++hurt;
    }
    EXPECT_LT(hurt, cells->Count());
    // The hit that followed the search got the list with its gaps and passed over them without an
    // error.
    EXPECT_TRUE(TakeErrors().IsEmpty());

    // No hero reaches grade 9. The task still stores a list, so a reader gets an empty one and not
    // a null reference.
    EXPECT_TRUE(Output<ListRef<Vector2Int>>("NoLine", first)->IsEmpty());
}

TEST_F(ActionTasksTest, AllByIdRefillsItsHeroesButAddsToItsObjects) {
    const auto tree = Run("Everyone", first->GetGameObject());
    // The second run shows the difference: the hero list is emptied and filled again, while the
    // object list grows from 3 to 3 + 3 = 6.
    Rerun(tree);
    EXPECT_EQ(tree->GetVariable("out")->Value().Get<ListRef<HeroRef>>()->Count(), 3);
    EXPECT_EQ(tree->GetVariable("all")->Value().Get<ListRef<Ref<GameObject>>>()->Count(), 6);
}

TEST_F(ActionTasksTest, TheSturdiestHeroLastsFromRunToRunAlsoThroughAFreshStart) {
    first->AddMaxHp(500);
    // The tree repeats forever, so each later tick is one more search by the same task object,
    // which remembers the best it has seen.
    const auto tree = Run("Sturdiest", second->GetGameObject());
    const auto found = [&] { return tree->GetVariable("out")->Value().Get<HeroRef>(); };
    const auto hp = [&] { return tree->GetVariable("hp")->Value().Get<float>(); };
    ASSERT_EQ(found(), first);
    // Gone from the board, and then dead, it is still the sturdiest seen.
    game->RemoveHero(first->TileIndex(), true);
    third->AddMaxHp(200);
    // The best hero still on the board has 1200, less than the remembered 1500, so nothing
    // changes.
    Trees::BehaviorManager::Tick();
    EXPECT_EQ(found(), first);
    EXPECT_EQ(hp(), 1500);
    // Now 1600 beats the remembered 1500, and only a higher value takes the place of the old one.
    second->AddMaxHp(600);
    Trees::BehaviorManager::Tick();
    EXPECT_EQ(found(), second);
    EXPECT_EQ(hp(), 1600);
    second->SetHp(0);
    Trees::BehaviorManager::Tick();
    EXPECT_EQ(found(), second);
    // A fresh start of the tree keeps it too.
    tree->DisableBehavior();
    // Disabling and enabling keeps the task object and with it the memory. A tree made by a new
    // Run would start without it.
    Rerun(tree);
    EXPECT_EQ(found(), second);
    EXPECT_EQ(hp(), 1600);

    // Without a living hero of the id it fails and writes nothing.
    third->SetHp(0);
    const auto frailest = Run("Frailest", second->GetGameObject());
    // The first hero is off the board and the other two are dead, so the search has no candidate
    // left.
    EXPECT_EQ(frailest->ExecutionStatus(), Trees::TreeStatus::Failure);
    EXPECT_FALSE(frailest->GetVariable("out")->Value().Get<HeroRef>());
}

TEST_F(ActionTasksTest, FinalDamageRatiosScaleTheHitWithTheBonusOfAnEnemysHealth) {
    const Ref<Enemy> enemy = DistantEnemy();
    // The ratios are set before the hit, because it is worked out when it lands. The two of them
    // are summed into one factor, 1 + 0.5 - 0.2 = 1.3, and not multiplied one by one.
    first->BuffSet()->ChangeAttribute(HeroAttributeField::FinalAttackDamageAddedRatio, 0.5f);
    first->BuffSet()->ChangeAttribute(HeroAttributeField::FinalAttackDamageReducedRatio, 0.2f);
    // For enemies with at least half of their hit points.
    first->BuffSet()->AddBuff<Buff::HeroEnemyHpConditionAttributeBuff>(
        {1000, HeroAttributeField::AttackDamageAddedRatio, 0.1f, 0.5f, true}, {}, first, 1,
        Buff::HeroBuffType::EnemyHpCondition);
    // The enemy is at full health at this moment, so the condition of at least half holds. The
    // rounding comes first: 99.1 becomes 100, and 100 x 1.43 = 143. Rounding at the end would give
    // 142.
    Run("Strike", first->GetGameObject());
    // (1 + 0.5 - 0.2) x (1 + 0.1) = 1.43, on 99.1 rounded up.
    EXPECT_EQ(enemy->MaxHp() - enemy->Hp(), 143);
}

TEST_F(ActionTasksTest, AnEnemyOfAnotherBattleIsNeverHit) {
    const Ref<Enemy> enemy = DistantEnemy();
    // This tree waits 0.1 s between finding the enemy and striking it, which leaves time to take
    // the enemy out of the battle.
    Run("LateStrike", first->GetGameObject());
    // Found in this battle, it belongs to none when the blow lands.
    enemy->SetGame(nullptr);
    // Long enough for the wait of 0.1 s to pass, so the blow has been tried when the hit points
    // are compared.
    StepSeconds(0.2f);
    EXPECT_EQ(enemy->Hp(), enemy->MaxHp());
}

TEST_F(ActionTasksTest, ARandomSearchReportsWhatItFoundBeforeItsExclusions) {
    // Each call runs a new tree, so nothing found earlier can be left in its variables. The tree
    // excludes the first enemy of a circle search from a random search in a box.
    const auto another = [&](TreeStatus status, const List<Ref<Enemy>>& found) {
        const TreeRef tree = Run("Another", first->GetGameObject());
        EXPECT_EQ(tree->ExecutionStatus(), status);
        EXPECT_TRUE(*tree->GetVariable("found")->Value().Get<ListRef<Ref<Enemy>>>() == found);
        // The first enemy is stored only if one is left after the exclusion, otherwise it stays
        // null even when the task succeeds.
        EXPECT_EQ(tree->GetVariable("picked")->Value().Get<Ref<Enemy>>(), found.IsEmpty() ? nullptr : found.First());
    };
    another(TreeStatus::Failure, {});
    // The only enemy found is excluded, yet it was found.
    const Ref<Enemy> low = EnemyAt(first->GetTransform()->Position() + Vector3(0, -2));
    another(TreeStatus::Success, {});
    // The nearer one is excluded now.
    EnemyAt(first->GetTransform()->Position() + Vector3(0, -1));
    another(TreeStatus::Success, {low});

    // Nearest to the line is the lowest, also on the mirrored board.
    for (const bool mirrored : {false, true}) {
        // The flag is changed within the same battle and the enemies stay where they are, so only
        // the sorting can react to it.
        game->ReverseY = mirrored;
        EXPECT_EQ(Output<ListRef<Ref<Enemy>>>("ByTower", first)->First(), low) << mirrored;
    }
}

TEST_F(ActionTasksTest, TheSpeedRatioIsCappedAndSilenceHidesSkillFields) {
    // The tree asks for a ratio of 3. Capped at 1, it makes the interval AttackInterval / (1 + 1),
    // one half; without the cap it would be one quarter.
    game->GetGamePlayConst()->AttackSpeedAddMax = 1;
    EXPECT_FLOAT_EQ(Output<float>("Interval", first), first->AttackInterval() / 2);

    // The value is stored for the hero id, which all three heroes share, while the silence is a
    // buff on one hero. That is why the second hero still reads 2.5 below.
    game->SkillSet()->AddFieldValue(first->ID(), SkillField::HeroSkillField1, 2.5f);
    Run("Silence", first->GetGameObject());
    EXPECT_EQ(Output<float>("Field", first), 0);
    EXPECT_EQ(Output<float>("Field", second), 2.5f);

    // Only the hero's own skill fields, 101 to 120, fall silent.
    game->SkillSet()->AddGlobalFieldValue(100, 1);
    // Together with 100 and 101 these are the numbers on both sides of each end of the silent
    // range.
    for (const int field : {120, 121}) game->SkillSet()->AddFieldValue(first->ID(), field, 1);
    const TreeRef tree = Run("AnyField", first->GetGameObject());
    // Field 101 reads 0 although 2.5 was added above, while 100 and 121 lie just outside the range
    // and come through.
    for (const auto& [field, value] : {std::pair(100, 1.0f), {101, 0.0f}, {120, 0.0f}, {121, 1.0f}}) {
        tree->SetVariableValue("field", field);
        Rerun(tree);
        EXPECT_EQ(tree->GetVariable("out")->Value().Get<float>(), value) << field;
    }

    // A projectile without a caster still reads its battle's fields.
    game->SkillSet()->AddGlobalFieldValue(1, 5);
    const Ref<GameObject> stray = GameObject::Create("Stray");
    // Built by hand and not through the factory, so that the shot has a battle but no caster.
    const Ref<FireOut> shot = stray->AddComponent<FireOut>();
    shot->Init(nullptr);
    // Comes after Init, which leaves a shot without a battle when its caster is null.
    shot->SetGame(game);
    const TreeRef reading = Run("AnyField", stray);
    // The first Run had no field number yet, and only this second start reads field 1.
    reading->SetVariableValue("field", 1);
    Rerun(reading);
    EXPECT_EQ(reading->GetVariable("out")->Value().Get<float>(), 5);
}

TEST_F(ActionTasksTest, AShotKillsThroughItsTriggerAndAReusedOneServesItsNewCaster) {
    // Keeps the fight going between the rounds, since each round kills the enemy it placed.
    DistantEnemy();
    Set<Ref<FireOut>> shots;
    // The first hero comes round again, so at least one shooter fires after several shots have
    // been returned.
    for (const HeroRef& shooter : {first, second, third, first}) {
        // The second shoots as on a mirrored board, where enemies come from above.
        game->ReverseY = shooter == second;
        // Enemies stand below the shooter on the normal board and above it on the mirrored one, so
        // the direction has to come from the search and not from a fixed one.
        const float ahead = game->ReverseY ? 1 : -1;
        const Ref<Enemy> enemy = EnemyAt(shooter->GetTransform()->Position() + Vector3(0, ahead));
        Step(2);
        const auto shot = Output<Ref<FireOut>>("Shoot", shooter);
        shots.Add(shot);
        Ref<IAttacker> killer;
        EventSubscriber subscriber;
        // Subscribed after the shot is made but before time moves on, so the kill cannot be
        // missed.
        subscriber.Subscribe<EnemyDeadEvent>([&](const EnemyDeadEvent& event) { killer = event.Killer(); }, game);
        EXPECT_TRUE(StepUntil([&] { return enemy->Dead(); }, 2));
        // The handler writes to the killer of this round, which goes out of scope at the end of
        // the loop body.
        subscriber.Dispose();
        // A shot that kept its earlier caster would credit the wrong hero here.
        EXPECT_EQ(As<Hero>(killer), shooter);
        // After its hit the shot is switched off and back in the pool, ready for the next shooter.
        EXPECT_FALSE(shot->GetGameObject()->ActiveSelf());
    }
    // Four shots from fewer than four objects prove that at least one was reused. Without this the
    // loop might only have tested new ones.
    EXPECT_LT(shots.Count(), 4);
}

// A pure hit is dealt by the tree's own unit, which on a projectile's tree is no attacker.
TEST_F(ActionTasksTest, AProjectileHurtsHeroesInTheNameOfItsCasterUnlessTheHitIsPure) {
    const Ref<Enemy> caster = DistantEnemy();
    List<Ref<IAttacker>> attackers;
    EventSubscriber subscriber;
    subscriber.Subscribe<HeroDamagedEvent>(
        [&](const HeroDamagedEvent& event) { attackers.Add(event.AttackContext().Attacker); }, game);
    // The bolt's own tree does the hitting. The caster's tree only launches it, with a velocity of
    // zero.
    Run("Bolt", caster->GetGameObject());
    Step(2);
    subscriber.Dispose();
    // Three events, one for each hero, all from the enemy. The pure hits of 5 raise none.
    EXPECT_EQ(attackers, (List<Ref<IAttacker>>{caster, caster, caster}));
    // Only the ordinary hit of 7 counts. Had the pure one landed as well, 1000 - 12 would be left.
    for (const HeroRef& hero : {first, second, third}) EXPECT_EQ(hero->Hp(), 1000 - 7);
}

TEST_F(ActionTasksTest, BoardEditsSpareCoinsAndHeroesThatHaveLeft) {
    DistantEnemy();
    // Raising replaces the second hero by a new one of the next grade, so the old reference no
    // longer names a hero on the board.
    Run("Raise", first->GetGameObject());
    // Made anew in the fight, it stays on the field.
    const HeroRef raised = HeroesOnBoard(*game->Board())[1];
    EXPECT_EQ(raised->Grade(), 3);
    Step(2);
    EXPECT_TRUE(raised->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(raised->Dead());
    // The variable still holds the hero that was replaced. The task fails and does not raise
    // whoever stands on that cell now.
    EXPECT_EQ(Run("Raise", first->GetGameObject())->ExecutionStatus(), TreeStatus::Failure);

    game->Board()->AddItem(TileFactory::CreateCoin(), {1, 0}, true);
    // Both tasks of this tree name cell (1, 0), where the coin lies. The row below still shows it
    // as $.
    EXPECT_EQ(Run("EditCoin", first->GetGameObject())->ExecutionStatus(), TreeStatus::Failure);
    Run("RaiseAll", first->GetGameObject());
    // The first and third heroes go from 2 to 3. The one in the middle stays at 3, because the
    // list still holds its predecessor, which has left.
    EXPECT_TRUE(RowText(0).starts_with("A3 $ A3 . A3")) << RowText(0);
}

TEST_F(ActionTasksTest, AHeroListedTwiceIsRaisedOnceForTheRaisedOneIsANewHero) {
    DistantEnemy();
    // The tree has to exist before its variable can be set, so this first run has no list and
    // Rerun does the work.
    const TreeRef tree = Run("RaiseListed", first->GetGameObject());
    tree->SetVariableValue("listed", List<HeroRef>{first, third, first});
    Rerun(tree);
    // The first raise takes the listed hero off the board, so its second entry finds it gone.
    // Grade 4 would mean it was raised twice. The middle hero is not in the list and stays at 2.
    EXPECT_TRUE(RowText(0).starts_with("A3 . A2 . A3")) << RowText(0);
}

TEST_F(ActionTasksTest, TheBestHeroIsDrawnFromTheListInItsOwnOrder) {
    DistantEnemy();
    AddHeroes({{1, 0}, {3, 0}}, 3);
    const HeroRef left = HeroAt({1, 0});
    const HeroRef right = HeroAt({3, 0});
    const TreeRef tree = Run("Best", first->GetGameObject());
    const auto best = [&](const List<HeroRef>& crowd, double draw) {
        // Cleared first, so that a run which picks nobody shows as null and not as the hero of the
        // call before.
        tree->SetVariableValue("out", HeroRef());
        tree->SetVariableValue("crowd", crowd);
        // Fixes the draw for this one run. The empty source set afterwards ends that, so later
        // draws do not depend on this test.
        Random::SetSource([draw] { return draw; });
        Rerun(tree);
        Random::SetSource({});
        return tree->GetVariable("out")->Value().Get<HeroRef>();
    };
    // Only the heroes of the highest grade are drawn, as the list has them.
    EXPECT_EQ(best({first, right, second, left}, 0.0), right);
    // Two heroes of grade 3 remain, right before left as in the list. A draw of 0 takes the first
    // of them and one close to 1 the last. In board order the results would be swapped.
    EXPECT_EQ(best({first, right, second, left}, 0.99), left);
    // Heroes of the first grade are never the best.
    game->RemoveHero({1, 0}, true);
    game->RemoveHero({3, 0}, true);
    // A hero of grade 1 alone in the list, so a result could only come from breaking the rule.
    AddHeroes({{1, 0}}, 1);
    EXPECT_EQ(best({HeroAt({1, 0})}, 0.0), nullptr);
}

TEST_F(ActionTasksTest, TheAverageDamageAddsTheHeroesUpColumnByColumn) {
    DistantEnemy();
    AddHeroes({{0, 1}}, 2);
    // Large enough for the order of the sum to show in its rounding.
    const List<float> damages = {16777216, 0, 2, 3};
    // This list runs row by row, so (0, 1) comes last and gets 3. Column by column the sum starts
    // with 16777216 + 3, which a float rounds to 16777220, and 0 and 2 make it 16777222. A quarter
    // of that is 4194305.5, which the task gives as 4194306. Row by row the result would be
    // 4194305.
    const List<HeroRef> heroes = HeroesOnBoard(*game->Board());
    ASSERT_EQ(heroes.Count(), damages.Count());
    for (int i = 0; i < heroes.Count(); ++i) {
        const float base = heroes[i]->GetFinalAttackDamage(1);
        // Adds the difference to the present damage, so that the hero ends up at the planned
        // number whatever its own value is.
        heroes[i]->BuffSet()->ChangeAttribute(HeroAttributeField::AttackDamageAddedValue, damages[i] - base);
        // Compared exactly, since an error of even 1 would spoil the rounding that the test is
        // about.
        ASSERT_EQ(heroes[i]->GetFinalAttackDamage(1), damages[i]);
    }
    // (0, 0), (0, 1), (2, 0), (4, 0) sum to 16777222; row by row they would make 16777220.
    EXPECT_EQ(Output<float>("Average", first), 4194306);
}

TEST_F(ActionTasksTest, AShotWithoutATemplateSucceedsAndAProjectileWithoutACasterStillShoots) {
    DistantEnemy();
    // Having no template is not an error for this task. It creates nothing and lets the sequence
    // go on.
    EXPECT_EQ(Run("BareShootBullet", first->GetGameObject())->ExecutionStatus(), TreeStatus::Success);
    EXPECT_TRUE(game->FireOutFactory()->GetActiveFireOuts().IsEmpty());

    const auto original = Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>("test", "bolt");
    const Ref<FireOut> orphan = game->FireOutFactory()->Create(original, {0, 0, 0});
    orphan->Init(nullptr);
    // Without a caster there is nobody to take the battle from, so it is set by hand before the
    // projectile is switched on.
    EXPECT_EQ(orphan->Game(), nullptr);
    orphan->SetGame(game);
    orphan->GetGameObject()->SetActive(true);
    const TreeRef tree = Run("Relay", orphan->GetGameObject());
    EXPECT_EQ(tree->ExecutionStatus(), TreeStatus::Success);
    const auto shot = tree->GetVariable("out")->Value().Get<Ref<FireOut>>();
    ASSERT_TRUE(shot);
    // The new shot inherits the lack of a caster, and its id falls back to 0.
    EXPECT_EQ(shot->Caster(), nullptr);
    EXPECT_EQ(shot->ID(), 0);
    // It flies for the battle that launched it, which recycles it when the fight ends.
    EXPECT_TRUE(game->FireOutFactory()->GetActiveFireOuts().Contains(shot));
    // Recycling through the factory reaches the shot only because it was registered with this
    // battle.
    game->FireOutFactory()->RecycleAll();
    EXPECT_FALSE(shot->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(TakeErrors().IsEmpty());
}

TEST_F(ActionTasksTest, AShotTurnsItsUpAlongItsFlightButNotForAWayTooShortToPointAnywhere) {
    DistantEnemy();
    const TreeRef tree = Run("Aim", first->GetGameObject());
    // Each pair is the flight and the up direction expected after it. The way of 1e-6 to the right
    // keeps (0, 1); had the shot turned, its up would be (1, 0).
    for (const auto& [way, up] : {std::pair(Vector2(1, 0), Vector2(1, 0)),
                                  {Vector2(-1, 0), Vector2(-1, 0)},
                                  {Vector2(0, -1), Vector2(0, -1)},
                                  {Vector2(1e-6f, 0), Vector2(0, 1)},
                                  {Vector2(0, 1e-5f), Vector2(0, 1)}}) {
        tree->SetVariableValue("way", way);
        Rerun(tree);
        const auto shot = tree->GetVariable("out")->Value().Get<Ref<FireOut>>();
        ASSERT_TRUE(shot);
        // Turning the up vector by the shot's rotation shows where its tip points, without
        // comparing angles that may differ by a full turn.
        const Vector3 turned = shot->GetTransform()->Rotation() * Vector3::Up;
        EXPECT_NEAR(turned.x, up.x, 1e-5f) << way.x << " " << way.y;
        EXPECT_NEAR(turned.y, up.y, 1e-5f) << way.x << " " << way.y;
    }
}

TEST_F(ActionTasksTest, AHeroBecomesAnotherOfTheLineUpByADrawSeededWithTheClocksMillisecond) {
    DistantEnemy();
    // Cuts the clock down to a full second, so 1234567 becomes 1234000. Adding a number below 1000
    // then gives a time with exactly that millisecond.
    const std::int64_t second = Clock::UtcMilliseconds() / 1000 * 1000;
    const auto changed = [&](int millisecond, double sharedDraw) {
        // Laid anew for each call, because the change before has replaced the hero in the first
        // cell.
        SetBoard({"A2 . A2 . A2"});
        // The clock is set before the tree runs, since the task takes its seed from the time of
        // the change.
        Clock::SetUtcMilliseconds(second + millisecond);
        Random::SetSource([sharedDraw] { return sharedDraw; });
        Run("Change", HeroesOnBoard(*game->Board())[0]->GetGameObject());
        Random::SetSource({});
        // The first two characters are the letter and the grade of the hero in cell (0, 0).
        return RowText(0).substr(0, 2);
    };
    Set<std::string> drawn;
    for (int millisecond = 0; millisecond < 20; ++millisecond) {
        const std::string hero = changed(millisecond, 0);
        // The letter changes but never stays A, and the grade is kept at 2. The three letters are
        // the rest of the line-up.
        EXPECT_TRUE(hero == "B2" || hero == "C2" || hero == "D2") << hero;
        // The shared draws play no part, and the same millisecond of another second draws alike.
        EXPECT_EQ(changed(millisecond, 0.99), hero) << millisecond;
        // One second later the millisecond is the same, so the seed and the drawn hero are the
        // same too.
        EXPECT_EQ(changed(millisecond + 1000, 0), hero) << millisecond;
        drawn.Add(hero);
    }
    // A task that ignored its seed and took the same hero each time would pass the checks above,
    // but not this one.
    EXPECT_GT(drawn.Count(), 1);
}

TEST_F(ActionTasksTest, APairSwapCountsPlaceholdersAndDropsTheLastOfAnOddList) {
    DistantEnemy();
    // An empty entry counts as half of a pair. If it were removed first, one hero would be left
    // over and nothing would be paired.
    const List<HeroRef> listed{first, nullptr};
    const TreeRef tree = Run("SwapListed", first->GetGameObject());
    tree->SetVariableValue("listed", listed);
    Rerun(tree);
    EXPECT_EQ(tree->ExecutionStatus(), TreeStatus::Success);
    // Time has to pass before the errors are read, because the swap may do its work after the tree
    // has finished.
    Step(2);
    EXPECT_TRUE(TakeErrors().IsEmpty());

    tree->SetVariableValue("listed", List<HeroRef>{first, second, first});
    Rerun(tree);
    // The odd hero is removed from the variable's own list, so later tasks that use the list see
    // two heroes as well.
    EXPECT_EQ(*tree->GetVariable("listed")->Value().Get<ListRef<HeroRef>>(), (List<HeroRef>{first, second}));
}

TEST_F(ActionTasksTest, FiveHeroesSwapInTwoPairsOneAfterTheOther) {
    DistantEnemy();
    // Row 0 now reads A2 A3 A2 A3 A2, so neighbours differ in grade and a swap shows in the text.
    AddHeroes({{1, 0}, {3, 0}}, 3);
    // The search stores five heroes, and the swap drops the fifth from the same list, which leaves
    // two pairs.
    EXPECT_EQ(Output<ListRef<HeroRef>>("Swap", first)->Count(), 4);
    Step(2);
    // Only columns 0 and 1 have changed places. The second pair follows 0.1 s later.
    EXPECT_TRUE(RowText(0).starts_with("A3 A2 A2 A3 A2")) << RowText(0);
    // A pause in between holds the fight, not the swaps.
    game->SetPause(true);
    StepSeconds(0.1f);
    // Columns 2 and 3 have swapped as well, although the battle was paused in between.
    EXPECT_TRUE(RowText(0).starts_with("A3 A2 A3 A2 A2")) << RowText(0);
    game->SetPause(false);
}

TEST_F(ActionTasksTest, ASummonInheritsTheSkillFieldsOfItsHero) {
    // Set before the summon, so that the new enemy can take the field over from its hero.
    game->SkillSet()->AddFieldValue(first->ID(), SkillField::HeroSkillField1, 2.5f);
    float value = 0;
    // 101 is the number of HeroSkillField1. The value starts at 0, so a lookup that finds nothing
    // fails the comparison.
    Output<Ref<Enemy>>("Summon", first)->GetComponent<AI::EnemyCreatorInfo>()->TryGetSkillValue(101, value);
    EXPECT_EQ(value, 2.5f);
}

TEST_F(ActionTasksTest, EffectsEndWithTheirTimeOrWithTheFight) {
    const Ref<Enemy> enemy = DistantEnemy();
    const auto flash = Output<Ref<GameObject>>("Flash", first);
    const auto aura = Output<Ref<GameObject>>("Aura", first);
    // Just short of the flash's duration of 2 s. The next step goes past it, to 2.1 s.
    StepSeconds(1.9f);
    EXPECT_TRUE(flash->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(flash->ActiveSelf());
    // The aura has no time of its own, so it is still on after the flash has gone.
    EXPECT_TRUE(aura->ActiveSelf());
    // The last enemy dies, which ends the fight and so the aura.
    enemy->Die(true, nullptr, false);
    Settle();
    EXPECT_FALSE(aura->ActiveSelf());
}

TEST_F(ActionTasksTest, AHeldEffectLetsGoOnlyOfAnInstanceBackInItsPool) {
    // This tree does not return at once, so it still holds its effect while the test interferes
    // with it.
    const auto switchedOff = Output<Ref<GameObject>>("Held", first);
    const auto recycled = Output<Ref<GameObject>>("Held", first);
    // One effect is merely switched off, the other is really returned to its pool. Both look
    // inactive, and the task has to tell them apart.
    switchedOff->SetActive(false);
    recycled->GetComponent<App::Pool::PooledObject>()->Recycle();
    // Longer than the effect's 2 s, so that both trees have ended and had their chance to recycle.
    StepSeconds(2.5f);
    const auto timesQueued = [](const Ref<GameObject>& effect) {
        const auto pooled = effect->GetComponent<App::Pool::PooledObject>();
        const auto& queue = pooled->Pool->Pool()[pooled->Key];
        // Entries before Taken have already been handed out and do not count. Only the rest of the
        // queue is waiting to be reused.
        return std::count(queue.Items.begin() + queue.Taken, queue.Items.end(), effect);
    };
    // Switching off returned nothing to the pool, so the task still had to do it. Zero would mean
    // that the instance was lost.
    EXPECT_EQ(timesQueued(switchedOff), 1);
    // A second return would put one instance in the queue twice, and two later users would share
    // it.
    EXPECT_EQ(timesQueued(recycled), 1);
}

TEST_F(ActionTasksTest, SparksCutShortByTheEndOfTheFightLeaveTheirEffectsToOthers) {
    const Ref<Enemy> enemy = DistantEnemy();
    Run("Blessing", first->GetGameObject());
    // Far from the end of the flight, which takes 10 s, so the effects are still in use when the
    // fight ends.
    StepSeconds(0.3f);
    enemy->Die(true, nullptr, false);
    Settle();
    // The two sparks and the two glows are back in the pool, and whoever takes them next keeps them.
    const auto original = Oxbow::AssetBundles::AssetBundleManager::Instance()->LoadAsset<GameObject>("test", "fx");
    List<Ref<GameObject>> taken;
    // Three of the four returned effects are taken, so their new owner holds instances that the
    // blessing used before.
    for (int i = 0; i < 3; ++i) {
        taken.Add(GameManager::Instance()->GameObjectPool()->Get(original));
        taken.Last()->SetActive(true);
    }
    // Covers the flight of 10 s and the recycling time of 1 s. A timer left over from the blessing
    // would switch off one of the taken effects by then.
    StepSeconds(11);
    for (const Ref<GameObject>& effect : taken) EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(ActionTasksTest, ProjectileSearchesKeepWhatTheyFoundAndStatisticsStartAfresh) {
    DistantEnemy();
    const TreeRef volley = Run("Volley", first->GetGameObject());
    const auto slow = volley->GetVariable("slow")->Value().Get<Ref<FireOut>>();
    const auto fast = volley->GetVariable("fast")->Value().Get<Ref<FireOut>>();
    // The counts below would mean little if a shot were missing or both variables named the same
    // one.
    ASSERT_TRUE(slow && fast && slow != fast);
    // Both searches ran twice in the run, and the second added to what the first had found.
    for (const char* found : {"near", "boxed"}) {
        const auto shots = volley->GetVariable(found)->Value().Get<ListRef<Ref<FireOut>>>();
        // Two shots found in each of two rounds. A search that emptied its list first would leave
        // 2.
        EXPECT_EQ(shots->Count(), 4) << found;
        EXPECT_EQ(shots->CountIf([&](const Ref<FireOut>& shot) { return shot == slow; }), 2) << found;
        EXPECT_EQ(shots->CountIf([&](const Ref<FireOut>& shot) { return shot == fast; }), 2) << found;
    }

    // The hero itself is no projectile. The first statistics found are kept when the input changes.
    const TreeRef speed = Run("Speed", first->GetGameObject());
    // No shot is set yet, so the task falls back on the hero that owns the tree, which has no
    // flight to report.
    EXPECT_EQ(speed->ExecutionStatus(), TreeStatus::Failure);
    // The fast shot flies at (0, 3), yet (0, 1) is expected for it, because the task keeps the
    // statistics of the slow shot that it found first.
    for (const auto& [shot, velocity] :
         {std::pair(slow, Vector2(0, 1)), {fast, Vector2(0, 1)}, {slow, Vector2(0, 1)}}) {
        speed->SetVariableValue("shot", shot);
        Rerun(speed);
        EXPECT_EQ(speed->ExecutionStatus(), TreeStatus::Success);
        EXPECT_EQ(speed->GetVariable("way")->Value().Get<Vector2>(), velocity);
    }
}

TEST_F(ActionTasksTest, ThePlayersBoardIsSearchedAroundTheOrigin) {
    // Moves the battle's root away from the world origin, so that a box around one can be told
    // from a box around the other.
    game->Root()->SetPosition({0, 10, 0});
    // The box reaches 7.5 up from its centre: 7 lies inside and 8.5 outside when it is centred on
    // the origin. Around the root at 10 it would begin at 2.5 and hold both enemies.
    const Ref<Enemy> inside = EnemyAt({1, 7});
    EnemyAt({1, 8.5f});
    const TreeRef tree = Run("Nearest", first->GetGameObject());
    EXPECT_TRUE(*tree->GetVariable("sorted")->Value().Get<ListRef<Ref<Enemy>>>() == (List<Ref<Enemy>>{inside}));
}

TEST_F(ActionTasksTest, TheMirroredRivalBoardIsSearchedAroundItsOwnRoot) {
    // Where the rival's board stands in a match on two boards.
    game->Root()->SetPosition({0, 10, 0});
    game->ReverseY = true;
    const float line = game->Tower()->Y();
    // Enemies come up from below; both lie outside a box around the world origin.
    const Ref<Enemy> near = EnemyAt({1, line - 1});
    const Ref<Enemy> far = EnemyAt({-1, line - 3});
    // Above the box around the world origin, which ends at 7.5.
    ASSERT_GT(far->GetTransform()->Position().y, 7.5f);
    // Below the upper edge of the box around the root, 10 + 7.5 = 17.5. With both limits met, only
    // a search around the root finds the two enemies.
    ASSERT_LT(near->GetTransform()->Position().y, 17.5f);

    const TreeRef tree = Run("Nearest", first->GetGameObject());
    // Nearest means the distance to the line, 1 against 3, so this result does not depend on the
    // signed order checked below.
    EXPECT_EQ(tree->GetVariable("out")->Value().Get<Ref<GameObject>>(), near->GetGameObject());
    // The castle orders are signed as on the player's board: below the line comes first, the farthest foremost.
    EXPECT_TRUE(*tree->GetVariable("sorted")->Value().Get<ListRef<Ref<Enemy>>>() == (List<Ref<Enemy>>{near, far}));
    EXPECT_EQ(Output<ListRef<Ref<Enemy>>>("ByTower", first)->First(), far);
}

TEST_F(ActionTasksTest, AWalkIsMeasuredFromTheOrigin) {
    const Ref<Enemy> walker = EnemyAt({3, 4});
    const TreeRef tree = Run("Walked", first->GetGameObject());
    // Declared without a value, the variable gets a float here, to which the task adds the length
    // of each walk.
    tree->SetVariableValue("out", 0.0f);
    tree->SetVariableValue("walker", walker);
    const auto walked = [&] { return tree->GetVariable("out")->Value().Get<float>(); };
    Rerun(tree);
    // Nothing was measured before, so the first stretch runs from (0, 0) to (3, 4): the root of 9
    // + 16 is 5.
    EXPECT_FLOAT_EQ(walked(), 5);
    walker->GetTransform()->SetPosition({3, 2});
    Rerun(tree);
    // From (3, 4) to (3, 2) is 2 more. The tree has to be the same one, since its task remembers
    // the last position.
    EXPECT_FLOAT_EQ(walked(), 7);
    walker->GetTransform()->SetPosition({6, 6});
    Rerun(tree);
    // From (3, 2) to (6, 6) is 3 across and 4 up, another 5. The straight distance from the origin
    // would be about 8.5.
    EXPECT_FLOAT_EQ(walked(), 12);
}

TEST_F(ActionTasksTest, ADelayedSwapSparesAHeroThatHasLeft) {
    DistantEnemy();
    AddHeroes({{1, 0}, {3, 0}}, 3);
    Run("Swap", first->GetGameObject());
    Step(2);
    // The first pair has swapped and the second is still waiting, which is the moment this test
    // needs.
    ASSERT_TRUE(RowText(0).starts_with("A3 A2 A2 A3 A2")) << RowText(0);
    // One hero of the second pair leaves before its turn.
    game->RemoveHero({3, 0}, true);
    StepSeconds(0.1f);
    // The partner of the removed hero keeps its cell. It neither moves into the gap nor
    // disappears.
    EXPECT_TRUE(RowText(0).starts_with("A3 A2 A2 . A2")) << RowText(0);
    EXPECT_TRUE(TakeErrors().IsEmpty());
}

TEST_F(ActionTasksTest, DelayedSwapsEndWithTheBattle) {
    DistantEnemy();
    AddHeroes({{1, 0}, {3, 0}}, 3);
    // Tweens that are already running are counted first, so that the check below sees only what
    // the swap adds.
    const int idle = Tweens::ActiveCount();
    Run("Swap", first->GetGameObject());
    // One tween holds the delayed second pair.
    EXPECT_EQ(Tweens::ActiveCount(), idle + 1);
    Step(2);
    ASSERT_TRUE(RowText(0).starts_with("A3 A2 A2 A3 A2")) << RowText(0);
    // The second pair is due 0.1 s after the first. Only the battle is unloaded, not every tween killed.
    GameManager::Instance()->ClearGame();
    // Well before the second pair is due, nothing of the battle is tweening any more.
    Step(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Goes past the moment at which the second pair was due. A swap that still ran would now reach
    // for a board that is gone.
    StepSeconds(0.2f);
    EXPECT_TRUE(TakeErrors().IsEmpty());
}

/// Heroes of grade 3 are those of the sample game, which fight with their own trees.
ContentTest::Sources WithSampleArchers() {
    // The trees and the other templates stay as they are. Only heroes of grade 3 get a tree that
    // attacks.
    ContentTest::Sources files = Templates();
    // The third grade takes after the second, which idles here.
    files["battle/heroes/wren_3.yaml"] = "use: HeroUnit\ntree: battle/trees/wren";
    return files;
}

class SampleHeroTasksTest : public ActionTasksTest {
protected:
    SampleHeroTasksTest() : ActionTasksTest(WithSampleArchers()) {}
};

TEST_F(SampleHeroTasksTest, AHeroRaisedInTheFightFightsOnWithItsTreeOnEitherBoard) {
    DistantEnemy();
    // The second hero goes from grade 2, which idles here, to grade 3, whose template has a
    // fighting tree.
    Run("Raise", first->GetGameObject());
    const HeroRef raised = HeroesOnBoard(*game->Board())[1];
    ASSERT_EQ(raised->Grade(), 3);
    // Proves that a new hero was made, so its tree was started during the fight and not at the
    // start of it.
    ASSERT_NE(raised, second);

    // The other two idle, so only the raised hero can hit. On the mirrored board enemies come up from below.
    for (const bool mirrored : {false, true}) {
        game->ReverseY = mirrored;
        // Made without EnemyAt, whose 1000 extra hit points would make the enemy last much longer.
        const Ref<Enemy> enemy = game->EnemyRefresher()->CreateEnemy(Slime);
        const float line = game->Tower()->Y();
        // In the same column as the hero and 4 away from the line, on the side that enemies come
        // from on this board.
        enemy->GetTransform()->SetPosition({raised->GetTransform()->Position().x, mirrored ? line - 4 : line + 4});
        enemy->GetGameObject()->SetActive(true);
        // A set, so many hits by one hero count as one attacker.
        Set<Ref<IAttacker>> attackers;
        EventSubscriber subscriber;
        subscriber.Subscribe<EnemyDamageEvent>([&](const EnemyDamageEvent& event) { attackers.Add(event.Attacker()); },
                                               game);
        EXPECT_TRUE(StepUntil([&] { return enemy->Dead(); }, 10)) << mirrored;
        subscriber.Dispose();
        // Exactly one attacker, so neither the idle heroes nor anything else helped.
        EXPECT_EQ(attackers.Count(), 1) << mirrored;
        EXPECT_TRUE(attackers.Contains(raised)) << mirrored;
    }
}

constexpr int FrostSkin = 10102;

/// Every hero wears the skin that replaces whatever is named "arrow".
class SkinnedHeroTasksTest : public ActionTasksTest {
protected:
    void SetUp() override {
        // The skins go into the chapter before the base SetUp, because the battle started there
        // takes its heroes from it.
        for (auto& hero : chapter->Heroes) hero.SkinID = FrostSkin;
        ActionTasksTest::SetUp();
    }
};

TEST_F(SkinnedHeroTasksTest, AHerosSkinReplacesItsProjectilesAndEffects) {
    ASSERT_EQ(first->ID(), 101);
    // The enemy is the counter-example: it runs the same tree in the same battle, and its arrow
    // keeps the plain name because it wears no skin.
    for (const auto& [caster, name] :
         {std::pair(first->GetGameObject(), "arrow_frost"), {DistantEnemy()->GetGameObject(), "arrow"}}) {
        // The tree shoots battle/projectiles/arrow and plays effects/arrow. The two lie in
        // different folders but share the name by which a skin replaces them.
        const TreeRef tree = Run("Frost", caster);
        EXPECT_EQ(tree->GetVariable("shot")->Value().Get<Ref<FireOut>>()->GetGameObject()->Name(), name);
        EXPECT_EQ(tree->GetVariable("out")->Value().Get<Ref<GameObject>>()->Name(), name);
    }
}

}  // namespace
