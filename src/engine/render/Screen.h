// The size of the surface that is drawn to.
#pragma once

#include "base/Vector.h"

namespace Engine {

using namespace Base;

/// Screen positions are pixels from the lower left. Needs no window.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 1170;

    static int Width();
    static int Height();
    static Rect SafeArea();

    /// For the window, the driver and tests.
    static void SetSize(int width, int height);
};

}  // namespace Engine
