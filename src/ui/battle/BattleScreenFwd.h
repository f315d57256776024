// The names that the headers of the battle screens only pass along.
#pragma once

#include "battle/BattleFwd.h"
#include "engine/tween/Tween.h"
#include "foundation/layers/LayerContent.h"

class HeroSkinConfig;

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class Material;
class ScrollView;
class SkeletonGraphic;
class Slider;
class Text;
}  // namespace Engine

namespace Oxbow::UI {
class Button;
}

namespace LuaScript {
class LuaBehaviour;
}

namespace App::UI::Common {
class CommonItem;
}

namespace App::UI::Utility {
class UIGrayscaleImage;
}
