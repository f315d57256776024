// Breaks the cycles that a destroyed component takes part in.
#pragma once

#include "base/Object.h"

namespace Engine {

/// Empties every field declared below `Component` that is or holds a `Ref` or a `Callback`.
void DropHandles(Base::Object& component);

}  // namespace Engine
