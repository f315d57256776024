// Typefaces, with fallbacks for the characters they lack.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "base/List.h"
#include "base/Vector.h"
#include "engine/assets/Asset.h"

namespace Engine {

class Texture;

/// Lengths are fractions of the font size, from the pen on the baseline.
struct Glyph {
    float Advance = 0;
    /// The quad, which includes the margin that outlines are drawn in.
    Rect Bounds;
    Rect Uv;
    /// Null for a blank. Pages last for the whole run.
    Texture* Page = nullptr;
};

class Font : public Asset {
public:
    /// Throws `FormatError` when the file is no font. Of a collection, the Simplified Chinese face is taken.
    explicit Font(const std::string& path);
    ~Font() override;

    /// The game's Latin face. Throws when no font at all is installed.
    static Ref<Font> Default();
    /// The font files of this device.
    static List<std::string> InstalledPaths();

    /// Searches this font, its fallbacks and last the device's CJK font; a character in none of them is a box.
    const Glyph& GetGlyph(char32_t character);
    bool HasCharacter(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;

    List<Ref<Font>> Fallbacks;

private:
    struct Face;

    const Glyph& OwnGlyph(char32_t character);

    std::shared_ptr<Face> _face;
};

}  // namespace Engine
