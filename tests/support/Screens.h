// Looks at and taps the widgets that a test has on screen.
#pragma once

#include "engine/scene/GameObject.h"

namespace Screens {

/// The first active object of that name; empty when none is shown.
Base::Ref<Engine::GameObject> Find(const std::string& name);
/// Whether an active label has exactly this text.
bool ShowsText(const std::string& text);
/// With real pointer events on its middle; steps three frames. Throws when it is not shown.
void Tap(const std::string& name);

}  // namespace Screens
