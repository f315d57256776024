// Fitting widgets to the screen's size and its unsafe strips.
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/Prelude.h"
#include "foundation/Singleton.h"

/// The canvas over the design resolution.
struct WindowScale {
    float X = 1;
    float Y = 1;
    float Min = 1;
    float Max = 1;
};

/// The root canvas as it was on first use, in its own units.
class WindowInfo : public Singleton<WindowInfo> {
public:
    WindowInfo();

    float Width = 0;
    float WidthHalf = 0;
    float Height = 0;
    float HeightHalf = 0;
    Ref<Engine::CanvasScaler> CanvasScaler;
    WindowScale Scale;
};

/// Scales or sizes its widget once by a ratio of `WindowInfo`.
class AreaAdaptiveMono : public Component {
public:
    enum class EnumRule { UniformXY, NotUniformX, NotUniformY };
    enum class EnumMode { None, ScaleX, ScaleY, ScaleMin, ScaleMax };

    EnumRule kScaleRule = EnumRule::UniformXY;
    EnumMode kScaleMode = EnumMode::None;
    EnumMode kSizeMode = EnumMode::None;

    Vector2 GetScaleRatio(EnumMode mode) const;
    void InitScale();
    void InitSize();

protected:
    void Awake() override;
};

/// Marks the camera that draws the screens.
class UICamera : public Component {
public:
    static inline Ref<Camera> main;
    static inline Ref<RectTransform> rectTransform;

protected:
    void Awake() override;
};

/// Lowers its panel's top edge by all that lies outside the safe area.
class NotchAdaptiveMono : public Component {
public:
    bool bUpOffset = true;
    bool bDownOffset = false;

    /// In canvas units.
    static float GetOffSetY();
    static bool IsIPad();

protected:
    void Awake() override;
};
