// Projections and conversions between world, viewport and screen.
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Enabled cameras enter themselves in one shared list, which Main searches and All copies and
// sorts. Conversions between world and screen pass through the viewport, where x and y run from 0
// to 1 across the screen. Matrices are worked out anew at each call, so they follow the transform,
// the screen size and the settings unless a fixed projection is set.
List<Ref<Camera>> enabledCameras;

}  // namespace

Vector3 Ray::GetPoint(float distance) const {
    return Origin + Direction * distance;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Vector3::Dot(ray.Direction, Normal);
    if (std::abs(approach) < VectorTolerance) return std::nullopt;
    // The signs cancel, so the plane can be hit from either side: from height 5 straight down onto
    // a floor, -5 / -1 gives 5.
    const float distance = Vector3::Dot(Point - ray.Origin, Normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

Ref<Camera> Camera::Main() {
    return enabledCameras.Find([](const Ref<Camera>& camera) { return camera->IsMain; });
}

List<Ref<Camera>> Camera::All() {
    // Sorting a copy leaves the shared list in order of enabling, on which Main's choice depends.
    List<Ref<Camera>> cameras = enabledCameras;
    cameras.SortBy([](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

void Camera::OnEnable() {
    enabledCameras.Add(this);
}
void Camera::OnDisable() {
    enabledCameras.Remove(this);
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}
float Camera::Aspect() const {
    return float(PixelWidth()) / float(PixelHeight());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_projection) return *_projection;
    if (!Orthographic) return Matrix4::Perspective(FieldOfView, Aspect(), NearClipPlane, FarClipPlane);
    const float halfWidth = OrthographicSize * Aspect();
    return Matrix4::Ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, NearClipPlane, FarClipPlane);
}

Matrix4 Camera::WorldToCameraMatrix() const {
    // Read from the right: the position is undone, then the rotation, and last z is flipped,
    // because the projections look along -z and the transform along +z.
    return Matrix4::Scale({1, 1, -1}) * Matrix4::Rotate(GetTransform()->Rotation().Inverse()) *
           Matrix4::Translate(-GetTransform()->Position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = WorldToCameraMatrix().MultiplyPoint(point);
    // Negating z undoes that flip, so points in front have a positive distance.
    return {(ProjectionMatrix().MultiplyPoint(seen).XY() + Vector2::One) / 2, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Solved for x and y at the given depth: inverting the whole projection loses precision to the far plane.
    const Matrix4 projection = ProjectionMatrix();
    // Projects the point straight ahead at this depth. Its w scales the clip position, and its x
    // and y hold any shift of an off-centre projection, which is subtracted below.
    const Vector4 axis = projection * Vector4(0, 0, -point.z, 1);
    const Vector2 clip = (point.XY() * 2 - Vector2::One) * axis.w;
    const Vector3 local{(clip.x - axis.x) / projection.At(0, 0), (clip.y - axis.y) / projection.At(1, 1), point.z};
    return GetTransform()->Position() + GetTransform()->Rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    return {point.XY() / Vector2Int(PixelWidth(), PixelHeight()), point.z};
}
Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return {point.XY() * Vector2Int(PixelWidth(), PixelHeight()), point.z};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, NearClipPlane});
    // Taking the direction from two points serves both projections: rays run parallel when
    // orthographic and spread out in perspective. Distances along the ray count from the near
    // plane.
    return {origin, (ScreenToWorldPoint({point, FarClipPlane}) - origin).Normalized()};
}

}  // namespace Engine
