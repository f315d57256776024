// JSON as plain tables, and the module that reads and writes it.
#include "engine/lua/LuaRuntime.h"
#include "engine/reflect/JsonMapping.h"

namespace Engine::Lua {
namespace {

/// The metatable of arrays, by which an empty one differs from an empty object.
constexpr const char* ArrayKey = "Json.Array";
constexpr int DepthLimit = 128;
constexpr int WorkingSlots = 8;

bool IsArray(lua_State* state, int index) {
    if (lua_rawlen(state, index) > 0) {
        lua_Unsigned count = 0;
        for (lua_pushnil(state); lua_next(state, index); lua_pop(state, 1)) ++count;
        return count == lua_rawlen(state, index);
    }
    if (!lua_getmetatable(state, index)) return false;
    luaL_getmetatable(state, ArrayKey);
    const bool isMarked = lua_rawequal(state, -1, -2);
    lua_pop(state, 2);
    return isMarked;
}

Json Read(lua_State* state, int index, int depth);

Json ReadTable(lua_State* state, int index, int depth) {
    if (depth > DepthLimit) throw CastError("the table is nested too deeply for JSON");
    luaL_checkstack(state, WorkingSlots, nullptr);
    if (IsArray(state, index)) {
        JsonArray items;
        for (lua_Integer i = 1; lua_rawgeti(state, index, i) != LUA_TNIL; ++i, lua_pop(state, 1)) {
            items.Add(Read(state, lua_gettop(state), depth + 1));
        }
        lua_pop(state, 1);
        return items;
    }
    // Sorted, since a table has no order of its own.
    std::map<std::string, Json> sorted;
    for (lua_pushnil(state); lua_next(state, index); lua_pop(state, 1)) {
        const int top = lua_gettop(state);
        sorted[Read(state, top - 1, depth + 1).ToString()] = Read(state, top, depth + 1);
    }
    JsonObject members;
    for (auto& [name, value] : sorted) members.Add(name, std::move(value));
    return members;
}

Json Read(lua_State* state, int index, int depth) {
    switch (lua_type(state, index)) {
        case LUA_TNONE:
        case LUA_TNIL:
        case LUA_TLIGHTUSERDATA: return {};
        case LUA_TBOOLEAN: return lua_toboolean(state, index) != 0;
        case LUA_TNUMBER:
            return lua_isinteger(state, index) ? Json(lua_tointeger(state, index)) : Json(lua_tonumber(state, index));
        case LUA_TSTRING: return TextAt(state, index);
        case LUA_TTABLE: return ReadTable(state, index, depth);
        default:
            if (const Box* box = BoxAt(state, index)) return WriteJson(box->Get());
            throw CastError("a " + Describe(state, index) + " cannot be written as JSON");
    }
}

int Decode(lua_State* state) {
    try {
        PushJson(state, Json::Parse(TextAt(state, 1)));
        return 1;
    } catch (const FormatError& error) {
        lua_pushnil(state);
        lua_pushstring(state, error.what());
        return 2;
    }
}

int Encode(lua_State* state) {
    Push(state, Value::From(PullJson(state, 1).Write()));
    return 1;
}

int MarkArray(lua_State* state) {
    if (lua_isnoneornil(state, 1)) lua_newtable(state);
    luaL_checktype(state, -1, LUA_TTABLE);
    luaL_newmetatable(state, ArrayKey);
    lua_setmetatable(state, -2);
    return 1;
}

}  // namespace

void PushJson(lua_State* state, const Json& json) {
    luaL_checkstack(state, WorkingSlots, nullptr);
    switch (json.Kind()) {
        case Json::Form::Null: return lua_pushlightuserdata(state, nullptr);
        case Json::Form::Bool: return lua_pushboolean(state, json.AsBool());
        case Json::Form::Integer: return lua_pushinteger(state, json.AsInt64());
        case Json::Form::Float: return lua_pushnumber(state, json.AsDouble());
        case Json::Form::String: lua_pushlstring(state, json.AsString().data(), json.AsString().size()); return;
        case Json::Form::Array:
            lua_createtable(state, json.Count(), 0);
            luaL_newmetatable(state, ArrayKey);
            lua_setmetatable(state, -2);
            for (int i = 0; i < json.Count(); ++i) {
                PushJson(state, json[i]);
                lua_rawseti(state, -2, i + 1);
            }
            return;
        case Json::Form::Object:
            lua_createtable(state, 0, json.Count());
            for (const auto& [name, value] : json.AsObject()) {
                lua_pushlstring(state, name.data(), name.size());
                PushJson(state, value);
                lua_rawset(state, -3);
            }
            return;
    }
}

Json PullJson(lua_State* state, int index) {
    return Read(state, lua_absindex(state, index), 0);
}

int OpenJson(lua_State* state) {
    constexpr luaL_Reg functions[] = {
        {"decode", Guarded<Decode>}, {"encode", Guarded<Encode>}, {"array", MarkArray}, {nullptr, nullptr}};
    luaL_newlib(state, functions);
    PushJson(state, {});
    lua_setfield(state, -2, "null");
    return 1;
}

}  // namespace Engine::Lua
