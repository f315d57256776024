// Builds bands along points.
#include "engine/render/LineRenderer.h"

#include "engine/host/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Across the band, and longer at a corner so that the band keeps its width there.
Vector2 Mitre(const List<Vector3>& points, int index) {
    // The dot product is the cosine of half the turn. A right angle gives about 0.71 and a side
    // 1.41 times as long; this limit stops sharper corners at twice the length.
    constexpr float SharpestCorner = 0.5f;
    // The index is clamped, so an end point is compared with itself and only its one real segment
    // gives a direction.
    const Vector2 before = (points[index] - points[std::max(index - 1, 0)]).XY().Normalized();
    const Vector2 after = (points[std::min(index + 1, points.Count() - 1)] - points[index]).XY().Normalized();
    const Vector2 along = (before + after).Normalized();
    return Vector2::Perpendicular(along) /
           std::max({Vector2::Dot(along, before), Vector2::Dot(along, after), SharpestCorner});
}

/// White with clear edges, which smooths a band that has no sprite.
Texture* PlainBand() {
    static const Ref<Texture> band =
        Texture::FromFile(R"(<svg width="8" height="16"><rect y="1" width="8" height="14" fill="#fff"/></svg>)");
    return band.Get();
}

}  // namespace

void RibbonRenderer::SubmitRibbon(DrawList& list, const List<Vector3>& worldPoints) const {
    float length = 0;
    for (int i = 1; i < worldPoints.Count(); ++i) length += Vector3::Distance(worldPoints[i - 1], worldPoints[i]);
    // No points, a single point or points all in one place have no length to divide by below.
    // Written this way, the test also stops NaN.
    if (!(length > 0)) return;

    const Rect uv = _sprite ? _sprite->OuterUv() : Rect(0, 0, 1, 1);
    MeshData mesh;
    float t = 0;
    for (int i = 0; i < worldPoints.Count(); ++i) {
        if (i > 0) t += Vector3::Distance(worldPoints[i - 1], worldPoints[i]) / length;
        // Half the width goes to each side: widths 0.1 and 0.3 give 0.2 in the middle, so 0.1 each
        // way.
        const Vector2 side = Mitre(worldPoints, i) * Math::Lerp(StartWidth, EndWidth, t) / 2;
        const Color color = Color::Lerp(StartColor, EndColor, t);
        mesh.AddVertex(worldPoints[i] - side, color, {uv.x + t * uv.width, uv.YMin()});
        mesh.AddVertex(worldPoints[i] + side, color, {uv.x + t * uv.width, uv.YMax()});
        if (i == 0) continue;
        // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 0-1-3 and 3-2-0.
        mesh.AddTriangle(2 * i - 2, 2 * i - 1, 2 * i + 1);
        mesh.AddTriangle(2 * i + 1, 2 * i, 2 * i - 2);
    }
    // The points are in world space already, hence the identity matrix.
    list.Draw(mesh, Matrix4::Identity, _sprite ? _sprite->GetTexture().Get() : PlainBand(), SharedMaterial().Get());
}

void LineRenderer::Submit(DrawList& list) {
    List<Vector3> points;
    for (const Vector3 position : _positions)
        points.Add(UseWorldSpace ? position : GetTransform()->TransformPoint(position));
    SubmitRibbon(list, points);
}

void TrailRenderer::LateUpdate() {
    for (Point& point : _points) point.Age += Time::DeltaTime();
    while (!_points.IsEmpty() && _points.Last().Age > Lifetime) _points.TakeLast();
    const Vector3 here = GetTransform()->Position();
    // The emptiness test must come first, as First needs a point.
    if (Emitting && (_points.IsEmpty() || Vector3::Distance(here, _points.First().Position) >= MinVertexDistance)) {
        _points.Insert(0, {here});
    }
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    // Otherwise the trail would stretch from its old place when it is enabled again.
    Clear();
}

void TrailRenderer::Submit(DrawList& list) {
    List<Vector3> points;
    // Recorded points lag behind by up to MinVertexDistance, so the present position closes the
    // gap.
    if (Emitting) points.Add(GetTransform()->Position());
    for (const Point& point : _points) points.Add(point.Position);
    SubmitRibbon(list, points);
}

}  // namespace Engine
