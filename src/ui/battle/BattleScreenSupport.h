// What the sources of the battle screens all need.
#pragma once

#include "battle/Game.h"
#include "battle/GameManager.h"
#include "config/ConfigManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/layers/LayerManager.h"
#include "foundation/widgets/Button.h"
#include "script/LuaBehaviour.h"
#include "startup/assets/AssetBundleManager.h"
#include "startup/assets/AssetRef.h"
#include "ui/common/WidgetParts.h"

namespace App::GamePlay::UI {

using App::UI::DestroyChildren;
using App::UI::DestroyChildrenFromLast;
using App::UI::SetPicture;
using App::UI::SetShown;
using App::UI::SetText;

namespace Screens {

constexpr const char* Bundle = "ui/gameplay";

inline Ref<Game> SelfGame() {
    return GameManager::Instance()->SelfGame();
}

template <class T>
Ref<T> Load(const std::string& bundle, const std::string& name) {
    return AssetBundleManager::Instance()->LoadAsset<T>(bundle, name);
}

template <class Table>
auto RowOf(int id) {
    return ConfigManager::GetConfig<Table>()->GetRowData(id);
}

/// Does nothing without a script, or when the script lacks the function.
template <class... Args>
void CallScript(const Ref<LuaBehaviour>& script, const std::string& function, Args... arguments) {
    if (script) script->Get<Action<Args...>>(function).InvokeSafe(arguments...);
}

/// Opens a dialog that a script fills from `arguments`.
template <class... Args>
void OpenScriptDialog(const std::string& path, Args... arguments) {
    const auto dialog = LayerManager::Instance()->LoadContent(LayerId::Popup, path);
    CallScript(dialog->GetComponent<LuaBehaviour>(), "Initialize", arguments...);
}

}  // namespace Screens

}  // namespace App::GamePlay::UI
