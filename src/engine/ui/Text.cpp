/*
 * Measures, lays out and draws a label's text. Changes that affect its size drop the cached
 * measurements, which are taken again on demand, while a rebuild lays the text out into
 * `_builtText` for `Draw` to submit. Measuring and building both start from the virtual `Style`,
 * so an override reaches both. Alpha and outline are left to drawing.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

constexpr float SmallestShrink = 0.5f;
constexpr float DropPerOutlineWidth = 0.5f;
/// A dark outline would blot text whose brightest channel is below this.
constexpr float MinOutlinedBrightness = 0.62f;
/// Keeps rounding from wrapping or shrinking a text in a box of exactly its own size.
constexpr float MeasureSlack = 0.5f;

bool IsDark(Color color) {
    return std::max({color.r, color.g, color.b}) < MinOutlinedBrightness;
}

}  // namespace

Ref<Font> Text::GetFont() const {
    return _font ? _font : Font::Default();
}

// The alpha is applied when drawing, so that a fade lays nothing out.
void Text::SetColor(Color color) {
    _color.a = color.a;
    Graphic::SetColor(color);
}

float Text::PreferredWidth() {
    if (_measuredWidth < 0) _measuredWidth = Measure(_text).x;
    return _measuredWidth;
}

float Text::PreferredHeight() {
    const float width = GetRect().width;
    // The exchange records the new width before the test, so a label measured at 200 and asked
    // again at 300 is measured once more, then served from the cache while it stays at 300.
    if (std::exchange(_heightMeasuredAt, width) != width || _measuredHeight < 0)
        _measuredHeight = Measure(_text, width).y;
    return _measuredHeight;
}

Vector2 Text::Measure(const std::string& text, float width) const {
    return text.empty() ? Vector2::Zero : TextLayout::Measure(text, Style(), width);
}

TextInfo& Text::GetTextInfo() {
    RebuildIfDirty();
    return _builtText;
}

LayoutSize Text::MeasureLayout(int axis) {
    const float size = axis == 0 ? PreferredWidth() : PreferredHeight();
    // A width of 100.2 asks for 101 and one of 100.6 for 102. An empty text asks for 0, without
    // the slack.
    return {.Preferred = size > 0 ? Math::Ceil(size + MeasureSlack) : 0};
}

// With shrinking on, a font size of 42 may go down to 21; with it off the minimum is 0.
TextStyle Text::Style() const {
    return {.Font = _font,
            .FontSize = _fontSize,
            .Color = _color.WithAlpha(1),
            .Alignment = _alignment,
            .Bold = _bold,
            .Italic = _italic,
            .RichText = _supportRichText,
            .Wrap = _wrap,
            .Overflow = _overflow,
            .MinFontSize = _shrinkToFit ? _fontSize * SmallestShrink : 0,
            .LineSpacing = _lineSpacing};
}

void Text::Rebuild() {
    _builtText = TextLayout::Build(_text, Style(), GetRect());
    // The hook comes before the effects, so they work on vertices that it may have moved.
    OnTextBuilt(_builtText);
    for (TextMesh& part : _builtText.Meshes) ApplyMeshEffects(part.Mesh);
}

void Text::Draw(DrawList& list, const Material& material) {
    // The outline goes only when both colours are dark: black text loses the default outline,
    // white text keeps it.
    const float width = IsDark(_color) && IsDark(_outlineColor) ? 0 : _outlineWidth;
    list.State.Tint.a *= _color.a;
    _builtText.Submit(list, GetTransform()->LocalToWorld(), &material,
                      {_outlineColor, width, width * DropPerOutlineWidth});
}

void Text::ForgetMeasurements() {
    _measuredWidth = _measuredHeight = -1;
    SetLayoutDirty();
}

void RichText::ForceMeshUpdate() {
    SetVerticesDirty();
    RebuildIfDirty();
}

int RichText::FindLink(Vector2 screenPoint) {
    const Ref<Transform>& transform = GetTransform();
    // `GetTextInfo` rebuilds a dirty text first, so the point is tested against the links of the
    // present text.
    return GetTextInfo().FindLink(
        RectUtility::ScreenToLocalPoint(transform, screenPoint, RectUtility::CameraOf(transform)));
}

TextStyle RichText::Style() const {
    TextStyle style = Text::Style();
    style.Sprites = Sprites;
    return style;
}

}  // namespace Engine
