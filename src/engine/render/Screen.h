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

    /// For the window, the driver and tests. In a window wider than 9:16 the screen is an upright strip in its middle.
    static void FitWindow(int width, int height);
    static Vector2Int WindowSize();
    /// The pixels of the window that lie left of the screen.
    static int Margin();
    /// From fractions of the window, measured from its top left.
    static Vector2 FromWindowPoint(Vector2 fraction);
    /// Any shape, filling the window.
    static void SetSize(int width, int height);
};

}  // namespace Engine
