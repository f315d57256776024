// What renderers hand their meshes to.
#pragma once

#include <optional>

#include "base/Matrix.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Camera;
class Texture;

/// The dark edge and drop shadow of glyphs. Lengths are fractions of the font size.
struct TextOutline {
    static constexpr float MaxWidth = 0.15f;

    Base::Color Color{0.13f, 0.10f, 0.20f, 1};
    float Width = 0;
    /// How far a second copy of the edge is dropped.
    float Drop = 0;

    bool operator==(const TextOutline&) const = default;
};

/// Holds for every draw until it is changed. Each top-level renderer starts from the defaults.
struct DrawState {
    /// In world x and y; nothing is drawn outside.
    std::optional<Rect> Clip;
    StencilState Stencil;
    /// Multiplies the vertex colours.
    Color Tint{1, 1, 1, 1};
};

/// Meshes appear in the order given and are copied at once; neighbours with the same state become one draw call.
class DrawList {
public:
    virtual ~DrawList() = default;

    /// No texture is plain white; no material is the default one. `outline` applies to glyph textures only,
    /// and here its drop is in the units of the mesh.
    virtual void Draw(const MeshData& mesh, const Matrix4& localToWorld, Texture* texture,
                      const Material* material = nullptr, const TextOutline& outline = {}) = 0;

    DrawState State;
};

}  // namespace Engine
