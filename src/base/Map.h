// The map and the set whose order can be relied on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/List.h"

namespace Base {

namespace Detail {

/// The bookkeeping of a `Map`, which does not depend on its types: hash chains over numbered slots.
class SlotIndex {
public:
    static constexpr int None = -1;

    int Count() const { return static_cast<int>(_slots.size() - _free.size()); }
    int FirstWith(std::size_t hash) const { return _buckets.empty() ? None : _buckets[BucketOf(hash)]; }
    int Next(int slot) const { return _slots[slot].Next; }

    /// The most recently released slot, else a new one at the end.
    int Claim(std::size_t hash);
    void Release(int slot);
    void Clear();

private:
    struct Slot {
        std::size_t Hash;
        int Next;
    };

    std::size_t BucketOf(std::size_t hash) const {
        return (hash * 0x9E3779B97F4A7C15ULL >> 32) & (_buckets.size() - 1);
    }
    void Link(int slot);

    std::vector<int> _buckets;
    std::vector<Slot> _slots;
    std::vector<int> _free;
};

template <class K>
std::string DescribeKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_arithmetic_v<K>) {
        return std::to_string(key);
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        return "?";
    }
}

}  // namespace Detail

template <class K, class V>
struct MapEntry {
    K Key;
    V Value;

    bool operator==(const MapEntry&) const = default;
};

/// Iterates in insertion order; a new key takes the place of the most recently removed one, if there is any.
/// Entries may be removed during a loop. Adding one invalidates references to the others.
template <class K, class V>
class Map {
public:
    using Entry = MapEntry<K, V>;
    using value_type = Entry;

    template <class Owner, class Item>
    class Iterator {
    public:
        Iterator(Owner* map, std::size_t slot) : _map(map), _slot(slot) { SkipFree(); }

        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): SkipFree leaves the iterator on filled slots only
        Item& operator*() const { return _map->_entries.at(_slot).value(); }
        Item* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_slot;
            SkipFree();
            return *this;
        }
        bool operator==(const Iterator& other) const { return AtEnd() ? other.AtEnd() : _slot == other._slot; }

    private:
        bool AtEnd() const { return _slot >= _map->_entries.size(); }
        void SkipFree() {
            while (!AtEnd() && !_map->_entries[_slot]) ++_slot;
        }

        Owner* _map;
        std::size_t _slot;
    };
    using const_iterator = Iterator<const Map, const Entry>;

    Map() = default;
    Map(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.Key, entry.Value);
    }

    int Count() const { return _index.Count(); }
    bool IsEmpty() const { return Count() == 0; }
    bool ContainsKey(const K& key) const { return SlotOf(key) != None; }

    /// Null when the key is missing.
    const V* Find(const K& key) const {
        const int slot = SlotOf(key);
        return slot == None ? nullptr : &_entries[slot]->Value;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// Throws when the key is missing; use `Set` or `GetOrAdd` to insert.
    const V& operator[](const K& key) const {
        const V* value = Find(key);
        if (!value) ThrowMissingKey(Detail::DescribeKey(key));
        return *value;
    }
    V& operator[](const K& key) { return const_cast<V&>(std::as_const(*this)[key]); }

    V GetOrDefault(const K& key, V fallback = V()) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }
    V& GetOrAdd(const K& key) {
        V* value = Find(key);
        return value ? *value : Insert(key, V());
    }

    /// Throws when the key is present.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) ThrowDuplicateKey(Detail::DescribeKey(key));
    }
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    /// Adds or overwrites; overwriting keeps the position.
    void Set(const K& key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
        } else {
            Insert(key, std::move(value));
        }
    }

    bool Remove(const K& key) {
        const int slot = SlotOf(key);
        if (slot == None) return false;
        _index.Release(slot);
        // The entry dies only once the map is whole again: its destructor may come back here.
        [[maybe_unused]] const auto removed = std::exchange(_entries[slot], std::nullopt);
        return true;
    }
    void Clear() {
        _index.Clear();
        _entries.clear();
    }

    List<K> Keys() const {
        List<K> keys;
        for (const Entry& entry : *this) keys.Add(entry.Key);
        return keys;
    }
    List<V> Values() const {
        List<V> values;
        for (const Entry& entry : *this) values.Add(entry.Value);
        return values;
    }

    /// The same entries, in any order.
    bool operator==(const Map& other) const {
        for (const Entry& entry : *this) {
            const V* value = other.Find(entry.Key);
            if (!value || !(*value == entry.Value)) return false;
        }
        return Count() == other.Count();
    }

    Iterator<Map, Entry> begin() { return {this, 0}; }
    Iterator<Map, Entry> end() { return {this, SIZE_MAX}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, SIZE_MAX}; }

private:
    static constexpr int None = Detail::SlotIndex::None;

    int SlotOf(const K& key) const {
        int slot = _index.FirstWith(std::hash<K>()(key));
        while (slot != None && !(_entries[slot]->Key == key)) slot = _index.Next(slot);
        return slot;
    }

    V& Insert(K key, V value) {
        const auto slot = static_cast<std::size_t>(_index.Claim(std::hash<K>()(key)));
        if (slot == _entries.size()) _entries.emplace_back();
        return _entries[slot].emplace(Entry{std::move(key), std::move(value)}).Value;
    }

    Detail::SlotIndex _index;
    std::vector<std::optional<Entry>> _entries;
};

/// A map that is shared between its holders, and may be absent.
template <class K, class V>
using MapRef = Ref<Boxed<Map<K, V>>>;

template <class K, class V>
MapRef<K, V> NewMap(Map<K, V> entries = {}) {
    return New<Boxed<Map<K, V>>>(std::move(entries));
}

/// Distinct items, in the order of a `Map`.
template <class T>
class Set {
public:
    using value_type = T;

    struct Iterator {
        typename Map<T, bool>::const_iterator At;

        const T& operator*() const { return At->Key; }
        Iterator& operator++() {
            ++At;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    Set() = default;
    Set(std::initializer_list<T> items) { AddRange(items); }

    int Count() const { return _items.Count(); }
    bool IsEmpty() const { return _items.IsEmpty(); }
    bool Contains(const T& item) const { return _items.ContainsKey(item); }
    /// False when the item was there already.
    bool Add(const T& item) { return _items.TryAdd(item, true); }
    template <class Range>
    void AddRange(const Range& items) {
        for (const auto& item : items) Add(item);
    }
    bool Remove(const T& item) { return _items.Remove(item); }
    void Clear() { _items.Clear(); }
    List<T> ToList() const { return _items.Keys(); }

    Iterator begin() const { return {_items.begin()}; }
    Iterator end() const { return {_items.end()}; }

private:
    Map<T, bool> _items;
};

}  // namespace Base
