#include "engine/lua/LuaEnv.h"

#include "base/Text.h"
#include "engine/lua/LuaRuntime.h"

namespace Engine {
namespace {

void Compile(lua_State* state, std::string_view text, const std::string& chunkName, const LuaTable& scope) {
    text = Strings::WithoutByteOrderMark(text);
    if (luaL_loadbufferx(state, text.data(), text.size(), ("@" + chunkName).c_str(), "t") != LUA_OK) {
        throw LuaError(lua_tostring(state, -1));
    }
    if (!scope.Slot().Root()) return;
    scope.Slot()->Push(state);
    lua_setupvalue(state, -2, 1);
}

/// An entry of `package.searchers`; its upvalue is the loader.
int Search(lua_State* state) {
    const std::string name(Lua::TextAt(state, 1));
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_pushvalue(state, 1);
    lua_call(state, 1, 1);
    if (lua_isnil(state, -1)) {
        lua_pushfstring(state, "no script '%s'", name.c_str());
    } else {
        Compile(state, Lua::TextAt(state, -1), name, {});
    }
    return 1;
}

}  // namespace

LuaEnv::LuaEnv() : _runtime(New<Detail::LuaRuntime>()) {}

// Not closed here: the interpreter closes once the patches that it set no longer hold it either.
LuaEnv::~LuaEnv() = default;

LuaTable LuaEnv::Global() const {
    LuaTable table;
    _runtime->Run([&](lua_State* state) {
        lua_pushglobaltable(state);
        table = LuaTable(New<Detail::LuaSlot>(state, -1));
    });
    return table;
}

LuaTable LuaEnv::NewTable() const {
    LuaTable table;
    _runtime->Run([&](lua_State* state) {
        lua_newtable(state);
        table = LuaTable(New<Detail::LuaSlot>(state, -1));
    });
    return table;
}

Value LuaEnv::DoString(std::string_view text, const std::string& chunkName, const LuaTable& scope) {
    return LoadString(text, chunkName, scope).Call<Value>();
}

LuaFunction LuaEnv::LoadString(std::string_view text, const std::string& chunkName, const LuaTable& scope) {
    LuaFunction function;
    _runtime->Run([&](lua_State* state) {
        Compile(state, text, chunkName, scope);
        function = LuaFunction(New<Detail::LuaSlot>(state, -1));
    });
    return function;
}

void LuaEnv::AddLoader(Loader loader) {
    _runtime->Run([&](lua_State* state) {
        lua_getglobal(state, LUA_LOADLIBNAME);
        lua_getfield(state, -1, "searchers");
        Lua::Push(state, ValueRef::Of(loader));
        lua_pushcclosure(state, Lua::Guarded<Search>, 1);
        lua_rawseti(state, -2, luaL_len(state, -2) + 1);
    });
}

void LuaEnv::AddJsonModule(const std::string& name) {
    _runtime->Run([&](lua_State* state) {
        luaL_getsubtable(state, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
        lua_pushcfunction(state, Lua::OpenJson);
        lua_setfield(state, -2, name.c_str());
    });
}

void LuaEnv::Tick() {
    // The collector sees only the small boxes, not the screens that they keep alive, so it is given extra work.
    constexpr int StepKilobytes = 256;
    _runtime->ReleaseDropped();
    _runtime->Run([](lua_State* state) { lua_gc(state, LUA_GCSTEP, StepKilobytes); });
}

void LuaEnv::FullGc() {
    _runtime->ReleaseDropped();
    _runtime->Run([](lua_State* state) { lua_gc(state, LUA_GCCOLLECT); });
}

void LuaEnv::Dispose() {
    _runtime->Close();
}

}  // namespace Engine
