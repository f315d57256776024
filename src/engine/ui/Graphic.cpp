/*
 * Builds, caches and draws the mesh of a widget, and lets effects on the same object rewrite it.
 * Setters raise dirty flags, and Render and CurrentMesh do the work when the result is needed, so
 * several changes in between cost one build. A build fills the mesh and then runs the enabled
 * effects over it. Stencil variants of materials are shared through a list of weak references.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasTree.h"
#include "engine/ui/Layout.h"

namespace Engine {

namespace {

constexpr int OutlineDirections = 8;

int meshRebuilds = 0;

struct StencilVariant {
    Weak<Material> Original;
    Weak<Material> Copy;
};

}  // namespace

void Graphic::SetColor(Color color) {
    Change(_color, color);
}

Ref<Material> Graphic::GetMaterial() const {
    return _material ? _material : Material::Default();
}

void Graphic::SetMaterial(Ref<Material> material) {
    _material = std::move(material);
    SetMaterialDirty();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetMaterialDirty();
    SetLayoutDirty();
}

const MeshData& Graphic::CurrentMesh() {
    RebuildIfDirty();
    return _builtMesh;
}

int Graphic::StencilDepth() const {
    return _maskable ? CanvasTree::StencilDepth(*GetTransform()) : 0;
}

void Graphic::Render(DrawList& list, int stencilDepth) {
    // GetModifiedMaterial may answer differently at another mask depth, so a new depth forces a
    // new pick.
    if (std::exchange(_renderedDepth, stencilDepth) != stencilDepth) _materialDirty = true;
    if (std::exchange(_materialDirty, false)) UpdateMaterial();
    if (!_renderMaterial.Get()) return;

    RebuildIfDirty();
    // The tint goes into the list's state and not into the vertices, and is put back for whatever
    // is drawn next.
    const Color outerTint = list.State.Tint;
    list.State.Tint *= _tint;
    Draw(list, *_renderMaterial);
    list.State.Tint = outerTint;
}

int Graphic::RebuildCount() {
    return meshRebuilds;
}

void Graphic::OnPopulateMesh(MeshData& mesh) {
    mesh.AddRect(GetRect(), _color, {0, 0, 1, 1});
}

void Graphic::UpdateMaterial() {
    _renderMaterial = GetModifiedMaterial(GetMaterial());
}

void Graphic::Rebuild() {
    _builtMesh.Clear();
    OnPopulateMesh(_builtMesh);
    ApplyMeshEffects(_builtMesh);
}

void Graphic::Draw(DrawList& list, const Material& material) {
    if (!_builtMesh.IsEmpty()) list.Draw(_builtMesh, GetTransform()->LocalToWorld(), MainTexture(), &material);
}

void Graphic::RebuildIfDirty() {
    // The rectangle is compared as well, so a resize leads to a rebuild without anyone setting the
    // flag.
    const Rect rect = GetRect();
    if (!_verticesDirty && rect == _builtRect) return;
    _verticesDirty = false;
    _builtRect = rect;
    ++meshRebuilds;
    Rebuild();
}

void Graphic::ApplyMeshEffects(MeshData& mesh) const {
    for (const Ref<MeshEffect>& effect : GetComponents<MeshEffect>()) {
        if (effect->Enabled()) effect->ModifyMesh(mesh);
    }
}

// A variant is reused only for the same base and an equal stencil state. The list holds it weakly,
// so the caller must keep the result. Dead entries go first, which lets the loop dereference Copy.
Ref<Material> StencilMaterials::Get(const Ref<Material>& base, const StencilState& stencil) {
    static List<StencilVariant> variants;
    variants.RemoveAll([](const StencilVariant& variant) { return !variant.Original || !variant.Copy; });
    for (const StencilVariant& variant : variants) {
        if (variant.Original == base && variant.Copy->Stencil == stencil) return variant.Copy;
    }
    Ref<Material> copy = base->Clone();
    copy->Stencil = stencil;
    variants.Add({base, copy});
    return copy;
}

void MeshEffect::SetGraphicDirty() const {
    if (!GetGameObject()) return;
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color color) {
    _effectColor = color;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    _effectDistance = distance;
    SetGraphicDirty();
}

void Shadow::ModifyMesh(MeshData& mesh) {
    AddCopies(mesh, {&_effectDistance, 1});
}

// The original vertices keep their indexes, which a text's characters refer to; only their triangles move to the end.
void Shadow::AddCopies(MeshData& mesh, std::span<const Vector2> offsets) const {
    // The mesh grows below, so the loops read from this snapshot. For a rectangle of 4 vertices,
    // the first copy gets vertices 4 to 7, and its triangles come first so that it lies beneath.
    const MeshData original = mesh;
    mesh.Indices.clear();
    for (const Vector2 offset : offsets) {
        for (const std::uint32_t index : original.Indices) mesh.Indices.push_back(index + mesh.VertexCount());
        for (const Vertex& vertex : original.Vertices) {
            // An effect alpha of 0.5 on a vertex of 0.5 gives 0.25, so the shadow fades with the
            // graphic.
            const float alpha = _effectColor.a * Color(vertex.Color).a;
            mesh.AddVertex(vertex.Position + offset, _effectColor.WithAlpha(alpha), vertex.Uv);
        }
    }
    mesh.Indices.insert(mesh.Indices.end(), original.Indices.begin(), original.Indices.end());
}

void Outline::ModifyMesh(MeshData& mesh) {
    std::array<Vector2, OutlineDirections> offsets;
    for (int i = 0; i < OutlineDirections; ++i) {
        const float angle = 2 * Math::Pi * static_cast<float>(i) / OutlineDirections;
        // Only the length of the distance counts: (0, -6) puts copies 6 units out, 45 degrees
        // apart. A mesh of 4 vertices ends with 36.
        offsets[i] = Vector2{Math::Cos(angle), Math::Sin(angle)} * EffectDistance().Magnitude();
    }
    AddCopies(mesh, offsets);
}

}  // namespace Engine
