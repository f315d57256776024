// A growable list whose every access is checked.
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

#include "base/Errors.h"
#include "base/Ref.h"

namespace Base {

/// Walks by index, so a list that changes under a loop gives an error at worst, never a dangling read.
template <class Owner, class Item>
class ListIterator {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::remove_const_t<Item>;
    using difference_type = std::ptrdiff_t;
    using pointer = Item*;
    using reference = Item&;

    ListIterator() = default;
    ListIterator(Owner* list, difference_type index) : _list(list), _index(index) {}

    // clang-format off
    Item& operator*() const { return (*_list)[static_cast<int>(_index)]; }
    Item* operator->() const { return &**this; }
    Item& operator[](difference_type offset) const { return *(*this + offset); }
    ListIterator& operator++() { ++_index; return *this; }
    ListIterator& operator--() { --_index; return *this; }
    ListIterator operator++(int) { return {_list, _index++}; }
    ListIterator operator--(int) { return {_list, _index--}; }
    ListIterator& operator+=(difference_type offset) { _index += offset; return *this; }
    ListIterator& operator-=(difference_type offset) { _index -= offset; return *this; }
    ListIterator operator+(difference_type offset) const { return {_list, _index + offset}; }
    ListIterator operator-(difference_type offset) const { return {_list, _index - offset}; }
    friend ListIterator operator+(difference_type offset, const ListIterator& at) { return at + offset; }
    difference_type operator-(const ListIterator& other) const { return _index - other._index; }
    bool operator==(const ListIterator& other) const { return _index == other._index; }
    auto operator<=>(const ListIterator& other) const { return _index <=> other._index; }
    // clang-format on

private:
    Owner* _list = nullptr;
    difference_type _index = 0;
};

/// A value: copying it copies the items. See `ListRef` for a list that is shared.
template <class T>
class List {
public:
    using value_type = T;

    List() = default;
    List(std::initializer_list<T> items) : _items(items) {}
    explicit List(int count, const T& item = T()) { Resize(count, item); }

    /// Copies any range whose items convert to `T`.
    template <class Range>
    static List From(const Range& items) {
        List result;
        result.AddRange(items);
        return result;
    }

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool HasIndex(int index) const { return static_cast<std::size_t>(index) < _items.size(); }

    T& operator[](int index) { return _items[Checked(index)]; }
    const T& operator[](int index) const { return _items[Checked(index)]; }
    T& First() { return (*this)[0]; }
    const T& First() const { return (*this)[0]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    void Add(T item) { _items.push_back(std::move(item)); }
    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) Add(item);
    }
    void Insert(int index, T item) {
        if (index != Count()) Checked(index);
        _items.insert(_items.begin() + index, std::move(item));
    }
    void Resize(int count, const T& item = T()) {
        if (count < 0) ThrowBadIndex(count, Count());
        _items.resize(count, item);
    }

    /// Removes the first equal item.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) { TakeAt(index); }
    void RemoveRange(int index, int count) {
        if (index < 0 || count < 0 || count > Count() - index) ThrowBadIndex(index + count, Count());
        _items.erase(_items.begin() + index, _items.begin() + index + count);
    }
    template <class Test>
    int RemoveAll(Test test) {
        return static_cast<int>(std::erase_if(_items, test));
    }
    T TakeAt(int index) {
        T item = std::move((*this)[index]);
        _items.erase(_items.begin() + index);
        return item;
    }
    T TakeFirst() { return TakeAt(0); }
    T TakeLast() { return TakeAt(Count() - 1); }
    /// Keeps the storage.
    void Clear() { _items.clear(); }

