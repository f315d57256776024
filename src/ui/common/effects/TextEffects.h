// Components that bend the rich text beside them. Without one they do nothing.
#pragma once

#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace App::UI::Utility {

/// Raises the text towards its right end. Builds and bends its label anew every frame, so a new offset or a
/// label added later shows at the next frame.
class TextVerticesTransfer : public Component {
protected:
    void Update() override;

private:
    /// Found on first need.
    Ref<RichText> _label;
    float _offset = 0.2f;
};

}  // namespace App::UI::Utility

/// Lays the text clockwise along a circle about the label's origin, with its middle at the top. Bends each time
/// the text is built; disabled, it stops, and the label keeps its bent mesh until it is next built.
class CircularRichText : public Component {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void UpdateTextCurve(TextInfo& info) const;
    /// Takes a character from the origin to its place on the circle.
    Matrix4 ComputeTransformationMatrix(Vector3 midBaseline, const TextInfo& info, int characterIndex) const;
    /// Builds the text again, so that it is bent from fresh vertices.
    void OnCurvePropertyChanged() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RichText> _textComponent;
    float _radius = 10;
};
