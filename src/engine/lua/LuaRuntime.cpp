#include "engine/lua/LuaRuntime.h"

#include "engine/lua/SceneExtensions.h"
#include "engine/reflect/Patch.h"

namespace Engine {
namespace {

constexpr const char* CancelledMessage = "the operation was cancelled";
constexpr std::string_view TracebackHeading = "\nstack traceback:";

struct Work {
    void (*Function)(lua_State*, void*);
    void* Data;
    std::exception_ptr Failure;
};

int DoWork(lua_State* state) {
    Work& work = *static_cast<Work*>(lua_touserdata(state, 1));
    lua_pop(state, 1);
    try {
        work.Function(state, work.Data);
    } catch (const std::exception&) {
        work.Failure = std::current_exception();
    }
    return 0;
}

/// Replaces the error value at the top of `state` by its text with the traceback of `failed`.
void AddTraceback(lua_State* state, lua_State* failed) {
    // Lua's own text, which ends in a NUL.
    const char* text = luaL_tolstring(state, -1, nullptr);
    const std::string_view message = text;
    if (message == CancelledMessage || message.find(TracebackHeading) != message.npos) return;
    luaL_traceback(state, failed, text, state == failed ? 1 : 0);
}

int OnError(lua_State* state) {
    AddTraceback(state, state);
    return 1;
}

/// Scripts are downloaded content: they get no files, no processes, no native libraries and no precompiled chunks.
constexpr std::string_view Sandbox = R"(
    local loadAny = load
    function load(chunk, name, _, ...) return loadAny(chunk, name, "t", ...) end
    dofile, loadfile, package.loadlib, package.searchpath = nil
    package.searchers = {package.searchers[1]}
    os = {clock = os.clock, date = os.date, difftime = os.difftime, time = os.time}
    debug = {traceback = debug.traceback}
    io = nil
    package.loaded.os, package.loaded.debug, package.loaded.io = os, debug, nil
)";

bool IsVisible(const Member& member) {
    return !member.HasMark("NoScript") && !member.Owner().HasMark("NoScript");
}

}  // namespace

namespace Lua {

int RaiseException(lua_State* state, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        lua_pushstring(state, CancelledMessage);
    } catch (const LuaError& failure) {
        lua_pushstring(state, failure.what());
    } catch (const std::exception& failure) {
        luaL_where(state, 1);
        lua_pushstring(state, failure.what());
        lua_concat(state, 2);
    }
    return lua_error(state);
}

std::exception_ptr ToException(lua_State* state, lua_State* failed) {
    if (failed) AddTraceback(state, failed);
    const std::string message = lua_isstring(state, -1) ? lua_tostring(state, -1) : "a script failed";
    return message == CancelledMessage ? std::make_exception_ptr(CancelledError())
                                       : std::make_exception_ptr(LuaError(message));
}

std::string_view TextAt(lua_State* state, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, index, &length);
    return {text, length};
}

}  // namespace Lua

namespace Detail {

LuaSlot::LuaSlot(lua_State* state, int index)
    : _runtime(&LuaRuntime::Of(state)), _identity(lua_topointer(state, index)) {
    lua_pushvalue(state, index);
    _reference = luaL_ref(state, LUA_REGISTRYINDEX);
    if (_runtime->IsDestroyed()) {
        MarkDestroyed();
    } else {
        _runtime->_slots.insert(this);
    }
}

LuaSlot::~LuaSlot() {
    if (IsDestroyed()) return;
    _runtime->_slots.erase(this);
    _runtime->_dropped.push_back(_reference);
}

LuaRuntime& LuaSlot::Runtime() const {
    if (IsDestroyed()) throw InvalidOperationError("the script environment is gone");
    return *_runtime;
}

void LuaSlot::Push(lua_State* state) const {
    if (&Runtime() != &LuaRuntime::Of(state))
        throw InvalidOperationError("the value belongs to another script environment");
    lua_rawgeti(state, LUA_REGISTRYINDEX, _reference);
}

LuaRuntime::LuaRuntime() : _state(luaL_newstate()) {
    if (!_state) throw std::bad_alloc();
    *static_cast<LuaRuntime**>(lua_getextraspace(_state)) = this;
    Run([](lua_State* state) {
        luaL_openlibs(state);
        if (luaL_loadbuffer(state, Sandbox.data(), Sandbox.size(), "=sandbox") != LUA_OK) lua_error(state);
        lua_call(state, 0, 0);
        Lua::OpenNative(state);
    });
}

LuaRuntime::~LuaRuntime() {
    Close();
}

void LuaRuntime::RunErased(void (*function)(lua_State*, void*), void* data) {
    constexpr int PushedValues = 3;
    if (IsDestroyed()) throw InvalidOperationError("the script environment is gone");
    if (!lua_checkstack(_state, PushedValues)) throw LuaError("the script stack is full");

    const Handle keep(this);
    Work work{function, data};
    const int top = lua_gettop(_state);
    lua_pushcfunction(_state, OnError);
    lua_pushcfunction(_state, DoWork);
    lua_pushlightuserdata(_state, &work);
    ++_depth;
    if (lua_pcall(_state, 1, 0, top + 1) != LUA_OK) work.Failure = Lua::ToException(_state);
    --_depth;
    lua_settop(_state, top);
    CloseIfIdle();
    if (work.Failure) std::rethrow_exception(work.Failure);
}

void LuaRuntime::ReleaseDropped() {
    std::erase_if(_receivers, [](const auto& entry) { return !entry.second; });
    std::erase_if(_callbacks, [](const auto& entry) { return !entry.second; });
    Run([this](lua_State* state) {
        for (const int reference : std::exchange(_dropped, {})) luaL_unref(state, LUA_REGISTRYINDEX, reference);
    });
}

void LuaRuntime::Close() {
    MarkDestroyed();
    for (LuaSlot* slot : std::exchange(_slots, {})) slot->MarkDestroyed();
    CloseIfIdle();
}

void LuaRuntime::CloseIfIdle() {
    if (!IsDestroyed()) return;
    if (_state && _depth == 0) lua_close(std::exchange(_state, nullptr));
    for (const Ref<Receiver> patch : std::exchange(_patches, {})) {
        if (patch) Patches::Clear(*patch);
    }
}

const LuaMember& LuaRuntime::FindMember(const Type& type, std::string_view name) {
    auto& known = _members[&type];
    if (const auto found = known.find(name); found != known.end()) return found->second;

    LuaMember member{type.Name() + "." + std::string(name), type.FindField(name), type.FindMethods(name)};
    if (member.Overloads.empty() && type.IsA(TypeOf<SceneObject>())) {
        member.Overloads = TypeOf<SceneExtensions>().FindMethods(name);
    }
    std::erase_if(member.Overloads, [](const Method* method) { return !IsVisible(*method); });
    // `Name` is the method, and `_name` the field behind it.
    if (member.Data && (!IsVisible(*member.Data) || (member.Data->Name() != name && !member.Overloads.empty()))) {
        member.Data = nullptr;
    }
    return known.emplace(name, std::move(member)).first->second;
}

}  // namespace Detail

}  // namespace Engine