    int IndexOf(const T& item) const {
        return FindIndex([&](const T& other) { return other == item; });
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    template <class Test>
    int FindIndex(Test test) const {
        for (int i = 0; i < Count(); ++i) {
            if (test(_items[i])) return i;
        }
        return -1;
    }
    /// The first match, or a default `T`.
    template <class Test>
    T Find(Test test) const {
        const int index = FindIndex(test);
        return index < 0 ? T() : (*this)[index];
    }
    template <class Test>
    bool Any(Test test) const {
        return FindIndex(test) >= 0;
    }
    template <class Test>
    bool All(Test test) const {
        return !Any([&](const T& item) { return !test(item); });
    }
    template <class Test>
    int CountIf(Test test) const {
        int count = 0;
        for (const T& item : *this) count += test(item) ? 1 : 0;
        return count;
    }
    template <class Test>
    List Where(Test test) const {
        List result;
        for (const T& item : *this) {
            if (test(item)) result.Add(item);
        }
        return result;
    }
    template <class Convert>
    auto Select(Convert convert) const {
        List<std::decay_t<std::invoke_result_t<Convert, const T&>>> result;
        for (const T& item : *this) result.Add(convert(item));
        return result;
    }

    void Reverse() { std::reverse(_items.begin(), _items.end()); }

    /// Stable, and safe with a `less` that is no strict weak order.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        static_assert(std::is_same_v<decltype(less(_items[0], _items[0])), bool>, "Sort takes a less-than test");
        List spare;
        MergeSort(0, Count(), less, spare);
    }
    template <class Key>
    void SortBy(Key key) {
        Sort([&](const T& a, const T& b) { return key(a) < key(b); });
    }
    template <class Key>
    void SortByDescending(Key key) {
        Sort([&](const T& a, const T& b) { return key(b) < key(a); });
    }

    bool operator==(const List& other) const { return _items == other._items; }

    T* Data() { return _items.data(); }
    const T* Data() const { return _items.data(); }
    ListIterator<List, T> begin() { return {this, 0}; }
    ListIterator<List, T> end() { return {this, Count()}; }
    ListIterator<const List, const T> begin() const { return {this, 0}; }
    ListIterator<const List, const T> end() const { return {this, Count()}; }

private:
    static constexpr int InsertionSortLimit = 16;

    std::size_t Checked(int index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, Count());
        return static_cast<std::size_t>(index);
    }

    template <class Less>
    void MergeSort(int first, int last, Less& less, List& spare) {
        List& self = *this;
        if (last - first <= InsertionSortLimit) {
            for (int i = first + 1; i < last; ++i) {
                for (int j = i; j > first && less(self[j], self[j - 1]); --j) std::swap(self[j], self[j - 1]);
            }
            return;
        }
        const int middle = first + (last - first) / 2;
        MergeSort(first, middle, less, spare);
        MergeSort(middle, last, less, spare);
        spare.Clear();
        for (int left = first, right = middle; left < middle || right < last;) {
            const bool takeRight = left == middle || (right < last && less(self[right], self[left]));
            spare.Add(self[takeRight ? right++ : left++]);
        }
        for (int i = first; i < last; ++i) self[i] = std::move(spare[i - first]);
    }

    // A vector of flags would hand out proxies instead of references.
    std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>> _items;
};

/// A list that is shared between its holders, and may be absent.
template <class T>
using ListRef = Ref<Boxed<List<T>>>;

template <class T>
ListRef<T> NewList(List<T> items = {}) {
    return New<Boxed<List<T>>>(std::move(items));
}

/// Walks a shared list, or nothing when the list is absent. Holds the list while it is walked.
template <class T>
class SharedItems {
public:
    explicit SharedItems(ListRef<T> list) : _list(std::move(list)) {}

    ListIterator<const List<T>, const T> begin() const { return {_list.Get(), 0}; }
    ListIterator<const List<T>, const T> end() const { return {_list.Get(), _list ? _list->Count() : 0}; }

private:
    ListRef<T> _list;
};

template <class T>
SharedItems<T> ItemsOrNone(ListRef<T> list) {
    return SharedItems<T>(std::move(list));
}

}  // namespace Base
