/*
 * Passes a popup's showing, hiding and closing on to the script beside it, each time after the
 * base class has done its own part.
 */
#include "script/LuaLayerContent.h"

namespace LuaScript {

void LuaLayerContent::Awake() {
    PopupLayerContent::Awake();
    _luaBehaviour = GetComponent<LuaBehaviour>();
}

void LuaLayerContent::OnShown() {
    PopupLayerContent::OnShown();
    _luaBehaviour->GetAction("OnShown").Invoke();
}

void LuaLayerContent::OnHide() {
    PopupLayerContent::OnHide();
    _luaBehaviour->GetAction("OnHide").Invoke();
}

void LuaLayerContent::OnClose() {
    PopupLayerContent::OnClose();
    _luaBehaviour->GetAction("OnClose").Invoke();
}

}  // namespace LuaScript
