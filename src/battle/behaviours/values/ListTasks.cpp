// Tasks that edit and read the lists of a tree.
#include "battle/behaviours/values/ListTasks.h"

#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

// The typed `target` wins; the component on `object` is looked up only when `target` is empty.
// With neither set the result is the empty target itself, so callers must expect an empty
// reference.
template <class T>
Ref<T> TargetOf(const Shared<Ref<T>>& target, const SharedGameObject& object) {
    return !target && object ? object->GetComponent<T>() : target.Value();
}

// One reset serves the four unit operators because their fields share the same names. Only the
// edited list is named differently in each class, so it comes in as `source`. A renamed field in
// one of those classes would break the build here.
template <class Task, class Source>
void ResetUnitOperator(Task& task, Source& source) {
    task.OperationType = ListOperatorBase::Operation::Clear;
    task.Index.Replace(ListOperatorBase::RandomIndex);
    task.Target.Replace(nullptr);
    task.TargetGameObject.Replace(nullptr);
    task.Targets.Replace(nullptr);
    source.Replace(nullptr);
}

// Builds a new list and leaves the argument as it was, so a caller has to store the result. From
// a, b, a comes a, b.
template <class T>
ListRef<T> WithoutRepeats(const List<T>& list) {
    const ListRef<T> distinct = NewList<T>();
    for (const T& item : list) ListExtend::AddUnique(*distinct, item);
    return distinct;
}

/// Takes the item at `index`, or any one for `RandomIndex`.
template <class T>
TreeStatus Pick(const List<T>& list, int index, Shared<T>& result) {
    // `RandomIndex` is a marker and not a position, so it is sorted out before any bounds check.
    const bool isRandom = index == ListOperatorBase::RandomIndex;
    // A random draw needs at least one item, a fixed index needs a place in the list. On failure
    // `result` keeps its old value.
    if (isRandom ? list.IsEmpty() : !list.HasIndex(index)) return TreeStatus::Failure;
    result = isRandom ? Random::Pick(list) : list[index];
    return TreeStatus::Success;
}

}  // namespace

// Resolved anew at every call, so a changed `Target` or `TargetGameObject` counts at once.
Ref<FightElement> ElementListOperator::GetTarget() {
    return TargetOf(Target, TargetGameObject);
}

void ElementListOperator::OnReset() {
    ResetUnitOperator(*this, Elements);
}

Ref<Enemy> EnemyListOperator::GetTarget() {
    return TargetOf(Target, TargetGameObject);
}

void EnemyListOperator::OnReset() {
    ResetUnitOperator(*this, Enemies);
}

Ref<FireOut> FireOutListOperator::GetTarget() {
    return TargetOf(Target, TargetGameObject);
}

void FireOutListOperator::OnReset() {
    ResetUnitOperator(*this, FireOuts);
}

Ref<Hero> HeroListOperator::GetTarget() {
    return TargetOf(Target, TargetGameObject);
}

void HeroListOperator::OnReset() {
    ResetUnitOperator(*this, Heros);
}

// `Target` and `Targets` work together: one run of add or remove handles the single object first
// and then the whole list. Only get and sub can fail.
TreeStatus GameObjectListOperator::OnUpdate() {
    List<Ref<GameObject>>& list = ListOf(GameObjects);
    switch (OperationType) {
        case Operation::Clear: list.Clear(); break;
        // The second list is copied as it stands after the first step, since both parameters may name one list.
        case Operation::Add:
            // An unset `Target` is skipped here, so that adding only `Targets` does not put an
            // empty entry in the list.
            if (Target.IsSet()) list.Add(Target);
            list.AddRange(ItemsOf(Targets));
            break;
        case Operation::Remove:
            if (Target.IsSet()) list.Remove(Target);
            ListExtend::RemoveContains(list, ItemsOf(Targets));
            break;
        case Operation::RemoveAt:
            // An index outside the list removes nothing, and the operation still succeeds as all but get and sub do.
            if (list.HasIndex(Index)) list.RemoveAt(Index);
            break;
        case Operation::Get: return Pick(list, Index, Target);
        case Operation::GetCount: Count = list.Count(); break;
        // Stores a new list in the variable instead of editing the old one. `list` still refers to
        // the old one, so nothing after this step may use it.
        case Operation::Distinct: GameObjects = WithoutRepeats(list); break;
        case Operation::Sub: {
            // A start at or past the end fails before anything is copied.
            if (Index >= list.Count()) return TreeStatus::Failure;
            // A negative index starts at the front, so the default `RandomIndex` copies from the
            // first item and draws nothing at random.
            const int start = Math::Max(Index.Value(), 0);
            // Cuts the count to what is left: with 5 items, `Index` 3 and `Count` 4, the smaller
            // of 4 and 2 gives 2, so items 3 and 4 are copied. A `Count` of 0 or less copies
            // nothing and still succeeds.
            const int count = Math::Min(Count.Value(), list.Count() - start);
            // Appends, so whatever `Targets` held before stays in front.
            for (int i = 0; i < count; ++i) ListOf(Targets).Add(list[start + i]);
            break;
        }
    }
    return TreeStatus::Success;
}

