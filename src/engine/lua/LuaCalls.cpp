// Native code calling scripts: callbacks, interfaces, tasks and routines.
#include "engine/lua/LuaRuntime.h"
#include "engine/tasks/Routine.h"

namespace Engine::Lua {
namespace {

const TaskBase* TaskAt(lua_State* state, int index) {
    const Box* box = BoxAt(state, index);
    return box && box->Held.GetType().Kind() == TypeKind::Task ? static_cast<TaskBase*>(box->Held.Address()) : nullptr;
}

/// Throws unless the task has succeeded.
ValueRef ResultOf(ValueRef task) {
    static_cast<TaskBase*>(task.Address())->ThrowIfUnsuccessful();
    void* result = task.GetType().Run(Operation::Target, task.Address());
    return result ? ValueRef(task.GetType().Element(), result, true) : ValueRef();
}

class ScriptReceiver final : public Receiver {
public:
    explicit ScriptReceiver(Ref<LuaSlot> target) : _target(std::move(target)) {}

    /// For a patch, whose slot may outlive the environment's own handle: the interpreter stays for it.
    void KeepEnvironment(Ref<LuaRuntime> environment) { _environment = std::move(environment); }

    Value Receive(std::string_view method, std::span<const ValueRef> arguments, const Type& result) override {
        if (!_target) return Value(result);
        Value returned;
        _target->Runtime().Run([&](lua_State* state) {
            _target->Push(state);
            const bool isTable = lua_istable(state, -1);
            if (isTable && !PushMethod(state, method)) {
                returned = UseEntry(state, method, arguments, result);
                return;
            }
            Object thisCall;
            for (const ValueRef argument : arguments) Push(state, argument, &thisCall);
            returned = CallScript(state, static_cast<int>(arguments.size()) + isTable, result);
        });
        return returned;
    }

private:
    /// Leaves the function and then the table; or the table and then an entry that is no function.
    static bool PushMethod(lua_State* state, std::string_view method) {
        if (lua_getfield(state, -1, std::string(method).c_str()) != LUA_TFUNCTION) return false;
        lua_insert(state, -2);
        return true;
    }

    /// A table may hold a property as a plain entry, and leave out a method that gives nothing.
    static Value UseEntry(lua_State* state, std::string_view method, std::span<const ValueRef> arguments,
                          const Type& result) {
        if (result.Kind() == TypeKind::Void && method.starts_with("Set") && arguments.size() == 1) {
            Push(state, {arguments[0].GetType(), arguments[0].Address(), true});
            lua_setfield(state, -3, std::string(method.substr(3)).c_str());
        }
        if (result.Kind() != TypeKind::Void && Distance(state, -1, result) == NoMatch) {
            throw CastError("the script's " + std::string(method) + " is " + Describe(state, -1) + ", not " +
                            result.Name());
        }
        return Pull(state, -1, result);
    }

    /// Set for a patch. Declared before `_target`, which needs the interpreter when it goes.
    Ref<LuaRuntime> _environment;
    Ref<LuaSlot> _target;
};

/// A script function that runs in steps.
class Thread {
public:
    /// Takes the function and its `count` arguments off the stack.
    Thread(lua_State* state, int count) : _thread(lua_newthread(state)), _slot(New<LuaSlot>(state, -1)), _count(count) {
        lua_pop(state, 1);
        luaL_checkstack(_thread, count + 1, nullptr);
        lua_xmove(state, _thread, count + 1);
    }

    bool Exists() const { return static_cast<bool>(_slot); }

    /// Runs to the next yield or the end, then calls `use(state, hasEnded)` with that value on the stack.
    template <class Use>
    void Resume(Use use) {
        _slot->Runtime().Run([&](lua_State* state) {
            int results = 0;
            const int status = lua_resume(_thread, state, std::exchange(_count, 0), &results);
            if (status != LUA_OK && status != LUA_YIELD) {
                lua_xmove(_thread, state, 1);
                std::rethrow_exception(ToException(state, _thread));
            }
            luaL_checkstack(state, results + 1, nullptr);
            lua_xmove(_thread, state, results);
            lua_settop(state, 1);
            use(state, status == LUA_OK);
        });
    }

private:
    lua_State* _thread;
    Ref<LuaSlot> _slot;
    int _count;
};

class ScriptTask final : public Object {
public:
    ScriptTask(lua_State* state, int count, const Type& type)
        : _thread(state, count),
          _task(Value::Make(type, [&](void* storage) { type.Run(Operation::ConstructPending, storage); })) {}

    const Value& GetTask() const { return _task; }

    void Step() {
        Finishing([this] {
            if (!_thread.Exists()) throw CancelledError();
            _thread.Resume([this](lua_State* state, bool hasEnded) { hasEnded ? End(state) : WaitFor(state); });
        });
    }

private:
    template <class Work>
    void Finishing(Work work) {
        try {
            work();
        } catch (const std::exception&) {
            static_cast<TaskBase*>(_task.Address())->Core()->Fail(std::current_exception());
        }
    }

