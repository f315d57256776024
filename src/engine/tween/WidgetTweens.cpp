// The tweens of widgets and sprites.
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace Engine {

// The end value is held as given, while the starting alpha is read from the graphic when the tween
// begins, so a fade queued behind another carries on from where that one left it.
TweenRef Tweens::Fade(Ref<Graphic> target, float alpha, float duration) {
    return TweenProperty(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

TweenRef Tweens::FadeGroup(Ref<CanvasGroup> target, float alpha, float duration) {
    return TweenProperty(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

// Works on the colour's `a` alone: each step reads the present colour, replaces its alpha and
// writes it back, so a change of red, green or blue made meanwhile survives.
TweenRef Tweens::FadeSprite(Ref<SpriteRenderer> target, float alpha, float duration) {
    return TweenPart(target, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, &Color::a, alpha, duration);
}

TweenRef Tweens::Tint(Ref<Graphic> target, Color to, float duration) {
    return TweenProperty(target, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

// Writes all four channels, alpha included. Run beside `FadeSprite` on one sprite, whichever is
// applied later in a frame decides the alpha.
TweenRef Tweens::TintSprite(Ref<SpriteRenderer> target, Color to, float duration) {
    return TweenProperty(target, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, to, duration);
}

TweenRef Tweens::Fill(Ref<Image> target, float amount, float duration) {
    return TweenProperty(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

TweenRef Tweens::SliderValue(Ref<Slider> target, float value, float duration) {
    return TweenProperty(target, &Slider::Value, &Slider::SetValue, value, duration);
}

}  // namespace Engine
