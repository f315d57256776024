// The pages that hold the glyphs of all fonts as distance fields, which stay sharp at every size.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/text/Font.h"

namespace Engine {

class GlyphAtlas {
public:
    /// Pixels to the font size.
    static constexpr int EmSize = 56;
    /// How many pixels the field reaches to either side of an edge.
    static constexpr int Spread = 11;

    /// Fills a width * height block with the glyph's coverage, rows from the top down.
    using Painter = std::function<void(std::uint8_t* coverage)>;

    /// Sets the glyph's page and texture rectangle. The painter runs when the page is first drawn.
    static void Reserve(Glyph& glyph, int width, int height, Painter painter);

    /// The field's value this far outside the edge, given as a fraction of the font size.
    static constexpr float ValueAt(float distance) { return 0.5f - distance * EmSize / (2 * Spread); }
};

}  // namespace Engine
