// Canvases, which draw and hit-test the widgets below them, and the components that act on whole subtrees.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

enum class CanvasMode {
    /// Covers the screen, above all cameras. Its world units are screen pixels.
    Overlay,
    /// Covers the view of `WorldCamera`, or acts as an overlay without one.
    Camera,
    /// Keeps the size and place that it is given.
    World
};

/// Draws its descendants in hierarchy order. The mode and camera of the topmost canvas hold for those nested in it.
class Canvas final : public Renderer {
public:
    CanvasMode Mode = CanvasMode::Camera;
    /// The canvas follows the camera, unless the camera is one of its descendants: then that follows the canvas.
    Ref<Camera> WorldCamera;
    float PlaneDistance = 100;

    /// A nested canvas then takes its own place among the renderers, and the masks above it no longer apply.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    Ref<Canvas> RootCanvas() const;
    /// The camera for conversions between this canvas and the screen; empty for the overlay.
    Ref<Camera> EventCamera() const;
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

    /// Fits the canvases to the screen and rebuilds the pending layouts now, rather than late in the frame.
    static void ForceUpdateCanvases();
    /// The topmost graphic under the point.
    static PointerHit HitTestAll(Vector2 screenPoint);

    void Submit(DrawList& list) override;
    bool IsDrawnBy(const Camera* camera) const override;
    bool DrawsDescendants() const override { return true; }
    bool SortsAlone() const override { return _overrideSorting; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();
    void FitToCamera(Camera& camera);

    bool _overrideSorting = false;
};

/// Makes the graphics of a canvas, and of the canvases nested in it, answer the pointer while it is enabled.
class HitTester final : public Component {};

enum class ScreenMatchMode {
    /// The canvas is never smaller than the reference.
    Expand,
    /// The canvas is never larger than the reference.
    Shrink,
    MatchWidthOrHeight
};

/// On a root canvas: scales it so that screens are laid out for one resolution.
class CanvasScaler final : public Component {
public:
    Vector2 ReferenceResolution{1080, 2340};
    ScreenMatchMode MatchMode = ScreenMatchMode::Expand;
    /// 0 matches the width and 1 the height.
    float Match = 0;

    float ScaleFor(Vector2 screenSize) const;
};

/// Fades or locks its object and everything below.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    /// False disables the buttons, toggles, sliders and input fields below.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// False lets the pointer through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Cuts the descendants to the shape of this object's graphic, through the stencil buffer.
class Mask final : public Component {
public:
    bool ShowMaskGraphic = true;
};

/// Cuts the descendants to this object's upright rectangle. Cheaper than `Mask`, and needs no graphic.
class RectMask final : public Component {};

/// Conversions between the screen and rectangles. `camera` is empty for the overlay.
class RectUtility {
public:
    /// The camera through which the canvas above `transform` is seen.
    static Ref<Camera> CameraOf(const Ref<Transform>& transform);
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 point);
    /// Where the screen point meets the transform's plane.
    static Vector3 ScreenToWorldPoint(const Ref<Transform>& transform, Vector2 point, const Ref<Camera>& camera);
    static Vector2 ScreenToLocalPoint(const Ref<Transform>& transform, Vector2 point, const Ref<Camera>& camera);
    static bool ContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 point, const Ref<Camera>& camera);
    /// The upright box around `rect` in the local space of `space`, or in the world without one.
    static Rect BoundsIn(const Ref<RectTransform>& rect, const Ref<Transform>& space = nullptr);
};

}  // namespace Engine
