// Conditions on scene objects: their contacts, their tags and where they stand.
#pragma once

#include "battle/behaviours/ElementTasks.h"
#include "battle/behaviours/GameFlag.h"
#include "battle/behaviours/conditions/BattleConditions.h"
#include "battle/units/FightElement.h"
#include "engine/physics/Collider2D.h"

namespace App::GamePlay::Behaviors {

/// Succeeds once for the contacts since its last run; the outputs hold the latest.
class TriggerConditional : public ElementConditional, public IContactListener {
public:
    TreeStatus OnUpdate() override { return SuccessIf(enteredTrigger); }
    void OnEnd() override { enteredTrigger = false; }
    /// Sets `enteredTrigger` for a contact that counts.
    void OnTriggerEnter2D(Ref<Collider2D> other) override = 0;

protected:
    bool enteredTrigger = false;
};

/// A unit of a battle that is fighting has touched the tree's object.
class TREE_CATEGORY("GameCore/New") ElementEnteredTrigger2D : public TriggerConditional {
public:
    FightElementType TargetType{};
    GameFlag TargetGame = GameFlag::Self;
    SharedElement OtherElement;
    SharedHero OtherHero;
    SharedEnemy OtherEnemy;

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnReset() override { OtherElement.Replace(nullptr); }

private:
    bool IsElementTypeMatch(int layer, const Ref<GamePlay::Game>& game) const;
    /// False for a unit of the wrong kind.
    bool HandleElementAssignment(const Ref<FightElement>& element);
};

/// An enemy of the own battle has touched the tree's object.
class EnemyEnteredTrigger2D : public TriggerConditional {
public:
    SharedEnemy otherEnemy;

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnReset() override { otherEnemy.Replace(nullptr); }
};

class TREE_CATEGORY("GameCore") HasTag : public ConditionalTask {
public:
    SharedGameObject Target;
    std::string Tag;
    /// A part of the tag is enough.
    SharedBool Contains;

    TreeStatus OnUpdate() override;
};

class TREE_CATEGORY("GameCore") IsGameObjectNull : public ConditionalTask {
public:
    SharedGameObject Target;

    TreeStatus OnUpdate() override { return SuccessIf(!Target); }
};

/// Whether the arc of `FireOut`, else of the tree's own projectile, has come down.
class TREE_CATEGORY("GameCore") IsProjecticalMoveEnd : public ConditionalTask {
public:
    SharedFireOut FireOut;

    TreeStatus OnUpdate() override;
};

/// Whether two objects are at most `MaxDistance` apart along one axis.
class TREE_CATEGORY("GameCore") CheckTargetDistance : public ConditionalTask {
public:
    enum class CheckType { xAxis, yAxis };

    CheckType Type = CheckType::xAxis;
    /// When empty at a start, it becomes the tree's own object for good.
    SharedGameObject Target1;
    SharedGameObject Target2;
    SharedFloat MaxDistance;

    void OnStart() override;
    TreeStatus OnUpdate() override;
    void OnReset() override { Type = CheckType::xAxis; }
};

class CheckHeroInBorder : public BattleConditional {
public:
    enum class CheckType { XAxis, YAxis };

    SharedGameObject targetGameObject;
    CheckType type = CheckType::XAxis;
    /// -1 in the first column or row, 1 in the last, else 0.
    SharedFloat reslut;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// The edges count as inside.
class IsEnemyInBoardRect : public ElementConditional {
public:
    SharedEnemy Enemy;
    SharedVector2 RectangleSize;
    /// A cell; it is used only while `Centers` is empty.
    SharedVector2Int Center;
    SharedVector2IntList Centers;
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;

    TreeStatus OnUpdate() override;
};

class IsIndexInBoard : public ElementConditional {
public:
    SharedVector2Int Index;
    Behaviors::GameFlag GameFlag = Behaviors::GameFlag::Self;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
