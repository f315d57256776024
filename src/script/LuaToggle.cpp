/*
 * Forwards toggle and group calls to script functions, passing the other component's script table
 * in place of the component.
 */
#include "script/LuaToggle.h"

namespace LuaScript {

void LuaToggle::SetToggleGroup(const Ref<LuaToggleGroup>& group) {
    CallFunctionTable("SetToggleGroup", group->ScriptEnv());
}

void LuaToggle::Select() {
    GetAction("Select").Invoke();
}

void LuaToggleGroup::RegisterToggle(const Ref<LuaToggle>& toggle) {
    GetOnce(_toggleRegister, "RegisterToggle").Invoke(toggle->ScriptEnv());
}

void LuaToggleGroup::UnregisterToggle(const Ref<LuaToggle>& toggle) {
    GetOnce(_toggleUnregister, "UnregisterToggle").Invoke(toggle->ScriptEnv());
}

void LuaToggleGroup::LoadToggles() {
    // Goes through RegisterToggle, so the script sees the same call as for a toggle registered
    // singly.
    for (const Ref<LuaToggle>& toggle : GetComponentsInChildren<LuaToggle>()) RegisterToggle(toggle);
}

}  // namespace LuaScript
