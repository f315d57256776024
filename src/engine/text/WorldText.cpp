// Lays out and draws a label in the world.
#include "engine/text/WorldText.h"

#include "engine/scene/RectTransform.h"

namespace Engine {

// Keeps a label's layout from one draw to the next: Submit always goes through Layout, which
// builds again only when the text, colour, font size, alignment or box differs from the last ones
// used.
const TextInfo& WorldText::Layout() {
    const RectTransform* rect = GetTransform()->AsRect();
    Inputs inputs{_text, _color, _fontSize, Alignment, rect ? rect->GetRect() : Rect()};
    if (inputs != _laidOutFor) {
        _layout =
            TextLayout::Build(_text, {.FontSize = _fontSize, .Color = _color, .Alignment = Alignment}, inputs.Box);
        _laidOutFor = std::move(inputs);
    }
    return _layout;
}

void WorldText::Submit(DrawList& list) {
    Layout().Submit(list, GetTransform()->LocalToWorld(), SharedMaterial().Get(), Outline);
}

}  // namespace Engine
