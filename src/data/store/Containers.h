// Views of a model's collections that save what is changed through them.
#pragma once

#include "base/Format.h"
#include "base/Marks.h"
#include "engine/Core.h"
#include "engine/host/Log.h"

namespace Oxbow::DataCenter {

using namespace Base;

namespace Detail {

/// The backing field lies in the same model as its container, so it stays in place while its value is replaced. A
/// field that holds a shared collection is followed through its handle, so the container sees whichever collection
/// the field holds at the time.
template <class Collection>
class Backed {
protected:
    Collection& Backing() const {
        if (_shared) {
            if (!*_shared) throw NullReferenceError("the field holds no collection");
            return **_shared;
        }
        if (!_backing) throw NullReferenceError("the container is not bound to a field");
        return *_backing;
    }
    void Bind(Collection& backing) {
        _backing = &backing;
        _shared = nullptr;
    }
    void Bind(Ref<Boxed<Collection>>& shared) {
        _backing = nullptr;
        _shared = &shared;
    }

    Collection* _backing = nullptr;
    Ref<Boxed<Collection>>* _shared = nullptr;
};

}  // namespace Detail

/// A fixed number of slots. A bad index reads as the default value, and is logged when written.
template <class T>
class DBArray : Detail::Backed<List<T>> {
public:
    NO_SCRIPT void Init(List<T>& backing, Action<> funcSave) {
        this->Bind(backing);
        _funcSave = std::move(funcSave);
    }

    List<T>& AsArray() const { return this->Backing(); }
    operator List<T>&() const { return AsArray(); }
    int Length() const { return AsArray().Count(); }
    bool Contains(const T& value) const { return AsArray().Contains(value); }

    T Get(int index, T defaultValue = T()) const { return AsArray().HasIndex(index) ? AsArray()[index] : defaultValue; }

    /// One element as the indexer gives it: reading is `Get`, assigning is `Set`, which saves.
    class Entry {
    public:
        Entry(const DBArray& array, int index) : _array(array), _index(index) {}

        operator T() const { return _array.Get(_index); }
        const Entry& operator=(T value) const {
            _array.Set(_index, std::move(value));
            return *this;
        }
        const Entry& operator=(const Entry& other) const { return *this = static_cast<T>(other); }

    private:
        const DBArray& _array;
        int _index;
    };

    // Kept out of the registry, as the map's is: scripts read and write through `Item` and `SetItem`.
    NOT_REFLECTED Entry operator[](int index) const { return {*this, index}; }
    T Item(int index) const { return Get(index); }
    void SetItem(int index, T value) const { Set(index, std::move(value)); }
    bool TryGet(int index, T& value) const {
        value = Get(index);
        return AsArray().HasIndex(index);
    }

    void Set(List<T> values, bool save = true) const {
        AsArray() = std::move(values);
        ++_replacements;
        if (save) Save();
    }
    void Set(int index, T value, bool save = true) const {
        if (!AsArray().HasIndex(index)) return Engine::Log::Error("array out range : {0}", index);
        AsArray()[index] = std::move(value);
        if (save) Save();
    }
    void Save() const { _funcSave(); }

    /// The items as JSON.
    std::string ToString() const {
        std::string text;
        for (const T& item : AsArray()) text += (text.empty() ? "" : ",") + ToText(item);
        return "[" + text + "]";
    }

    /// The walks take the backing array and its length once, at their start: an action that writes an element is
    /// seen, one that replaces the array (or changes its length) is not.
    void ForEach(const Action<T>& action) const {
        const Walk walk(*this);
        for (int i = 0; i < walk.Length(); ++i) action(walk[i]);
    }
    void ForEach(const Action<int, T>& action) const {
        int index = 0;
        ForEach([&](T item) { action(index++, item); });
    }
    void ForEach(const Callback<bool()>& condition, const Action<T>& action) const {
        ForEach([&](T item) {
            if (condition()) action(item);
        });
    }
    void ForEachReverse(const Action<int, T>& action) const {
        const Walk walk(*this);
        for (int i = walk.Length() - 1; i >= 0; --i) action(i, walk[i]);
    }
    void ForEachReverse(const Action<T>& action) const {
        ForEachReverse([&](int, T item) { action(item); });
    }

private:
    /// The array as a walk took it: the backing one while that is still the same, else what it held then.
    class Walk {
    public:
        explicit Walk(const DBArray& array)
            : _array(array), _taken(array.AsArray()), _replacements(array._replacements) {}

