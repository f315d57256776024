// The base of every widget that is drawn, and the effects that rewrite its mesh.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Canvas;

/// A mesh over the object's rectangle. It is built only when drawn, and again only after a change.
/// The life-cycle handlers are free for subclasses.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    virtual void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// The default material when none is set.
    Ref<Material> GetMaterial() const;
    void SetMaterial(Ref<Material> material);

    /// Whether the rectangle catches the pointer, however transparent it is.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// Left, bottom, right and top; negative values enlarge the target.
    Vector4 RaycastPadding() const { return _raycastPadding; }
    void SetRaycastPadding(Vector4 padding) { _raycastPadding = padding; }
    /// False ignores the masks above.
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool maskable) { _maskable = maskable; }

    /// Multiplies the colour without a rebuild; a button's pressed look.
    void ApplyTint(Color tint) { _tint = tint; }
    Color Tint() const { return _tint; }

    Rect GetRect() const { return GetRectTransform()->GetRect(); }
    Ref<Canvas> GetCanvas() const;

    void SetVerticesDirty() { _verticesDirty = true; }
    void SetMaterialDirty() { _materialDirty = true; }
    /// The size that this graphic asks of layouts has changed.
    void SetLayoutDirty();
    void SetAllDirty();

    /// Rebuilt first if need be.
    const MeshData& CurrentMesh();
    /// The last word on the material that is drawn with. Asked again when the material or the stencil depth changes.
    virtual Ref<Material> GetModifiedMaterial(Ref<Material> base) { return base; }
    /// How many stencil masks lie above, up to the canvas that sorts this graphic.
    int StencilDepth() const;

    /// For the canvas.
    void Render(DrawList& list, int stencilDepth);
    /// How many meshes have been built, for benchmarks and tests.
    static int RebuildCount();

protected:
    /// Fills the empty `mesh`; by default with the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(MeshData& mesh);
    /// None is plain white.
    virtual Texture* MainTexture() const { return nullptr; }
    /// Picks the material to draw with. A subclass that does nothing here is never drawn.
    virtual void UpdateMaterial();

    /// A graphic of several meshes replaces these two in place of `OnPopulateMesh`.
    virtual void Rebuild();
    virtual void Draw(DrawList& list, const Material& material);

    void RebuildIfDirty();
    void ApplyMeshEffects(MeshData& mesh) const;

    /// Stores a setting that the mesh depends on; true when it changed.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        SetVerticesDirty();
        return true;
    }

    Color _color = Color::White;
    bool _raycastTarget = true;

private:
    Ref<Material> _material;
    Vector4 _raycastPadding;
    bool _maskable = true;

    Color _tint = Color::White;
    MeshData _builtMesh;
    Rect _builtRect;
    Ref<Material> _renderMaterial;
    int _renderedDepth = 0;
    bool _verticesDirty = true;
    bool _materialDirty = true;
};

/// Shared copies of materials with a stencil state of their own. A copy lasts as long as someone holds it.
class StencilMaterials {
public:
    static Ref<Material> Get(const Ref<Material>& base, const StencilState& stencil);
};

/// Rewrites the mesh of the graphic on its object after each build, in component order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(MeshData& mesh) = 0;

protected:
    void SetGraphicDirty() const;
    void OnEnable() override { SetGraphicDirty(); }
    void OnDisable() override { SetGraphicDirty(); }
};

/// A copy of the mesh in one colour, behind it.
class Shadow : public MeshEffect {
public:
    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(Color color);
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(Vector2 distance);

    void ModifyMesh(MeshData& mesh) override;

protected:
    void AddCopies(MeshData& mesh, std::span<const Vector2> offsets) const;

private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vector2 _effectDistance{0, -6};
};

/// Shadows on all sides, as far out as the distance is long. Texts have a better outline of their own.
class Outline : public Shadow {
public:
    void ModifyMesh(MeshData& mesh) override;
};

}  // namespace Engine
