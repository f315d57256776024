/*
 * Gives a Lua script its own table and passes the component's life cycle on to it. `Awake` fills
 * the table, runs the script and keeps the life cycle functions it finds; the later engine calls
 * only invoke those. Other code reaches the script by name through `Get`, `GetAction` and the call
 * and set methods, which need `Awake` to have made the table.
 */
#include "script/LuaBehaviour.h"

#include "base/Parse.h"
#include "engine/host/Guard.h"
#include "script/LuaManager.h"

namespace LuaScript {

Action<> LuaBehaviour::GetAction(const std::string& name) {
    // Only functions that were found are kept, so one defined later is still picked up. Once kept,
    // a function stays in use even if the script assigns another to that name.
    if (const Action<>* cached = _functionCache.Find(name)) return *cached;
    Action<> action = Get<Action<>>(name);
    if (action) _functionCache.Add(name, action);
    return action;
}

void LuaBehaviour::CallFunction(const std::string& name) {
    if (const Action<> action = GetAction(name)) return action();
    Log::Error(R"(Fail to call action "{0}" from lua script "{1}")", name, _luaScript->Name());
}

void LuaBehaviour::CallFunctionInt(const std::string& name, int value) {
    // Looked up anew at each call, so unlike `CallFunction` it follows a function that the script
    // has replaced.
    Get<Action<int>>(name).Invoke(value);
}

void LuaBehaviour::CallFunctionString(const std::string& name, const std::string& value) {
    Get<Action<std::string>>(name).Invoke(value);
}

void LuaBehaviour::CallFunctionTable(const std::string& name, const LuaTable& value) {
    Get<Action<LuaTable>>(name).Invoke(value);
}

void LuaBehaviour::CallFunctionObject(const std::string& name, const Value& value) {
    Get<Action<Value>>(name).Invoke(value);
}

void LuaBehaviour::SetNumber(const std::string& name, float value) {
    _scriptEnv.Set(name, value);
}

void LuaBehaviour::SetString(const std::string& name, const std::string& value) {
    _scriptEnv.Set(name, value);
}

void LuaBehaviour::SetBool(const std::string& name, bool value) {
    _scriptEnv.Set(name, value);
}

void LuaBehaviour::RegisterListener(const Type& eventType, Action<Ref<Object>> handler) {
    _eventSubscriber.Subscribe(eventType, std::move(handler));
}

// The order matters: `self` and the injections must be in the table before the script's top level
// runs, and its functions exist only afterwards. A value injection overwrites an object injection
// of the same name.
void LuaBehaviour::Awake() {
    const Ref<LuaEnv> env = LuaManager::GlobalEnv();
    _scriptEnv = LuaManager::NewTable(env);
    _scriptEnv.Set("self", Ref<Object>(this));
    for (const LuaInjection& injection : _injections) _scriptEnv.Set(injection.Name, injection.Value);
    for (const LuaValueInjection& injection : _valueInjections) Inject(injection);
    OnInjected();

    env->DoString(_luaScript->Text(), Name(), _scriptEnv);
    // Looked up once, so a script that later assigns another "Update" still gets the first one
    // called.
    _start = Get<Action<>>("Start");
    _update = Get<Action<>>("Update");
    _onEnable = Get<Action<>>("OnEnable");
    _onDisable = Get<Action<>>("OnDisable");
    _onDestroy = Get<Action<>>("OnDestroy");
    OnAwake();
    Get<Action<>>("Awake").Invoke();
}

void LuaBehaviour::Inject(const LuaValueInjection& injection) {
    using enum LuaValueInjection::TypeEnum;
    // The key stays unset, so the script sees a global of that name if there is one, otherwise
    // nil.
    if (injection.Value.empty()) return;
    switch (injection.ValueType) {
        case String: return _scriptEnv.Set(injection.Name, injection.Value);
        // The text "12" arrives as the number 12 here, but as a string under `String`.
        case Integer: return _scriptEnv.Set(injection.Name, ParseInt(injection.Value));
        case Decimal: return _scriptEnv.Set(injection.Name, ParseFloat(injection.Value));
        case Boolean: return _scriptEnv.Set(injection.Name, ParseBool(injection.Value));
    }
}

void LuaBehaviour::OnEnable() {
    _onEnable.Invoke();
}

void LuaBehaviour::Start() {
    OnStart();
    _start.Invoke();
}

void LuaBehaviour::Update() {
    _update.Invoke();
}

void LuaBehaviour::OnDisable() {
    _onDisable.Invoke();
}

void LuaBehaviour::OnDestroy() {
    // Mends listeners left calling a destroyed screen's script when the script's own "OnDestroy" fails.
    Guard([this] { _onDestroy.Invoke(); });
    // Comes after the script's "OnDestroy", which therefore still runs with its listeners in
    // place.
    _eventSubscriber.Dispose();
}

}  // namespace LuaScript