        int Length() const { return _taken.Count(); }
        T operator[](int index) const {
            const List<T>& backing = _array.AsArray();
            const bool same = _array._replacements == _replacements && backing.Count() == _taken.Count();
            return same ? backing[index] : _taken[index];
        }

    private:
        const DBArray& _array;
        const List<T> _taken;
        const int _replacements;
    };

    Action<> _funcSave;
    mutable int _replacements = 0;
};

template <class T>
class DBList : Detail::Backed<List<T>> {
public:
    NO_SCRIPT void Init(List<T>& backing, Action<> funcSave) {
        this->Bind(backing);
        _funcSave = std::move(funcSave);
    }
    NO_SCRIPT void Init(ListRef<T>& backing, Action<> funcSave) {
        this->Bind(backing);
        _funcSave = std::move(funcSave);
    }

    List<T>& AsList() const { return this->Backing(); }
    List<T>& Get() const { return AsList(); }
    operator List<T>&() const { return AsList(); }
    int Count() const { return AsList().Count(); }
    bool Contains(const T& item) const { return AsList().Contains(item); }
    /// Writing through it does not save.
    T& operator[](int index) const { return AsList()[index]; }

    void Set(List<T> values, bool save = true) {
        AsList() = std::move(values);
        if (save) Save();
    }
    void Set(int index, T value, bool save = true) {
        if (!AsList().HasIndex(index)) return Engine::Log::Error("list out range : {0}", index);
        AsList()[index] = std::move(value);
        if (save) Save();
    }
    void Add(T item, bool save = true) { Insert(Count(), std::move(item), save); }
    void AddUnique(T value, bool save = true) {
        if (!Contains(value)) Add(std::move(value), save);
    }
    void AddRange(List<T> collection, bool save = true) {
        AsList().AddRange(collection);
        if (save) Save();
    }
    void Insert(int index, T item, bool save = true) {
        AsList().Insert(index, std::move(item));
        if (save) Save();
    }
    void Remove(T item, bool save = true) {
        AsList().Remove(item);
        if (save) Save();
    }
    void RemoveAt(int index, bool save = true) {
        AsList().RemoveAt(index);
        if (save) Save();
    }
    void Clear(bool save = true) { Set(List<T>(), save); }
    void Save() const { _funcSave(); }

private:
    Action<> _funcSave;
};

template <class TKey, class TValue>
class DBDictionary : Detail::Backed<Map<TKey, TValue>> {
public:
    /// Takes "<name>.<key>" and the entry's value.
    using EntrySave = Action<const std::string&, const TValue&>;
    using WholeSave = Action<const std::string&>;

    /// Offers no whole save.
    NO_SCRIPT void Init(std::string dbName, Map<TKey, TValue>& backing, EntrySave funcSave) {
        this->Bind(backing);
        Take(std::move(dbName), std::move(funcSave));
    }
    NO_SCRIPT void Init(std::string dbName, MapRef<TKey, TValue>& backing, EntrySave funcSave) {
        this->Bind(backing);
        Take(std::move(dbName), std::move(funcSave));
    }
    NO_SCRIPT void Init(std::string dbName, Map<TKey, TValue>& backing, EntrySave funcSave, WholeSave funcSaveAll) {
        Init(std::move(dbName), backing, std::move(funcSave));
        TakeWhole(std::move(funcSaveAll));
    }
    NO_SCRIPT void Init(std::string dbName, MapRef<TKey, TValue>& backing, EntrySave funcSave, WholeSave funcSaveAll) {
        Init(std::move(dbName), backing, std::move(funcSave));
        TakeWhole(std::move(funcSaveAll));
    }
    void OnFunc(EntrySave funcSave) { _funcSaveValue = std::move(funcSave); }
    void OnFunc(WholeSave funcSave) { _funcSaveAll = std::move(funcSave); }

