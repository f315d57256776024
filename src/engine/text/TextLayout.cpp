// Breaks text into lines, fits it to its box and makes its quads.
#include "engine/text/TextLayout.h"

#include "engine/text/Markup.h"

namespace Engine {
namespace {

// The same for every face, so that a change of language moves nothing. Fractions of the font size.
constexpr float Ascent = 0.96f;
constexpr float Descent = 0.24f;
constexpr float ItalicSlant = 0.2f;
// Used for both the advance and the quad, which have to agree or bold letters would drift from
// their pens.
constexpr float BoldStretch = 1.08f;
constexpr float PictureHeight = 1.1f;
// Puts a picture between -0.19 and 0.91, inside the height of the line.
constexpr float PictureBottom = -0.19f;
constexpr float RuleThickness = 0.07f;
constexpr float UnderlineBottom = -0.19f;
constexpr float StrikeBottom = 0.3f;
constexpr float TabWidth = 1.2f;

/// Lets text fit a box that was made to its measured size.
constexpr float Slack = 0.01f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr int FitAttempts = 7;

// Covers the control characters too, tabs and line breaks among them. A no-break space is not
// blank here, so it offers no break.
bool IsBlank(char32_t character) {
    return character <= ' ' || character == U'\u3000' || character == U'\u200B';
}
// Takes in everything above as well, such as full-width forms and the mark that stands for a
// sprite, so a line may break on either side of a picture.
bool IsIdeographic(char32_t character) {
    return character >= 0x2E80;
}

bool CanBreakBetween(const StyledCharacter& before, const StyledCharacter& after) {
    constexpr std::u32string_view NeverFirst = U",.!?:;)]}%，。、！？：；）》」』】”’…％",
                                  NeverLast = U"([{（《「『【“‘";
    // Both sides must forbid it, so a break at the border of a nobr run stays possible. No line
    // breaks before a blank, which keeps blanks at the end of the line they follow.
    if ((before.NoBreak && after.NoBreak) || IsBlank(after.Character)) return false;
    if (IsBlank(before.Character)) return true;
    if (NeverFirst.find(after.Character) != NeverFirst.npos || NeverLast.find(before.Character) != NeverLast.npos)
        return false;
    // Breaks "well-known" after the hyphen but keeps "-5" whole.
    if (before.Character == '-' && after.Character >= 'A') return true;
    return IsIdeographic(before.Character) || IsIdeographic(after.Character);
}

// Measures each character once, in fractions of the font size, so that lines can be broken again
// at other sizes without asking the font. Lines must be broken, by Fit or BreakLines, before
// CutOverflow or Place is called. The characters and their advances share one index and have to
// change together.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style)
        : _style(style), _font(style.Font ? style.Font : Font::Default()), _text(Markup::Parse(text, style)) {
        for (int i = 0; i < Count(); ++i) _advances.push_back(AdvanceOf(i));
    }

    Vector2 BreakLines(float fontSize, float width) {
        _fontSize = fontSize;
        _splitsWord = false;
        _lines.Clear();
        const float limit = _style.Wrap && width > 0 ? width + Slack : Unlimited;
        // LineEnd takes at least one character, so this ends however narrow the box is.
        for (int first = 0; first < Count();) {
            const int end = LineEnd(first, limit);
            AddLine(first, end);
            first = end;
        }
        // Empty text still gets a line, and so does the end of text after a final line break,
        // which gives a caret somewhere to stand.
        if (Count() == 0 || At(Count() - 1).Character == '\n') AddLine(Count(), Count());
        return Size();
    }

