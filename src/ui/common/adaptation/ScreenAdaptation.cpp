/*
 * Measures the root canvas against its reference resolution and multiplies widgets' scales or
 * sizes by one of the resulting ratios as they awake. The ratios are worked out once, so the
 * canvas needs its final size before the first widget asks. Separately, a panel's top edge is
 * lowered by the unsafe height, which needs `UICamera::Awake` to have run first.
 */
#include "ui/common/adaptation/ScreenAdaptation.h"

#include "base/Text.h"
#include "engine/host/Application.h"
#include "engine/render/Screen.h"
#include "foundation/layers/LayerManager.h"

namespace {

float RatioOf(AreaAdaptiveMono::EnumMode mode) {
    using enum AreaAdaptiveMono::EnumMode;
    switch (mode) {
        case None: return 1;
        case ScaleX: return WindowInfo::Instance()->Scale.X;
        case ScaleY: return WindowInfo::Instance()->Scale.Y;
        case ScaleMin: return WindowInfo::Instance()->Scale.Min;
        case ScaleMax: return WindowInfo::Instance()->Scale.Max;
    }
    throw ArgumentError("mode");
}

}  // namespace

WindowInfo::WindowInfo() {
    const auto layers = LayerManager::Instance();
    const Vector2 size = layers->GetRectTransform()->Size();
    CanvasScaler = layers->GetComponent<Engine::CanvasScaler>();
    Width = size.x;
    WidthHalf = size.x / 2;
    Height = size.y;
    HeightHalf = size.y / 2;
    // A canvas of 2400 by 1080 over a reference of 1920 by 1080 gives 1.25 and 1, so `Min` is 1
    // and `Max` 1.25.
    const float x = size.x / CanvasScaler->ReferenceResolution.x;
    const float y = size.y / CanvasScaler->ReferenceResolution.y;
    Scale = {x, y, std::min(x, y), std::max(x, y)};
}

Vector2 AreaAdaptiveMono::GetScaleRatio(EnumMode mode) const {
    const float ratio = RatioOf(mode);
    switch (kScaleRule) {
        case EnumRule::UniformXY: return {ratio, ratio};
        case EnumRule::NotUniformX: return {ratio, 1};
        case EnumRule::NotUniformY: return {1, ratio};
    }
    return {1, 1};
}

// Multiplies the present scale, so a second call would compound: 1.25 twice makes 1.5625.
void AreaAdaptiveMono::InitScale() {
    if (kScaleMode == EnumMode::None) return;
    const Vector2 ratio = GetScaleRatio(kScaleMode);
    const Vector3 scale = GetTransform()->LocalScale();
    GetTransform()->SetLocalScale({scale.x * ratio.x, scale.y * ratio.y, scale.z});
}

void AreaAdaptiveMono::InitSize() {
    if (kSizeMode == EnumMode::None) return;
    const Vector2 ratio = GetScaleRatio(kSizeMode);
    const Vector2 size = GetRectTransform()->SizeDelta();
    GetRectTransform()->SetSizeDelta({size.x * ratio.x, size.y * ratio.y});
}

void AreaAdaptiveMono::Awake() {
    InitScale();
    InitSize();
}

// The fields are static, so the last one to awake replaces those before it.
void UICamera::Awake() {
    main = GetComponent<Camera>();
    rectTransform = GetComponent<RectTransform>();
}

float NotchAdaptiveMono::GetOffSetY() {
    const float height = Screen::Height();
    // Mends a minimised window of height 0 giving 0 / 0, whose NaN would pass the "not 0" test into the offset.
    if (height == 0) return 0;
    // The pixels cancel out, leaving canvas units: 160 unsafe pixels of 2560 on a canvas 1280 high
    // give 80.
    return UICamera::rectTransform->Size().y * (height - Screen::SafeArea().height) / height;
}

bool NotchAdaptiveMono::IsIPad() {
    return Strings::ToLower(SystemInfo::DeviceModel()).starts_with("ipad");
}

void NotchAdaptiveMono::Awake() {
    const float offset = GetOffSetY();
    if (offset != 0 && bUpOffset)
        GetRectTransform()->SetOffsetMax(GetRectTransform()->OffsetMax() - Vector2{0, offset});
}
