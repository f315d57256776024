// Tasks that test, read, change or end the buffs that enemies already have.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/buffs/EnemyBuffType.h"
#include "battle/buffs/HeroBuffType.h"

namespace App::GamePlay::Behaviors {

// The conditions fail for a missing or dead enemy. Finished buffs count only where a task says so.

/// By any caster, unless `CasterHero` holds one.
class TREE_CATEGORY("GameCore") EnemyHasBuff : public ConditionalTask {
public:
    SharedEnemy Enemy;
    SharedInt BuffID;
    SharedHero CasterHero;

    TreeStatus OnUpdate() override;
};

/// An empty `Hero` matches the buffs without a caster.
class TREE_CATEGORY("GameCore") EnemyHasBuffByCaster : public ConditionalTask {
public:
    SharedEnemy Enemy;
    SharedInt BuffID;
    SharedHero Hero;

    TreeStatus OnUpdate() override;
};

class HasBuffDistinctByID : public ElementConditional {
public:
    SharedEnemy Enemy;
    SharedInt BuffID;
    /// Only a buff of the tree's own hero.
    SharedBool ByCaster = false;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore") HasBuffType : public ConditionalTask {
public:
    SharedEnemy Enemy;
    Buff::EnemyBuffType Type = Buff::EnemyBuffType::None;

    TreeStatus OnUpdate() override;
};

/// Whether there is a buff of any other type, finished or not.
class TREE_CATEGORY("GameCore") HasBuffButExpectType : public ConditionalTask {
public:
    SharedEnemy Enemy;
    Buff::EnemyBuffType Type = Buff::EnemyBuffType::None;

    TreeStatus OnUpdate() override;
};

/// Counts the entries of `Types` that the enemy has, and succeeds also with none.
class TREE_CATEGORY("GameCore") HasBuffTypes : public ConditionalTask {
public:
    SharedEnemy Enemy;
    SharedIntList Types;
    SharedInt BuffCount;

    TreeStatus OnUpdate() override;
};

/// A buff's level is its stack count plus one.
class TREE_CATEGORY("GameCore") GetAttributeBuffLevel : public ConditionalTask {
public:
    SharedEnemy Enemy;
    SharedInt BuffId;
    SharedInt OutPut;
    SharedHero CastByHero;

    TreeStatus OnUpdate() override;
};

/// The highest level among all casters, or 0. Fails without a living enemy.
class TREE_CATEGORY("GameCore") GetBuffLevelCount : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedInt BuffId;
    SharedInt OutPut;

    TreeStatus OnUpdate() override;
};

/// The highest level among all casters; 0 also without a living enemy.
class TREE_CATEGORY("GameCore") GetEnemyDotBuffSuperposition : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedInt BuffID;
    SharedInt CurrentSuperposition;

    TreeStatus OnUpdate() override;
};

/// Of `Enemy`, else the own enemy; finished buffs too.
class GetEnemyBuffCount : public ElementAction {
public:
    SharedEnemy Enemy;
    /// 0 counts all.
    SharedInt Label;
    SharedInt Count;

    TreeStatus OnUpdate() override;
};

/// The whole lifetime of a buff on `Enemy`, else on the own enemy; finished buffs too.
class GetEnemyBuffDuration : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedInt BuffId;
    SharedFloat Duration;

    TreeStatus OnUpdate() override;
};

/// Wears the resistance down, as adding the buff would.
class GetEnemyBuffResistantDuration : public ElementAction {
public:
    SharedEnemy Enemy;
    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;
    SharedFloat OriginalDuration;
    SharedFloat Duration;

    TreeStatus OnUpdate() override;
};

/// The damage over time of that type that hurts most each second.
class GetEnemyDotBuffInfo : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedEnemyDotBuff DotBuff;
    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;

    TreeStatus OnUpdate() override;
};

/// Finished buffs too.
class TREE_CATEGORY("GameCore/Getter") GetEnemyDotCount : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedInt Count;
    SharedInt TypeCount;

    TreeStatus OnUpdate() override;
};

/// The stacks on the enemy and on the hero together.
class GetMadnessMarkStack : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedHero Hero;
    SharedInt StackCount;

    TreeStatus OnUpdate() override;
};

/// Over all living enemies of the own battle.
class CountAndClearMadnessMark : public ElementAction {
public:
    SharedBool ClearAfterCount = true;
    SharedGameObject ClearVfxPrefab;
    SharedFloat VfxDuration = 1.0f;
    SharedInt TotalStackCount;
    SharedInt EnemyCount;

    TreeStatus OnUpdate() override;

private:
    void PlayClearVfx(Vector3 position) const;
};

/// Adds the number of heroes with such a buff to what `OutPutCount` holds.
class GetBoardBuffCount : public ElementAction {
public:
    Buff::HeroBuffType Type = Buff::HeroBuffType::None;
    SharedInt OutPutCount;

    TreeStatus OnUpdate() override;
};

/// Keeps in the list only the enemies with the buff, or only those without.
class TREE_CATEGORY("GameCore") EnemiesOperationByBuffId : public ActionTask {
public:
    enum class Operation { Inclusive, Exclusive };

    SharedEnemyList Enemies;
    /// A row of the enemy buff table.
    SharedInt BuffTypeId;
    Operation OperationType = Operation::Inclusive;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore") EnemiesOperationByBuffType : public ActionTask {
public:
    enum class Operation { Inclusive, Exclusive };

    SharedEnemyList Enemies;
    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;
    /// Counts finished buffs too.
    SharedBool CompriseCooldown = false;
    Operation OperationType = Operation::Inclusive;

    TreeStatus OnUpdate() override;
};

/// Fails only for an empty `Enemies`.
class TREE_CATEGORY("GameCore/Operation") GetEnemyListHasBuff : public ActionTask {
public:
    SharedEnemyList Enemies;
    SharedInt BuffId;
    SharedEnemy FirstTarget;
    SharedGameObject FirstTargetGameObject;
    SharedEnemyList OutTargets;

    TreeStatus OnUpdate() override;
};

/// Adds `Duration` to the lifetime of the buffs of `Enemy`, else of `Enemies`. Endless buffs stay endless.
class TREE_CATEGORY("GameCore") ModifyBuffDuration : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedEnemyList Enemies;
    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;
    SharedFloat Duration;

    TreeStatus OnUpdate() override;
};

/// Restarts the buffs of `Enemy`, else of `Enemies`, as far as their rows allow it.
class TREE_CATEGORY("GameCore") RefreshBuffDuration : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedEnemyList Enemies;
    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;

    TreeStatus OnUpdate() override;
};

/// From `Enemy`, else the own enemy. The first that is given of `All`, `LabelList`, `BuffID` and `BuffType` selects.
class RemoveEnemyBuff : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedInt BuffID;
    Buff::EnemyBuffType BuffType = Buff::EnemyBuffType::None;
    /// Narrows the choice by id or by type.
    SharedHero CastByHero;
    SharedIntList LabelList;
    SharedBool All;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
