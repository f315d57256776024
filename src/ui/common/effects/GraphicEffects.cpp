#include "ui/common/effects/GraphicEffects.h"

#include "engine/ui/Canvas.h"

namespace App::UI::Utility {

namespace {

using Coordinate = float Vector3::*;

void Mirror(MeshData& mesh, Coordinate axis, float min, float length) {
    const int count = mesh.VertexCount();
    const std::size_t indexCount = mesh.Indices.size();
    for (int i = 0; i < count; ++i) {
        float& value = mesh.Vertices[i].Position.*axis;
        value = (value + min) * 0.5f;
        Vertex copy = mesh.Vertices[i];
        copy.Position.*axis = 2 * (min + length * 0.5f) - value;
        mesh.Vertices.push_back(copy);
    }
    for (std::size_t i = 0; i < indexCount; ++i) mesh.Indices.push_back(mesh.Indices[i] + count);
}

void Flip(MeshData& mesh, Coordinate axis, float centre) {
    for (Vertex& vertex : mesh.Vertices) vertex.Position.*axis = 2 * centre - vertex.Position.*axis;
}

}  // namespace

Ref<Material> HoleImage::GetModifiedMaterial(Ref<Material> base) {
    const int depth = Maskable() ? StencilDepth() : 0;
    const auto ownMask = GetComponent<Mask>();
    if (depth == 0 || (ownMask && ownMask->IsActiveAndEnabled())) return base;
    const int bits = (1 << depth) - 1;
    return StencilMaterials::Get(
        base, {.Reference = bits, .Compare = StencilCompare::NotEqual, .ReadMask = bits, .WriteMask = 0});
}

void UIGradient::SetGradient(std::optional<Base::Gradient> gradient) {
    _gradient = std::move(gradient);
    SetVerticesDirty();
}

void UIGradient::OnPopulateMesh(MeshData& mesh) {
    if (!_gradient) return;
    static List<float> _timeSorter;
    _timeSorter.Clear();
    for (const auto& key : _gradient->ColorKeys) _timeSorter.Add(key.Time);
    for (const auto& key : _gradient->AlphaKeys) _timeSorter.Add(key.Time);
    _timeSorter.RemoveAll([](float time) { return time <= 0 || time >= 1; });
    _timeSorter.Add(1);
    _timeSorter.Sort();

    // In fixed mode each band has the colour of the key that ends it, and so vertices of its own.
    const bool fixed = _gradient->Mode == GradientMode::Fixed;
    const Rect rect = GetRect();
    float start = 0;
    for (const float end : _timeSorter) {
        if (fixed || mesh.VertexCount() == 0) AddVertexPair(mesh, start, fixed ? end : start, rect);
        AddVertexPair(mesh, end, end, rect);
        AddQuad(mesh, mesh.VertexCount() - 4);
        start = end;
    }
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

void UIMirror::ModifyMesh(MeshData& mesh) {
    const Rect rect = GetRectTransform()->GetRect();
    if (_horizontal) Mirror(mesh, &Vector3::x, rect.x, rect.width);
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
    if (_index >= _colorKeys.Count()) return;
    _colorKeys[_index] = {Color(r, g, b, a), time};
    _alphaKeys[_index++] = {1, time};
}

void GradientController::CreateGradient() {
    _gradient = Gradient{_colorKeys, _alphaKeys};
    if (!_uiGradient) _uiGradient = GetComponent<App::UI::Utility::UIGradient>();
    _uiGradient->SetGradient(_gradient);
}
