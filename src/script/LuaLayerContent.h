// A popup that a script drives.
#pragma once

#include "foundation/layers/PopupLayerContent.h"
#include "script/LuaBehaviour.h"

namespace LuaScript {

/// The script of the `LuaBehaviour` on the same object gets "OnShown", "OnHide" and "OnClose".
class REQUIRES_COMPONENT(LuaScript::LuaBehaviour) LuaLayerContent : public PopupLayerContent {
public:
    void OnShown() override;
    void OnHide() override;
    void OnClose() override;

protected:
    void Awake() override;

private:
    Ref<LuaBehaviour> _luaBehaviour;
};

}  // namespace LuaScript
