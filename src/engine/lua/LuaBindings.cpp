// The global `Native`: classes, their members, and patches.
#include "base/Parse.h"
#include "engine/host/Log.h"
#include "engine/lua/LuaRuntime.h"
#include "engine/reflect/Enums.h"
#include "engine/reflect/Patch.h"
#include "engine/tasks/Task.h"

namespace Engine::Lua {
namespace {

using Detail::LuaMember;

// The registry key of a table from path to scope, by which `PushScope` gives one path the same
// userdata each time.
constexpr const char* ScopesKey = "Native.Scopes";
constexpr const char* ConstructorName = ".ctor";

/// Every task has the methods of `TaskBase`.
ValueRef SelfAt(lua_State* state, int index) {
    // Raises a Lua argument error when the value is not a box, so callers that accept other values
    // ask `BoxAt` first.
    const ValueRef self = static_cast<Box*>(luaL_checkudata(state, index, BoxKey))->Get();
    return self.GetType().Kind() == TypeKind::Task ? ValueRef(TypeOf<TaskBase>(), self.Address()) : self;
}

// Raises a Lua argument error for anything but a scope with a type behind it. A namespace that has
// no free functions or variables is refused too.
const Type& TypeAt(lua_State* state, int index) {
    const Scope* scope = ScopeAt(state, index);
    luaL_argexpected(state, scope && scope->Named, index, "class");
    return *scope->Named;
}

/// The object whose end also ends what is borrowed from the box at index 1.
Object* LenderOfSelf(lua_State* state) {
    const Box* box = BoxAt(state, 1);
    return box && box->Lender ? box->Lender->Held() : nullptr;
}

/// A part borrowed from a value that the script owns keeps that value from being collected.
void TieToSelf(lua_State* state) {
    // Expects the part on top of the stack, just pushed. Nothing is tied when the part is not
    // borrowed, when it has an owner, or when index 1 holds no box.
    const Box* part = BoxAt(state, -1);
    if (!part || !part->Held.IsBorrowed() || part->Held.Owner() || !BoxAt(state, 1)) return;
    lua_pushvalue(state, 1);
    // The part's user value now refers to the box at index 1, so the collector keeps that box as
    // long as the part is reachable.
    lua_setiuservalue(state, -2, 1);
}

/// One way to read the arguments of a call.
struct Candidate {
    const Method* Target;
    /// The stack index of the first argument.
    int First;
    // Can exceed the number of arguments given: required parameters that the script left out are
    // counted as well and read as none.
    int Count;

    // Such an out parameter may be omitted by the script and comes back as an extra result. For a
    // class that is not trivial the script must pass an object to be filled.
    bool GivesBack(int parameter) const {
        const Type& type = Target->ParameterType(parameter);
        return Target->IsOutParameter(parameter) && (type.Kind() != TypeKind::Class || type.IsTrivial());
    }

