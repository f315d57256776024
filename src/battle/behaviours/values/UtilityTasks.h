// Small tools of the battle's trees: other trees' variables, mirroring, random points and unit lists.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/behaviours/GameFlag.h"

namespace GameCore::Behaviors {

/// From the first tree of the object that has the variable; fails when none has.
class TREE_CATEGORY("GameCore") GetBehaviorVariable : public ActionTask {
public:
    SharedGameObject TargetGameObject;
    SharedString VariableName;
    SharedVariable VariableValue;

    TreeStatus OnUpdate() override;
};

/// On every tree of the object.
class TREE_CATEGORY("GameCore") SetBehaviorVariable : public ActionTask {
public:
    SharedGameObject TargetGameObject;
    SharedString VariableName;
    SharedVariable VariableValue;

    TreeStatus OnUpdate() override;
};

/// Turns values that were written for the player's board into those for the unit's own, which may be mirrored.
class AdjustPVPPosition : public ElementAction {
public:
    SharedFloat InputFloat;
    SharedFloat OutputFloat;
    SharedVector2 InputVector2;
    SharedVector2 OutputVector2;
    SharedVector3 InputVector3;
    SharedVector3 OutputVector3;
    /// A point in the world, where the others are offsets.
    SharedVector2 AbsoluteInputPoint2;
    SharedVector2 AbsoluteOutputPoint2;

    TreeStatus OnUpdate() override;
};

/// A whole-numbered point above the field. Does nothing unless `Top` is on.
class TREE_CATEGORY("GameCore") GetRandomPosition : public ActionTask {
public:
    SharedBool Top;
    SharedVector2 OutPutPos;
    int Width = 6;
    int Height = 10;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore/Getter") GetRandomPositionInCircle : public ElementAction {
public:
    SharedFloat OuterRadius;
    SharedFloat InnerRadius;
    SharedVector2 Output;
    /// Otherwise the ring lies around the acting hero, or without one around the tree's object.
    bool UseCenter = false;
    SharedVector2 Center;

    TreeStatus OnUpdate() override;
};

/// Writes only while that battle is fighting.
class GetRowCount : public ElementAction {
public:
    SharedInt OutPutRowCount;
    GameFlag TargetGame = GameFlag::Self;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore") AddPercent : public ActionTask {
public:
    enum class AddPercentType { Increase, Decrease };

    AddPercentType Type = AddPercentType::Increase;
    SharedFloat Input;
    SharedFloat Ratio;
    SharedFloat Output;

    TreeStatus OnUpdate() override;
};

/// For `HeroList`; when that is empty for `Hero`, else for the acting hero.
class ChangeHeroMaxHp : public ElementAction {
public:
    SharedHeroList HeroList;
    SharedHero Hero;
    bool IsPercentage = false;
    SharedFloat Percentage;
    SharedFloat OffsetHp;
    SharedInt OffsetHpInt;

    TreeStatus OnUpdate() override;

private:
    void Change(App::GamePlay::Hero& hero) const;
};

class TREE_CATEGORY("GameCore") ElementList2GameObjectList : public ActionTask {
public:
    SharedHeroList HeroList;
    SharedEnemyList EnemyList;
    SharedFireOutList FireOutList;
    SharedGameObjectList OutPut;

    TreeStatus OnUpdate() override;
};

/// Two empty handles count as the same unit.
class TREE_CATEGORY("GameCore") ElementComparition : public ConditionalTask {
public:
    SharedBool CompareEnemy;
    SharedEnemy Enemy1;
    SharedEnemy Enemy2;
    SharedBool CompareHero;
    SharedHero Hero1;
    SharedHero Hero2;

    TreeStatus OnUpdate() override;
};

/// The object of the acting hero's global tree; fails when it has none.
class GetGlobalGameObject : public ElementAction {
public:
    SharedGameObject OutPutGlobalGameObject;

    TreeStatus OnUpdate() override;
};

/// Succeeds without effect; a battle's rules come from its chapter.
class TREE_CATEGORY("GameCore") AddRule : public ActionTask {};

}  // namespace GameCore::Behaviors
