// The size of the surface that is drawn to.
#include "engine/render/Screen.h"

namespace Engine {
namespace {

int screenWidth = Screen::DefaultWidth;
int screenHeight = Screen::DefaultHeight;

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
Rect Screen::SafeArea() { return {0, 0, float(screenWidth), float(screenHeight)}; }

void Screen::SetSize(int width, int height) {
    screenWidth = std::max(width, 1);
    screenHeight = std::max(height, 1);
}

}  // namespace Engine
