// The tasks that summon enemies, and heal, hold, scale and kill them.
#pragma once

#include "battle/behaviours/ActionSupport.h"
#include "battle/buffs/EnemyBuffType.h"

namespace App::GamePlay {
class IBehaviorOwner;
namespace AI {
class EnemyCreatorInfo;
}
}  // namespace App::GamePlay

namespace App::GamePlay::Behaviors {

/// Adds the way that the enemy has walked since the last run. The position seen last is kept from run to run, and
/// starts at the origin, so the first run adds the enemy's distance from there.
class CalculateEnemyMoveDistance : public ElementAction {
public:
    SharedEnemy InputEnemy;
    SharedFloat OutputDistance;

    TreeStatus OnUpdate() override;

private:
    Vector2 _previewPosition;
};

/// A standing order for the enemies that a battle creates from now on. Each run adds one, and the holder of the tree
/// ends them. Fails when that holder has no subscriber, or the battle is not fighting.
class EnemyCreationOrder : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedFloat Value;

    TreeStatus OnUpdate() override;

protected:
    virtual void Apply(GamePlay::Enemy& enemy) const = 0;

private:
    /// The holder of this tree on its object, found once for the task's life.
    Ref<IBehaviorOwner> _owner;
};

class ChangeEnemyAttributeWhenCreated : public EnemyCreationOrder {
public:
    Buff::EnemyAttributeField Field{};

protected:
    void Apply(GamePlay::Enemy& enemy) const override;
};

/// `Value` is the share of hit points to add.
class ChangeEnemyMaxHpWhenCreated : public EnemyCreationOrder {
public:
    SharedBool IncludeBoss = false;

protected:
    void Apply(GamePlay::Enemy& enemy) const override;
};

/// Summons into either battle. The enemies inherit the skill fields of the tree's hero or lord.
class CreateEnemyToTargetGameAction : public ElementAction {
public:
    SharedInt SummonId;
    SharedInt SummonCount;
    /// Somewhere on the row where enemies appear, rather than at `Position`.
    bool UseAutoPosition = false;
    SharedVector2 Position;
    SharedInt ExtraHp;
    bool ShowPortalEffect = false;
    GameFlag TargetGame = GameFlag::Self;
    /// Fails when that battle is not fighting.
    bool NullReturnFalse = false;
    SharedEnemyList OutEnemies;
    SharedEnemy FirstEnemy;
    SharedGameObject FirstEnemyGo;

    TreeStatus OnUpdate() override;

private:
    void HandOverFields(const GamePlay::Enemy& enemy) const;
};

/// Reads a field that the tree's enemy has inherited. Fails without an `EnemyCreatorInfo`.
class EnemyGetCreatorSkillField : public ElementAction {
public:
    SharedInt SkillField;
    SharedFloat Value;
    SharedInt IntValue;
    SharedBool NullReturnFalse;

    TreeStatus OnUpdate() override;

private:
    /// Found once for the task's life.
    Ref<AI::EnemyCreatorInfo> _enemyCreatorInfo;
};

class TREE_CATEGORY("GameCore/EnemyAction") EnemyHeal : public ActionTask {
public:
    /// Goes before `TargetEnemies`.
    SharedEnemy TargetEnemy;
    SharedEnemyList TargetEnemies;
    SharedBool IsPercentage;
    /// A share of the enemy's full hit points, from 0 to 1.
    SharedFloat Percentage;
    SharedInt Health;

    TreeStatus OnUpdate() override;
};

/// Stops nest: each needs its own restart.
class EnemyMoveSwitch : public ElementAction {
public:
    SharedBool Stop = true;

    TreeStatus OnUpdate() override;
};

/// A death without a killer, so nobody is rewarded.
class EnemySuicideAction : public ElementAction {
public:
    SharedBool ShowEffect = true;

    TreeStatus OnUpdate() override;
};

/// On the listed cells, else on the single cell, else spread out behind the tree's enemy.
class EnemySummonAction : public ElementAction {
public:
    SharedInt SummonId;
    /// For each cell.
    SharedInt SummonCount;
    SharedFloat SummonXPosition;
    SharedFloat SummonYPosition;
    SharedBool UseSingleIndex;
    SharedInt SummonXSingleIndex;
    SharedInt SummonYSingleIndex;
    SharedBool UseIndex;
    SharedVector2IntList SummonListIndex;
    SharedInt ExtraHp;

    TreeStatus OnUpdate() override;
};

class EnemySummonOneEnemy : public ElementAction {
public:
    SharedInt SummonId;
    SharedVector2 SummonPosition;
    SharedEnemy TargetEnemy;

    TreeStatus OnUpdate() override;
};

/// One enemy where the tree's own stands.
class EnemySummonSetHpAction : public ElementAction {
public:
    SharedInt SummonId;
    /// The share of hit points to add.
    SharedFloat FinalHpRatio;

    TreeStatus OnUpdate() override;
};

/// Does nothing, and succeeds.
class TREE_CATEGORY("GameCore/EnemyAction") HideEnemy : public ElementAction {
public:
    SharedEnemy Enemy;

    TreeStatus OnUpdate() override { return TreeStatus::Success; }
};

/// Destroys the enemy's `EnemySummon`; fails when it has none.
class RemoveScriptEnemySummon : public ElementAction {
public:
    TreeStatus OnUpdate() override;
};

/// Holds a hero until the enemy dies. Fails without an `EnemyDisableHero`.
class TREE_CATEGORY("GameCore/EnemyAction") SetEnemyDisableHero : public ElementAction {
public:
    /// The tree's own enemy when empty.
    SharedEnemy Enemy;
    SharedHero TargetHero;

    TreeStatus OnUpdate() override;
};

/// Multiplies the enemy's hit points by (1 + `AddRadio`) x level x (grade - 1) of the tree's living hero.
class SetEnemyMaxHpByHeroGradeAndLevelAction : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedFloat AddRadio;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
