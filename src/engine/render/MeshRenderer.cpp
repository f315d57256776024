// Draws a mesh that code builds.
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

// Submits the mesh of the object's MeshFilter with its transform, material and the material's
// texture, or nothing when the filter or mesh is absent.
void MeshRenderer::Submit(DrawList& list) {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    if (!filter || !filter->GetMesh()) return;
    const Material* material = SharedMaterial().Get();
    list.Draw(*filter->GetMesh(), GetTransform()->LocalToWorld(), material ? material->MainTexture.Get() : nullptr,
              material);
}

}  // namespace Engine
