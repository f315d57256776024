/*
 * Changes what a widget draws through its material or its mesh. The gradient builds its own strip
 * of quads, while the mirror and the flip rework the vertices they are handed, one axis after the
 * other. A script fills a gradient by calling `InitGradient`, then `AddGradient` for each key,
 * then `CreateGradient`, which passes the result to the graphic.
 */
#include "ui/common/effects/GraphicEffects.h"

#include "engine/ui/Canvas.h"

namespace App::UI::Utility {

namespace {

using Coordinate = float Vector3::*;

// With the centre at 50, 20 goes to 80. Flipping one axis reverses the triangles' winding;
// flipping both restores it.
void Flip(MeshData& mesh, Coordinate axis, float centre) {
    for (Vertex& vertex : mesh.Vertices) vertex.Position.*axis = 2 * centre - vertex.Position.*axis;
}

}  // namespace

Ref<Material> HoleImage::GetModifiedMaterial(Ref<Material> base) {
    const int depth = Maskable() ? StencilDepth() : 0;
    const auto ownMask = GetComponent<Mask>();
    // At depth 0 the mask of bits would be 0 and the test below could never pass, so nothing would
    // be drawn.
    if (depth == 0 || (ownMask && ownMask->IsActiveAndEnabled())) return base;
    // One bit for each mask level: depth 2 gives 3, and a pixel is drawn unless both low bits are
    // set. The write mask of 0 leaves the stencil as it was.
    const int bits = (1 << depth) - 1;
    return StencilMaterials::Get(
        base, {.Reference = bits, .Compare = StencilCompare::NotEqual, .ReadMask = bits, .WriteMask = 0});
}

void UIGradient::SetGradient(std::optional<Base::Gradient> gradient) {
    _gradient = std::move(gradient);
}

void UIGradient::OnPopulateMesh(MeshData& mesh) {
    if (!_gradient) return;
    // Key times in key order, colour keys first; repeats and backward steps are drawn as they come.
    static List<float> _timeSorter;
    _timeSorter.Clear();
    for (const auto& key : _gradient->ColorKeys) _timeSorter.Add(key.Time);
    for (const auto& key : _gradient->AlphaKeys) _timeSorter.Add(key.Time);

    // In fixed mode a band starts with the colour of the next time, so each band has vertices of its own.
    const bool fixed = _gradient->Mode == GradientMode::Fixed;
    // Vertices added for each inner time. With a single time of 0.5, fixed mode has eight vertices
    // and quads starting at 0 and 4; otherwise there are six, with quads at 0 and 2.
    const int stride = fixed ? 4 : 2;
    const Rect rect = GetRect();
    mesh.Clear();
    AddVertexPair(mesh, 0, 0, rect);
    int drawn = 0;
    for (int i = 0; i < _timeSorter.Count(); ++i) {
        const float time = _timeSorter[i];
        // The pairs at both ends are added outside the loop, so these would make empty quads.
        if (time == 0 || time == 1) continue;
        AddVertexPair(mesh, time, time, rect);
        // The last time has no next one; its band then takes the colour at the end.
        if (fixed) AddVertexPair(mesh, time, _timeSorter.HasIndex(i + 1) ? _timeSorter[i + 1] : 1, rect);
        AddQuad(mesh, stride * drawn++);
    }
    AddVertexPair(mesh, 1, 1, rect);
    AddQuad(mesh, stride * drawn);
}

void UIGradient::AddVertexPair(MeshData& mesh, float positionTime, float colorTime, Rect rect) const {
    const Color color = (_gradient ? _gradient->Evaluate(colorTime) : Color::White) * _color;
    for (const float across : {0.0f, 1.0f}) {
        const Vector2 uv =
            _gradientDir == GradientDir::Horizontal ? Vector2(positionTime, across) : Vector2(across, positionTime);
        mesh.AddVertex({rect.x + rect.width * uv.x, rect.y + rect.height * uv.y, 0}, color, uv);
    }
}

void UIGradient::AddQuad(MeshData& mesh, int start) {
    mesh.AddTriangle(start, start + 2, start + 3);
    mesh.AddTriangle(start + 3, start + 1, start);
}

void UIMirror::Mirror(MeshData& mesh, Coordinate axis, float min, float length) {
    // The copies go in as quads of four; a last group of fewer is not added.
    _quadIndex = 0;
    // Taken beforehand, because the copies are appended to the same mesh and would be mirrored
    // again.
    const int count = mesh.VertexCount();
    for (int i = 0; i < count; ++i) {
        float& value = mesh.Vertices[i].Position.*axis;
        // With a minimum of 0 and a length of 100, 100 moves to 50 and its copy meets it there,
        // while 0 stays and its copy lands on 100.
        value = (value + min) * 0.5f;
        Vertex copy = mesh.Vertices[i];
        copy.Position.*axis = 2 * (min + length * 0.5f) - value;
        _quad[_quadIndex++] = copy;
        if (_quadIndex < static_cast<int>(_quad.size())) continue;
        mesh.AddQuad(_quad[0], _quad[1], _quad[2], _quad[3]);
        _quadIndex = 0;
    }
}

void UIMirror::ModifyMesh(MeshData& mesh) {
    const Rect rect = GetRectTransform()->GetRect();
    if (_horizontal) Mirror(mesh, &Vector3::x, rect.x, rect.width);
    // Works on the mesh already doubled by the first axis, so four vertices become sixteen.
    if (_vertical) Mirror(mesh, &Vector3::y, rect.y, rect.height);
}

void UIFlip::SetHorizontal(bool flip) {
    _horizontal = flip;
    SetGraphicDirty();
}

void UIFlip::SetVertical(bool flip) {
    _veritical = flip;
    SetGraphicDirty();
}

void UIFlip::ModifyMesh(MeshData& mesh) {
    const Rect rect = GetRectTransform()->GetRect();
    if (_horizontal) Flip(mesh, &Vector3::x, rect.x + rect.width * 0.5f);
    if (_veritical) Flip(mesh, &Vector3::y, rect.y + rect.height * 0.5f);
}

}  // namespace App::UI::Utility

void GradientController::InitGradient(int count) {
    _colorKeys = List<GradientColorKey>(count);
    _alphaKeys = List<GradientAlphaKey>(count);
    _index = 0;
}

void GradientController::AddGradient(float r, float g, float b, float a, float time) {
    // Also covers a call before `InitGradient`, when the list is empty.
    if (_index >= _colorKeys.Count()) return;
    _colorKeys[_index] = {Color(r, g, b, a), time};
    // Both lists share the index, so it moves on only after the second write. The alpha key gets 1
    // whatever `a` is.
    _alphaKeys[_index++] = {1, time};
}

void GradientController::CreateGradient() {
    _gradient = Gradient{_colorKeys, _alphaKeys};
    if (!_uiGradient) _uiGradient = GetComponent<App::UI::Utility::UIGradient>();
    _uiGradient->SetGradient(_gradient);
}
