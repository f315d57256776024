// Components that bend the rich text beside them. Without one they do nothing.
#pragma once

#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace App::UI::Utility {

/// Moves the vertices each time the text is built, so that an unchanged label costs nothing. Disabled, it
/// stops bending; the label keeps its bent mesh until it is next built.
class TextBender : public Component {
protected:
    virtual void Bend(TextInfo& info) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Rebuild() const;

private:
    Ref<RichText> _label;
};

/// Raises the text towards its right end.
class TextVerticesTransfer : public TextBender {
protected:
    void Bend(TextInfo& info) override;

private:
    float _offset = 0.2f;
};

}  // namespace App::UI::Utility

/// Lays the text clockwise along a circle about the label's origin, with its middle at the top.
class CircularRichText : public App::UI::Utility::TextBender {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void UpdateTextCurve(TextInfo& info) const;
    /// Takes a character from the origin to its place on the circle.
    Matrix4 ComputeTransformationMatrix(Vector3 midBaseline, const TextInfo& info, int characterIndex) const;
    void OnCurvePropertyChanged() const { Rebuild(); }

protected:
    void Bend(TextInfo& info) override { UpdateTextCurve(info); }

private:
    float _radius = 10;
};
