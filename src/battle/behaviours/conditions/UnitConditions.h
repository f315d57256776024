// Conditions on single heroes and enemies. A missing unit fails them.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/buffs/EnemyBuffType.h"
#include "battle/buffs/HeroBuffType.h"

namespace App::GamePlay::Behaviors {

class TREE_CATEGORY("GameCore") IsHeroEqual : public ConditionalTask {
public:
    SharedHero InputHero;
    SharedHero CompareHero;

    TreeStatus OnUpdate() override { return SuccessIf(InputHero && InputHero == CompareHero); }
};

class TREE_CATEGORY("GameCore") IsHeroIdEqual : public ConditionalTask {
public:
    SharedHero InputHero;
    SharedBool UseHash;
    SharedInt HeroID;
    SharedInt HashID;

    TreeStatus OnUpdate() override;
};

/// Without `InputHero`, the tree's hero or global hero.
class IsHeroInCamp : public ElementConditional {
public:
    SharedHero InputHero;
    SharedInt CampId;

    TreeStatus OnUpdate() override;
};

/// `hero`, else the hero of `heroObject`, while it lives on the board; empty otherwise.
Ref<GamePlay::Hero> ValidHeroOf(const SharedHero& hero, const SharedGameObject& heroObject);

/// Alive and still on the board.
class TREE_CATEGORY("GameCore") IsHeroValid : public ConditionalTask {
public:
    SharedHero Hero;
    SharedGameObject HeroGameObject;

    TreeStatus OnUpdate() override { return SuccessIf(static_cast<bool>(ValidHeroOf(Hero, HeroGameObject))); }
    void OnReset() override;
};

class TREE_CATEGORY("GameCore") IsHeroTopGrade : public ConditionalTask {
public:
    SharedHero Hero;
    SharedGameObject HeroGameObject;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// Whether the hero has that buff from this tree's unit.
class HasHeroBuff : public ElementConditional {
public:
    SharedHero TargetHero;
    SharedInt DistinctID;
    Buff::HeroBuffType BuffType = Buff::HeroBuffType::None;

    TreeStatus OnUpdate() override;
};

/// On a projectile's tree, the self is the projectile.
class IsFightElementEqualSelf : public ElementConditional {
public:
    SharedElement InputElement;

    TreeStatus OnUpdate() override { return SuccessIf(InputElement && InputElement == _fightElement); }
};

class TREE_CATEGORY("GameCore") IsEnemyEqual : public ConditionalTask {
public:
    SharedEnemy InputEnemy;
    SharedEnemy CompareEnemy;

    TreeStatus OnUpdate() override { return SuccessIf(InputEnemy && InputEnemy == CompareEnemy); }
};

class TREE_CATEGORY("GameCore") IsEnemyValid : public ConditionalTask {
public:
    SharedEnemy Enemy;
    SharedGameObject EnemyGameObject;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// Without `Enemy`, asks the table about `Id`.
class TREE_CATEGORY("GameCore") IsEnemyBoss : public ConditionalTask {
public:
    SharedEnemy Enemy;
    SharedInt Id;

    TreeStatus OnUpdate() override;
};

class CheckEnemyHasBuffs : public EnemyConditional {
public:
    enum class CheckType { One, All };

    /// Takes the tree's enemy in place of `Enemy`.
    SharedBool Self;
    SharedEnemy Enemy;
    SharedEnemyBuffTypeList BuffTypes;
    CheckType Type = CheckType::One;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/EnemyCondition") EnemyHpCondition : public EnemyConditional {
public:
    enum class Condition { GreaterThan, GreaterOrEqualTo, EqualTo, LessThan, LessOrEqualTo };

    /// Takes the tree's enemy in place of `Another`.
    SharedBool Self;
    SharedEnemy Another;
    /// Keeps running where it would fail.
    SharedBool Until;
    SharedBool IsPercentage;
    SharedInt Hp;
    SharedFloat HpPercentage;
    Condition condition = Condition::GreaterThan;

    TreeStatus OnUpdate() override;

private:
    bool Holds(int hp, int threshold) const;
};

}  // namespace App::GamePlay::Behaviors
