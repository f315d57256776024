// The tasks that read enemies, projectiles, the tower and the state of the battle.
#include "battle/behaviours/getters/UnitGetterTasks.h"

#include "battle/Game.h"
#include "battle/behaviours/BehaviorGameUtility.h"
#include "battle/units/DeathMonitors.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/enemies/EnemyTriggerEnter2D.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "battle/units/projectiles/FireOutMovers.h"
#include "battle/units/tower/Tower.h"
#include "config/ConfigManager.h"
#include "config/tables/EnemyTables.h"
#include "ui/battle/EnemyHpProgress.h"

namespace App::GamePlay::Behaviors {

// Copies the state of enemies, projectiles, the tower and the battle into shared variables of the
// behaviour tree. Most tasks look up their source anew on each update, but
// `GetTriggerEnteredEnemies` holds its trigger from start to completion and
// `GetFireOutMoveStatistics` holds its statistics until a reset. Two tasks also change what they
// read from: `GetTriggerEnteredEnemies` empties the trigger's list, and `ClearEnemyDeadKilledData`
// empties the death monitor. A missing source either fails or succeeds with the outputs unchanged,
// depending on the task.
TreeStatus GetEnemyCasterID::OnUpdate() {
    if (Enemy) CasterID = Enemy->GetHeroBuffCasterID();
    return TreeStatus::Success;
}

TreeStatus GetEnemyHpProgress::OnUpdate() {
    if (!EnemyGameObject) return TreeStatus::Success;
    const auto bar = EnemyGameObject->GetComponentInChildren<UI::EnemyHpProgress>(true);
    // An object without a bar clears the output, whereas a missing `EnemyGameObject` above leaves
    // it alone.
    OutputGameObject = bar ? bar->GetGameObject() : nullptr;
    return TreeStatus::Success;
}

TreeStatus GetEnemyBaseHp::OnUpdate() {
    // Ids below 1 fail without a table lookup.
    if (EnemyID.Value() < 1) return TreeStatus::Failure;
    const auto row = ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(EnemyID);
    if (!row) return TreeStatus::Failure;
    BaseHp = row->Hp.First();
    return TreeStatus::Success;
}

TreeStatus GetEnemyGameObject::OnUpdate() {
    if (!Enemy) return TreeStatus::Failure;
    Output = Enemy->GetGameObject();
    return TreeStatus::Success;
}

TreeStatus GetEnemyHealth::OnUpdate() {
    if (!Enemy) return TreeStatus::Failure;
    HP = static_cast<float>(Enemy->Hp());
    MaxHp = static_cast<float>(Enemy->MaxHp());
    HpPercent = ShareOfMaxHp(*Enemy);
    return TreeStatus::Success;
}

TreeStatus GetEnemyPosition::OnUpdate() {
    if (!Enemy) return TreeStatus::Success;
    Position3 = WorldPointOf(Enemy);
    Position2 = Position3->XY();
    return TreeStatus::Success;
}

TreeStatus GetEnemyListPositions::OnUpdate() {
    // Puts a new list into `Positions`, in the order of the enemies. No enemies means an empty
    // list and still a success.
    Positions = NewList(UnitsOf(EnemyList).Select([](const Ref<Enemy>& enemy) { return WorldPointOf(enemy).XY(); }));
    return TreeStatus::Success;
}

void GetTriggerEnteredEnemies::OnStart() {
    const Ref<GameObject> target = GetDefaultGameObject(TargetGameObject);
    // The component is looked up only when the object differs from the one remembered.
    if (target == _triggerObject) return;
    _trigger = target->GetComponent<EnemyTriggerEnter2D>();
    _triggerObject = target;
}

// With `ReturnUntilFound`, an empty trigger keeps the task running and the next tick asks the same
// trigger again. Otherwise `FailOnNoResult` decides between failure and success.
TreeStatus GetTriggerEnteredEnemies::OnUpdate() {
    // An object without the trigger component would throw here; it answers as for an empty list.
    if (!_trigger || _trigger->Enemies()->IsEmpty())
        return ReturnUntilFound ? TreeStatus::Running : SuccessIf(!FailOnNoResult);
    // Reached only when there is something to deliver, so an empty poll leaves the earlier
    // contents of `Enemies` in place even with `ClearList` set.
    if (ClearList) ListOf(Enemies).Clear();
    ListOf(Enemies).AddRange(*_trigger->Enemies());
    // Must follow the copy above, or the enemies would be lost. The trigger's own list is emptied,
    // so another task that reads the same trigger won't get them.
    _trigger->Enemies()->Clear();
    return TreeStatus::Success;
}

// Both must be dropped together. `OnStart` compares only `_triggerObject`, so a remembered object
// with a null trigger would skip the lookup and find nothing.
void GetTriggerEnteredEnemies::OnBehaviorComplete() {
    _trigger = nullptr;
    _triggerObject = nullptr;
}

void GetTriggerEnteredEnemies::OnReset() {
    OnBehaviorComplete();
    TargetGameObject.Replace(nullptr);
}

TreeStatus GetEnemyDeadKilledData::OnUpdate() {
    const auto monitor = GetComponent<HeroEnemyDeadMonitor>();
    if (!monitor) return TreeStatus::Failure;
    YouKillCount = monitor->KillEnemyCount();
    // The list is shared but the count is a copy. After `ClearEnemyDeadKilledData` this variable
    // shows an empty list, while `YouKillCount` keeps its number until the next read.
    EnemyDeadPositions = monitor->EnemyDeadPositions();
    return TreeStatus::Success;
}

TreeStatus ClearEnemyDeadKilledData::OnUpdate() {
    const auto monitor = GetComponent<HeroEnemyDeadMonitor>();
    if (!monitor) return TreeStatus::Failure;
    // Emptied in place, not replaced, so everyone who holds this list sees it empty.
    monitor->EnemyDeadPositions()->Clear();
    monitor->SetKillEnemyCount(0);
    return TreeStatus::Success;
}

TreeStatus GetTodayEnemyCount::OnUpdate() {
    const auto game = BehaviorGameUtility::GetGame(GameFlag, Game());
    // Writes 0 without a battle, unlike `GetCurDay`, which keeps the old value.
    Count = game ? game->EnemyRefresher()->GetEnemyCount() : 0;
    return TreeStatus::Success;
}

// An input projectile goes first; otherwise the component is sought on the task's own object.
Ref<FireOut> FireOutGetter::Subject() const {
    return InputFireOut ? InputFireOut.Value() : GetComponent<FireOut>();
}

// Falls back to the unit that runs the tree, which gives null when that unit is not a projectile.
Ref<FireOut> ElementFireOutGetter::Subject() const {
    return InputFireOut ? InputFireOut.Value() : As<FireOut>(_fightElement);
}

TreeStatus GetFireOutGameObject::OnUpdate() {
    const Ref<FireOut> fireOut = Subject();
    if (!fireOut) return TreeStatus::Failure;
    FireOutGameObject = fireOut->GetGameObject();
    return TreeStatus::Success;
}

TreeStatus GetFireOutMoveStatistics::OnUpdate() {
    // Once found, the statistics are used without asking `Subject()` again. A failed search stores
    // null, so the next update searches anew.
    if (!_statistics.Get()) {
        const Ref<FireOut> fireOut = Subject();
        _statistics = fireOut ? fireOut->GetComponent<AI::IFireOutMoveStatistics>() : nullptr;
        if (!_statistics) return TreeStatus::Failure;
    }
    OutputMoveDistance = _statistics->MoveDistance();
    OutputVelocity = _statistics->Velocity();
    return TreeStatus::Success;
}

// Without this, a task used again would go on reporting the movement of the earlier projectile.
void GetFireOutMoveStatistics::OnReset() {
    _statistics = nullptr;
}

TreeStatus GetFireOutOwner::OnUpdate() {
    const Ref<FireOut> fireOut = Subject();
    if (!fireOut) return TreeStatus::Failure;
    const Ref<FightElement>& caster = fireOut->Caster();
    // Both outputs are written every time, so the one that doesn't fit the caster is cleared and
    // no owner of an earlier projectile stays behind.
    Hero = As<GamePlay::Hero>(caster);
    Enemy = As<GamePlay::Enemy>(caster);
    // A projectile without a caster would throw here; its owner's object is then none.
    ElementGo = caster ? caster->GetGameObject() : nullptr;
    return TreeStatus::Success;
}

TreeStatus GetTowerHp::OnUpdate() {
    // Needs a battle that is fighting, while `GetTowerState` reads the tower in any state of its
    // own battle.
    if (const auto game = GameInFight(TargetGame, Game())) {
        CurrentHp = game->Tower()->Hp();
        MaxHp = game->Tower()->MaxHp();
    }
    return TreeStatus::Success;
}

TreeStatus GetTowerState::OnUpdate() {
    // An object outside any battle would throw here; the outputs keep their values.
    if (const auto game = Game()) {
        const Tower& tower = *game->Tower();
        OutputHp = tower.Hp();
        OutputMaxHp = tower.MaxHp();
        OutputShield = tower.Shield();
        OutputHpPercent = ShareOfMaxHp(tower);
    }
    return TreeStatus::Success;
}

// Without a battle `Day` keeps its last value and the task still succeeds; `GetGameIntRecord` does
// the same with `Record`.
TreeStatus GetCurDay::OnUpdate() {
    if (const auto game = Game()) Day = game->Day();
    return TreeStatus::Success;
}

TreeStatus GetGameIntRecord::OnUpdate() {
    if (const auto game = Game()) Record = game->GetGameIntRecord(Key);
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
