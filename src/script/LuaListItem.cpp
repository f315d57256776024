/*
 * Forwards a list cell's index, id and data to functions of its script, which `GetOnce` looks up
 * at first use and then keeps.
 */
#include "script/LuaListItem.h"

namespace LuaScript {

void LuaListItem::OnAwake() {
    _onSelect = Get<Action<>>("OnSelect");
    _updateContent = Get<Action<>>("UpdateContent");
}

void LuaListItem::SetIndex(int index, const std::string& funcName) {
    // Throws if the function is missing, so the listeners below hear only of an index that the
    // script has taken.
    GetOnce(_oneSetter, funcName)(index);
    OnOneIndexSet.Invoke(index);
}

void LuaListItem::SetIndex(int indexA, int indexB, const std::string& funcName) {
    GetOnce(_twoSetter, funcName)(indexA, indexB);
}

void LuaListItem::SetID(int id, const std::string& funcName) {
    GetOnce(_intIDSetter, funcName)(id);
}

void LuaListItem::SetID(const std::string& id, const std::string& funcName) {
    GetOnce(_stringIDSetter, funcName)(id);
}

void LuaListItem::SetData(int id, int level, const std::string& funcName) {
    // `Invoke` lets a script without this function pass silently.
    GetOnce(_dataSetter, funcName.empty() ? "SetData" : funcName).Invoke(id, level);
}

void LuaListItem::OnSelect() {
    _onSelect.Invoke();
}

void LuaListItem::UpdateContent() {
    _updateContent.Invoke();
}

}  // namespace LuaScript