// Shared by the four value operators, each of which brings its own `Operation` enum. The names are
// compared one by one because the enums differ in order and in members.
template <class Operation, class T>
TreeStatus ValueListOperator::Operate(Operation operation, List<T>& list, Shared<T>& target) {
    if (operation == Operation::Clear) list.Clear();
    if (operation == Operation::Add) list.Add(target);
    if (operation == Operation::RemoveAt && list.HasIndex(Index)) list.RemoveAt(Index);
    // A missing index leaves `target` as it was, and the task still succeeds. A tree that must
    // notice this has to check the count itself.
    if (operation == Operation::Get && list.HasIndex(Index)) target = list[Index];
    // Works for every value type, not only integers. The check for an empty list comes first, as
    // there is no item to draw from a count of 0.
    if (operation == Operation::GetRandomInt && !list.IsEmpty()) target = list[_random.Next(list.Count())];
    if (operation == Operation::GetCount) Count = list.Count();
    // The vector enums have no `Remove`, so naming it without this check would not compile for
    // them. The branch is dropped at compile time where the enum lacks it.
    if constexpr (requires { Operation::Remove; }) {
        if (operation == Operation::Remove) list.Remove(target);
    }
    // Only the enums of `IntListOperator` and `Vector2ListOperator` have `Shuffle`.
    if constexpr (requires { Operation::Shuffle; }) {
        if (operation == Operation::Shuffle) Random::Shuffle(list);
    }
    return TreeStatus::Success;
}

template <class Operation, class T>
void ValueListOperator::Reset(Operation& operation, Shared<T>& target) {
    operation = Operation::Clear;
    target.Replace({});
    // `NoIndex` lies outside every list, so after a reset get and remove-at change nothing until
    // an index is set.
    Index.Replace(NoIndex);
    Count.Replace(0);
}

TreeStatus FloatListOperator::OnUpdate() {
    return Operate(OperationType, ListOf(FloatList), Target);
}

void FloatListOperator::OnReset() {
    Reset(OperationType, Target);
}

TreeStatus IntListOperator::OnUpdate() {
    return Operate(OperationType, ListOf(IntList), Target);
}

void IntListOperator::OnReset() {
    Reset(OperationType, Target);
}

TreeStatus Vector2IntListOperator::OnUpdate() {
    return Operate(OperationType, ListOf(Vector2IntList), Target);
}

void Vector2IntListOperator::OnReset() {
    Reset(OperationType, Target);
}

TreeStatus Vector2ListOperator::OnUpdate() {
    return Operate(OperationType, ListOf(Vector2List), Target);
}

void Vector2ListOperator::OnReset() {
    Reset(OperationType, Target);
}

// Joins first and then drops repeats over the whole result, so doubles that were already in
// `Heros` go too. `Heros` a, a with `AddHeros` b, a ends as a, b, held in a new list.
TreeStatus HeroListAddRange::OnUpdate() {
    ListOf(Heros).AddRange(ItemsOf(AddHeros));
    Heros = WithoutRepeats(ListOf(Heros));
    return TreeStatus::Success;
}

void HeroListAddRange::OnReset() {
    Heros.Replace(nullptr);
    AddHeros.Replace(nullptr);
}

// Goes by place in the list: from a, b, c, d, e the last is dropped, then a and c go to
// `OutList1`, b and d to `OutList2`. Both lists end up equally long. With too few heroes it fails
// before it changes anything.
TreeStatus SplitHeroList::OnUpdate() {
    List<Ref<Hero>>& heroes = ListOf(Heros);
    if (heroes.Count() < 2) return TreeStatus::Failure;
    // `heroes` refers to the list in the variable, so this shortens it for every other task that
    // reads `Heros`.
    if (heroes.Count() % 2 != 0) heroes.TakeLast();

    List<Ref<Hero>> even;
    List<Ref<Hero>> odd;
    for (int i = 0; i < heroes.Count(); ++i) (i % 2 == 0 ? even : odd).Add(heroes[i]);
    // The outputs get new lists, so results of an earlier run are replaced, not extended.
    OutList1 = NewList(std::move(even));
    OutList2 = NewList(std::move(odd));
    return TreeStatus::Success;
}

TreeStatus GetIntListRandomList::OnUpdate() {
    // Nothing to draw counts as success and leaves `Result` alone.
    if (!poolList || poolList->IsEmpty() || Count <= 0) return TreeStatus::Success;
    List<int>& pool = *poolList;
    List<int>& drawn = ListOf(Result);
    // Every draw is from the first n places and trades with the last one, so a value may come more than once.
    const int n = Math::Min(Count.Value(), pool.Count());
    // With a pool of 1, 2, 3, 4 and `Count` 2, the indices 0 and 0 draw 1 and then 4: the first
    // swap makes the pool 4, 2, 3, 1, the second turns it back. So the value from the last place
    // can also come up.
    for (int i = 0; i < n; ++i) {
        const int index = Random::Range(0, n);
        std::swap(pool[index], pool[pool.Count() - 1]);
        drawn.Add(pool[pool.Count() - 1]);
    }
    return TreeStatus::Success;
}

// Fails for an empty list or an index outside it, and `OutputVector2` then keeps its value.
TreeStatus GetVector2FromList::OnUpdate() {
    return Pick(ListOf(List), Index, OutputVector2);
}

}  // namespace App::GamePlay::Behaviors