    // The sum of the distances between the arguments and the parameter types, lower being better.
    // One argument that does not fit rules out the whole candidate.
    int Cost(lua_State* state) const {
        if (!Target->Takes(Count)) return NoMatch;
        int total = 0;
        for (int i = 0; i < Count; ++i) {
            if (GivesBack(i) && lua_isnoneornil(state, First + i)) continue;
            const int distance =
                lua_isnone(state, First + i) ? NoMatch : Distance(state, First + i, Target->ParameterType(i));
            if (distance == NoMatch) return NoMatch;
            total += distance;
        }
        return total;
    }
};

Candidate Choose(lua_State* state, const std::string& name, const std::vector<const Method*>& overloads,
                 bool constructs) {
    std::optional<Candidate> best;
    int bestCost = 0;
    for (const Method* method : overloads) {
        // Arguments of a static method start at index 1. For a method of an object index 1 is the
        // object, and for a constructor it is the class, so theirs start at 2.
        const bool isFree = method->IsStatic() && !constructs;
        // Without an object at index 1, as when a script writes a dot for the colon, methods of
        // objects are out of the running.
        if (!isFree && !constructs && !BoxAt(state, 1)) continue;
        const int first = isFree ? 1 : 2;
        // With three values on the stack and `first` at 2, two arguments were given. If the method
        // requires three, `Count` is 3 and the last one reads as none.
        const Candidate candidate{method, first, std::max(lua_gettop(state) - first + 1, method->RequiredCount())};
        const int cost = candidate.Cost(state);
        // Only a strictly lower cost wins, so on a tie the overload declared first in the list is
        // kept.
        if (cost == NoMatch || (best && cost >= bestCost)) continue;
        best = candidate;
        bestCost = cost;
    }
    if (best) return *best;
    // The message lists what the script passed; for a constructor it skips the class at index 1.
    std::string given;
    for (int i = constructs ? 2 : 1; i <= lua_gettop(state); ++i)
        given += (given.empty() ? "" : ", ") + Describe(state, i);
    throw ArgumentError(name + " cannot be called with (" + given + ")");
}

int Call(lua_State* state, const Candidate& call, ValueRef self) {
    std::vector<Value> values;
    for (int i = 0; i < call.Count; ++i) {
        const Type& type = call.Target->ParameterType(i);
        // A nil or omitted argument becomes a default value of the parameter's type, which also
        // gives an out parameter a place to be written to.
        values.push_back(lua_isnoneornil(state, call.First + i) ? Value(type) : Pull(state, call.First + i, type));
    }
    // The references are made only once `values` is complete, since a growing vector would move
    // what they refer to. The method writes its out parameters through them, and they are read
    // back below.
    Value result = call.Target->Invoke(self, std::vector<ValueRef>(values.begin(), values.end()));
    // All that is pushed from here on counts as a result: a return value and one out parameter
    // give 2, and a method with neither gives 0.
    const int top = lua_gettop(state);
    if (result) {
        PushResult(state, std::move(result), self ? LenderOfSelf(state) : nullptr);
        // Must follow the push directly, because `TieToSelf` looks at the top of the stack, where
        // the out parameters go next.
        if (self) TieToSelf(state);
    }
    for (int i = 0; i < call.Count; ++i) {
        if (call.GivesBack(i)) Push(state, values[i]);
    }
    return lua_gettop(state) - top;
}

int CallMember(lua_State* state) {
    // The upvalue is the bare address that `PushMember` stored in the closure.
    const auto& member = *static_cast<const LuaMember*>(lua_touserdata(state, lua_upvalueindex(1)));
    const Candidate call = Choose(state, member.Name, member.Overloads, false);
    return Call(state, call, call.Target->IsStatic() ? ValueRef() : SelfAt(state, 1));
}

int Construct(lua_State* state) {
    // Lua passes the called scope itself as the first argument, so the script's own arguments
    // start at index 2.
    const Type& type = TypeAt(state, 1);
    // `Native.IThing{...}` implements an interface, and `Native.Point{X = 1}` fills a structure.
    const bool hasTable = lua_gettop(state) == 2 && lua_istable(state, 2);
    if (hasTable && type.CanForward()) {
        const Ref<Receiver> receiver = MakeReceiver(state, 2);
        auto* proxy = static_cast<Object*>(type.Run(Operation::MakeProxy, nullptr, receiver.Get()));
        Push(state, Value::From(Ref<Object>(proxy, Handle(proxy, Handle::Adopt{}))));
        return 1;
    }
    // A table fills the fields only if the default constructor is the sole one. With others, the
    // table is an ordinary argument and the overloads are weighed below.
    if (hasTable && type.IsCopyable() && type.Constructors().size() == 1 && type.IsDefaultConstructible()) {
        PushResult(state, Pull(state, 2, type));
        return 1;
    }
    std::vector<const Method*> overloads;
    for (const Method& constructor : type.Constructors()) {
        if (!constructor.HasMark("NoScript")) overloads.push_back(&constructor);
    }
    // With an empty `self` the result is neither lent by nor tied to index 1, which holds the
    // class.
    return Call(state, Choose(state, type.Name(), overloads, true), {});
}

/// False when `type` has no member of the name at index 2. `self` is empty for a class.
bool PushMember(lua_State* state, const Type& type, ValueRef self) {
    const LuaMember& member = LuaRuntime::Of(state).FindMember(type, TextAt(state, 2));
    // An accessible field goes before methods of the same name. A field that needs an object is
    // passed over when a class is asked, and the methods are tried instead.
    if (member.Data && (self || member.Data->IsStatic())) {
        Push(state, member.Data->Of(self), member.Data->IsStatic() ? nullptr : LenderOfSelf(state));
        TieToSelf(state);
        return true;
    }
    if (member.Overloads.empty()) return false;
    lua_pushlightuserdata(state, const_cast<LuaMember*>(&member));
    // The closure holds the member but not the object, so the script must pass the object itself,
    // as `object:Method()` does.
    lua_pushcclosure(state, Guarded<CallMember>, 1);
    return true;
}

[[noreturn]] void ThrowNoMember(lua_State* state, const std::string& owner) {
    throw KeyError(owner + " has no member '" + std::string(TextAt(state, 2)) + "'");
}

/// Sets a field, or else calls the setter. The stack holds the target, the name and the value.
void AssignMember(lua_State* state, const Type& type, ValueRef self) {
    LuaRuntime& runtime = LuaRuntime::Of(state);
    const std::string name(TextAt(state, 2));
    const Field* field = runtime.FindMember(type, name).Data;
    const LuaMember& setter = runtime.FindMember(type, "Set" + name);
    // The lookup can return a field whose own name differs from the one asked for. Such a field
    // gives way to a setter: for "Speed", `SetSpeed` is called if it exists. An exact match is
    // always assigned directly.
    if (field && (field->Name() == name || setter.Overloads.empty())) {
        if (field->IsReadOnly()) throw InvalidOperationError(type.Name() + "." + name + " is read-only");
        return field->Of(self).Assign(Pull(state, 3, field->GetType()));
    }
    if (setter.Overloads.empty()) ThrowNoMember(state, type.Name());
    // Turns target, name and value into the arguments of a call. A setter of an object finds the
    // object at 1 and the value at 2; a static one needs the value at 1, so the target goes too.
    // The first overload decides this for all of them.
    lua_remove(state, 2);
    if (setter.Overloads[0]->IsStatic()) lua_remove(state, 1);
    Call(state, Choose(state, setter.Name, setter.Overloads, false), self);
}

int IndexBox(lua_State* state) {
    const ValueRef self = SelfAt(state, 1);
    // A view resolves its keys by itself, so neither fields nor methods are looked up by name for
    // it here.
    if (IsViewOf(self.GetType())) return IndexView(state);
    if (!PushMember(state, self.GetType(), self)) ThrowNoMember(state, self.GetType().Name());
    return 1;
}

int AssignBox(lua_State* state) {
    const ValueRef self = SelfAt(state, 1);
    if (IsViewOf(self.GetType())) return AssignView(state);
    AssignMember(state, self.GetType(), self);
    return 0;
}

// For a view this is the address of the collection behind it, so two views of one collection are
// equal, and so are a view and the collection held directly.
const void* ViewedAddress(const Value& held) {
    return IsView(held.GetType()) ? held.Target().Address() : held.Address();
}

// Lua asks this only for two distinct userdata. If either is no box, or its value is gone, they
// are unequal, and nothing is read from a dead value.
int CompareBoxes(lua_State* state) {
    const Box* a = BoxAt(state, 1);
    const Box* b = BoxAt(state, 2);
    const bool exist = a && b && a->Exists() && b->Exists();
    // Views are collections, which compare as tables do: by identity.
    const bool isView = exist && (IsViewOf(a->Held.GetType()) || IsViewOf(b->Held.GetType()));
    lua_pushboolean(state,
                    exist && (isView ? ViewedAddress(a->Held) == ViewedAddress(b->Held) : a->Held.Equals(b->Held)));
    return 1;
}

/// `#` and `pairs` know only views; other values refuse them as Lua would.
template <int (*ForView)(lua_State*)>
int ViewOnly(lua_State* state) {
    if (IsViewOf(SelfAt(state, 1).GetType())) return ForView(state);
    throw InvalidOperationError("a " + Describe(state, 1) + " is not a collection");
}

int BoxText(lua_State* state) {
    const Box& box = *BoxAt(state, 1);
    // `ToString` is not called on a value that is gone; the name of its type is shown instead, as
    // for types that have no such method.
    const Method* method = box.Exists() ? box.Held.GetType().FindMethod("ToString", 0) : nullptr;
    PushResult(state, method ? method->Invoke(box.Held) : Value::From(box.Held.GetType().FullName()));
    return 1;
}

/// Leaves an empty value behind: a finaliser of the script's own may still reach it.
int FreeBox(lua_State* state) {
    Box& box = *BoxAt(state, 1);
    // The box is emptied first and the old value destroyed when `released` goes out of scope, so
    // code run by that destruction already finds the box empty.
    const Box released = std::exchange(box, Box{{}, WeakHandle()});
    return 0;
}

/// Every namespace, with its free functions and variables if it has any.
const std::map<std::string, const Type*>& Namespaces() {
    static const auto* const spaces = [] {
        auto* found = new std::map<std::string, const Type*>();
        for (const Type* type : AllTypes()) {
            // Cut before the template arguments, so that a "::" inside them does not count as a
            // namespace.
            const std::string name = type->FullName().substr(0, type->FullName().find('<'));
            if (type->Kind() == TypeKind::Namespace) (*found)[name] = type;
            // Adds each outer path: "A::B::C" yields "A" and "A::B". `try_emplace` keeps a type
            // already recorded, and a new entry has none until the line above meets the namespace
            // itself. The outer part may also be a class, which `PushChildScope` sorts out.
            for (auto end = name.find("::"); end != name.npos; end = name.find("::", end + 1)) {
                found->try_emplace(name.substr(0, end));
            }
        }
        return found;
    }();
    return *spaces;
}

bool PushChildScope(lua_State* state, const Scope& parent) {
    const std::string path = (parent.Path.empty() ? "" : parent.Path + "::") + std::string(TextAt(state, 2));
    const Type* type = FindType(path);
    const auto space = Namespaces().find(path);
    // The path counts as a namespace unless a type has exactly this full name. So a class with
    // nested types is shown as the class, while a type found under a different full name does not
    // hide a namespace.
    if (space != Namespaces().end() && !(type && type->FullName() == path)) {
        PushScope(state, path, space->second);
    } else if (type && !type->HasMark("NoScript")) {
        // Uses the type's full name instead of the path asked for, so that each way of reaching a
        // type ends at the same scope.
        PushScope(state, type->FullName(), type);
    } else {
        return false;
    }
    return true;
}

int IndexScope(lua_State* state) {
    const Scope& scope = *ScopeAt(state, 1);
    // Scopes and helpers never change, so each is looked up once.
    // The key is read as text first, and then used as it stands on the stack, where it may hold a NUL.
    const std::string_view name = TextAt(state, 2);
    // Puts the scope's own lookup table at index 3, where the lines below expect it.
    lua_getiuservalue(state, 1, 1);
    lua_pushvalue(state, 2);
    if (lua_gettable(state, 3) != LUA_TNIL) return 1;
    // After the lookup table come enumerators, then for a class its static members, and then
    // nested scopes. A namespace is asked for its functions and variables last.
    if (const Enumerator* item = scope.Named ? scope.Named->FindEnumerator(name) : nullptr) {
        lua_pushinteger(state, item->Value);
        return 1;
    }
    const bool isClass = scope.Named && scope.Named->Kind() == TypeKind::Class;
    if (isClass && PushMember(state, *scope.Named, {})) return 1;
    if (PushChildScope(state, scope)) {
        // Only scopes are remembered. A static field must be read afresh each time, as its value
        // can change.
        lua_pushvalue(state, 2);
        lua_pushvalue(state, -2);
        lua_settable(state, 3);
        return 1;
    }
    if (!scope.Named || !PushMember(state, *scope.Named, {}))
        ThrowNoMember(state, scope.Path.empty() ? "Native" : scope.Path);
    return 1;
}

/// The function is at index 3, or nil to clear.
void SetPatch(lua_State* state, std::string method, int overload) {
    const std::string& name = TypeAt(state, 1).FullName();
    // A patch belongs to the template and not to one instance: "Pool<int>" is patched as "Pool".
    const std::string owner = name.substr(0, name.find('<'));
    // Stays null when index 3 is nil or absent, which clears the patch.
    Ref<Receiver> patch;
    if (!lua_isnoneornil(state, 3)) {
        luaL_checktype(state, 3, LUA_TFUNCTION);
        patch = MakePatch(state, 3);
        LuaRuntime::Of(state).KeepPatch(patch);
    }
    // Property names are mapped to the methods behind them: "get_Speed" becomes "Speed", and
    // "set_Speed" becomes "SetSpeed".
    if (method.starts_with("get_")) method.erase(0, 4);
    if (method.starts_with("set_")) method.replace(0, 4, "Set");
    if (!Patches::Set(owner, method, overload, patch)) throw KeyError(owner + "." + method + " cannot be patched");
}

/// "__Hotfix1_Name" and "_c__Hotfix0_ctor" name the slot of one overload.
bool SetPatchSlot(lua_State* state) {
    constexpr std::string_view Prefix = "__Hotfix";
    std::string_view name = TextAt(state, 2);
    const bool isConstructor = name.starts_with("_c__");
    // Drops "_c", after which both forms begin with the same prefix.
    if (isConstructor) name.remove_prefix(2);
    if (!name.starts_with(Prefix)) return false;
    name.remove_prefix(Prefix.size());
    // "1_Name" is split into overload 1 and the method "Name". For a constructor the text after
    // the number is ignored and `ConstructorName` is used.
    const std::size_t end = name.find('_');
    SetPatch(state, isConstructor ? ConstructorName : std::string(name.substr(end + 1)), ParseInt(name.substr(0, end)));
    return true;
}

int AssignScope(lua_State* state) {
    // A name without the patch prefix is an ordinary static field or setter, and the empty `self`
    // stands for the class.
    if (!SetPatchSlot(state)) AssignMember(state, TypeAt(state, 1), {});
    return 0;
}

int ScopeText(lua_State* state) {
    lua_pushstring(state, ScopeAt(state, 1)->Path.c_str());
    return 1;
}

int FreeScope(lua_State* state) {
    // Lua frees the userdata without running a destructor, so the string's memory is released
    // here. The path stays a valid empty string in case the scope is reached again.
    std::string().swap(ScopeAt(state, 1)->Path);
    return 0;
}

int Patch(lua_State* state) {
    SetPatch(state, std::string(TextAt(state, 2)), Patches::AllOverloads);
    return 0;
}

int Async(lua_State* state) {
    luaL_checktype(state, 1, LUA_TFUNCTION);
    // The function is at index 1 and its arguments above it, hence the count of one less than the
    // top. The script gets the task at once as the result.
    Push(state, CallScript(state, lua_gettop(state) - 1, TypeOf<Task<Value>>()));
    return 1;
}

int IsAlive(lua_State* state) {
    const Box* box = BoxAt(state, 1);
    // Only a value that is an `Object` can be destroyed while its box still exists; other values
    // live as long as the box says so. Anything that is not a box gives false.
    const Object* object = box && box->Exists() ? box->Held.GetType().ObjectAt(box->Held.Address()) : nullptr;
    lua_pushboolean(state, box && box->Exists() && !(object && object->IsDestroyed()));
    return 1;
}

int Is(lua_State* state) {
    // A first argument that is not a box gives false, and the second is then not checked.
    // Otherwise the second must be a class, or an error is raised.
    lua_pushboolean(state, BoxAt(state, 1) && SelfAt(state, 1).GetType().IsA(TypeAt(state, 2)));
    return 1;
}

int ClassOf(lua_State* state) {
    Push(state, ValueRef::Of(SelfAt(state, 1).GetType()));
    return 1;
}

int NameOfEnum(lua_State* state) {
    lua_pushstring(state, Detail::EnumName(TypeAt(state, 1), luaL_checkinteger(state, 2)).c_str());
    return 1;
}

/// The stack holds an object or a class, the name of its callback field, and a function.
template <void (ValueRef::*Change)(const Ref<Receiver>&) const>
int ChangeCallback(lua_State* state) {
    // With a class at index 1 `self` stays empty and the type comes from the scope, which reaches
    // static callbacks.
    const ValueRef self = BoxAt(state, 1) ? SelfAt(state, 1) : ValueRef();
    const Type& type = self ? self.GetType() : TypeAt(state, 1);
    const Field* field = LuaRuntime::Of(state).FindMember(type, TextAt(state, 2)).Data;
    if (!field) ThrowNoMember(state, type.Name());
    luaL_checktype(state, 3, LUA_TFUNCTION);
    (field->Of(self).*Change)(MakeReceiver(state, 3));
    return 0;
}

int Print(lua_State* state) {
    std::string line;
    for (int i = 1, count = lua_gettop(state); i <= count; ++i) {
        // `luaL_tolstring` honours `__tostring`, so boxes print through `BoxText`. It pushes its
        // text, which is copied before the pop, because Lua may collect it afterwards.
        line += (i > 1 ? "\t" : "") + std::string(luaL_tolstring(state, i, nullptr));
        lua_pop(state, 1);
    }
    Log::Info(line);
    return 0;
}

constexpr luaL_Reg BoxEvents[] = {{"__index", Guarded<IndexBox>},
                                  {"__newindex", Guarded<AssignBox>},
                                  {"__eq", Guarded<CompareBoxes>},
                                  {"__tostring", Guarded<BoxText>},
                                  {"__len", Guarded<ViewOnly<ViewLength>>},
                                  {"__pairs", Guarded<ViewOnly<ViewPairs>>},
                                  {"__gc", Guarded<FreeBox>},
                                  {nullptr, nullptr}};

constexpr luaL_Reg ScopeEvents[] = {{"__index", Guarded<IndexScope>},
                                    {"__newindex", Guarded<AssignScope>},
                                    {"__call", Guarded<Construct>},
                                    {"__tostring", ScopeText},
                                    {"__gc", FreeScope},
                                    {nullptr, nullptr}};

constexpr luaL_Reg Helpers[] = {{"Patch", Guarded<Patch>},
                                {"Async", Guarded<Async>},
                                {"Await", Guarded<Await>},
                                {"IsAlive", Guarded<IsAlive>},
                                {"Is", Guarded<Is>},
                                {"ClassOf", Guarded<ClassOf>},
                                {"EnumName", Guarded<NameOfEnum>},
                                {"AddHandler", Guarded<ChangeCallback<&ValueRef::AddReceiver>>},
                                {"RemoveHandler", Guarded<ChangeCallback<&ValueRef::RemoveReceiver>>},
                                {nullptr, nullptr}};

void AddMetaTable(lua_State* state, const char* key, const luaL_Reg* events) {
    luaL_newmetatable(state, key);
    luaL_setfuncs(state, events, 0);
    // With this field set, `getmetatable` returns false and `setmetatable` raises an error, so a
    // script cannot replace the events through them.
    lua_pushboolean(state, false);
    lua_setfield(state, -2, "__metatable");
}

}  // namespace

void PushScope(lua_State* state, const std::string& path, const Type* type) {
    luaL_getsubtable(state, LUA_REGISTRYINDEX, ScopesKey);
    // A path seen before gives back the same userdata, so scopes can be compared by identity and
    // keep their lookup tables.
    if (lua_getfield(state, -1, path.c_str()) == LUA_TNIL) {
        lua_pop(state, 1);
        // Built in place in memory owned by Lua, with one user value for the table that
        // `IndexScope` reads. The registry table holds it strongly, so it lives until the state
        // closes.
        new (lua_newuserdatauv(state, sizeof(Scope), 1)) Scope{path, type};
        luaL_setmetatable(state, ScopeKey);
        lua_newtable(state);
        lua_setiuservalue(state, -2, 1);
        lua_pushvalue(state, -1);
        lua_setfield(state, -3, path.c_str());
    }
    // Takes the registry table from under the scope, leaving just the scope on the stack.
    lua_remove(state, -2);
}

void OpenNative(lua_State* state) {
    // Both metatables must exist before the first `PushScope`, which looks its own up by name and
    // would otherwise attach none.
    AddMetaTable(state, BoxKey, BoxEvents);
    AddMetaTable(state, ScopeKey, ScopeEvents);

    // The values of this table are weak: an entry here does not by itself keep an object from
    // being collected.
    luaL_getsubtable(state, LUA_REGISTRYINDEX, ObjectsKey);
    lua_newtable(state);
    lua_pushliteral(state, "v");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);

    const auto global = Namespaces().find("");
    PushScope(state, "", global == Namespaces().end() ? nullptr : global->second);
    // The helpers go into the root scope's lookup table, which `IndexScope` asks first, so
    // `Native.Patch` is found before any type or function of that name.
    lua_getiuservalue(state, -1, 1);
    luaL_setfuncs(state, Helpers, 0);
    lua_pop(state, 1);
    lua_setglobal(state, "Native");
    lua_register(state, "print", Guarded<Print>);
    OpenViews(state);
}

}  // namespace Engine::Lua
