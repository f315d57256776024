// Builds the common shapes of a mesh.
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

std::array<float, 4> SliceStops(float start, float length, float before, float after) {
    const float fit = before + after > std::max(length, 0.0f) ? std::max(length, 0.0f) / (before + after) : 1;
    return {start, start + before * fit, start + length - after * fit, start + length};
}

}  // namespace

void MeshData::Clear() {
    Vertices.clear();
    Indices.clear();
}

void MeshData::AddVertex(Vector3 position, Color32 color, Vector2 uv) { Vertices.push_back({position, color, uv}); }

void MeshData::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) Indices.push_back(static_cast<std::uint32_t>(index));
}

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const int first = VertexCount();
    Vertices.insert(Vertices.end(), {a, b, c, d});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void MeshData::AddRect(Rect rect, Color32 color, Rect uv) {
    const auto corner = [&](float x, float y) {
        return Vertex{{rect.X + x * rect.Width, rect.Y + y * rect.Height, 0},
                      color,
                      {uv.X + x * uv.Width, uv.Y + y * uv.Height}};
    };
    AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void MeshData::AddSlicedRect(Rect rect, Vector4 border, Color32 color, Rect outerUv, Rect innerUv, bool fillCenter) {
    const auto xs = SliceStops(rect.X, rect.Width, border.X, border.Z);
    const auto ys = SliceStops(rect.Y, rect.Height, border.Y, border.W);
    const std::array us{outerUv.X, innerUv.X, innerUv.X + innerUv.Width, outerUv.X + outerUv.Width};
    const std::array vs{outerUv.Y, innerUv.Y, innerUv.Y + innerUv.Height, outerUv.Y + outerUv.Height};
    const auto corner = [&](int x, int y) { return Vertex{{xs[x], ys[y], 0}, color, {us[x], vs[y]}}; };
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y] || (x == 1 && y == 1 && !fillCenter)) continue;
            AddQuad(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
        }
    }
}

}  // namespace Engine
