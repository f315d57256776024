// The size of the surface that is drawn to.
#include "engine/render/Screen.h"

namespace Engine {
namespace {

// Window and screen share one height but have separate widths, from which the margin and the
// conversion of window points follow.
int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;
int windowWidth = Screen::DefaultWidth;

}  // namespace

int Screen::Width() {
    return screenWidth;
}
int Screen::Height() {
    return screenHeight;
}
Rect Screen::SafeArea() {
    return {0, 0, float(screenWidth), float(screenHeight)};
}

void Screen::SetSize(int width, int height) {
    screenWidth = windowWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

void Screen::FitWindow(int width, int height) {
    SetSize(width, height);
    // Uses the sizes just set: a window of 1200 by 1600 gets a screen 900 wide and margins of 150.
    screenWidth = std::clamp(screenHeight * 9 / 16, 1, windowWidth);
}

Vector2Int Screen::WindowSize() {
    return {windowWidth, screenHeight};
}
int Screen::Margin() {
    return (windowWidth - screenWidth) / 2;
}

Vector2 Screen::FromWindowPoint(Vector2 fraction) {
    // Points left of the strip get a negative x.
    return {fraction.x * float(windowWidth) - float(Margin()), (1 - fraction.y) * float(screenHeight)};
}

}  // namespace Engine
