// Turns plain or rich text into lines, characters and quads.
#pragma once

#include <string>
#include <string_view>

#include "base/List.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace Engine {

// clang-format off
enum class TextAlignment {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight
};
// clang-format on

/// What happens to lines that do not fit the box.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

struct TextStyle {
    /// Empty is the default font.
    Ref<Engine::Font> Font;
    float FontSize = 36;
    Base::Color Color{1, 1, 1, 1};
    TextAlignment Alignment = TextAlignment::Center;
    bool Bold = false;
    bool Italic = false;
    /// Reads the tags b, i, u, s, color, alpha, size, link, sprite, br, nobr and align; others show as written.
    bool RichText = true;
    bool Wrap = true;
    TextOverflow Overflow = TextOverflow::Overflow;
    /// When above 0, the text shrinks as far as this size to fit its box.
    float MinFontSize = 0;
    /// Multiplies the distance between baselines.
    float LineSpacing = 1;
    /// Added between characters, as a fraction of the font size.
    float CharacterSpacing = 0;
    /// What `<sprite=0>` and `<sprite name="x">` show.
    List<Ref<Sprite>> Sprites;
};

struct TextCharacter {
    char32_t Character = 0;
    /// The byte at which it starts in the source text.
    int SourceIndex = 0;
    int LineNumber = 0;
    /// False for blanks, which have no vertices.
    bool IsVisible = false;
    int MeshIndex = 0;
    /// The first of four vertices: lower left, upper left, upper right, lower right.
    int VertexIndex = 0;
    /// The pen's x before and after it.
    float Left = 0;
    float Right = 0;
    float Baseline = 0;
};

struct TextLine {
    int FirstCharacter = 0;
    int CharacterCount = 0;
    float Left = 0;
    float Width = 0;
    float Baseline = 0;
    float Top = 0;
    float Bottom = 0;
};

struct TextLink {
    std::string Id;
    std::string Text;
    int FirstCharacter = 0;
    int CharacterCount = 0;
};

/// The quads that share a texture.
struct TextMesh {
    Ref<Engine::Texture> Texture;
    MeshData Mesh;
};

/// Laid-out text, in the space of the box that it was given.
struct TextInfo {
    List<TextCharacter> Characters;
    List<TextLine> Lines;
    List<TextLink> Links;
    List<TextMesh> Meshes;
    /// What the lines occupy.
    Vector2 Size;
    /// After shrinking.
    float FontSize = 0;

    /// The index in `Links`, or -1.
    int FindLink(Vector2 point) const;
    /// The number of characters before the gap nearest to the point.
    int FindCaret(Vector2 point) const;

    void Submit(DrawList& list, const Matrix4& localToWorld, const Material* material, TextOutline outline) const;
};

/// Needs no graphics card, and rasterises nothing.
class TextLayout {
public:
    static TextInfo Build(std::string_view text, const TextStyle& style, Rect box);
    /// The size at the full font size, wrapped at `width` when the style wraps and `width` is above 0.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float width = 0);
};

}  // namespace Engine
