// Keeps a main area of the world in a camera's view, whatever the shape of the screen.
#pragma once

#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

/// Needs a camera on its object. A size or angle that other code writes into the camera is taken over as a setting.
class CameraFit : public Component {
public:
    enum class CameraType { Orthographic, Perspective };
    /// `Dynamic` shows the whole area, and ties its width to its height.
    enum class Mode { FixedHeight, FixedWidth, Dynamic };
    enum class VecticalSnapMode { Top, Middle, Bottom };
    enum class HorizontalSnapMode { Left, Center, Right };

    // Only the ratio of these two counts. Neither is below 1.
    float MainAreaWidth() const { return _mainAreaWidth; }
    void SetMainAreaWidth(float width);
    float MainAreaHeight() const { return _mainAreaHeight; }
    void SetMainAreaHeight(float height);
    float MainAreaAspectRatio() const { return _mainAreaWidth / _mainAreaHeight; }
    /// Does not change the view yet.
    void SetMainAreaAspectRatio(float ratio);
    float ScreenAspect() const { return _aspectCamera->Aspect(); }

    // Half of the area, in world units. A size of 0 is ignored.
    float VerticalSize() const { return _verticalSize; }
    void SetVerticalSize(float size);
    float HorizontalSize() const { return _horizontalSize; }
    void SetHorizontalSize(float size);

    // In degrees, from 1 to 179.
    float VerticalFOV() const { return _verticalFOV; }
    void SetVerticalFOV(float angle);
    float HorizontalFOV() const { return _horizontalFOV; }
    void SetHorizontalFOV(float angle);

    /// The field of view along the axis that is `ratio` times as long.
    static float AngleConversionByRatio(float angle, float ratio);

    void ChangeViewForCamera();
    void ChangeViewForOrthographicCamera();
    void ChangeViewForPerspectiveCamera();
    /// Takes the present view as the main area.
    void ResetPublicFields();
    /// Applies the first setting that was written without its setter.
    void OnValidate();

    /// Pushes an area that covers these fractions of the screen against the edge it snaps to.
    void SetScissorRectForAllModes(const Ref<Camera>& camera, float heightFraction, float widthFraction) const;
    static Matrix4 SetScissorRect(Rect area, const Matrix4& projection);

protected:
    void Awake() override;
    void Start() override { ChangeViewForCamera(); }
    void Update() override;

private:
    CameraType TypeOfCamera() const;
    void StoreSizes(float vertical, float horizontal);
    void StoreAngle(float angle, float& own, float& other, float ratio);
    void SnapMainArea() const;

    CameraType _ct = CameraType::Orthographic;
    Mode _adjustMode = Mode::FixedHeight;
    VecticalSnapMode _verticalSnapMode = VecticalSnapMode::Middle;
    HorizontalSnapMode _horizontalSnapMode = HorizontalSnapMode::Center;
    float _mainAreaWidth = 1;
    float _mainAreaHeight = 1;
    float _verticalFOV = 60;
    float _horizontalFOV = 60;
    float _verticalSize = 5;
    float _horizontalSize = 5;

    Ref<Camera> _aspectCamera;
    // The settings as they were last applied.
    Mode _prevMode = Mode::FixedHeight;
    float _prevWidth = 0;
    float _prevHeight = 0;
    float _prevVFOV = 0;
    float _prevHFOV = 0;
    float _prevVSize = 0;
    float _prevHSize = 0;
    // The camera as it was last left.
    float _cameraPrevSize = 0;
    float _cameraPrevFOV = 0;
    float _cameraPrevPixelWidth = 0;
    float _cameraPrevPixelHeight = 0;
};
