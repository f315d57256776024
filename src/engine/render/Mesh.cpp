// Builds the common shapes of a mesh.
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

// Appends vertices and indices for triangles, quads, rectangles and sliced rectangles. The shapes
// build on each other: both rectangle methods go through AddQuad, which adds its triangles with
// AddTriangle. Everything is added after what is there, so several shapes can share one mesh.
std::array<float, 4> SliceStops(float start, float length, float before, float after) {
    // Borders 8 and 12 in a length of 10 give a fit of 0.5, so they become 4 and 6 and the middle
    // is empty. Without borders the division is never reached.
    const float fit = before + after > std::max(length, 0.0f) ? std::max(length, 0.0f) / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

void MeshData::Clear() {
    Vertices.clear();
    Indices.clear();
}

void MeshData::AddVertex(Vector3 position, Color32 color, Vector2 uv) {
    Vertices.push_back({position, color, uv});
}

void MeshData::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) Indices.push_back(static_cast<std::uint32_t>(index));
}

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, so that the indices point at the new vertices.
    const int first = VertexCount();
    Vertices.insert(Vertices.end(), {a, b, c, d});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void MeshData::AddRect(Rect rect, Color32 color, Rect uv) {
    const auto corner = [&](float x, float y) {
        return Vertex{
            {rect.x + x * rect.width, rect.y + y * rect.height, 0}, color, {uv.x + x * uv.width, uv.y + y * uv.height}};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void MeshData::AddSlicedRect(Rect rect, Vector4 border, Color32 color, Rect outerUv, Rect innerUv, bool fillCenter) {
    const auto xs = SliceStops(rect.x, rect.width, border.x, border.z);
    const auto ys = SliceStops(rect.y, rect.height, border.y, border.w);
    const std::array us{outerUv.x, innerUv.x, innerUv.x + innerUv.width, outerUv.x + outerUv.width};
    const std::array vs{outerUv.y, innerUv.y, innerUv.y + innerUv.height, outerUv.y + outerUv.height};
    const auto corner = [&](int x, int y) { return Vertex{{xs[x], ys[y], 0}, color, {us[x], vs[y]}}; };
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Skips parts without area, such as the sides when a border is 0.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y] || (x == 1 && y == 1 && !fillCenter)) continue;
            AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
        }
    }
}

}  // namespace Engine
