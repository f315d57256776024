// A list cell that a script drives.
#pragma once

#include "script/LuaBehaviour.h"

namespace LuaScript {

/// Each setter keeps the function that it first finds, whatever `funcName` later calls give.
/// `SetIndex` and `SetID` throw when the script lacks theirs.
class LuaListItem : public LuaBehaviour {
public:
    void SetIndex(int index, const std::string& funcName = "SetIndex");
    void SetIndex(int indexA, int indexB, const std::string& funcName = "SetIndex");
    void SetID(int id, const std::string& funcName = "SetID");
    void SetID(const std::string& id, const std::string& funcName = "SetID");
    /// An empty `funcName` means "SetData".
    void SetData(int id, int level, const std::string& funcName = "");
    void OnSelect();
    void UpdateContent();

    ListenerList<int> OnOneIndexSet;

protected:
    void OnAwake() override;

private:
    Action<int> _oneSetter;
    Action<int, int> _twoSetter;
    Action<int> _intIDSetter;
    Action<std::string> _stringIDSetter;
    Action<int, int> _dataSetter;
    Action<> _onSelect;
    Action<> _updateContent;
};

}  // namespace LuaScript

using LuaScript::LuaListItem;
