// The one environment in which all of the game's scripts run.
#pragma once

#include "engine/lua/LuaEnv.h"
#include "foundation/MonoSingleton.h"
#include "foundation/Prelude.h"

namespace Oxbow::AssetBundles {
class AssetBundleRecorder;
}

class LuaManager : public MonoSingleton<LuaManager> {
public:
    static constexpr float GC_INTERVAL = 0.5f;
    static constexpr const char* LUA_SCRIPT_AB = "common_language";

    LuaManager();

    const Ref<LuaEnv>& Env() const { return _env; }
    static Ref<LuaEnv> GlobalEnv() { return Instance()->_env; }
    static LuaTable GlobalTable() { return GlobalEnv()->Global(); }
    /// The bundles that were loaded for scripts.
    const Ref<Oxbow::AssetBundles::AssetBundleRecorder>& AssetBundleRecorder() const { return _assetBundleRecorder; }

    /// A table that reads every global that it does not hold itself.
    static LuaTable NewTable(const Ref<LuaEnv>& env);

    /// Replaces the environment without closing the old one, whose patches stay in their slots.
    void CreateEnv();
    /// Call before any other script runs.
    void PatchHotfix();
    /// Nothing when the bundle has no `moduleName` + ".lua".
    std::optional<std::string> LoadScriptFromAB(const std::string& moduleName) const;

protected:
    void Update() override;

private:
    Ref<LuaEnv> _env;
    float _gcTimer = 0;
    Ref<Oxbow::AssetBundles::AssetBundleRecorder> _assetBundleRecorder;
};

/// Loads a script of the script bundle, such as "env_init.lua", runs it in a new table of the global environment and
/// gives that table. Empty when there is no such script.
LuaTable RunBundleScript(const std::string& assetName, const std::string& chunkName);
