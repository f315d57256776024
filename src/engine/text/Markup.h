// Reads markup into characters that each know their look.
#pragma once

#include <vector>

#include "engine/text/TextLayout.h"

namespace Engine {

struct StyledCharacter {
    char32_t Character = 0;
    int SourceIndex = 0;
    /// Of the style's font size.
    float Scale = 1;
    Color Tint;
    /// How far across the box its line is pushed, from 0 to 1.
    float Alignment = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    bool NoBreak = false;
    /// Held by the style.
    const Sprite* Picture = nullptr;
};

struct Markup {
    static Markup Parse(std::string_view text, const TextStyle& style);

    std::vector<StyledCharacter> Characters;
    List<TextLink> Links;
};

}  // namespace Engine
