// A label that stands in the world among the sprites.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Lengths are in world units. Its box is the object's rectangle, or its position when it has a plain transform.
class WorldText : public Renderer {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

    /// What the text occupies.
    Vector2 RenderedSize() { return Layout().Size; }

    void Submit(DrawList& list) override;

    TextAlignment Alignment = TextAlignment::Center;
    TextOutline Outline{.Width = 0.1f, .Drop = 0.04f};

private:
    struct Inputs {
        std::string Text;
        Color Tint;
        float FontSize = 0;
        TextAlignment Alignment = TextAlignment::Center;
        Rect Box;

        bool operator==(const Inputs&) const = default;
    };

    const TextInfo& Layout();

    std::string _text;
    Color _color = Color::White;
    float _fontSize = 0.4f;
    Inputs _laidOutFor;
    TextInfo _layout;
};

}  // namespace Engine
