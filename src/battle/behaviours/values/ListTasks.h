// Tasks that edit and read the lists of a tree.
#pragma once

#include "base/Random.h"
#include "battle/behaviours/ActionSupport.h"
#include "battle/behaviours/ListOperator.h"

namespace App::GamePlay::Behaviors {

class ElementListOperator : public ListOperator<FightElement> {
public:
    SharedElementList Elements;
    SharedInt Index = RandomIndex;
    SharedElement Target;
    /// Stands in for an empty `Target`.
    SharedGameObject TargetGameObject;
    SharedElementList Targets;
    SharedInt Count;

    TreeStatus OnUpdate() override { return Operator(Elements, Targets, Target, TargetGameObject, Index, Count); }
    void OnReset() override;

private:
    Ref<FightElement> GetTarget() override;
};

class EnemyListOperator : public ListOperator<Enemy> {
public:
    SharedEnemyList Enemies;
    SharedInt Index = RandomIndex;
    SharedEnemy Target;
    /// Stands in for an empty `Target`.
    SharedGameObject TargetGameObject;
    SharedEnemyList Targets;
    SharedInt Count;

    TreeStatus OnUpdate() override { return Operator(Enemies, Targets, Target, TargetGameObject, Index, Count); }
    void OnReset() override;

private:
    Ref<Enemy> GetTarget() override;
};

class FireOutListOperator : public ListOperator<FireOut> {
public:
    SharedFireOutList FireOuts;
    SharedInt Index = RandomIndex;
    SharedFireOut Target;
    /// Stands in for an empty `Target`.
    SharedGameObject TargetGameObject;
    SharedFireOutList Targets;
    SharedInt Count;

    TreeStatus OnUpdate() override { return Operator(FireOuts, Targets, Target, TargetGameObject, Index, Count); }
    void OnReset() override;

private:
    Ref<FireOut> GetTarget() override;
};

class HeroListOperator : public ListOperator<Hero> {
public:
    SharedHeroList Heros;
    SharedInt Index = RandomIndex;
    SharedHero Target;
    /// Stands in for an empty `Target`.
    SharedGameObject TargetGameObject;
    SharedHeroList Targets;
    SharedInt Count;

    TreeStatus OnUpdate() override { return Operator(Heros, Targets, Target, TargetGameObject, Index, Count); }
    void OnReset() override;

private:
    Ref<Hero> GetTarget() override;
};

/// Fails for an index outside the list.
class GameObjectListOperator : public ActionTask {
public:
    enum class Operation { Clear, Add, Remove, RemoveAt, Get, GetCount, Distinct, Sub };

    Operation OperationType = Operation::Clear;
    SharedGameObjectList GameObjects;
    SharedInt Index = ListOperatorBase::RandomIndex;
    SharedGameObject Target;
    SharedGameObjectList Targets;
    SharedInt Count;

    TreeStatus OnUpdate() override;
};

/// Always succeeds; an index outside the list changes nothing.
class ValueListOperator : public ActionTask {
public:
    static constexpr int NoIndex = -1;

    SharedInt Index = NoIndex;
    SharedInt Count;

protected:
    template <class Operation, class T>
    TreeStatus Operate(Operation operation, List<T>& list, Shared<T>& target);
    template <class Operation, class T>
    void Reset(Operation& operation, Shared<T>& target);

private:
    /// For `GetRandomInt` alone, made with the task.
    RandomGenerator _random = ClockSeededRandom();
};

class FloatListOperator : public ValueListOperator {
public:
    enum class Operation { Clear, Add, RemoveAt, Get, GetRandomInt, GetCount, Remove };

    Operation OperationType = Operation::Clear;
    SharedFloatList FloatList;
    SharedFloat Target;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class IntListOperator : public ValueListOperator {
public:
    enum class Operation { Clear, Add, RemoveAt, Get, GetRandomInt, GetCount, Remove, Shuffle };

    Operation OperationType = Operation::Clear;
    SharedIntList IntList;
    SharedInt Target;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class Vector2IntListOperator : public ValueListOperator {
public:
    enum class Operation { Clear, Add, RemoveAt, Get, GetRandomInt, GetCount };

    Operation OperationType = Operation::Clear;
    SharedVector2IntList Vector2IntList;
    SharedVector2Int Target;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

class Vector2ListOperator : public ValueListOperator {
public:
    enum class Operation { Clear, Add, RemoveAt, Get, GetRandomInt, GetCount, Shuffle };

    Operation OperationType = Operation::Clear;
    SharedVector2List Vector2List;
    SharedVector2 Target;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// Leaves each hero in `Heros` once.
class HeroListAddRange : public ElementAction {
public:
    SharedHeroList Heros;
    SharedHeroList AddHeros;

    TreeStatus OnUpdate() override;
    void OnReset() override;
};

/// Deals the heroes out in turn. An odd one at the end is dropped, also from `Heros`. Fails with fewer than two.
class SplitHeroList : public ActionTask {
public:
    SharedHeroList Heros;
    SharedHeroList OutList1;
    SharedHeroList OutList2;

    TreeStatus OnUpdate() override;
};

/// Appends `Count` entries of the pool to `Result`, drawn from its first `Count` places, where an entry may come twice.
/// The pool is left in another order.
class GetIntListRandomList : public ActionTask {
public:
    SharedIntList poolList;
    SharedInt Count;
    SharedIntList Result;

    TreeStatus OnUpdate() override;
};

class GetVector2FromList : public ActionTask {
public:
    SharedVector2List List;
    /// -1 draws one.
    SharedInt Index;
    SharedVector2 OutputVector2;

    TreeStatus OnUpdate() override;
};

}  // namespace App::GamePlay::Behaviors
