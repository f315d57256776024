/*
 * Bends rich text by moving the vertices of its built mesh. One component rebuilds its label each
 * frame and shears it; the other listens to the label's build event and wraps each character
 * around a circle. Both start from a freshly built mesh, because bending an already bent one would
 * add up.
 */
#include "ui/common/effects/TextEffects.h"

namespace {

// A view of the mesh's own four vertices, not a copy, so writing to a corner changes the text.
std::span<Vertex> CornersOf(TextInfo& info, const TextCharacter& character) {
    return std::span(info.Meshes[character.MeshIndex].Mesh.Vertices).subspan(character.VertexIndex, 4);
}

}  // namespace

namespace App::UI::Utility {

void TextVerticesTransfer::Update() {
    if (!_label) _label = GetComponent<RichText>();
    if (!_label) return;
    _label->ForceMeshUpdate();
    TextInfo& info = _label->GetTextInfo();
    for (const TextCharacter& character : info.Characters) {
        if (!character.IsVisible) continue;
        // With an offset of 0.2, a corner at x = 100 rises by 20 and one at x = -100 sinks by 20.
        for (Vertex& corner : CornersOf(info, character)) corner.Position.y += _offset * corner.Position.x;
    }
}

}  // namespace App::UI::Utility

void CircularRichText::Awake() {
    _textComponent = GetComponent<RichText>();
}

void CircularRichText::OnEnable() {
    // Subscribes first, so that the rebuild forced below already passes through `UpdateTextCurve`.
    if (_textComponent) _textComponent->OnPreRenderText += BindWeak(this, &CircularRichText::UpdateTextCurve);
    OnCurvePropertyChanged();
}

void CircularRichText::OnDisable() {
    if (_textComponent) _textComponent->OnPreRenderText -= BindWeak(this, &CircularRichText::UpdateTextCurve);
}

void CircularRichText::OnCurvePropertyChanged() const {
    if (_textComponent) _textComponent->ForceMeshUpdate();
}

void CircularRichText::SetRadius(float radius) {
    _radius = radius;
    OnCurvePropertyChanged();
}

void CircularRichText::UpdateTextCurve(TextInfo& info) const {
    for (int i = 0; i < info.Characters.Count(); ++i) {
        const TextCharacter& character = info.Characters[i];
        if (!character.IsVisible) continue;
        const std::span<Vertex> corners = CornersOf(info, character);
        // Corners 0 and 2 are diagonal, so their mean x is the character's middle. Subtracting the
        // foot makes the character turn about its own foot.
        const Vector3 foot((corners[0].Position.x + corners[2].Position.x) / 2, character.Baseline, 0);
        const Matrix4 place = ComputeTransformationMatrix(foot, info, i);
        for (Vertex& corner : corners) corner.Position = place.MultiplyPoint(corner.Position - foot);
    }
}

Matrix4 CircularRichText::ComputeTransformationMatrix(Vector3 midBaseline, const TextInfo& info,
                                                      int characterIndex) const {
    // A lower line gets a smaller circle. The distance x becomes arc length: radius 10 and x = 5
    // give 0.5 radians, a place near (4.8, 8.8).
    const float radius = _radius + info.Lines[info.Characters[characterIndex].LineNumber].Baseline;
    // At radius 0 the angle would be NaN, and every character would vanish from the mesh.
    const float clockwise = radius == 0 ? 0 : midBaseline.x / radius;
    return Matrix4::TRS({radius * std::sin(clockwise), radius * std::cos(clockwise), 0},
                        Quaternion::Euler({0, 0, -clockwise * Math::Rad2Deg}), Vector3::One);
}
