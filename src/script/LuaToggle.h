// Toggles and their group, driven by scripts.
#pragma once

#include "script/LuaBehaviour.h"

namespace LuaScript {

class LuaToggleGroup;

class REQUIRES_COMPONENT(Oxbow::UI::Button) LuaToggle : public LuaBehaviour {
public:
    /// Hands the group's table to the script's "SetToggleGroup".
    void SetToggleGroup(const Ref<LuaToggleGroup>& group);
    void Select();
};

class LuaToggleGroup : public LuaBehaviour {
public:
    /// These hand the toggle's table to the script's function of the same name.
    void RegisterToggle(const Ref<LuaToggle>& toggle);
    void UnregisterToggle(const Ref<LuaToggle>& toggle);
    /// Registers every active toggle on and below this object.
    void LoadToggles();

private:
    Action<LuaTable> _toggleRegister;
    Action<LuaTable> _toggleUnregister;
};

}  // namespace LuaScript
