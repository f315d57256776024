/*
 * Owns the Lua environment that the scripts share and loads their sources from one asset bundle.
 * `CreateEnv` installs the loader, which is what lets `PatchHotfix` and the scripts `require`
 * modules from that bundle.
 */
#include "script/LuaManager.h"

#include "engine/assets/Asset.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/BundleComponents.h"

namespace {

Ref<TextAsset> LoadScriptAsset(const std::string& assetName) {
    return AssetBundleManager::Instance()->LoadAsset<TextAsset>(LuaManager::LUA_SCRIPT_AB, assetName);
}

}  // namespace

LuaManager::LuaManager() : _assetBundleRecorder(New<Oxbow::AssetBundles::AssetBundleRecorder>()) {
    CreateEnv();
}

LuaTable LuaManager::NewTable(const Ref<LuaEnv>& env) {
    const LuaTable metaTable = env->NewTable();
    // Reads of unknown names fall back to the globals, while writes stay in the new table, so
    // scripts do not overwrite each other's names.
    metaTable.Set("__index", env->Global());
    LuaTable table = env->NewTable();
    table.SetMetaTable(metaTable);
    return table;
}

void LuaManager::CreateEnv() {
    _env = New<LuaEnv>();
    _gcTimer = 0;
    _env->AddJsonModule("rapidjson");
    _env->AddLoader(Bind(this, &LuaManager::LoadScriptFromAB));
}

void LuaManager::PatchHotfix() {
    _env->DoString(R"(require "hotfix_root")", "chunk");
}

std::optional<std::string> LuaManager::LoadScriptFromAB(const std::string& moduleName) const {
    // `require "hotfix_root"` thus looks for the asset "hotfix_root.lua".
    const Ref<TextAsset> script = LoadScriptAsset(moduleName + ".lua");
    return script ? std::optional(script->Text()) : std::nullopt;
}

void LuaManager::Update() {
    _gcTimer += Time::DeltaTime();
    if (_gcTimer < GC_INTERVAL) return;
    // Subtracting keeps the time beyond the interval, where a reset to zero would let the ticks
    // drift later.
    _gcTimer -= GC_INTERVAL;
    _env->Tick();
}

LuaTable RunBundleScript(const std::string& assetName, const std::string& chunkName) {
    // The name is used as it is, with no ".lua" added.
    const Ref<TextAsset> script = LoadScriptAsset(assetName);
    if (!script) return {};
    const Ref<LuaEnv> env = LuaManager::GlobalEnv();
    LuaTable table = LuaManager::NewTable(env);
    env->DoString(script->Text(), chunkName, table);
    return table;
}
