// Helpers for lists and arrays: forgiving access, random draws and walks.
#pragma once

#include <string>

#include "base/List.h"

namespace Oxbow::Detail {

/// From the game's random source, in [0, count); 0 when `count` is 0.
int RandomIndex(int count);
void WarnOutOfBound(int count, int index);

/// What `ArrayExtend` and `ListExtend` have in common.
class SequenceExtend {
public:
    /// A default `T` for an empty list.
    template <class T>
    static T First(const Base::List<T>& list) {
        return list.IsEmpty() ? T() : list.First();
    }
    template <class T>
    static T Last(const Base::List<T>& list) {
        return list.IsEmpty() ? T() : list.Last();
    }

    /// Throws for an empty list.
    template <class T>
    static T Random(const Base::List<T>& list) {
        return list[RandomIndex(list.Count())];
    }

    template <class T>
    static void Shuffle(Base::List<T>& list) {
        for (int n = list.Count(); n > 1; --n) {
            const int other = RandomIndex(n);
            std::swap(list[n - 1], list[other]);
        }
    }

    /// A random index, each with the chance weight / total; 0 when there is no weight at all.
    /// `ListExtend` hides this with its own, inclusive test.
    static int Weight(const Base::List<int>& weights);
    template <class T, class Selector>
    static int Weight(const Base::List<T>& list, Selector weightOf) {
        return Weight(Base::List<int>::From(list.Select(weightOf)));
    }

    template <class T, class Test>
    static int Counts(const Base::List<T>& list, Test condition) {
        return list.CountIf(condition);
    }

    /// `visit` takes (element) or (index, element). One that returns a flag ends the walk with true.
    /// The count is read once, before the first element.
    template <class T, class Visit>
    static void ForEach(const Base::List<T>& list, Visit visit) {
        for (int i = 0, count = list.Count(); i < count; ++i) {
            if constexpr (std::is_same_v<decltype(Call(visit, i, list[i])), bool>) {
                if (Call(visit, i, list[i])) return;
            } else {
                Call(visit, i, list[i]);
            }
        }
    }
    /// Asks `condition()` before each element and skips the element when it says no.
    template <class T, class Condition, class Visit>
    static void ForEach(const Base::List<T>& list, Condition condition, Visit visit) {
        ForEach(list, [&](const T& item) {
            if (condition()) visit(item);
        });
    }
    template <class T, class Visit>
    static void ForEachReverse(const Base::List<T>& list, Visit visit) {
        for (int i = list.Count() - 1; i >= 0; --i) Call(visit, i, list[i]);
    }

private:
    /// Takes a copy, because `visit` may change the list.
    template <class Visit, class T>
    static auto Call(Visit& visit, int index, T item) {
        if constexpr (std::is_invocable_v<Visit&, T&>) {
            return visit(item);
        } else {
            return visit(index, item);
        }
    }
};

}  // namespace Oxbow::Detail

class ArrayExtend : public Oxbow::Detail::SequenceExtend {
public:
    template <class T>
    static bool IsNull(const Base::List<T>& array) {
        return array.IsEmpty();
    }
    template <class T>
    static bool IsNull(const Base::ListRef<T>& array) {
        return !array || array->IsEmpty();
    }
    template <class Array>
    static bool IsNotNull(const Array& array) {
        return !IsNull(array);
    }

    /// Silent about a bad index.
    template <class T>
    static T Get(const Base::List<T>& array, int index, std::type_identity_t<T> defaultValue = T()) {
        return array.HasIndex(index) ? array[index] : defaultValue;
    }
    template <class T>
    static bool TryGet(const Base::List<T>& array, int index, T& value) {
        value = Get(array, index);
        return array.HasIndex(index);
    }

    static std::string ToStr(const Base::List<Base::List<int>>& grid, const std::string& rowSeparator = "|",
                             const std::string& cellSeparator = ",");
};

class ListExtend : public Oxbow::Detail::SequenceExtend {
public:
    /// The first index whose running sum of weights is at least a draw in [0, total): a draw of 0
    /// gives index 0 whatever its weight, and each later index also takes the draw equal to its sum.
    /// 0 when there is no weight at all.
    static int Weight(const Base::List<int>& weights);
    template <class T, class Selector>
    static int Weight(const Base::List<T>& list, Selector weightOf) {
        return Weight(Base::List<int>::From(list.Select(weightOf)));
    }

    template <class T>
    static void AddUnique(Base::List<T>& list, const std::type_identity_t<T>& value) {
        if (!list.Contains(value)) list.Add(value);
    }

    /// Logs a warning for a bad index.
    template <class T>
    static T Get(const Base::List<T>& list, int index, std::type_identity_t<T> defaultValue = T()) {
        if (list.HasIndex(index)) return list[index];
        Oxbow::Detail::WarnOutOfBound(list.Count(), index);
        return defaultValue;
    }
    template <class T>
    static bool TryGet(const Base::List<T>& list, int index, T& value) {
        value = Get(list, index);
        return list.HasIndex(index);
    }

    /// -1 means the last element.
    template <class T>
    static T Pop(Base::List<T>& list, int index = -1) {
        return index == -1 ? list.TakeLast() : list.TakeAt(index);
    }
    template <class T>
    static T PopRandom(Base::List<T>& list) {
        return list.TakeAt(Oxbow::Detail::RandomIndex(list.Count()));
    }
    /// Fills the gap with the last element.
    template <class T>
    static T PopRandomFast(Base::List<T>& list) {
        std::swap(list[Oxbow::Detail::RandomIndex(list.Count())], list.Last());
        return list.TakeLast();
    }

    /// Removes every element that `target`, a list or a set, contains.
    template <class T, class Target>
    static void RemoveContains(Base::List<T>& list, const Target& target) {
        if constexpr (requires { target->Contains(list[0]); }) {
            if (target) RemoveContains(list, *target);
        } else {
            list = list.Where([&](const T& item) { return !target.Contains(item); });
        }
    }
};

class EnumerableExtend {
public:
    /// The first element with the largest key; a default value for an empty sequence.
    template <class Sequence, class Selector>
    static auto MaxObject(const Sequence& sequence, Selector keyOf) {
        std::decay_t<decltype(*sequence.begin())> best{};
        float bestKey = std::numeric_limits<float>::lowest();
        for (const auto& item : sequence) {
            const auto key = static_cast<float>(keyOf(item));
            if (key > bestKey) {
                bestKey = key;
                best = item;
            }
        }
        return best;
    }
    template <class Sequence, class Selector>
    static auto MinObject(const Sequence& sequence, Selector keyOf) {
        return MaxObject(sequence, [&](const auto& item) { return -static_cast<float>(keyOf(item)); });
    }
};
