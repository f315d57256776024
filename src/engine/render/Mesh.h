// Triangles with colours and texture coordinates.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "base/Ref.h"
#include "base/Vector.h"

namespace Engine {

using namespace Base;

struct Vertex {
    Vector3 Position;
    Color32 Color{255, 255, 255, 255};
    Vector2 Uv;
};

/// A plain value. Both sides of a triangle are drawn.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    int VertexCount() const { return static_cast<int>(Vertices.size()); }
    bool IsEmpty() const { return Indices.empty(); }
    /// Keeps the memory.
    void Clear();

    void AddVertex(Vector3 position, Color32 color, Vector2 uv);
    void AddTriangle(int a, int b, int c);
    /// Triangles 0-1-2 and 2-3-0.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Corners in the order lower left, upper left, upper right, lower right.
    void AddRect(Rect rect, Color32 color, Rect uv);
    /// Nine rectangles whose corners keep their size; `border` (left, bottom, right, top) shrinks where it cannot fit.
    void AddSlicedRect(Rect rect, Vector4 border, Color32 color, Rect outerUv, Rect innerUv, bool fillCenter = true);
};

/// A mesh that is shared with a `MeshFilter`.
class Mesh : public Object, public MeshData {};

}  // namespace Engine
