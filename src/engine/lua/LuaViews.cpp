// Shared lists and maps in a script's hands: a view that reads and changes the native collection in place.
#include "engine/lua/LuaRuntime.h"

namespace Engine::Lua {
namespace {

constexpr const char* ViewsKey = "Native.Views";

ValueRef CollectionOf(ValueRef held) {
    return IsView(held.GetType()) ? held.Target() : held;
}

/// The list or map that the view at `index` stands for.
ValueRef CollectionAt(lua_State* state, int index) {
    return CollectionOf(BoxAt(state, index)->Get());
}

bool IsMap(ValueRef collection) {
    return collection.GetType().Kind() == TypeKind::Map;
}

/// An item is copied out, as a table's would be: a change to the collection does not reach it afterwards.
void PushItem(lua_State* state, ValueRef item) {
    Push(state, {item.GetType(), item.Address(), true});
}

/// The position, counted from 1, of a whole number at `index`; 0 for anything else.
lua_Integer PositionAt(lua_State* state, int index) {
    int isWhole = 0;
    const lua_Integer position = lua_type(state, index) == LUA_TNUMBER ? lua_tointegerx(state, index, &isWhole) : 0;
    return isWhole ? position : 0;
}

/// The entry of `map` under the key at `index`; nothing when there is none, or the key cannot be one of the map's.
ValueRef FindEntry(lua_State* state, ValueRef map, int index) {
    if (lua_isnoneornil(state, index) || Distance(state, index, map.GetType().Key()) == NoMatch) return {};
    return map.Find(Pull(state, index, map.GetType().Key()));
}

/// Pushes the item at `position` of a list, or nil past its end.
void PushListItem(lua_State* state, ValueRef list, lua_Integer position) {
    position >= 1 && position <= list.Count() ? PushItem(state, list.Item(static_cast<int>(position - 1)))
                                              : lua_pushnil(state);
}

/// Pushes the key and the value of entry `number` of a map, counted from 0; false past its end.
bool PushEntry(lua_State* state, ValueRef map, std::size_t number) {
    const std::vector<ValueRef::Entry> entries = map.Entries();
    if (number >= entries.size()) return false;
    PushItem(state, entries[number].Key);
    PushItem(state, entries[number].Value);
    return true;
}

/// `next` for a view: the entry after the key at index 2, or the first one for nil.
int NextOfView(lua_State* state, ValueRef collection) {
    if (!IsMap(collection)) {
        const lua_Integer position = lua_isnoneornil(state, 2) ? 1 : PositionAt(state, 2) + 1;
        if (position < 1 || position > collection.Count()) {
            lua_pushnil(state);
            return 1;
        }
        lua_pushinteger(state, position);
        PushListItem(state, collection, position);
        return 2;
    }
    std::size_t number = 0;
    if (!lua_isnoneornil(state, 2)) {
        const ValueRef found = FindEntry(state, collection, 2);
        const std::vector<ValueRef::Entry> entries = collection.Entries();
        const auto at = std::ranges::find_if(
            entries, [&](const ValueRef::Entry& entry) { return found && entry.Value.Address() == found.Address(); });
        if (at == entries.end()) throw KeyError("invalid key to 'next'");
        number = static_cast<std::size_t>(at - entries.begin()) + 1;
    }
    if (PushEntry(state, collection, number)) return 2;
    lua_pushnil(state);
    return 1;
}

/// `next` of the environment, which also walks a view. The original is the first upvalue.
int Next(lua_State* state) {
    const Box* box = BoxAt(state, 1);
    if (box && box->Exists() && IsViewOf(box->Held.GetType())) return NextOfView(state, CollectionAt(state, 1));
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_insert(state, 1);
    lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
    return lua_gettop(state);
}

/// The iterator that `pairs` gives for a map: it walks the keys that the map had when the loop began, and skips
/// those removed since, so that a loop may clear or change the entries that it visits.
int NextSnapshotEntry(lua_State* state) {
    const ValueRef map = CollectionAt(state, lua_upvalueindex(1));
    for (;;) {
        const lua_Integer position = lua_tointeger(state, lua_upvalueindex(3)) + 1;
        lua_pushinteger(state, position);
        lua_replace(state, lua_upvalueindex(3));
        if (lua_rawgeti(state, lua_upvalueindex(2), position) == LUA_TNIL) return 1;
        const int key = lua_gettop(state);
        if (const ValueRef value = FindEntry(state, map, key)) {
            PushItem(state, value);
            return 2;
        }
        lua_pop(state, 1);
    }
}

/// The iterator that `pairs` gives for a list: positions up to its current length.
int NextListItem(lua_State* state) {
    return NextOfView(state, CollectionAt(state, 1));
}

}  // namespace

bool IsView(const Type& type) {
    return type.IsShared() && (type.Element().Kind() == TypeKind::List || type.Element().Kind() == TypeKind::Map);
}

bool IsViewOf(const Type& held) {
    return IsView(held) || held.Kind() == TypeKind::List || held.Kind() == TypeKind::Map;
}

void PushView(lua_State* state, const Value& source) {
    const ValueRef collection = CollectionOf(source);
    if (!collection) return lua_pushnil(state);
    luaL_checkstack(state, 4, nullptr);
    luaL_getsubtable(state, LUA_REGISTRYINDEX, ViewsKey);
    lua_rawgetp(state, -1, collection.Address());
    const Box* known = BoxAt(state, -1);
    if (!known || !known->Exists() || known->Held.GetType() != source.GetType() ||
        CollectionOf(known->Held).Address() != collection.Address()) {
        lua_pop(state, 1);
        // A shared handle is copied, which shares its collection; a borrowed one keeps borrowing, and its owner.
        new (lua_newuserdatauv(state, sizeof(Box), 1)) Box{IsView(source.GetType()) ? Value::CopyOf(source) : source};
        luaL_setmetatable(state, BoxKey);
        lua_pushvalue(state, -1);
        lua_rawsetp(state, -3, collection.Address());
    }
    lua_remove(state, -2);
}

int IndexView(lua_State* state) {
    const ValueRef collection = CollectionAt(state, 1);
    if (!IsMap(collection)) {
        PushListItem(state, collection, PositionAt(state, 2));
    } else if (const ValueRef value = FindEntry(state, collection, 2)) {
        PushItem(state, value);
    } else {
        lua_pushnil(state);
    }
    return 1;
}

/// As in a table: nil removes a map's entry, or a list's last item, and one past the end appends.
int AssignView(lua_State* state) {
    const ValueRef collection = CollectionAt(state, 1);
    const Type& type = collection.GetType();
    const bool isNil = lua_isnil(state, 3);
    if (IsMap(collection)) {
        if (lua_isnil(state, 2)) throw ArgumentError("a map's key cannot be nil");
        const Value key = Pull(state, 2, type.Key());
        isNil ? static_cast<void>(collection.Remove(key))
              : collection.GetOrAdd(key).Assign(Pull(state, 3, type.Element()));
        return 0;
    }
    const lua_Integer position = PositionAt(state, 2);
    const int count = collection.Count();
    if (position < 1 || position > count + 1) {
        throw IndexError("position " + std::string(luaL_tolstring(state, 2, nullptr)) + " is outside a list of " +
                         std::to_string(count));
    }
    if (isNil && position >= count) {
        if (position == count) collection.RemoveAt(count - 1);
    } else if (position == count + 1) {
        collection.Add(Pull(state, 3, type.Element()));
    } else {
        collection.Item(static_cast<int>(position - 1)).Assign(Pull(state, 3, type.Element()));
    }
    return 0;
}

/// A list's count; for a map, like a table's border: how many of the keys 1, 2, 3... it holds in a row.
int ViewLength(lua_State* state) {
    const ValueRef collection = CollectionAt(state, 1);
    if (!IsMap(collection)) {
        lua_pushinteger(state, collection.Count());
        return 1;
    }
    const Type& key = collection.GetType().Key();
    lua_Integer border = 0;
    if (key.Kind() == TypeKind::Integer) {
        while (collection.Find(Value::From(static_cast<std::int64_t>(border + 1)))) ++border;
    }
    lua_pushinteger(state, border);
    return 1;
}

int ViewPairs(lua_State* state) {
    const ValueRef collection = CollectionAt(state, 1);
    if (!IsMap(collection)) {
        lua_pushcfunction(state, Guarded<NextListItem>);
        lua_pushvalue(state, 1);
        lua_pushnil(state);
        return 3;
    }
    lua_pushvalue(state, 1);
    lua_newtable(state);
    lua_Integer position = 0;
    for (const auto& entry : collection.Entries()) {
        PushItem(state, entry.Key);
        lua_rawseti(state, -2, ++position);
    }
    lua_pushinteger(state, 0);
    lua_pushcclosure(state, Guarded<NextSnapshotEntry>, 3);
    lua_pushnil(state);
    lua_pushnil(state);
    return 3;
}

void OpenViews(lua_State* state) {
    luaL_getsubtable(state, LUA_REGISTRYINDEX, ViewsKey);
    lua_newtable(state);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    lua_pop(state, 1);
    lua_getglobal(state, "next");
    lua_pushcclosure(state, Guarded<Next>, 1);
    lua_setglobal(state, "next");
}

}  // namespace Engine::Lua
