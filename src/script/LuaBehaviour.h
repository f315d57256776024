// Attaches one script to an object.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/lua/LuaHandles.h"
#include "foundation/events/EventSubscriber.h"
#include "script/LuaInjection.h"

namespace LuaScript {

/// The script runs in a table of its own, which holds `self` and the injections and falls back to the globals.
/// It gets "Awake", "Start", "Update", "OnEnable", "OnDisable" and "OnDestroy" if it defines them.
class LuaBehaviour : public Component {
public:
    /// Empty until the component has woken.
    const LuaTable& ScriptEnv() const { return _scriptEnv; }

    /// A missing key gives `T`'s empty value.
    template <class T>
    T Get(const std::string& key) const {
        return _scriptEnv.Get<T>(key);
    }
    /// Empty when the script has no such function yet.
    Action<> GetAction(const std::string& name);

    /// Logs an error when the function is missing; the forms with an argument do nothing then.
    void CallFunction(const std::string& name);
    void CallFunctionInt(const std::string& name, int value);
    void CallFunctionString(const std::string& name, const std::string& value);
    void CallFunctionTable(const std::string& name, const LuaTable& value);
    void CallFunctionObject(const std::string& name, const Value& value);

    void SetNumber(const std::string& name, float value);
    void SetString(const std::string& name, const std::string& value);
    void SetBool(const std::string& name, bool value);

    /// Listens on the global dispatcher until this component is destroyed. A type that is no event is ignored.
    void RegisterListener(const Type& eventType, Action<Ref<Object>> handler);

protected:
    /// The script has run; its own "Awake" comes next.
    virtual void OnAwake() {}
    /// The injections are set; the script runs next.
    virtual void OnInjected() {}
    virtual void OnStart() {}

    /// Looks `name` up only while `kept` is empty.
    template <class Function>
    const Function& GetOnce(Function& kept, const std::string& name) const {
        if (!kept) kept = Get<Function>(name);
        return kept;
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Inject(const LuaValueInjection& injection);

    Ref<TextAsset> _luaScript;
    List<LuaInjection> _injections;
    List<LuaValueInjection> _valueInjections;
    LuaTable _scriptEnv;
    Map<std::string, Action<>> _functionCache;
    Action<> _start;
    Action<> _update;
    Action<> _onEnable;
    Action<> _onDisable;
    Action<> _onDestroy;
    EventSubscriber _eventSubscriber;
};

}  // namespace LuaScript

using LuaScript::LuaBehaviour;
