/*
 * Turns the half sizes and angles of a main area into the one size or field of view that a camera
 * takes. The size and angle setters store a value, in `Dynamic` mode derive the other axis from
 * it, and rewrite the camera. Twin fields hold what was last applied, so `OnValidate` can find
 * edited settings and `Update` a camera changed from outside. `Awake` or `OnValidate` has to fetch
 * the camera before the view can be changed.
 */
#include "ui/common/adaptation/CameraFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Half the angle stays between 0.5 and 89.5 degrees, as the tangent has no finite value at 90.
float ClampAngle(float degrees) {
    return std::clamp(degrees, 1.0f, 179.0f);
}

}  // namespace

void CameraFit::SetMainAreaWidth(float width) {
    _mainAreaWidth = _prevWidth = std::max(width, 1.0f);
    SetVerticalSize(_verticalSize);
    SetVerticalFOV(_verticalFOV);
}

void CameraFit::SetMainAreaHeight(float height) {
    _mainAreaHeight = _prevHeight = std::max(height, 1.0f);
    SetHorizontalSize(_horizontalSize);
    SetHorizontalFOV(_horizontalFOV);
}

// The shorter side becomes 1: a ratio of 2 gives 2 by 1, and 0.5 gives 1 by 2.
void CameraFit::SetMainAreaAspectRatio(float ratio) {
    _mainAreaWidth = _prevWidth = ratio > 1 ? ratio : 1;
    _mainAreaHeight = _prevHeight = ratio > 1 ? 1 : 1 / ratio;
}

void CameraFit::SetVerticalSize(float size) {
    if (size != 0) StoreSizes(size, _adjustMode == Mode::Dynamic ? size * MainAreaAspectRatio() : _horizontalSize);
}

void CameraFit::SetHorizontalSize(float size) {
    if (size != 0) StoreSizes(_adjustMode == Mode::Dynamic ? size / MainAreaAspectRatio() : _verticalSize, size);
}

void CameraFit::StoreSizes(float vertical, float horizontal) {
    _verticalSize = _prevVSize = vertical;
    _horizontalSize = _prevHSize = horizontal;
    ChangeViewForOrthographicCamera();
}

void CameraFit::SetVerticalFOV(float angle) {
    StoreAngle(angle, _verticalFOV, _horizontalFOV, MainAreaAspectRatio());
}

void CameraFit::SetHorizontalFOV(float angle) {
    StoreAngle(angle, _horizontalFOV, _verticalFOV, 1 / MainAreaAspectRatio());
}

void CameraFit::StoreAngle(float angle, float& own, float& other, float ratio) {
    own = ClampAngle(angle);
    if (_adjustMode == Mode::Dynamic) {
        const float needed = AngleConversionByRatio(own, ratio);
        other = ClampAngle(needed);
        // A clamped partner breaks the ratio, so this angle is worked back from it. At a ratio of
        // 4, 178 degrees would need about 179.5; that becomes 179, and this angle about 176.
        if (other != needed) own = AngleConversionByRatio(other, 1 / ratio);
    }
    _prevVFOV = _verticalFOV;
    _prevHFOV = _horizontalFOV;
    ChangeViewForPerspectiveCamera();
}

// Extents grow with the tangent of half the angle: 90 degrees at a ratio of 2 gives about 126.9,
// not 180.
float CameraFit::AngleConversionByRatio(float angle, float ratio) {
    return 2 * std::atan(std::tan(angle / 2 * Math::Deg2Rad) * ratio) * Math::Rad2Deg;
}

void CameraFit::ChangeViewForCamera() {
    _aspectCamera->Orthographic ? ChangeViewForOrthographicCamera() : ChangeViewForPerspectiveCamera();
}

void CameraFit::ChangeViewForOrthographicCamera() {
    // The camera size at which the area's width just fills the screen. Half sizes of 5 high and 10
    // wide at a screen aspect of 1.6 give 6.25, which `Dynamic` prefers to 5 so that both fit.
    const float toFitWidth = _horizontalSize / ScreenAspect();
    switch (_adjustMode) {
        case Mode::FixedHeight: _cameraPrevSize = _verticalSize; break;
        case Mode::FixedWidth: _cameraPrevSize = toFitWidth; break;
        case Mode::Dynamic: _cameraPrevSize = std::max(_verticalSize, toFitWidth); break;
    }
    _aspectCamera->OrthographicSize = _cameraPrevSize;
    SnapMainArea();
}

void CameraFit::ChangeViewForPerspectiveCamera() {
    // The share of the screen's height that the area takes: 0.5 for a ratio of 2 on a square
    // screen, which doubles the tangent below.
    const float heightFraction = std::min(ScreenAspect() / MainAreaAspectRatio(), 1.0f);
    switch (_adjustMode) {
        case Mode::FixedHeight: _cameraPrevFOV = _verticalFOV; break;
        case Mode::FixedWidth: _cameraPrevFOV = AngleConversionByRatio(_horizontalFOV, 1 / ScreenAspect()); break;
        case Mode::Dynamic: _cameraPrevFOV = AngleConversionByRatio(_verticalFOV, 1 / heightFraction); break;
    }
    _aspectCamera->FieldOfView = _cameraPrevFOV;
    SnapMainArea();
}

