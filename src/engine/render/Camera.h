// A view of the world, and the conversions between world, viewport and screen.
#pragma once

#include <optional>

#include "base/Color.h"
#include "base/List.h"
#include "base/Matrix.h"
#include "base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    Vector3 GetPoint(float distance) const;
};

struct Plane {
    Vector3 Normal;
    Vector3 Point;

    /// The distance along the ray; empty when the ray runs alongside or away.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// Looks along its transform's +z and fills the screen. In screen and viewport points, z is the distance in front.
class Camera : public Component {
public:
    /// The first enabled camera marked `IsMain`; may be empty.
    static Ref<Camera> Main();
    /// The enabled cameras in drawing order.
    static List<Ref<Camera>> All();

    bool IsMain = false;
    bool Orthographic = true;
    /// Half the height of the view.
    float OrthographicSize = 5;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    /// Cameras draw from the lowest depth up.
    float Depth = 0;
    /// One bit for each object layer.
    int CullingMask = -1;
    bool ClearsColor = false;
    Color BackgroundColor{0, 0, 0, 1};

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4 ProjectionMatrix() const;
    /// Holds, whatever the size and field of view, until `ResetProjectionMatrix`.
    void SetProjectionMatrix(const Matrix4& projection) { _projection = projection; }
    void ResetProjectionMatrix() { _projection.reset(); }
    Matrix4 WorldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Matrix4> _projection;
};

}  // namespace Engine
