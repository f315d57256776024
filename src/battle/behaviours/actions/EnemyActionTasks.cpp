// The tasks that summon enemies, and heal, hold, scale and kill them.
#include "battle/behaviours/actions/EnemyActionTasks.h"

#include "base/Random.h"
#include "battle/Game.h"
#include "battle/board/Board.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/skills/SkillSet.h"
#include "battle/units/IBehaviorOwner.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/enemies/EnemyEvents.h"
#include "battle/units/enemies/EnemyRefresher.h"
#include "battle/units/enemies/ai/EnemyAIHelper.h"
#include "battle/units/enemies/ai/EnemyBehaviours.h"
#include "battle/units/enemies/ai/EnemyMovers.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/lord/Lord.h"
#include "battle/units/lord/LordItem.h"
#include "config/tables/HeroTables.h"
#include "engine/behaviour/BehaviorTree.h"
#include "foundation/events/EventSubscriber.h"

namespace App::GamePlay::Behaviors {

namespace {

using AI::EnemyAIHelper;

// Red, green, blue and alpha: opaque green, which EnemyHeal passes along with each heal.
constexpr Color HealColor{0, 1, 0, 1};

}  // namespace

// Sums straight lines between the positions seen at successive runs, so a detour between two runs
// is not counted. An enemy seen at (0, 0) and then at (3, 4) adds 5, however it got there. The
// total is only ever added to here, so a tree that wants a fresh count must clear OutputDistance
// itself.
TreeStatus CalculateEnemyMoveDistance::OnUpdate() {
    // An enemy that is gone, or was never given, has no position to measure from.
    if (!InputEnemy) return TreeStatus::Success;
    const Vector2 position = WorldPointOf(InputEnemy);
    OutputDistance += Vector2::Distance(position, _previewPosition);
    _previewPosition = position;
    return TreeStatus::Success;
}

TreeStatus EnemyCreationOrder::OnUpdate() {
    // An object can hold several behaviour owners, so the right one is picked by the tree it runs,
    // not by being the first found.
    const auto holdsThisTree = [this](const Ref<IBehaviorOwner>& holder) { return holder->Behavior() == Owner(); };
    if (!_owner) _owner = GetGameObject()->GetComponents<IBehaviorOwner>().Find(holdsThisTree);
    const auto holder = As<IEventSubscriberGetter>(_owner);
    const auto game = GameInFight(TargetGame, Game());
    if (!holder || !holder->Subscriber() || !game) return TreeStatus::Failure;
    // The handler holds a counted reference to the task, so the task outlives its own run for as
    // long as the subscription is kept. Apply reads the task's fields when an enemy appears, so a
    // Value changed after this run also counts for later enemies.
    const auto onCreated = [order = Ref<EnemyCreationOrder>(this)](const EnemyCreatedEvent& event) {
        order->Apply(*event.Enemy());
    };
    holder->Subscriber()->Subscribe<EnemyCreatedEvent>(onCreated, game);
    return TreeStatus::Success;
}

void ChangeEnemyAttributeWhenCreated::Apply(Enemy& enemy) const {
    enemy.BuffSet()->ChangeAttribute(Field, Value);
}

// A boss is left as it is unless IncludeBoss is set; other enemies always get the ratio.
void ChangeEnemyMaxHpWhenCreated::Apply(Enemy& enemy) const {
    if (IncludeBoss || !enemy.IsBoss()) enemy.SetMaxHpAddRatio(Value);
}

TreeStatus CreateEnemyToTargetGameAction::OnUpdate() {
    const auto game = GameInFight(TargetGame, Game());
    if (!game) return SuccessIf(!NullReturnFalse);
    Vector2 position = Position;
    if (UseAutoPosition) {
        // Columns count from 0, so a board of 7 columns gives a range from 0 to 6. The pick is a
        // float and may fall between two columns.
        const float lastColumn = static_cast<float>(game->Board()->ColumnCount() - 1);
        position = game->EnemyRefresher()->GetDefaultStartPosition(Random::Range(0.0f, lastColumn));
    }
    OutEnemies =
        EnemyAIHelper::CreateEnemyToTargetGame(game, SummonId, SummonCount, position, ShowPortalEffect, ExtraHp);
    const List<Ref<Enemy>> made = UnitsOf(OutEnemies);
    // With nothing summoned, OutEnemies has already been replaced, but FirstEnemy and FirstEnemyGo
    // keep what an earlier run stored.
    if (made.IsEmpty()) return TreeStatus::Success;
    FirstEnemy = made.First();
    FirstEnemyGo = made.First()->GetGameObject();
    for (const Ref<Enemy>& enemy : made) HandOverFields(*enemy);
    return TreeStatus::Success;
}

// The hero goes before the lord, and a tree with neither leaves the enemy's info untouched. The
// hero's fields come from the skill set of the tree's own battle, even when the enemy was summoned
// into the other one.
void CreateEnemyToTargetGameAction::HandOverFields(const Enemy& enemy) const {
    const auto info = enemy.GetComponent<AI::EnemyCreatorInfo>();
    if (!info) return;
    if (_hero) {
        info->SetCreator(_hero->ID(), Game()->SkillSet()->FieldValues().GetOrDefault(_hero->ID()));
    } else if (_lord) {
        info->SetCreator(_lord->ID(), _lord->Root()->Attributes());
    }
}

TreeStatus EnemyGetCreatorSkillField::OnUpdate() {
    if (!_enemyCreatorInfo) _enemyCreatorInfo = GetComponent<AI::EnemyCreatorInfo>();
    if (!_enemy || !_enemyCreatorInfo) return TreeStatus::Failure;
    float value = 0;
    // A field that was not inherited leaves Value and IntValue as they were; NullReturnFalse only
    // decides whether the task then fails or succeeds.
    if (!_enemyCreatorInfo->TryGetSkillValue(SkillField, value)) return SuccessIf(!NullReturnFalse);
    Value = value;
    IntValue = Math::ToInt(value);
    return TreeStatus::Success;
}

TreeStatus EnemyHeal::OnUpdate() {
    for (const Ref<Enemy>& enemy : TargetEnemy ? List<Ref<Enemy>>{TargetEnemy.Value()} : UnitsOf(TargetEnemies)) {
        // Rounded down: a Percentage of 0.25 on 50 full hit points gives 12.5, and so heals 12. A
        // small share of few hit points can come to 0.
        const int share = Math::FloorToInt(Percentage * static_cast<float>(enemy->MaxHp()));
        enemy->Heal(IsPercentage ? share : Health.Value(), HealColor);
    }
    return TreeStatus::Success;
}

TreeStatus EnemyMoveSwitch::OnUpdate() {
    // Block is a count, not a flag. Two stops raise it by 2 on each of the enemy's movers, and one
    // restart takes back only 1. Run a restart only to answer an earlier stop, since it lowers the
    // count unconditionally.
    for (const auto& mover : _enemy->GetComponents<AI::EnemyMoveBase>()) mover->Block += Stop ? 1 : -1;
    return TreeStatus::Success;
}

TreeStatus EnemySuicideAction::OnUpdate() {
    _enemy->Die(true, nullptr, ShowEffect);
    return TreeStatus::Success;
}

TreeStatus EnemySummonAction::OnUpdate() {
    // UseIndex wins when both switches are set. The single cell is wrapped in a list of one, so
    // both cases share the same call, and the whole-number cells are converted to float vectors
    // for it.
    if (UseIndex || UseSingleIndex) {
        const List<Vector2Int> single = {Vector2Int(SummonXSingleIndex, SummonYSingleIndex)};
        const auto cells = List<Vector2>::From(UseIndex ? ItemsOf(SummonListIndex) : single);
        EnemyAIHelper::SummonMonster(_enemy, SummonId, SummonCount, cells, ExtraHp);
    } else {
        EnemyAIHelper::SummonMonster(_enemy, SummonId, SummonCount, SummonXPosition, SummonYPosition,
                                     WorldPointOf(_enemy), ExtraHp);
    }
    return TreeStatus::Success;
}

TreeStatus EnemySummonOneEnemy::OnUpdate() {
    TargetEnemy = EnemyAIHelper::SummonOneMonsterByPosition(_enemy, SummonId, SummonPosition, 0);
    return TreeStatus::Success;
}

TreeStatus EnemySummonSetHpAction::OnUpdate() {
    const Ref<Enemy> made = EnemyAIHelper::SummonOneMonsterByPosition(_enemy, SummonId, WorldPointOf(_enemy), 0);
    // The summon can come back empty, and then there is nothing to scale and the task still
    // succeeds.
    if (made) made->SetMaxHpAddRatio(FinalHpRatio);
    return TreeStatus::Success;
}

TreeStatus RemoveScriptEnemySummon::OnUpdate() {
    const auto summoner = GetComponent<AI::EnemySummon>();
    if (!_enemy || !summoner) return TreeStatus::Failure;
    // Only the summoning component is destroyed; the enemy itself stays.
    Destroy(summoner);
    return TreeStatus::Success;
}

TreeStatus SetEnemyDisableHero::OnUpdate() {
    const auto enemy = Enemy ? Enemy.Value() : _enemy;
    const auto holder = enemy ? enemy->GetComponent<AI::EnemyDisableHero>() : nullptr;
    if (!holder) return TreeStatus::Failure;
    // Recording no hero would crash on pausing it, and the hero paused before would never be resumed.
    if (TargetHero) holder->SetHeroBehaviorDisable(TargetHero);
    return TreeStatus::Success;
}

TreeStatus SetEnemyMaxHpByHeroGradeAndLevelAction::OnUpdate() {
    if (!_hero || _hero->Dead() || !Enemy) return TreeStatus::Success;
    const int strength = _hero->LevelConfig()->Level * (_hero->Grade() - 1);
    // The ratio is added to the enemy's own full share of 1, hence the final minus 1. With
    // AddRadio 0.5, level 10 and grade 3, strength is 10 x 2 = 20 and the ratio 1.5 x 20 - 1 = 29,
    // which makes 30 times the hit points.
    Enemy->SetMaxHpAddRatio((AddRadio.Value() + 1) * static_cast<float>(strength) - 1);
    return TreeStatus::Success;
}

}  // namespace App::GamePlay::Behaviors
