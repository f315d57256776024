// The screens that the phone's side lays over the game.
#pragma once

#include "engine/scene/GameObject.h"

namespace Device {

/// Shows a template of "ui/device" above everything, until one of its buttons is tapped. `answers` holds what each
/// button does, by its name; buttons that it does not name are hidden.
Base::Ref<Engine::GameObject> ShowSheet(const std::string& name, const Base::Map<std::string, Base::Action<>>& answers);

}  // namespace Device
