/*
 * Static entry points for scripts: a list of actions to run later, asset loading and typed reads
 * from JSON. The loading methods first record the bundle with the `LuaManager` and then ask the
 * `AssetBundleManager`, and `UnloadAssetBundle` undoes both in the same order. The prefab methods
 * share `Place`, so that a missing prefab gives null in both.
 */
#include "script/LuaBridges.h"

#include "engine/assets/Asset.h"
#include "script/LuaManager.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/BundleComponents.h"

namespace LuaScript {
namespace {

Oxbow::Static<List<Action<>>> afterModuleUnlocked;

void CountBundle(const std::string& bundle) {
    LuaManager::Instance()->AssetBundleRecorder()->RecordAssetBundle(bundle);
}

Ref<GameObject> Place(const Ref<GameObject>& original, const Ref<Transform>& parent, bool inWorldSpace) {
    if (!original) return nullptr;
    return Instantiate(original, parent, inWorldSpace);
}

}  // namespace

void LuaAfterModuleUnlocked::AddAction(Action<> action) {
    afterModuleUnlocked->Add(std::move(action));
}

// Each action is taken out before it runs, so one added meanwhile runs in the same loop, and an
// action that always adds another would keep the loop from ending. If one throws, it is already
// gone and the rest wait for the next call.
void LuaAfterModuleUnlocked::Actions() {
    while (!afterModuleUnlocked->IsEmpty()) afterModuleUnlocked->TakeFirst().Invoke();
}

// Drops the waiting actions without running them.
void LuaAfterModuleUnlocked::Clear() {
    afterModuleUnlocked->Clear();
}

std::optional<std::string> LuaAssetOperator::ReadTextAsset(const std::string& bundle, const std::string& asset) {
    CountBundle(bundle);
    const Ref<TextAsset> text = AssetBundleManager::Instance()->LoadAsset<TextAsset>(bundle, asset);
    // A missing asset gives no value, which a script can tell from an asset that is there but
    // empty.
    return text ? std::optional(text->Bytes()) : std::nullopt;
}

Ref<GameObject> LuaAssetOperator::InstantiatePrefab(const std::string& bundle, const std::string& prefab,
                                                    const Ref<Transform>& parent, bool instantiateInWorldSpace) {
    CountBundle(bundle);
    return Place(AssetBundleManager::Instance()->LoadAsset<GameObject>(bundle, prefab), parent,
                 instantiateInWorldSpace);
}

// The strings, the callback and the parent are taken by value because the routine goes on after
// the caller's own variables may be gone.
Routine LuaAssetOperator::InstantiatePrefabAsync(std::string bundle, std::string prefab,
                                                 Action<Ref<GameObject>> onInstantiateComplete, Ref<Transform> parent,
                                                 bool instantiateInWorldSpace) {
    CountBundle(bundle);
    const auto operation = New<Oxbow::AssetBundles::LoadAssetOperation<GameObject>>(bundle, prefab, false);
    co_yield AssetBundleManager::Instance()->LoadAssetAsync(operation);
    // Also called when the asset is missing, then with null, so the callback must check what it
    // gets.
    onInstantiateComplete.Invoke(Place(operation->GetAsset(), parent, instantiateInWorldSpace));
}

Ref<Object> LuaAssetOperator::LoadAsset(const std::string& bundle, const std::string& asset, const Type& type) {
    CountBundle(bundle);
    return AssetBundleManager::Instance()->LoadAsset(bundle, asset, type);
}

void LuaAssetOperator::UnloadAssetBundle(const std::string& bundle) {
    LuaManager::Instance()->AssetBundleRecorder()->RemoveAssetBundle(bundle);
    AssetBundleManager::Instance()->UnloadAssetBundle(bundle);
}

void LuaAssetOperator::UnloadUnusedAssets() {
    AssetBundleManager::Instance()->UnloadUnusedAssets();
}

int LuaJsonHelper::GetInt(const Json& object, const std::string& key) {
    return GetValueByType<int>(object, key);
}

int LuaJsonHelper::GetLong(const Json& object, const std::string& key) {
    return static_cast<int>(GetValueByType<std::int64_t>(object, key));
}

float LuaJsonHelper::GetFloat(const Json& object, const std::string& key) {
    return GetValueByType<float>(object, key);
}

double LuaJsonHelper::GetDouble(const Json& object, const std::string& key) {
    return GetValueByType<double>(object, key);
}

std::optional<std::string> LuaJsonHelper::GetString(const Json& object, const std::string& key) {
    // The optional keeps a missing key apart from an empty string.
    return GetValueByType<std::optional<std::string>>(object, key);
}

bool LuaJsonHelper::GetBool(const Json& object, const std::string& key) {
    return GetValueByType<bool>(object, key);
}

}  // namespace LuaScript