    /// The largest allowed size at which the text fits without a word being split.
    void Fit(Vector2 box) {
        // Each try leaves its own lines behind, so the last one called decides what is laid out.
        const auto fits = [&](float fontSize) {
            const Vector2 size = BreakLines(fontSize, box.x);
            return !_splitsWord && size.x <= box.x + Slack && (size.y <= box.y + Slack || IsOneLineIn(box));
        };
        float low = _style.MinFontSize, high = _style.FontSize;
        // The full size is tried first even when shrinking is off, because the later steps need
        // its lines.
        if (fits(high) || low <= 0 || low >= high) return;
        for (int attempt = 0; attempt < FitAttempts; ++attempt) {
            // From 18 to 36 the first try is 27; if that fits, the next is 31.5. The low end is
            // either a size that fitted or the minimum, which is used even if it is too large.
            const float middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        // The last try may have been one that failed, so the lines are made again.
        BreakLines(low, box.x);
    }

    void CutOverflow(Vector2 box) {
        // The first line stays even when the box is lower than it. Bottoms are negative here, so
        // their negation is the height used so far.
        int kept = 1;
        while (kept < _lines.Count() && -_lines[kept].Bottom <= box.y + Slack) ++kept;
        const TextLine last = _lines[kept - 1];
        if (Count() == 0 || (kept == _lines.Count() && last.Width <= box.x + Slack)) return;

        int end = last.FirstCharacter + last.CharacterCount;
        // The dots take the look of the last character that was in the line, without its picture
        // if it was a sprite.
        StyledCharacter dot = At(std::max(end - 1, 0));
        dot.Character = '.';
        dot.Picture = nullptr;
        const int dots = _style.Overflow == TextOverflow::Ellipsis ? 3 : 0;
        const float dotAdvance = _font->GetGlyph('.').Advance * dot.Scale;
        const float room = box.x + Slack - float(dots) * dotAdvance * _fontSize;
        // Blanks go as well, so that the dots follow a letter. If nothing fits beside them, the
        // dots stand alone.
        while (end > last.FirstCharacter &&
               (IsBlank(At(end - 1).Character) || WidthOf(last.FirstCharacter, end) > room))
            --end;

        _text.Characters.resize(end);
        _text.Characters.resize(end + dots, dot);
        _advances.resize(end);
        _advances.resize(end + dots, dotAdvance);
        // The last kept line is taken out and added again, as its range and width have changed. It
        // hangs from the line before it as it did at first.
        _lines.Resize(kept - 1);
        AddLine(last.FirstCharacter, Count());
    }

    TextInfo Place(Rect box) {
        TextInfo info{.Links = _text.Links, .Size = Size(), .FontSize = _fontSize};
        // The alignments go by rows of three: top, middle, bottom.
        const int row = int(_style.Alignment) / 3;
        // With y going up, a box 100 high and text 43.2 high, the middle row starts (100 - 43.2) /
        // 2 = 28.4 below the top edge.
        const float top = box.YMax() - (box.height - info.Size.y) * float(row) / 2;
        for (TextLine line : _lines) {
            // The first character decides for its whole line, so an align tag further along takes
            // effect on the next line. A line without characters uses the style's alignment.
            const float alignment =
                line.CharacterCount > 0 ? At(line.FirstCharacter).Alignment : float(int(_style.Alignment) % 3) / 2;
            line.Left = box.x + (box.width - line.Width) * alignment;
            line.Top += top;
            line.Baseline += top;
            line.Bottom += top;
            // Must come before the line is added, because the count of lines so far serves as this
            // line's number.
            PlaceLine(info, line);
            info.Lines.Add(line);
        }
        return info;
    }

private:
    int Count() const { return static_cast<int>(_text.Characters.size()); }
    const StyledCharacter& At(int index) const { return _text.Characters[index]; }

    /// Designers make a label's box as high as its letters, without the gap between lines.
    bool IsOneLineIn(Vector2 box) const { return _lines.Count() == 1 && _fontSize <= box.y; }

    Vector2 Size() const {
        float width = 0;
        for (const TextLine& line : _lines) width = std::max(width, line.Width);
        // Empty text measures 0 high although it has a line.
        return {width, Count() == 0 ? 0 : -_lines.Last().Bottom};
    }

    float AdvanceOf(int index) const {
        const StyledCharacter& one = At(index);
        // Keeps the sprite's proportions: one of 64 by 32 advances 1.1 * 2 = 2.2 font sizes.
        if (one.Picture) return PictureHeight * one.Picture->Size().x / one.Picture->Size().y * one.Scale;
        if (one.Character == '\t') return TabWidth * one.Scale;
        if (one.Character < ' ' || one.Character == U'\u200B') return 0;
        // Kerning with the next character is kept in this one's advance, even when a line later
        // breaks between them.
        const float kerning = index + 1 < Count() ? _font->Kerning(one.Character, At(index + 1).Character) : 0;
        const float advance = _font->GetGlyph(one.Character).Advance * (one.Bold ? BoldStretch : 1);
        return (advance + kerning + _style.CharacterSpacing) * one.Scale;
    }

    // Blanks at the end take no width, so they do not shift a centred or right-aligned line.
    float WidthOf(int first, int end) const {
        while (end > first && IsBlank(At(end - 1).Character)) --end;
        float width = 0;
        for (int i = first; i < end; ++i) width += _advances[i] * _fontSize;
        return width;
    }

    int LineEnd(int first, float limit) {
        int lastBreak = first;
        float width = 0;
        for (int i = first; i < Count(); ++i) {
            // A line break belongs to the line that it ends.
            if (At(i).Character == '\n') return i + 1;
            if (i > first && CanBreakBetween(At(i - 1), At(i))) lastBreak = i;
            width += _advances[i] * _fontSize;
            // Blanks may hang over the edge. With characters 5 wide and a limit of 22, "ab cd"
            // first exceeds it at d with 25, and goes back to the break before c.
            if (width <= limit || i == first || IsBlank(At(i).Character)) continue;
            if (lastBreak > first) return lastBreak;
            // Makes Fit turn this size down; outside of Fit the split stands.
            _splitsWord = true;
            return i;
        }
        return Count();
    }

    /// Lines hang from y = 0 until they are placed.
    void AddLine(int first, int end) {
        // An empty line has the full height. Others start from 0, so that a line of small
        // characters only is low as well.
        float scale = first == end ? 1 : 0;
        for (int i = first; i < end; ++i) scale = std::max(scale, At(i).Scale);
        const float size = scale * _fontSize, height = (Ascent + Descent) * size;
        // At size 36 with a spacing of 1.5, the second line starts at -43.2 - 0.5 * 43.2 = -64.8.
        // The first line is not moved by the spacing.
        const float top = _lines.IsEmpty() ? 0 : _lines.Last().Bottom - (_style.LineSpacing - 1) * height;
        _lines.Add({first, end - first, 0, WidthOf(first, end), top - Ascent * size, top, top - height});
    }

    void PlaceLine(TextInfo& info, const TextLine& line) const {
        float pen = line.Left;
        for (int i = line.FirstCharacter; i < line.FirstCharacter + line.CharacterCount; ++i) {
            const StyledCharacter& one = At(i);
            TextCharacter placed{.Character = one.Character,
                                 .SourceIndex = one.SourceIndex,
                                 .LineNumber = info.Lines.Count(),
                                 .Left = pen,
                                 .Right = pen + _advances[i] * _fontSize,
                                 .Baseline = line.Baseline};
            // Blanks get no quad but are still added below, which keeps the indices equal to those
            // that links and lines use. They also get their rules, so an underline runs on between
            // words.
            if (!IsBlank(one.Character)) AddShape(info, one, placed);
            if (one.Underline) AddRule(info, one, placed, UnderlineBottom);
            if (one.Strike) AddRule(info, one, placed, StrikeBottom);
            pen = placed.Right;
            info.Characters.Add(placed);
        }
    }

    void AddShape(TextInfo& info, const StyledCharacter& one, TextCharacter& placed) const {
        const float size = one.Scale * _fontSize;
        // The advance is divided by the size because a glyph's bounds are fractions, which are
        // multiplied again when the vertices are placed.
        const Glyph glyph =
            one.Picture ? Glyph{.Bounds = {0, PictureBottom, (placed.Right - placed.Left) / size, PictureHeight},
                                .Uv = one.Picture->OuterUv(),
                                .Page = one.Picture->GetTexture().Get()}
                        : _font->GetGlyph(one.Character);
        if (!glyph.Page || size <= 0) return;
        placed.IsVisible = true;
        // The mesh is looked up before a reference is taken, since adding one can move the others.
        placed.MeshIndex = MeshFor(info, glyph.Page);
        MeshData& mesh = info.Meshes[placed.MeshIndex].Mesh;
        placed.VertexIndex = mesh.VertexCount();
        // A sprite keeps its own colours and takes only the alpha of the text.
        mesh.AddRect(glyph.Bounds, one.Picture ? Color::White.WithAlpha(one.Tint.a) : one.Tint, glyph.Uv);
        for (Vertex& vertex : std::span(mesh.Vertices).last(4)) {
            Vector2 at = vertex.Position;
            // Works on fractions around the pen and the baseline, so the stretch leaves the pen in
            // place and the slant moves what is below the baseline to the left.
            if (one.Bold && !one.Picture) at.x *= BoldStretch;
            if (one.Italic && !one.Picture) at.x += at.y * ItalicSlant;
            vertex.Position = Vector2(placed.Left, placed.Baseline) + at * size;
        }
    }

    void AddRule(TextInfo& info, const StyledCharacter& one, const TextCharacter& placed, float bottom) const {
        // Uses the font size without the character's scale, so the rule keeps its height and
        // thickness across size tags.
        const Rect rule{placed.Left, placed.Baseline + bottom * _fontSize, placed.Right - placed.Left,
                        RuleThickness * _fontSize};
        info.Meshes[MeshFor(info, Texture::White().Get())].Mesh.AddRect(rule, one.Tint, {0, 0, 1, 1});
    }

    // Meshes stand in the order in which their textures were first needed, and Submit draws them
    // in that order.
    static int MeshFor(TextInfo& info, Texture* texture) {
        const int index = info.Meshes.FindIndex([&](const TextMesh& mesh) { return mesh.Texture == texture; });
        if (index >= 0) return index;
        info.Meshes.Add({texture, {}});
        return info.Meshes.Count() - 1;
    }

    // Held by reference, as are the sprites that the characters point to, so a typesetter must not
    // outlive its style.
    const TextStyle& _style;
    Ref<Font> _font;
    Markup _text;
    /// Fractions of the font size.
    std::vector<float> _advances;
    List<TextLine> _lines;
    float _fontSize = 0;
    bool _splitsWord = false;
};

}  // namespace

TextInfo TextLayout::Build(std::string_view text, const TextStyle& style, Rect box) {
    Typesetter typesetter(text, style);
    typesetter.Fit(box.Size());
    // Comes after Fit, so only what is still too large at the chosen size is cut.
    if (style.Overflow != TextOverflow::Overflow) typesetter.CutOverflow(box.Size());
    return typesetter.Place(box);
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    return Typesetter(text, style).BreakLines(style.FontSize, width);
}

int TextInfo::FindLink(Vector2 point) const {
    // Goes by characters, so a link that wraps is found on each of its lines. A miss is -1, which
    // lies in no link's range.
    const int hit = Characters.FindIndex([&](const TextCharacter& character) {
        const TextLine& line = Lines[character.LineNumber];
        return Rect::MinMax({character.Left, line.Bottom}, {character.Right, line.Top}).Contains(point);
    });
    return Links.FindIndex([&](const TextLink& link) {
        return hit >= link.FirstCharacter && hit < link.FirstCharacter + link.CharacterCount;
    });
}

int TextInfo::FindCaret(Vector2 point) const {
    if (Lines.IsEmpty()) return 0;
    // Lines go from the top down, so a point above them all finds the first, and one below them
    // all falls to the last.
    const int found = Lines.FindIndex([&](const TextLine& line) { return point.y >= line.Bottom; });
    const TextLine& line = found >= 0 ? Lines[found] : Lines.Last();
    const int end = line.FirstCharacter + line.CharacterCount;
    for (int i = line.FirstCharacter; i < end; ++i) {
        // The middle of a character divides its two gaps: from 10 to 20, a point at 14 gives the
        // gap before it. Stopping at a line break keeps the caret on this line.
        if (Characters[i].Character == '\n' || point.x < (Characters[i].Left + Characters[i].Right) / 2) return i;
    }
    return end;
}

void TextInfo::Submit(DrawList& list, const Matrix4& localToWorld, const Material* material,
                      TextOutline outline) const {
    // The drop is given as a fraction of the font size and changed in this call's own copy. The
    // size after shrinking is used, so it shrinks with the text.
    outline.Drop *= FontSize;
    for (const TextMesh& mesh : Meshes) list.Draw(mesh.Mesh, localToWorld, mesh.Texture.Get(), material, outline);
}

}  // namespace Engine
