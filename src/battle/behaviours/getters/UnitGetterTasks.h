// The tasks that read enemies, projectiles, the tower and the state of the battle.
#pragma once

#include "battle/behaviours/ActionSupport.h"

namespace App::GamePlay {
class EnemyTriggerEnter2D;
}

namespace App::GamePlay::AI {
class IFireOutMoveStatistics;
}

namespace App::GamePlay::Behaviors {

/// The id under which the enemy's buffs on heroes are filed.
class GetEnemyCasterID : public ElementAction {
public:
    SharedEnemy Enemy;
    SharedInt CasterID;

    TreeStatus OnUpdate() override;
};

/// The object of the enemy's hit-point bar; none when it has no bar.
class GetEnemyHpProgress : public ElementAction {
public:
    SharedGameObject EnemyGameObject;
    SharedGameObject OutputGameObject;

    TreeStatus OnUpdate() override;
};

/// Of the row's first stage. Fails for an id without a row.
class GetEnemyBaseHp : public ActionTask {
public:
    SharedInt EnemyID;
    SharedInt BaseHp;

    TreeStatus OnUpdate() override;
};

/// Fails without an enemy.
class GetEnemyGameObject : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedGameObject Output;

    TreeStatus OnUpdate() override;
};

/// Fails without an enemy.
class GetEnemyHealth : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedFloat HP;
    SharedFloat MaxHp;
    SharedFloat HpPercent;

    TreeStatus OnUpdate() override;
};

/// Without an enemy, writes nothing and succeeds.
class GetEnemyPosition : public ActionTask {
public:
    SharedEnemy Enemy;
    SharedVector3 Position3;
    SharedVector2 Position2;

    TreeStatus OnUpdate() override;
};

class GetEnemyListPositions : public ElementAction {
public:
    SharedEnemyList EnemyList;
    SharedVector2List Positions;

    TreeStatus OnUpdate() override;
};

/// Takes over the enemies that an `EnemyTriggerEnter2D` has collected, so each is delivered once.
class GetTriggerEnteredEnemies : public ActionTask {
public:
    /// The tree's own object when empty.
    SharedGameObject TargetGameObject;
    bool FailOnNoResult = false;
    /// Goes before `FailOnNoResult`.
    bool ReturnUntilFound = false;
    /// Without it, they are appended.
    bool ClearList = false;
    SharedEnemyList Enemies;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnBehaviorComplete() override;
    void OnReset() override;

private:
    Ref<EnemyTriggerEnter2D> _trigger;
    Ref<GameObject> _triggerObject;
};

/// Fails without a `HeroEnemyDeadMonitor`.
class GetEnemyDeadKilledData : public ElementAction {
public:
    SharedInt YouKillCount;
    /// Becomes the monitor's own list.
    SharedVector2List EnemyDeadPositions;

    TreeStatus OnUpdate() override;
};

/// Fails without a `HeroEnemyDeadMonitor`.
class ClearEnemyDeadKilledData : public ElementAction {
public:
    TreeStatus OnUpdate() override;
};

/// How many enemies the day's wave brings; 0 when there is no such battle.
class GetTodayEnemyCount : public ElementAction {
public:
    /// 0 chooses the own battle, as `Self` does.
    Behaviors::GameFlag GameFlag{};
    SharedInt Count;

    TreeStatus OnUpdate() override;
};

/// Fails without a projectile.
class FireOutGetter : public ActionTask {
public:
    /// The tree's own projectile when empty.
    SharedFireOut InputFireOut;

protected:
    Ref<FireOut> Subject() const;
};

/// Fails without a projectile. Without `InputFireOut`, reads the projectile whose tree it is on.
class ElementFireOutGetter : public ElementAction {
public:
    SharedFireOut InputFireOut;

protected:
    Ref<FireOut> Subject() const;
};

class GetFireOutGameObject : public ElementFireOutGetter {
public:
    SharedGameObject FireOutGameObject;

    TreeStatus OnUpdate() override;
};

/// Also fails when the projectile's mover keeps no statistics. Keeps the first statistics that it finds, also when the
/// input changes, until a reset.
class GetFireOutMoveStatistics : public ElementFireOutGetter {
public:
    SharedFloat OutputMoveDistance;
    SharedVector2 OutputVelocity;

    TreeStatus OnUpdate() override;
    void OnReset() override;

private:
    Ref<AI::IFireOutMoveStatistics> _statistics;
};

class GetFireOutOwner : public FireOutGetter {
public:
    SharedHero Hero;
    SharedEnemy Enemy;
    SharedGameObject ElementGo;

    TreeStatus OnUpdate() override;
};

/// Writes nothing unless that battle is fighting.
class GetTowerHp : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedInt CurrentHp;
    SharedInt MaxHp;

    TreeStatus OnUpdate() override;
};

class GetTowerState : public ProvidedGameAction {
public:
    SharedInt OutputHp;
    SharedInt OutputMaxHp;
    SharedInt OutputShield;
    SharedFloat OutputHpPercent;

    TreeStatus OnUpdate() override;
};

class GetCurDay : public ElementAction {
public:
    SharedInt Day;

    TreeStatus OnUpdate() override;
};

class GetGameIntRecord : public ElementAction {
public:
    SharedString Key;
    SharedInt Record;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
