// Labels: plain text, and rich text that opens its links and characters to the game.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {

/// By default white, outlined, centred, wrapped, shrunk to fit and no hit target.
class Text : public Graphic, public ILayoutSource {
public:
    Text() { _raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Restyle(_text, std::move(text)); }

    /// The default font when none is set.
    Ref<Font> GetFont() const;
    void SetFont(Ref<Font> font) { Restyle(_font, std::move(font)); }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { Restyle(_fontSize, size); }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { Change(_alignment, alignment); }
    bool Bold() const { return _bold; }
    void SetBold(bool bold) { Restyle(_bold, bold); }
    bool Italic() const { return _italic; }
    void SetItalic(bool italic) { Restyle(_italic, italic); }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { Restyle(_wrap, wrap); }
    /// Shrinks as far as half the font size.
    bool ShrinkToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink) { Change(_shrinkToFit, shrink); }
    TextOverflow Overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow) { Change(_overflow, overflow); }
    /// False shows tags as they are written.
    bool SupportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool support) { Restyle(_supportRichText, support); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Restyle(_lineSpacing, spacing); }

    /// A fraction of the font size. Dark text is drawn without its outline.
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

    void SetColor(Color color) override;

    /// The width without wrapping, and the height at the present width.
    float PreferredWidth();
    float PreferredHeight();
    /// The size of any text in this label's style, wrapped at `width` when that is above 0.
    Vector2 Measure(const std::string& text, float width = 0) const;

    /// The laid-out text, in local space. Changes to its vertices show until the next rebuild.
    TextInfo& GetTextInfo();

    LayoutSize MeasureLayout(int axis) override;

protected:
    virtual TextStyle Style() const;
    /// The vertices are fresh, and the mesh effects have not run yet.
    virtual void OnTextBuilt(TextInfo& info) {}

    void Rebuild() override;
    void Draw(DrawList& list, const Material& material) override;

private:
    template <class T>
    void Restyle(T& field, T value) {
        if (Change(field, std::move(value))) ForgetMeasurements();
    }
    void ForgetMeasurements();

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 42;
    TextAlignment _alignment = TextAlignment::Center;
    bool _bold = false;
    bool _italic = false;
    bool _wrap = true;
    bool _shrinkToFit = true;
    TextOverflow _overflow = TextOverflow::Overflow;
    bool _supportRichText = true;
    float _lineSpacing = 1;
    float _outlineWidth = 0.1f;
    Color _outlineColor{0.165f, 0.129f, 0.251f};

    TextInfo _builtText;
    // Negative until measured.
    float _measuredWidth = -1;
    float _measuredHeight = -1;
    float _heightMeasuredAt = -1;
};

/// Serves wherever a `Text` is asked for.
class RichText : public Text {
public:
    /// What `<sprite=0>` and `<sprite name="x">` show.
    List<Ref<Sprite>> Sprites;
    /// Runs after every build, and may move the vertices.
    Action<TextInfo&> OnPreRenderText;

    /// Builds the text anew, even when nothing changed.
    void ForceMeshUpdate();
    /// The size that the lines occupy.
    Vector2 RenderedSize() { return GetTextInfo().Size; }
    /// The index in `GetTextInfo().Links` of the link under a screen point, or -1.
    int FindLink(Vector2 screenPoint);

protected:
    TextStyle Style() const override;
    void OnTextBuilt(TextInfo& info) override { OnPreRenderText.InvokeSafe(info); }
};

}  // namespace Engine