    Map<TKey, TValue>& AsDict() const { return this->Backing(); }
    Map<TKey, TValue>& Get() const { return AsDict(); }
    operator Map<TKey, TValue>&() const { return AsDict(); }
    int Count() const { return AsDict().Count(); }
    List<TKey> Keys() const { return AsDict().Keys(); }
    List<TValue> Values() const { return AsDict().Values(); }
    bool ContainsKey(const TKey& key) const { return AsDict().ContainsKey(key); }
    bool ContainsValue(const TValue& value) const { return Values().Contains(value); }

    /// One entry as the indexer gives it: reading a missing key throws `KeyError`; assigning sets the entry, a new
    /// key too, and never saves.
    class Entry {
    public:
        Entry(Map<TKey, TValue>& map, TKey key) : _map(map), _key(std::move(key)) {}

        operator TValue&() const { return _map[_key]; }
        /// A handle's own arrow applies next; for a record, use `Item(key).Member`.
        TValue& operator->() const { return _map[_key]; }
        const Entry& operator=(TValue value) const {
            _map.Set(_key, std::move(value));
            return *this;
        }
        const Entry& operator=(const Entry& other) const { return *this = static_cast<TValue&>(other); }

    private:
        Map<TKey, TValue>& _map;
        TKey _key;
    };

    // Kept out of the registry: with the same parameter as `Item`, it would take that name and hide it from scripts.
    NOT_REFLECTED Entry operator[](TKey key) const { return {AsDict(), std::move(key)}; }
    /// The indexer for scripts: a missing key throws. Neither saves.
    TValue& Item(const TKey& key) const { return AsDict()[key]; }
    void SetItem(TKey key, TValue value) const { AsDict().Set(std::move(key), std::move(value)); }
    /// A missing key logs a warning.
    TValue Get(const TKey& key) const {
        if (!ContainsKey(key)) Engine::Log::Warning("Can't get data by key:{0}", key);
        return GetOrDefault(key);
    }
    TValue GetOrDefault(const TKey& key) const { return AsDict().GetOrDefault(key); }
    bool TryGetValue(const TKey& key, TValue& value) const {
        value = GetOrDefault(key);
        return ContainsKey(key);
    }

    void Set(Map<TKey, TValue> values, bool save = true) {
        AsDict() = std::move(values);
        if (save) Save();
    }
    void Set(TKey key, TValue value, bool save = true) {
        AsDict().Set(key, std::move(value));
        if (save) Save(key);
    }
    void Add(TKey key, TValue value, bool save = true) {
        AsDict().Add(key, std::move(value));
        if (save) Save(key);
    }
    void AddUnique(TKey key, TValue value, bool save = true) {
        if (!ContainsKey(key)) Add(std::move(key), std::move(value), save);
    }
    /// Does not save.
    bool Remove(TKey key) { return AsDict().Remove(key); }
    void Clear(bool save = true) {
        AsDict().Clear();
        if (save) _funcSaveAll.Invoke(_dbName);
    }

    void Save(const TKey& key) const {
        if (!ContainsKey(key)) return Engine::Log::Error("key:{0} not found", key);
        _funcSaveValue.Invoke(Format("{0}.{1}", _dbName, key), AsDict()[key]);
    }
    void Save() const {
        if (!_isSaveAll) return Engine::Log::Error("存储属性为DBStoreType.None时，请使用Save(Key)");
        _funcSaveAll.Invoke(_dbName);
    }

private:
    void Take(std::string dbName, EntrySave funcSave) {
        _dbName = std::move(dbName);
        _funcSaveValue = std::move(funcSave);
        _isSaveAll = false;
    }
    void TakeWhole(WholeSave funcSaveAll) {
        _funcSaveAll = std::move(funcSaveAll);
        _isSaveAll = true;
    }

    std::string _dbName;
    EntrySave _funcSaveValue;
    WholeSave _funcSaveAll;
    bool _isSaveAll = false;
};

}  // namespace Oxbow::DataCenter
