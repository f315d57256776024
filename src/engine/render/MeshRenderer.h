// Draws a mesh that code builds.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

class MeshFilter : public Component {
public:
    const Ref<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    Ref<Mesh> _mesh;
};

/// Draws the mesh of its object's `MeshFilter` with its material's `MainTexture`.
class MeshRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;
};

}  // namespace Engine
