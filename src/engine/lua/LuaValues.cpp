// Converts values between scripts and native code.
#include "base/Format.h"
#include "engine/lua/LuaRuntime.h"
#include "engine/tasks/Routine.h"

namespace Engine::Lua {
namespace {

/// Enough for one level of a conversion.
constexpr int WorkingSlots = 8;
// With eight slots a level, a conversion may fill 1600 stack slots before MakeRoom refuses it.
constexpr int DepthLimit = 200;

// Distances, by which overloads are chosen.
constexpr int Exact = 0;
// The scale is open-ended: TableDistance adds Close to the distance of a list's first item, and
// Distance gives Far + 1 for types that take any value.
constexpr int Close = 1;
constexpr int Converted = 2;
constexpr int Far = 3;

// NoMatch is -1, so it would sort ahead of Exact. Code that ranks or adds distances has to test
// for it first, as TableDistance does.
int When(bool fits, int distance) {
    return fits ? distance : NoMatch;
}

// Push and Distance call this on entry, and nested conversions leave their tables and keys on the
// stack. A table that contains itself therefore ends in a CastError instead of endless recursion.
void MakeRoom(lua_State* state) {
    if (lua_gettop(state) > DepthLimit * WorkingSlots) throw CastError("the value is nested too deeply");
    luaL_checkstack(state, WorkingSlots, nullptr);
}

// The metatable goes on last: until then Lua sees a plain block, so nothing that relies on the
// metatable can meet a Box that is not built yet.
Box& PushBox(lua_State* state, Value value, Object* lender = nullptr) {
    Box& box = *new (lua_newuserdatauv(state, sizeof(Box), 1)) Box{std::move(value)};
    if (lender) box.Lender.emplace(lender);
    luaL_setmetatable(state, BoxKey);
    return box;
}

/// An object has one box, so that scripts can compare it and use it as a key. One that was met only by reference may
/// be a member of another or live on the stack, so it is not kept.
void PushObject(lua_State* state, Object& object, bool keep) {
    // The registry table maps an object's address to its box. The box's lender is the object
    // itself, so a box that does not own the object still notices when it is gone.
    lua_getfield(state, LUA_REGISTRYINDEX, ObjectsKey);
    lua_rawgetp(state, -1, &object);
    Box* box = BoxAt(state, -1);
    // An address can be used again after its object has died. A box whose lender is gone is
    // therefore replaced, not handed out for the new object.
    if (!box || !box->Exists()) {
        lua_pop(state, 1);
        box = &PushBox(state, {}, &object);
        lua_pushvalue(state, -1);
        lua_rawsetp(state, -3, &object);
    }
    // Made anew, since the object may have been half constructed when it was first seen.
    box->Held = Value::Borrow(ValueRef::OfObject(object), keep ? &object : box->Held.Owner());
    // Only the box stays on the stack. Its owner is either the object or whatever it was before,
    // so meeting a kept object again by plain reference does not drop the hold that an earlier
    // handle gave it.
    lua_remove(state, -2);
}

// The callback's box is the closure's first upvalue. Entry 0 of the callback type is not a
// parameter: a type with three entries takes two values, from stack positions 1 and 2 with the
// types of entries 1 and 2.
int CallCallback(lua_State* state) {
    const ValueRef callback = BoxAt(state, lua_upvalueindex(1))->Get();
    const int count = callback.GetType().ArgumentCount() - 1;
    luaL_checkstack(state, count + WorkingSlots, nullptr);
    // Missing arguments become nil, which Pull then accepts or refuses by type, and surplus ones
    // are dropped. The stack has to be grown first, since settop may raise the top.
    lua_settop(state, count);
    // The converted values live here until the call returns, because Invoke gets only references
    // to them.
    std::vector<Value> values;
    for (int i = 1; i <= count; ++i) values.push_back(Pull(state, i, callback.GetType().ArgumentType(i)));
    PushResult(state, callback.Invoke(std::vector<ValueRef>(values.begin(), values.end())));
    return 1;
}

void PushSlot(lua_State* state, const Ref<LuaSlot>& slot) {
    slot ? slot->Push(state) : lua_pushnil(state);
}

/// False for a class that scripts see as a box.
bool PushSpecialClass(lua_State* state, ValueRef value) {
    // Exactly one value is pushed when the answer is true and none when it is false, so callers
    // can go on to push a box.
    const Type& type = value.GetType();
    if (type == TypeOf<LuaTable>()) {
        PushSlot(state, value.As<LuaTable>().Slot());
    } else if (type == TypeOf<LuaFunction>()) {
        PushSlot(state, value.As<LuaFunction>().Slot());
    } else if (type == TypeOf<Json>()) {
        // A null document becomes nil, so a script can test for it like any missing value.
        value.As<Json>().IsNull() ? lua_pushnil(state) : PushJson(state, value.As<Json>());
    } else if (type == TypeOf<Type>()) {
        PushScope(state, value.As<Type>().FullName(), &value.As<Type>());
    } else {
        return false;
    }
    return true;
}

// The order matters: special classes have their own script form, objects go through their single
// box, and only what is left is copied or borrowed. A value that is not const is borrowed unless
// it is trivial, so a script's changes reach the original.
void PushClass(lua_State* state, ValueRef value, Object* lender) {
    const Type& type = value.GetType();
    if (PushSpecialClass(state, value)) return;
    if (Object* object = type.ObjectAt(value.Address())) return PushObject(state, *object, false);
    if (type.IsTrivial() || (type.IsCopyable() && value.IsConst())) {
        PushBox(state, Value::CopyOf(value));
    } else {
        // With a lender, Box::Get throws once that object is gone instead of reading the borrowed
        // address.
        PushBox(state, Value::Borrow(value), lender);
    }
}

/// Items are copied: their container may change while the script still holds them.
void PushItem(lua_State* state, ValueRef item) {
    // The last member marks the reference as const, which makes PushClass copy a copyable class
    // where it would otherwise borrow it.
    Push(state, {item.GetType(), item.Address(), true});
}

void PushContainer(lua_State* state, ValueRef container) {
    lua_newtable(state);
    if (container.GetType().Kind() == TypeKind::Map) {
        for (const auto& [key, value] : container.Entries()) {
            PushItem(state, key);
            PushItem(state, value);
            // A key such as an empty handle arrives as nil, and Lua raises an error for a nil key,
            // so that entry is left out.
            lua_isnil(state, -2) ? lua_pop(state, 2) : lua_rawset(state, -3);
        }
        return;
    }
    lua_Integer position = 0;
    for (const ValueRef item : container.Items()) {
        PushItem(state, item);
        // The position advances for nil items too, so later items keep their place: a, null, b
        // gives a at 1 and b at 3.
        lua_rawseti(state, -2, ++position);
    }
}

// For an integer type, 3 is Exact, 3.0 is Far and 3.5 does not match. For a float type, 3 is
// Converted and 3.5 is Exact. An enumeration takes 2 but not 2.0.
int NumberDistance(lua_State* state, int index, const Type& type) {
    int isWhole = 0;
    lua_tointegerx(state, index, &isWhole);
    const bool isInteger = lua_isinteger(state, index);
    switch (type.Kind()) {
        case TypeKind::Integer: return isInteger ? Exact : When(isWhole, Far);
        case TypeKind::Enum: return When(isInteger, Close);
        case TypeKind::Float: return isInteger ? Converted : Exact;
        default: return NoMatch;
    }
}

/// A view converts to a collection of its kind, item by item.
bool ConvertsFromView(const Type& view, const Type& type) {
    // The wanted type may be a shared handle or an optional around the collection, so its element
    // is what gets compared. A list view can fill a list or a set, a map view only a map.
    const Type& wanted = type.Kind() == TypeKind::Optional ? type.Element() : type;
    const TypeKind from = (IsView(view) ? view.Element() : view).Kind();
    return from == TypeKind::Map ? wanted.Kind() == TypeKind::Map
                                 : wanted.Kind() == TypeKind::List || wanted.Kind() == TypeKind::Set;
}

int BoxDistance(const Box& box, const Type& type) {
    // A value that is gone fits anything, so that using it gives the clearer error.
    if (!box.Exists()) return Far;
    const Type& held = box.Held.GetType();
    if (IsViewOf(held)) return held == type ? Exact : When(ConvertsFromView(held, type), Converted);
    // A task matches its own type or one of the two general task types. PullUserdata relies on
    // this when it reads the held task as the requested type.
    if (held.Kind() == TypeKind::Task)
        return held == type ? Exact : When(type == TypeOf<Task<>>() || type == TypeOf<TaskBase>(), Close);
    const Type& wanted = type.IsHandle() ? type.Element() : type;
    if (held == wanted) return Exact;
    // Object ranks below a nearer base class, so an overload that names the nearer base wins with
    // 1 against 2.
    if (held.IsA(wanted)) return wanted == TypeOf<Object>() ? Converted : Close;
    // The box's declared type did not fit, so the object at the held address is asked whether it
    // can be cast.
    return When(wanted.CastFrom(held.ObjectAt(box.Held.Address())), Close);
}

// Only the first item of a list is measured; the others are checked when FillFromTable pulls them.
// {1, 2} is 1 away from a list of integers and 3 from a list of floats. A table with nothing at 1,
// even {X = 1}, counts as empty and gives 2.
int TableDistance(lua_State* state, int index, const Type& type) {
    switch (type.Kind()) {
        case TypeKind::List:
        case TypeKind::Set: {
            const bool isEmpty = lua_rawgeti(state, index, 1) == LUA_TNIL;
            const int first = isEmpty ? Exact : Distance(state, -1, type.Element());
            lua_pop(state, 1);
            return When(first != NoMatch, isEmpty ? Converted : Close + first);
        }
        case TypeKind::Map:
        case TypeKind::Tuple: return Converted;
        case TypeKind::Ref: return When(type.Element().CanForward(), Close);
        // Any other class has to be built empty and then filled field by field, hence the two
        // conditions. A function wrapper is excluded because a table cannot stand for it.
        case TypeKind::Class:
            if (type == TypeOf<LuaTable>()) return Exact;
            return When(type.IsCopyable() && type.IsDefaultConstructible() && type != TypeOf<LuaFunction>(), Far);
        default: return NoMatch;
    }
}

// Nil stands for the default value that Pull creates. Numbers and enumerations refuse it, so a
// forgotten argument is not taken for zero. Optionals do not get here: Distance has already rated
// nil as Exact for them.
int NilDistance(const Type& type) {
    if (type.IsHandle() || type.Kind() == TypeKind::Callback) return Close;
    return When(!type.IsNumber() && type.Kind() != TypeKind::Enum && type.IsCopyable() && type.IsDefaultConstructible(),
                Far);
}

Value PullAny(lua_State* state, int index) {
    switch (lua_type(state, index)) {
        case LUA_TBOOLEAN: return Pull(state, index, TypeOf<bool>());
        case LUA_TNUMBER:
            // The integer subtype is kept apart from floats, so large whole numbers do not lose
            // digits in a double.
            return Pull(state, index, lua_isinteger(state, index) ? TypeOf<std::int64_t>() : TypeOf<double>());
        case LUA_TSTRING: return Pull(state, index, TypeOf<std::string>());
        case LUA_TTABLE: return Pull(state, index, TypeOf<LuaTable>());
        case LUA_TFUNCTION: return Pull(state, index, TypeOf<LuaFunction>());
        default: break;
    }
    const Box* box = BoxAt(state, index);
    if (!box) return {};
    const ValueRef held = box->Get();
    Object* object = held.GetType().ObjectAt(held.Address());
    // An object is passed on as a handle that keeps it alive; anything else is copied, so the
    // result does not depend on the script's box.
    return object ? Value::From(Ref(object)) : Value::CopyOf(held);
}

/// `{X = 1, Y = 2}` or `{1, 2}`.
void FillStructure(lua_State* state, int index, ValueRef target) {
    const Type& type = target.GetType();
    // The index must be absolute, as Pull makes it, because keys and values are pushed during the
    // walk. Popping one slot leaves the key that lua_next needs.
    for (lua_pushnil(state); lua_next(state, index); lua_pop(state, 1)) {
        // Key 1 gives position 0. Key 0 and keys that are not integers give -1, which becomes the
        // largest size_t and fails the range check below.
        const auto position = static_cast<std::size_t>(lua_isinteger(state, -2) ? lua_tointeger(state, -2) - 1 : -1);
        const Field* field = lua_type(state, -2) == LUA_TSTRING ? type.FindField(TextAt(state, -2))
                             : position < type.Fields().size()  ? type.Fields()[position]
                                                                : nullptr;
        if (!field || field->IsStatic())
            throw CastError(type.Name() + " has no field " + luaL_tolstring(state, -2, nullptr));
        field->Of(target).Assign(Pull(state, -1, field->GetType()));
    }
}

void FillFromTable(lua_State* state, int index, ValueRef target) {
    const Type& type = target.GetType();
    if (type.Kind() == TypeKind::Class) return FillStructure(state, index, target);
    // A table given for a handle becomes a proxy object whose calls go to the table's functions
    // through the receiver.
    if (type.Kind() == TypeKind::Ref) {
        const Ref<Receiver> receiver = MakeReceiver(state, index);
        const Handle proxy(static_cast<Object*>(type.Element().Run(Operation::MakeProxy, nullptr, receiver.Get())),
                           Handle::Adopt{});
        return target.SetObject(proxy.Held());
    }
    if (type.Kind() == TypeKind::Map) {
        std::vector<std::pair<Value, Value>> entries;
        for (lua_pushnil(state); lua_next(state, index); lua_pop(state, 1)) {
            entries.emplace_back(Pull(state, -2, type.Key()), Pull(state, -1, type.Element()));
        }
        // A table has no order of its own, and a map's order can be seen.
        if (type.Key().Kind() == TypeKind::String) {
            // lua_next promises no order, so the entries are collected and sorted before they are
            // added. Text keys go by their text and other simple keys by number; remaining kinds
            // of key stay in the order of the walk.
            std::ranges::sort(entries, {}, [](const auto& entry) { return entry.first.AsString(); });
        } else if (type.Key().IsTrivial() && type.Key().Kind() != TypeKind::Class) {
            std::ranges::sort(entries, {}, [](const auto& entry) { return entry.first.AsDouble(); });
        }
        // Two script keys can mean one native key, such as an enumerator's name and its number.
        // The entry assigned last then stays.
        for (const auto& [key, value] : entries) target.GetOrAdd(key).Assign(value);
        return;
    }
    const bool isTuple = type.Kind() == TypeKind::Tuple;
    // A tuple's length comes from its type: missing items are pulled as nil, which a number
    // refuses, and extra ones are ignored. A list takes the table's raw length.
    const int count = isTuple ? target.Count() : static_cast<int>(lua_rawlen(state, index));
    for (int i = 0; i < count; ++i) {
        lua_rawgeti(state, index, i + 1);
        isTuple ? target.Item(i).Assign(Pull(state, -1, target.Item(i).GetType()))
                : target.Add(Pull(state, -1, type.Element()));
        lua_pop(state, 1);
    }
}

Value PullUserdata(lua_State* state, int index, const Type& type) {
    const Scope* scope = ScopeAt(state, index);
    // Distance has already refused a scope without a type and userdata that is neither a scope nor
    // a box, so both dereferences rely on Pull having called it first.
    const ValueRef held = scope ? ValueRef::Of(*scope->Named) : BoxAt(state, index)->Get();
    if (held.GetType().Kind() == TypeKind::Task && held.GetType() != type) {
        return Value::CopyOf({type, held.Address()});
    }
    if (type.Kind() != TypeKind::Class) return Value::Converted(held, type);
    // The address is adjusted to the requested base class. If the value is an object, it becomes
    // the owner of the borrowed result and so lives at least as long.
    return Value::Borrow({type, held.AddressAs(type)}, held.GetType().ObjectAt(held.Address()));
}

Value PullFunction(lua_State* state, int index, const Type& type) {
    if (type == TypeOf<LuaFunction>()) return Value::From(LuaFunction(New<LuaSlot>(state, index)));
    // What remains after this test is a task or a routine, the only other types that Distance
    // allows for a function. The function is started at once, on a copy because the call uses up
    // its stack slot.
    if (type.Kind() != TypeKind::Callback) {
        lua_pushvalue(state, index);
        return CallScript(state, 0, type);
    }
    // This is a native callback that was pushed to the script earlier. Unwrapping it returns the
    // original, not a script function around it; if the types differ, it is treated like any other
    // function.
    if (lua_tocfunction(state, index) == Guarded<CallCallback>) {
        lua_getupvalue(state, index, 1);
        const ValueRef native = BoxAt(state, -1)->Get();
        lua_pop(state, 1);
        if (native.GetType() == type) return Value::CopyOf(native);
    }
    Value callback(type);
    const Ref<Receiver> receiver = MakeReceiver(state, index);
    Weak<Object>& made = LuaRuntime::Of(state).CallbackOf(*receiver, type);
    auto& function = *static_cast<Base::Detail::CallbackBase*>(callback.Address());
    // The callback is remembered weakly. While native code still holds it, the same one is shared
    // again; after that, the next pull makes a new one and records it.
    if (const Ref<Object> known = made) {
        function.Share(known);
    } else {
        callback.AddReceiver(receiver);
        made = function.Single();
    }
    return callback;
}

// lua_isstring is also true for numbers, so this covers text, numbers and booleans.
bool IsFormatArg(lua_State* state, int index, const Type& type) {
    return type == TypeOf<FormatArg>() && (lua_isstring(state, index) || lua_isboolean(state, index));
}

FormatArg PullFormatArg(lua_State* state, int index) {
    if (lua_isboolean(state, index)) return lua_toboolean(state, index) != 0;
    if (lua_type(state, index) == LUA_TSTRING) return TextAt(state, index);
    if (lua_isinteger(state, index)) return lua_tointeger(state, index);
    // A number that came from a float is written as that float: 0.1, not 0.100000001490116.
    const double number = lua_tonumber(state, index);
    // A float widened to a double survives the round trip and is written as a float. The double
    // 0.1 does not survive it and keeps its full precision.
    return static_cast<float>(number) == number ? FormatArg(static_cast<float>(number)) : FormatArg(number);
}

}  // namespace

ValueRef Box::Get() const {
    if (!Exists()) throw NullReferenceError("the " + Held.GetType().Name() + " no longer exists");
    return Held;
}

Box* BoxAt(lua_State* state, int index) {
    return static_cast<Box*>(luaL_testudata(state, index, BoxKey));
}

Scope* ScopeAt(lua_State* state, int index) {
    return static_cast<Scope*>(luaL_testudata(state, index, ScopeKey));
}

// The held type is read without Get, so a box whose value is gone can still be named in an error.
std::string Describe(lua_State* state, int index) {
    const Box* box = BoxAt(state, index);
    return box ? box->Held.GetType().Name() : luaL_typename(state, index);
}

void Push(lua_State* state, ValueRef value, Object* lender) {
    MakeRoom(state);
    switch (value.GetType().Kind()) {
        case TypeKind::Bool: return lua_pushboolean(state, value.AsBool());
        case TypeKind::Integer:
        case TypeKind::Enum: return lua_pushinteger(state, value.AsInteger());
        case TypeKind::Float: return lua_pushnumber(state, value.AsDouble());
        case TypeKind::String: lua_pushlstring(state, value.AsString().data(), value.AsString().size()); return;
        case TypeKind::Class: return PushClass(state, value, lender);
        case TypeKind::Ref:
        // A weak handle is locked first, so an expired one gives nil and a live object cannot
        // vanish while its box is being made.
        case TypeKind::Weak: {
            const Ref<Object> object = value.GetObject();
            return object ? PushObject(state, *object, true) : lua_pushnil(state);
        }
        case TypeKind::Pointer: return Push(state, value.Target(), lender);
        case TypeKind::Optional:
            // Shared handles come under this kind too, so they have to be caught before the
            // content is copied out as an item.
            if (IsView(value.GetType())) return PushView(state, Value::Borrow(value));
            return PushItem(state, value.Target());
        case TypeKind::Any: {
            // A list or map that the value borrows from its owner is the owner's own collection.
            const Value& held = *static_cast<const Value*>(value.Address());
            if (held.IsBorrowed() && held.Owner() && IsViewOf(held.GetType())) return PushView(state, held);
            return PushItem(state, value.Target());
        }
        case TypeKind::List:
        case TypeKind::Set:
        case TypeKind::Map:
        case TypeKind::Tuple: return PushContainer(state, value);
        case TypeKind::Callback:
            if (value.Count() == 0) return lua_pushnil(state);
            PushBox(state, Value::CopyOf(value));
            // The box is popped into the closure as its upvalue. PullFunction recognizes the
            // closure by this exact function pointer, so both places must name the same wrapper.
            return lua_pushcclosure(state, Guarded<CallCallback>, 1);
        case TypeKind::Task: PushBox(state, Value::CopyOf(value)); return;
        default: return lua_pushnil(state);
    }
}

void PushResult(lua_State* state, Value result, Object* lender) {
    if (result.Owner()) return PushObject(state, *result.Owner(), true);
    if (result.IsBorrowed() || result.GetType().Kind() != TypeKind::Class) return Push(state, result, lender);
    // The result is moved into its box, so a class that cannot be copied can still be returned.
    if (!PushSpecialClass(state, result)) PushBox(state, std::move(result));
}

int Distance(lua_State* state, int index, const Type& type) {
    MakeRoom(state);
    index = lua_absindex(state, index);
    const bool isNil = lua_isnoneornil(state, index);
    // These take anything, so they rank below Far: for a string, an overload with a string
    // parameter wins with 0 against 4.
    if (type.Kind() == TypeKind::Any || type == TypeOf<Json>()) return Far + 1;
    if (const Box* box = IsView(type) ? BoxAt(state, index) : nullptr) return BoxDistance(*box, type);
    // This comes after the test for views, so a table or nil given for a shared list is still
    // rated here, by the element type.
    if (type.Kind() == TypeKind::Optional) return isNil ? Exact : Distance(state, index, type.Element());
    if (isNil) return NilDistance(type);
    if (IsFormatArg(state, index, type)) return Far;
    switch (lua_type(state, index)) {
        case LUA_TBOOLEAN: return When(type.Kind() == TypeKind::Bool, Exact);
        case LUA_TNUMBER: return NumberDistance(state, index, type);
        case LUA_TSTRING:
            if (type.Kind() == TypeKind::Enum) return When(type.FindEnumerator(TextAt(state, index)), Converted);
            return When(type.Kind() == TypeKind::String, Exact);
        case LUA_TTABLE: return TableDistance(state, index, type);
        case LUA_TFUNCTION:
            if (type.Kind() == TypeKind::Callback || type == TypeOf<LuaFunction>()) return Exact;
            return When(type.Kind() == TypeKind::Task || type == TypeOf<Routine>(), Close);
        default: break;
    }
    if (const Box* box = BoxAt(state, index)) return BoxDistance(*box, type);
    const Scope* scope = ScopeAt(state, index);
    return When(scope && scope->Named && (type.IsHandle() ? type.Element() : type) == TypeOf<Type>(), Exact);
}

Value Pull(lua_State* state, int index, const Type& type) {
    if (type.Kind() == TypeKind::Void) return {};
    index = lua_absindex(state, index);
    // Everything below relies on this check and does not test the kinds again.
    if (Distance(state, index, type) == NoMatch)
        throw CastError("expected " + type.Name() + ", got " + Describe(state, index));
    // An accepted nil gives the type's default: an empty handle, an empty optional or an empty
    // structure.
    if (lua_isnoneornil(state, index)) return Value(type);
    if (type == TypeOf<Json>()) return Value::From(PullJson(state, index));
    if (IsFormatArg(state, index, type)) return Value::From(PullFormatArg(state, index));
    if (type == TypeOf<LuaTable>() && lua_istable(state, index))
        return Value::From(LuaTable(New<LuaSlot>(state, index)));
    if (type.Kind() == TypeKind::Any) return Value::Converted(PullAny(state, index), type);
    // The view of this very collection hands back the collection itself.
    if (const Box* box = IsView(type) ? BoxAt(state, index) : nullptr; box && box->Held.GetType() == type)
        return Value::CopyOf(box->Get());
    if (type.Kind() == TypeKind::Optional) return Value::Converted(Pull(state, index, type.Element()), type);
    if (lua_isuserdata(state, index)) return PullUserdata(state, index, type);
    if (lua_isfunction(state, index)) return PullFunction(state, index, type);

    Value value(type);
    if (lua_istable(state, index)) {
        FillFromTable(state, index, value);
    } else if (lua_isboolean(state, index)) {
        value.SetBool(lua_toboolean(state, index));
    } else if (lua_type(state, index) == LUA_TSTRING) {
        // This serves strings and enumerations alike; for the latter, Distance has already found
        // the enumerator of that name.
        value.SetFromText(TextAt(state, index));
    } else if (type.Kind() == TypeKind::Float) {
        value.SetDouble(lua_tonumber(state, index));
    } else {
        // Nothing is lost here: 3.0 becomes 3, and 3.5 was refused by Distance.
        value.SetInteger(lua_tointeger(state, index));
    }
    return value;
}

}  // namespace Engine::Lua
