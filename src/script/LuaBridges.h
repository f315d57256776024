// Services for scripts that have no screen of their own.
#pragma once

#include "base/Json.h"
#include "engine/reflect/JsonMapping.h"
#include "foundation/Prelude.h"

namespace LuaScript {

/// What scripts want run once the home screen has shown its unlocked modules.
class LuaAfterModuleUnlocked {
public:
    static void AddAction(Action<> action);
    /// Runs and removes them all, also those that are added meanwhile.
    static void Actions();
    static void Clear();
};

/// The callbacks through which scripts see the server's replies. Either may be empty.
class LuaDataPasser {
public:
    /// Gets the data object of every successful reply, before the feature that asked for it.
    static inline Action<const Json&> LuaDataProcessor;
    /// Gets the id of the in-app row, the gift id and the reply's data, which is null for a voucher.
    static inline Action<int, int, const Json&> LuaPurchaseProcessor;
};

/// Each load counts its bundle in `LuaManager::AssetBundleRecorder`, also when the asset is missing and the result
/// empty.
class LuaAssetOperator {
public:
    static std::optional<std::string> ReadTextAsset(const std::string& bundle, const std::string& asset);
    static Ref<GameObject> InstantiatePrefab(const std::string& bundle, const std::string& prefab,
                                             const Ref<Transform>& parent = nullptr,
                                             bool instantiateInWorldSpace = false);
    /// The caller runs the routine.
    static Routine InstantiatePrefabAsync(std::string bundle, std::string prefab,
                                          Action<Ref<GameObject>> onInstantiateComplete,
                                          Ref<Transform> parent = nullptr, bool instantiateInWorldSpace = false);
    static Ref<Object> LoadAsset(const std::string& bundle, const std::string& asset, const Type& type);
    /// Releases one reference, whether or not the bundle was counted.
    static void UnloadAssetBundle(const std::string& bundle);
    static void UnloadUnusedAssets();
};

/// A missing key gives the empty value; a value that does not convert throws.
class LuaJsonHelper {
public:
    template <class T>
    static T GetValueByType(const Json& object, const std::string& key) {
        return FromJson<T>(object[key]);
    }
    static int GetInt(const Json& object, const std::string& key);
    /// Read as a 64-bit integer; only its low 32 bits are given, so 2^32 + 1 is 1.
    static int GetLong(const Json& object, const std::string& key);
    static float GetFloat(const Json& object, const std::string& key);
    static double GetDouble(const Json& object, const std::string& key);
    static std::optional<std::string> GetString(const Json& object, const std::string& key);
    static bool GetBool(const Json& object, const std::string& key);
};

}  // namespace LuaScript
