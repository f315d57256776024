// Conditions on single heroes and enemies. A missing unit fails them.
#include "battle/behaviours/conditions/UnitConditions.h"

#include "battle/CampUtility.h"
#include "battle/board/TileItem.h"
#include "battle/buffs/enemy/EnemyBuffSet.h"
#include "battle/buffs/hero/HeroBuffSet.h"
#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/heroes/HeroGlobal.h"
#include "config/ConfigManager.h"
#include "config/indexes/HeroRefs.h"
#include "config/tables/EnemyTables.h"

namespace App::GamePlay::Behaviors {

// Just one of the two ids is compared, and `UseHash` picks which; the other may hold anything.
TreeStatus IsHeroIdEqual::OnUpdate() {
    return SuccessIf(InputHero && (UseHash ? HashID == InputHero->HashID() : HeroID == InputHero->ID()));
}

// An id of 0 stands for no unit and fails before the camp is asked. That is the case on the tree
// of an enemy when `InputHero` is empty.
TreeStatus IsHeroInCamp::OnUpdate() {
    const int id = InputHero ? InputHero->ID() : _hero || _heroGlobal ? Actor()->ID() : 0;
    return SuccessIf(id != 0 && App::Camp::CampUtility::IsHeroInCamp(id, CampId));
}

void IsHeroValid::OnReset() {
    Hero.Replace(nullptr);
    HeroGameObject.Replace(nullptr);
}

// `heroObject` is looked at only while `hero` is empty, so a dead `hero` gives an empty result and
// is not replaced by the one on the object. A hero without a `TileItem` counts as off the board.
Ref<Hero> ValidHeroOf(const SharedHero& hero, const SharedGameObject& heroObject) {
    const auto found = !hero && heroObject ? heroObject->GetComponent<GamePlay::Hero>() : hero.Value();
    return found && found->TileItem() && !found->Dead() ? found : nullptr;
}

// A dead hero, or one off the board, fails whatever its grade. With a maximum of 5, grade 5 passes
// and grade 4 fails.
TreeStatus IsHeroTopGrade::OnUpdate() {
    const auto hero = ValidHeroOf(Hero, HeroGameObject);
    return SuccessIf(hero && hero->Grade() >= ConfigManager::Instance()->HeroGradeRef()->GetMaxGrade(hero->ID()));
}

void IsHeroTopGrade::OnReset() {
    Hero.Replace(nullptr);
    HeroGameObject.Replace(nullptr);
}

// The caster id of this tree's unit is part of the key, so the same buff from another unit does
// not count.
TreeStatus HasHeroBuff::OnUpdate() {
    return SuccessIf(TargetHero && Actor() &&
                     TargetHero->BuffSet()->HasBuffByKey(Actor()->GetHeroBuffCasterID(), DistinctID, BuffType, Game()));
}

// Picks its unit as `ValidHeroOf` does, but asks just whether it is alive and not whether it
// stands on a board.
TreeStatus IsEnemyValid::OnUpdate() {
    const auto enemy = !Enemy && EnemyGameObject ? EnemyGameObject->GetComponent<GamePlay::Enemy>() : Enemy.Value();
    return SuccessIf(enemy && !enemy->Dead());
}

void IsEnemyValid::OnReset() {
    Enemy.Replace(nullptr);
    EnemyGameObject.Replace(nullptr);
}

// A given `Enemy` settles the answer and `Id` is then ignored. An `Id` below 1 fails without a
// lookup, and so does one that has no row in the table.
TreeStatus IsEnemyBoss::OnUpdate() {
    if (Enemy) return SuccessIf(Enemy->IsBoss());
    if (Id < 1) return TreeStatus::Failure;
    const auto row = ConfigManager::GetConfig<EnemyConfigTable>()->GetRowData(Id);
    return SuccessIf(row && row->Type == GamePlay::Enemy::BossType);
}

// With `Self`, a tree without an enemy fails and does not fall back to `Enemy`.
TreeStatus CheckEnemyHasBuffs::OnUpdate() {
    const auto enemy = Self ? _enemy : Enemy.Value();
    if (!enemy || enemy->Dead() || !BuffTypes) return TreeStatus::Failure;
    const auto has = [&](Buff::EnemyBuffType type) { return enemy->BuffSet()->HasBuffType(type); };
    // All asks that the enemy carries none of the listed types.
    const List<Buff::EnemyBuffType> types = ItemsOf(BuffTypes);
    // An empty list fails under `One` and succeeds under `All`, since `Any` finds nothing in it.
    return SuccessIf(Type == CheckType::All ? !types.Any(has) : types.Any(has));
}

// A missing enemy fails even with `Until`, so a wait ends when there is nothing left to watch.
TreeStatus EnemyHpCondition::OnUpdate() {
    const auto enemy = Self ? _enemy : Another.Value();
    if (!enemy) return TreeStatus::Failure;
    // `HpPercentage` is a fraction of the maximum, rounded down: 0.5 of 101 gives a threshold of
    // 50, so `GreaterThan` holds from 51 and `EqualTo` at exactly 50.
    const int threshold = IsPercentage ? Math::FloorToInt(HpPercentage * enemy->MaxHp()) : Hp.Value();
    if (Holds(enemy->Hp(), threshold)) return TreeStatus::Success;
    return Until ? TreeStatus::Running : TreeStatus::Failure;
}

bool EnemyHpCondition::Holds(int hp, int threshold) const {
    switch (condition) {
        case Condition::GreaterThan: return hp > threshold;
        case Condition::GreaterOrEqualTo: return hp >= threshold;
        case Condition::EqualTo: return hp == threshold;
        case Condition::LessThan: return hp < threshold;
        case Condition::LessOrEqualTo: return hp <= threshold;
    }
    // Reached when `condition` holds a value outside the enumerators; the comparison then counts
    // as not met.
    return false;
}

}  // namespace App::GamePlay::Behaviors
