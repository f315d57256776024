#include "engine/lua/LuaHandles.h"

#include "engine/lua/LuaRuntime.h"

namespace Engine {
namespace {

/// Runs `work` with the table and the key on the stack.
template <class Work>
void WithEntry(const Ref<Detail::LuaSlot>& table, std::string_view key, Work work) {
    table->Runtime().Run([&](lua_State* state) {
        table->Push(state);
        lua_pushlstring(state, key.data(), key.size());
        work(state);
    });
}

}  // namespace

bool LuaTable::operator==(const LuaTable& other) const {
    return _slot && other._slot ? _slot->IsSame(*other._slot) : !_slot && !other._slot;
}

bool LuaTable::ContainsKey(std::string_view key) const {
    bool found = false;
    WithEntry(_slot, key, [&](lua_State* state) { found = lua_gettable(state, 1) != LUA_TNIL; });
    return found;
}

void LuaTable::Read(std::string_view key, ValueRef target) const {
    WithEntry(_slot, key, [&](lua_State* state) {
        if (lua_gettable(state, 1) != LUA_TNIL) target.Assign(Lua::Pull(state, -1, target.GetType()));
    });
}

void LuaTable::Write(std::string_view key, ValueRef value) const {
    WithEntry(_slot, key, [&](lua_State* state) {
        Lua::Push(state, value);
        lua_settable(state, 1);
    });
}

void LuaTable::SetMetaTable(const LuaTable& metaTable) const {
    _slot->Runtime().Run([&](lua_State* state) {
        _slot->Push(state);
        Lua::Push(state, ValueRef::Of(metaTable));
        lua_setmetatable(state, 1);
    });
}

Value LuaFunction::Invoke(std::span<const ValueRef> arguments, const Type& result) const {
    Value returned;
    _slot->Runtime().Run([&](lua_State* state) {
        _slot->Push(state);
        Object thisCall;
        for (const ValueRef argument : arguments) Lua::Push(state, argument, &thisCall);
        returned = Lua::CallScript(state, static_cast<int>(arguments.size()), result);
    });
    return returned;
}

}  // namespace Engine
