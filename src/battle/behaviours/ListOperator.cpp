// The operations on a list of units.
#include "battle/behaviours/ListOperator.h"

#include "battle/units/enemies/Enemy.h"
#include "battle/units/heroes/Hero.h"
#include "battle/units/projectiles/FireOut.h"
#include "foundation/extend/ListExtend.h"

namespace App::GamePlay::Behaviors {

namespace {

// Carries out one operation on a list of units, picked by OperationType. The parameters change
// roles with it: Get writes `target`, while Exist reads it. Get and Sub fail on an index they
// cannot use and Exist fails when something is missing; the other operations succeed even if they
// change nothing.
template <class T>
List<T> Slice(const List<T>& list, int start, int count) {
    List<T> slice;
    // Stops at the end of the list or at `count`, whichever comes first. From a list of five,
    // start 3 and count 4 give the two elements at 3 and 4, and a count of 0 or less gives none.
    for (int i = start; i < list.Count() && slice.Count() < count; ++i) slice.Add(list[i]);
    return slice;
}

template <class T>
List<T> DistinctOf(const List<T>& list) {
    List<T> distinct;
    for (const T& item : list) ListExtend::AddUnique(distinct, item);
    return distinct;
}

/// Identity, where an element that has been destroyed counts as none.
template <class T>
bool SameElement(const Ref<T>& a, const Ref<T>& b) {
    // If either side is empty, they match only when both are. The comparison itself is reached
    // just with two live elements.
    return !a || !b ? !a && !b : a == b;
}

template <class T>
bool HoldsElement(const List<Ref<T>>& list, const Ref<T>& wanted) {
    return list.Any([&](const Ref<T>& item) { return SameElement(item, wanted); });
}

/// False also when `wanted` names an element twice.
template <class T>
bool ContainsAll(const List<Ref<T>>& list, const List<Ref<T>>& wanted) {
    List<Ref<T>> distinct;
    for (const Ref<T>& item : list) {
        if (!HoldsElement(distinct, item)) distinct.Add(item);
    }
    // For the list A, A, B and the wanted A, B, two distinct elements match and 2 == 2 holds. For
    // the wanted A, A only one matches, and 1 is not 2. An empty `wanted` gives 0 == 0, which is
    // true.
    return distinct.CountIf([&](const Ref<T>& item) { return HoldsElement(wanted, item); }) == wanted.Count();
}

}  // namespace

template <class T>
TreeStatus ListOperator<T>::Operator(SharedList<Ref<T>>& source, SharedList<Ref<T>>& targets, Shared<Ref<T>>& target,
                                     SharedGameObject& targetGameObject, const SharedInt& index, SharedInt& count) {
    List<Ref<T>>& list = ListOf(source);
    switch (OperationType) {
        case Operation::Clear: list.Clear(); break;
        case Operation::Add:
            if (const Ref<T> element = GetTarget()) list.Add(element);
            list.AddRange(ItemsOf(targets));
            break;
        case Operation::Remove:
            if (const Ref<T> element = GetTarget()) list.Remove(element);
            if (targets) {
                const List<Ref<T>> removed = *targets;
                // Drops every occurrence of a listed unit. As destroyed elements count as none,
                // one of them among the targets also removes all destroyed ones from the list.
                list = list.Where([&](const Ref<T>& item) { return !HoldsElement(removed, item); });
            }
            break;
        case Operation::RemoveAt:
            // An index outside the list removes nothing, and the operation still succeeds as every other does.
            if (list.HasIndex(index)) list.RemoveAt(index);
            break;
        case Operation::Get:
            // RandomIndex is no position, so it is tested first and needs only a list that is not
            // empty.
            if (index == RandomIndex ? list.IsEmpty() : !list.HasIndex(index)) return TreeStatus::Failure;
            target = index == RandomIndex ? ListExtend::Random(list) : list[index];
            // The element found may be empty, and then the object is emptied as well instead of
            // keeping an earlier one.
            targetGameObject = target ? target->GetGameObject() : nullptr;
            break;
        case Operation::GetCount: count = list.Count(); break;
        // The source is given a new list here instead of being edited in place, so `list` must not
        // be used after this.
        case Operation::Distinct: source = NewList(DistinctOf(list)); break;
        case Operation::Sub:
            if (index.Value() >= list.Count()) return TreeStatus::Failure;
            // Adds to the targets, where Take replaces them. A negative index starts at the front:
            // -2 with a count of 3 appends the first three elements.
            ListOf(targets).AddRange(Slice(list, Math::Max(index.Value(), 0), count));
            break;
        case Operation::Exist:
            // A single target goes before the targets, which are looked at only when it is empty.
            return SuccessIf(target ? HoldsElement(list, target.Value()) : ContainsAll(list, ItemsOf(targets)));
        // Goes on into Take, so a positive count also puts that many elements from the front of
        // the shuffled list into the targets.
        case Operation::Shuffle: ListExtend::Shuffle(list); [[fallthrough]];
        case Operation::Take:
            // A count of 0 or less leaves the targets as they were, so Shuffle then changes the
            // source alone.
            if (count.Value() > 0) targets = NewList(Slice(list, 0, count));
            break;
    }
    return TreeStatus::Success;
}

// The member templates are defined in this source file, so a list of another unit type needs its
// own line here to link.
template class ListOperator<Enemy>;
template class ListOperator<FightElement>;
template class ListOperator<FireOut>;
template class ListOperator<Hero>;

}  // namespace App::GamePlay::Behaviors