void CameraFit::SnapMainArea() const {
    if (_adjustMode != Mode::Dynamic) return;
    const float screen = ScreenAspect();
    const float area = MainAreaAspectRatio();
    // The fractions come from inverse quotients, so at most one is below 1 and only one axis is
    // shifted.
    SetScissorRectForAllModes(_aspectCamera, std::min(screen / area, 1.0f), std::min(area / screen, 1.0f));
}

// A fraction of 0.8 leaves 0.1 free at each end. `Top` then gives a y of -0.1, which moves the
// picture up by that tenth.
void CameraFit::SetScissorRectForAllModes(const Ref<Camera>& camera, float heightFraction, float widthFraction) const {
    const auto shift = [&](float x, float y) {
        // Without the reset, each shift would add to the one before.
        camera->ResetProjectionMatrix();
        if (x != 0 || y != 0) camera->SetProjectionMatrix(SetScissorRect({x, y, 1, 1}, camera->ProjectionMatrix()));
    };
    // Both enumerations have their middle at 1.
    if (heightFraction < 1) shift(0, (static_cast<int>(_verticalSnapMode) - 1) * (1 - heightFraction) / 2);
    if (widthFraction < 1) shift((1 - static_cast<int>(_horizontalSnapMode)) * (1 - widthFraction) / 2, 0);
}

// Maps `area`, in fractions of the view, onto the whole view. At full size only a move by -2 times
// x and y remains.
Matrix4 CameraFit::SetScissorRect(Rect area, const Matrix4& projection) {
    const Vector3 scale{1 / area.width, 1 / area.height, 1};
    return Matrix4::Translate({-2 * area.x * scale.x, -2 * area.y * scale.y, 0}) *
           Matrix4::Translate({scale.x - 1, scale.y - 1, 0}) * Matrix4::Scale(scale) * projection;
}

void CameraFit::ResetPublicFields() {
    // Comes first, because the sizes and angles below are worked out with this ratio.
    SetMainAreaAspectRatio(ScreenAspect());
    if (_adjustMode == Mode::FixedWidth) {
        SetHorizontalSize(_aspectCamera->OrthographicSize * MainAreaAspectRatio());
        SetHorizontalFOV(AngleConversionByRatio(_aspectCamera->FieldOfView, MainAreaAspectRatio()));
    } else {
        SetVerticalSize(_aspectCamera->OrthographicSize);
        SetVerticalFOV(_aspectCamera->FieldOfView);
    }
    _prevMode = _adjustMode;
}

void CameraFit::OnValidate() {
    if (!_aspectCamera) _aspectCamera = GetComponent<Camera>();
    // The twins are left alone here, so a pending edit is still found by the next call.
    if (_aspectCamera->PixelWidth() == 0 || _aspectCamera->PixelHeight() == 0) return;
    if (_verticalSize != _prevVSize) return SetVerticalSize(_verticalSize);
    if (_horizontalSize != _prevHSize) return SetHorizontalSize(_horizontalSize);
    if (_mainAreaHeight != _prevHeight) return SetMainAreaHeight(_mainAreaHeight);
    if (_mainAreaWidth != _prevWidth) return SetMainAreaWidth(_mainAreaWidth);
    if (_horizontalFOV != _prevHFOV) return SetHorizontalFOV(_horizontalFOV);
    if (_verticalFOV != _prevVFOV) return SetVerticalFOV(_verticalFOV);
    _adjustMode != _prevMode ? ResetPublicFields() : ChangeViewForCamera();
}

CameraFit::CameraType CameraFit::TypeOfCamera() const {
    return _aspectCamera->Orthographic ? CameraType::Orthographic : CameraType::Perspective;
}

void CameraFit::Awake() {
    _aspectCamera = GetComponent<Camera>();
    _ct = TypeOfCamera();
    _prevMode = _adjustMode;
    _prevWidth = _mainAreaWidth;
    _prevHeight = _mainAreaHeight;
    _prevVFOV = _verticalFOV;
    _prevHFOV = _horizontalFOV;
    _prevVSize = _verticalSize;
    _prevHSize = _horizontalSize;
    _cameraPrevPixelWidth = _aspectCamera->PixelWidth();
    _cameraPrevPixelHeight = _aspectCamera->PixelHeight();
}

void CameraFit::Update() {
    const Camera& camera = *_aspectCamera;
    // Has to precede the comparisons below: after a switch of projection it renews the twin for
    // the new type, which would otherwise look like an outside change.
    if (camera.PixelWidth() != _cameraPrevPixelWidth || camera.PixelHeight() != _cameraPrevPixelHeight ||
        TypeOfCamera() != _ct) {
        _cameraPrevPixelWidth = camera.PixelWidth();
        _cameraPrevPixelHeight = camera.PixelHeight();
        _ct = TypeOfCamera();
        ChangeViewForCamera();
    }

    const float ratio = ScreenAspect() / MainAreaAspectRatio();
    if (camera.Orthographic && camera.OrthographicSize != _cameraPrevSize) {
        // If the height did not decide the last size, the width did, and the height is worked
        // back. On a square screen with an area ratio of 2, a camera size of 8 gives a vertical
        // size of 4.
        SetVerticalSize(_cameraPrevSize == _verticalSize
                            ? camera.OrthographicSize
                            : camera.OrthographicSize * ScreenAspect() / MainAreaAspectRatio());
    } else if (!camera.Orthographic && camera.FieldOfView != _cameraPrevFOV) {
        SetVerticalFOV(_cameraPrevFOV == _verticalFOV ? camera.FieldOfView
                                                      : AngleConversionByRatio(camera.FieldOfView, ratio));
    }
}
