// Helpers for maps.
#pragma once

#include "base/Map.h"
#include "engine/host/Log.h"

class DictionaryExtend {
public:
    /// Logs a warning for a missing key and gives a default value.
    template <class K, class V>
    static V Get(const Base::Map<K, V>& map, const std::type_identity_t<K>& key) {
        if (const V* value = map.Find(key)) return *value;
        Engine::Log::Warning("Can't get data by key:{0}", Base::Detail::DescribeKey(key));
        return V();
    }

    /// A missing handle is filled with a new object.
    template <class K, class V>
    static V& GetOrCreate(Base::Map<K, V>& map, const std::type_identity_t<K>& key) {
        if constexpr (requires { typename V::Target; }) {
            return GetOrCreate(map, key, [] { return Base::New<typename V::Target>(); });
        } else {
            return map.GetOrAdd(key);
        }
    }
    template <class K, class V, class Creator>
    static V& GetOrCreate(Base::Map<K, V>& map, const std::type_identity_t<K>& key, Creator creator) {
        if (!map.ContainsKey(key)) map.Add(key, creator());
        return map[key];
    }

    /// The key of the first entry that holds `value`, or a default key.
    template <class K, class V>
    static K FindKey(const Base::Map<K, V>& map, const std::type_identity_t<V>& value) {
        for (const auto& entry : map) {
            if (entry.Value == value) return entry.Key;
        }
        return K();
    }

    template <class K, class V>
    static bool IsNull(const Base::Map<K, V>& map) {
        return map.IsEmpty();
    }
    template <class K, class V>
    static bool IsNull(const Base::MapRef<K, V>& map) {
        return !map || map->IsEmpty();
    }
    template <class AnyMap>
    static bool IsNotNull(const AnyMap& map) {
        return !IsNull(map);
    }

    /// A later value replaces an earlier one.
    template <class K, class V>
    static Base::Map<K, V>& Merge(Base::Map<K, V>& into, const Base::List<Base::Map<K, V>>& maps) {
        for (const auto& map : maps) {
            for (const auto& entry : map) into.Set(entry.Key, entry.Value);
        }
        return into;
    }
    template <class K, class V>
    static Base::Map<K, V> Merge(const Base::List<Base::Map<K, V>>& maps) {
        Base::Map<K, V> merged;
        Merge(merged, maps);
        return merged;
    }
};
