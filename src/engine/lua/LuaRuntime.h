// The interpreter behind `LuaEnv`, and what the binding sources share. Internal to this folder.
#pragma once

#include <lua.hpp>
#include <map>
#include <unordered_set>

#include "base/Json.h"
#include "engine/Core.h"
#include "engine/lua/LuaHandles.h"

namespace Engine::Detail {

class LuaRuntime;

class LuaSlot final : public Object {
public:
    /// Keeps the value at `index`.
    LuaSlot(lua_State* state, int index);
    ~LuaSlot() override;

    /// Throws when the environment is gone.
    LuaRuntime& Runtime() const;
    /// Throws when `state` belongs to another environment.
    void Push(lua_State* state) const;
    bool IsSame(const LuaSlot& other) const { return _identity == other._identity; }

private:
    friend class LuaRuntime;

    LuaRuntime* _runtime;
    const void* _identity;
    int _reference;
};

/// What a name means on one type.
struct LuaMember {
    std::string Name;
    const Field* Data = nullptr;
    std::vector<const Method*> Overloads;
};

class LuaRuntime final : public Object {
public:
    LuaRuntime();
    ~LuaRuntime() override;

    static LuaRuntime& Of(lua_State* state) { return **static_cast<LuaRuntime**>(lua_getextraspace(state)); }

    /// Runs `work` on a stack of its own. A script's error becomes a `LuaError`; other exceptions pass through.
    template <class Work>
    void Run(Work work) {
        RunErased([](lua_State* state, void* erased) { (*static_cast<Work*>(erased))(state); }, &work);
    }

    void ReleaseDropped();
    /// While a script is running, the interpreter itself stays until that has returned.
    void Close();

    const LuaMember& FindMember(const Type& type, std::string_view name);
    /// A script function has one receiver at a time, so that the callbacks made from it are equal.
    Weak<Receiver>& ReceiverOf(const void* identity) { return _receivers[identity]; }
    /// And one callback of each type, so that handing the function over again hands over the very same callback.
    Weak<Object>& CallbackOf(const Receiver& receiver, const Type& type) { return _callbacks[{&receiver, &type}]; }
    /// Slots are not emptied when the environment's last handle goes, but `Close` empties those set from it.
    void KeepPatch(const Ref<Receiver>& patch) { _patches.Add(patch); }

private:
    friend class LuaSlot;

    void RunErased(void (*work)(lua_State*, void*), void* data);
    void CloseIfIdle();

    lua_State* _state;
    int _depth = 0;
    std::unordered_set<LuaSlot*> _slots;
    std::vector<int> _dropped;
    std::unordered_map<const void*, Weak<Receiver>> _receivers;
    std::map<std::pair<const Receiver*, const Type*>, Weak<Object>> _callbacks;
    List<Weak<Receiver>> _patches;
    std::unordered_map<const Type*, std::map<std::string, LuaMember, std::less<>>> _members;
};

}  // namespace Engine::Detail

namespace Engine::Lua {

using Detail::LuaRuntime;
using Detail::LuaSlot;

// Errors (LuaRuntime.cpp)

/// Raises a native exception as a script error; a cancellation keeps its identity.
int RaiseException(lua_State* state, std::exception_ptr error);
/// The error value at the top of `state`, as an exception. `failed` is the thread whose traceback it gets, if any.
std::exception_ptr ToException(lua_State* state, lua_State* failed = nullptr);

/// Every function that scripts call is wrapped in this: the interpreter would swallow a native exception.
template <int (*Function)(lua_State*)>
int Guarded(lua_State* state) {
    try {
        return Function(state);
    } catch (const std::exception&) {
        return RaiseException(state, std::current_exception());
    }
}

std::string_view TextAt(lua_State* state, int index);

// Values (LuaValues.cpp)

/// A native value in a script's hands.
struct Box {
    Value Held;
    /// Set when the value is only borrowed from that object.
    std::optional<WeakHandle> Lender;

    bool Exists() const { return !Lender || Lender->Held(); }
    /// Throws when the lender is gone.
    ValueRef Get() const;
};

/// A class, enumeration or namespace under `Native`.
struct Scope {
    std::string Path;
    /// Null for a namespace that has only types.
    const Type* Named;
};

inline constexpr const char* BoxKey = "Native.Value";
inline constexpr const char* ScopeKey = "Native.Scope";
inline constexpr const char* ObjectsKey = "Native.Objects";
inline constexpr int NoMatch = -1;

Box* BoxAt(lua_State* state, int index);
Scope* ScopeAt(lua_State* state, int index);

/// A class that is not copied stays usable only as long as `lender`, if there is one.
void Push(lua_State* state, ValueRef value, Object* lender = nullptr);
/// Takes over what `result` owns or keeps alive.
void PushResult(lua_State* state, Value result, Object* lender = nullptr);
/// How far the value at `index` is from a `type`: 0 for an exact fit, or `NoMatch`.
int Distance(lua_State* state, int index, const Type& type);
/// Throws `CastError`. A class that the script holds is borrowed, not copied.
Value Pull(lua_State* state, int index, const Type& type);
/// For error messages.
std::string Describe(lua_State* state, int index);

// Shared lists and maps (LuaViews.cpp)

/// True for a `ListRef` or a `MapRef`, which scripts see as a view of the native collection.
bool IsView(const Type& type);
/// True for what a view's box may hold: a `ListRef` or `MapRef`, or a list or map that a `Value` borrowed.
bool IsViewOf(const Type& held);
/// Of a shared handle, or of the list or map that `source` borrows. Nil for an empty handle. The same collection
/// always gives the same view.
void PushView(lua_State* state, const Value& source);
/// The events of a view's box, which is at index 1.
int IndexView(lua_State* state);
int AssignView(lua_State* state);
int ViewLength(lua_State* state);
int ViewPairs(lua_State* state);
/// Makes `next` walk views too.
void OpenViews(lua_State* state);

// The global `Native` (LuaBindings.cpp)

void OpenNative(lua_State* state);
void PushScope(lua_State* state, const std::string& path, const Type* type);

// Calls into scripts (LuaCalls.cpp)

/// Calls the function at `index`, or, for a table, its entry of the method's name.
Ref<Receiver> MakeReceiver(lua_State* state, int index);
/// The same, for a patch slot: it keeps the interpreter open for as long as it is held.
Ref<Receiver> MakePatch(lua_State* state, int index);
/// Calls the function that lies under `count` arguments; one that gives a task or a routine runs as a coroutine.
Value CallScript(lua_State* state, int count, const Type& result);
int Await(lua_State* state);

// JSON (LuaJson.cpp)

int OpenJson(lua_State* state);
void PushJson(lua_State* state, const Base::Json& json);
Base::Json PullJson(lua_State* state, int index);

}  // namespace Engine::Lua
