// The tasks that read one hero, a list of heroes or the line-up. Without a hero they write nothing.
#pragma once

#include "battle/behaviours/getters/AttackValueTasks.h"
#include "battle/units/AttackAttributeType.h"

namespace App::GamePlay::Behaviors {

class GetHeroID : public HeroGetter {
public:
    SharedInt OutPut;

    TreeStatus OnUpdate() override;
};

class GetHeroHashID : public HeroGetter {
public:
    SharedInt OutPut;

    TreeStatus OnUpdate() override;
};

/// Of the tree's own hero.
class GetHeroGrade : public ElementAction {
public:
    SharedInt HeroGrade;

    TreeStatus OnUpdate() override;
};

/// Fails without a hero.
class GetTargetHeroGrade : public ActionTask {
public:
    SharedHero Hero;
    SharedInt HeroGrade;

    TreeStatus OnUpdate() override;
};

class GetHeroAttackAttributeType : public HeroGetter {
public:
    SharedInt AttackAttributeType;

    TreeStatus OnUpdate() override;
};

class GetHeroHp : public HeroGetter {
public:
    SharedInt HeroCurrentHp;
    SharedInt HeroMaxHp;
    SharedFloat HeroHpPercent;

    TreeStatus OnUpdate() override;
};

/// Of the tree's own hero.
class GetHeroGameObject : public ElementAction {
public:
    SharedGameObject HeroGameObject;
    SharedVector2 HeroPosition;

    TreeStatus OnUpdate() override;
};

/// Fails without a hero.
class GetTargetHeroGameObject : public ElementAction {
public:
    SharedHero TargetHero;
    SharedGameObject OutputGameObject;
    SharedVector3 OutputPosition;

    TreeStatus OnUpdate() override;
};

/// Also writes the tree's own hero into an empty `Hero`. Fails without a hero.
class GetHeroPosition : public HeroGetter {
public:
    SharedVector3 Position3;
    SharedVector2 Position2;

    TreeStatus OnUpdate() override;
};

/// Of the tree's own hero. Fails unless it has a tile.
class GetHeroTileIndex : public ElementAction {
public:
    SharedVector2 OutputVector2;
    SharedFloat OutputX;
    SharedFloat OutputY;
    SharedVector2Int OutputTileIndex;
    SharedInt OutputXInt;
    SharedInt OutputYInt;

    TreeStatus OnUpdate() override;
};

/// Fails without a hero.
class GetHeroBoardIndex : public HeroGetter {
public:
    SharedVector2Int TargetIndex;

    TreeStatus OnUpdate() override;
};

/// Writes only the output that fits the tree's unit.
class GetSelfElement : public ElementAction {
public:
    SharedHero OutputHero;
    SharedEnemy OutputEnemy;

    TreeStatus OnUpdate() override;
};

/// The hero on one cell of a battle that is fighting.
class GetBoardHero : public ElementAction {
public:
    /// 0 chooses the own battle, as `Self` does.
    Behaviors::GameFlag GameFlag{};
    SharedVector2Int TargetIndex;
    SharedBool NullReturnFalse;
    SharedHero Hero;

    TreeStatus OnUpdate() override;
};

/// Fails without a list.
class GetHeroListPositions : public ElementAction {
public:
    SharedHeroList Heroes;
    SharedVector2List Positions2;

    TreeStatus OnUpdate() override;
};

/// Fails without a list.
class GetHeroListTotalGrade : public ActionTask {
public:
    SharedHeroList HeroList;
    SharedInt HeroGrade;

    TreeStatus OnUpdate() override;
};

/// Fails for an empty list.
class GetHeroMaxAndSumGrade : public ElementAction {
public:
    SharedHeroList Heros;
    SharedInt OutPutHeroMaxGrade;
    /// Drawn at random from those of that grade.
    SharedHero MaxGradeHero;
    SharedInt OutPutHeroSumGrade;

    TreeStatus OnUpdate() override;
};

class GetAttackAttributeHeroCount : public ElementAction {
public:
    SharedHeroList HeroList;
    /// Values of `AttackAttributeType`.
    SharedIntList TypeList;
    /// Only higher grades count.
    SharedInt MinGrade;
    SharedInt HeroCount;
    SharedHeroList Targets;

    TreeStatus OnUpdate() override;
};

/// How many of the battle's hero ids attack with one element.
class GetAppearHeroAttackAttribute : public ElementAction {
public:
    AttackAttributeType Type = AttackAttributeType::Physics;
    SharedIntList NotIncludedHeroes;
    SharedInt OutPutNumber;
    SharedFloat OutPutNumberFloat;

    TreeStatus OnUpdate() override;
};

/// The ids of the line-up, while the battle is fighting.
class GetFormationList : public ElementAction {
public:
    GameFlag TargetGame = GameFlag::Self;
    SharedIntList Formation;

    TreeStatus OnUpdate() override;
};

/// Adds to `Count` for each hero of the line-up that is in `Formation`, while the battle is fighting.
class GetFormationExistCount : public ElementAction {
public:
    SharedIntList Formation;
    GameFlag TargetGame = GameFlag::Self;
    SharedInt Count;

    TreeStatus OnUpdate() override;
};

/// The hero ids of a skill core, its own hero first.
class GetSkillCoreFormationList : public ElementAction {
public:
    SharedInt SkillCoreID;
    SharedIntList Formation;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