    void WaitFor(lua_State* state) {
        const TaskBase* awaited = TaskAt(state, 1);
        (awaited ? *awaited : NextFrame()).OnCompleted(Bind(this, &ScriptTask::Step));
    }

    /// A function that gives a task ends when that does.
    void End(lua_State* state) {
        const TaskBase* inner = TaskAt(state, 1);
        if (!inner) return Succeed(Pull(state, 1, _task.GetType().Element()));
        inner->OnCompleted(
            Bind(this, [this, task = BoxAt(state, 1)->Held] { Finishing([&] { Succeed(ResultOf(task)); }); }));
    }

    void Succeed(ValueRef result) {
        const Type& type = _task.GetType().Element();
        const Value converted = type.Kind() == TypeKind::Void ? Value() : Value::Converted(result, type);
        _task.GetType().Run(Operation::Add, _task.Address(), converted.Address());
    }

    Thread _thread;
    Value _task;
};

Wait WaitAt(lua_State* state, int index) {
    if (lua_isnil(state, index)) return {};
    if (lua_isnumber(state, index)) return static_cast<float>(lua_tonumber(state, index));
    if (const TaskBase* task = TaskAt(state, index)) return *task;
    const Box* box = BoxAt(state, index);
    if (box && box->Held.GetType() == TypeOf<Wait>()) return box->Get().As<Wait>();
    if (const Method* isDone = box ? box->Held.GetType().FindMethod("IsDone", 0) : nullptr) {
        return Wait::Until(
            [isDone, operation = Value::CopyOf(box->Get())] { return isDone->Invoke(operation).AsBool(); });
    }
    return Pull(state, index, TypeOf<Routine>()).As<Routine>();
}

class ScriptRoutine final : public RoutineBody {
public:
    ScriptRoutine(lua_State* state, int count) : _thread(state, count) {}

    bool MoveNext() override {
        if (_rest) return FollowRest();
        // Stays set when the script fails or steps itself.
        if (!_thread.Exists() || std::exchange(_hasEnded, true)) return false;
        _thread.Resume([this](lua_State* state, bool hasEnded) {
            if (!hasEnded) {
                Current = WaitAt(state, 1);
                _hasEnded = false;
            } else if (lua_isfunction(state, 1) || BoxAt(state, 1)) {
                _rest = Pull(state, 1, TypeOf<Routine>()).As<Routine>();
            }
        });
        return _rest ? FollowRest() : !_hasEnded;
    }

private:
    bool FollowRest() {
        if (!_rest.MoveNext()) return false;
        Current = _rest.Current();
        return true;
    }

    Thread _thread;
    /// The routine that the function gave as its result.
    Routine _rest;
    bool _hasEnded = false;
};

int PushTaskResult(lua_State* state) {
    Push(state, ResultOf(BoxAt(state, 1)->Held));
    return 1;
}

}  // namespace

Ref<Receiver> MakeReceiver(lua_State* state, int index) {
    if (Ref<Receiver> known = LuaRuntime::Of(state).ReceiverOf(lua_topointer(state, index))) return known;
    const Ref<Receiver> receiver = New<ScriptReceiver>(New<LuaSlot>(state, index));
    LuaRuntime::Of(state).ReceiverOf(lua_topointer(state, index)) = receiver;
    return receiver;
}

Ref<Receiver> MakePatch(lua_State* state, int index) {
    const Ref<Receiver> patch = MakeReceiver(state, index);
    static_cast<ScriptReceiver&>(*patch).KeepEnvironment(&LuaRuntime::Of(state));
    return patch;
}

Value CallScript(lua_State* state, int count, const Type& result) {
    if (result == TypeOf<Routine>()) return Value::From(Routine(New<ScriptRoutine>(state, count)));
    if (result.Kind() == TypeKind::Task) {
        const auto task = New<ScriptTask>(state, count, result);
        task->Step();
        return task->GetTask();
    }
    lua_call(state, count, 1);
    Value value = Pull(state, -1, result);
    lua_pop(state, 1);
    // What the script holds may be collected once it is off the stack.
    return value.IsBorrowed() && result.IsCopyable() ? Value::CopyOf(value) : std::move(value);
}

int Await(lua_State* state) {
    const TaskBase* task = TaskAt(state, 1);
    luaL_argexpected(state, task, 1, "task");
    if (task->IsCompleted()) return PushTaskResult(state);
    lua_pushvalue(state, 1);
    return lua_yieldk(state, 1, 0, [](lua_State* resumed, int, lua_KContext) { return Guarded<Await>(resumed); });
}

}  // namespace Engine::Lua
