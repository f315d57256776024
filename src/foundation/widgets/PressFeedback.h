// What a widget shows and plays when it is pressed.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "foundation/Prelude.h"

namespace Oxbow::UI {
class Button;
}

namespace Oxbow::UI::TweenAni {

/// Follows the presses of a button; by default the one on its own object.
class ButtonClickAnimationBase : public Component {
public:
    void ClickDownBase();
    void ClickUpBase();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void ClickDown() = 0;
    virtual void ClickUp() = 0;

    Vector3 _initScale;

private:
    bool Answers() const;

    Ref<Button> _button;
    bool _tweenPlay = false;
};

class ButtonClickBlendableScale : public ButtonClickAnimationBase {
protected:
    void ClickDown() override;
    void ClickUp() override;

private:
    /// Added to each axis while pressed.
    float _scale = -0.1f;
    /// The length of each tween, in seconds.
    float _delay = 0.1f;
};

}  // namespace Oxbow::UI::TweenAni

/// Shrinks any widget while it is held; needs no button.
class ClickZoom : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerHoverHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { Zoom(); }
    void OnPointerUp(const PointerEvent& event) override { Reset(); }
    void OnPointerExit(const PointerEvent& event) override { Reset(); }

    void Zoom();
    void Reset();

private:
    float _zoomScale = -0.06f;
    float _duration = 0.06f;
    bool _zoomed = false;
};

class ButtonClickPlayAudio : public Component {
protected:
    void Awake() override;

private:
    void Play();

    Ref<Oxbow::UI::Button> _button;
    std::string _audioName = "Main_Click";
};
