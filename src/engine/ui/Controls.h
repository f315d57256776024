// The widgets that the player operates: button, toggle and slider.
#pragma once

#include "base/Color.h"
#include "engine/scene/ListenerList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;
class Image;
class ToggleGroup;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

/// Tracks the pointer and shows the state. A subclass that overrides `OnEnable` or `OnDisable` calls the base.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerHoverHandler,
                   public ISelectionHandler {
public:
    Color PressedColor{0.82f, 0.82f, 0.86f};
    Color DisabledColor{0.62f, 0.62f, 0.66f};

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Also asks the canvas groups above.
    bool IsInteractable() const;

    SelectableTransition Transition() const { return _transition; }
    void SetTransition(SelectableTransition transition);
    /// When none is set, the first graphic on this object or below.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = std::move(graphic); }
    /// The target graphic, when that is an image.
    Ref<Image> GetImage() const;

    void Select();
    /// Shows the present state, if that changed.
    void RefreshState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override { RefreshState(); }
    void OnDeselect() override { RefreshState(); }

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    /// The widget was disabled and must look untouched at once.
    virtual void InstantClearState();
    bool CanOperate() const { return IsActiveAndEnabled() && IsInteractable(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    SelectionState CurrentState() const;

    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    Ref<Graphic> _targetGraphic;

    SelectionState _shownState = SelectionState::Normal;
    bool _pointerHeld = false;
    bool _pointerInside = false;
};

/// The engine's own button.
class StandardButton : public Selectable, public IPointerClickHandler {
public:
    ListenerList<> OnClick;

    void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// Raised only by a change.
    ListenerList<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Switch(on, true); }
    void SetIsOnWithoutNotify(bool on) { Switch(on, false); }

    /// When none is set, the group on the parent object.
    Ref<ToggleGroup> Group() const;
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;

    void Switch(bool on, bool notify);
    void Store(bool on, bool notify);
    void JoinGroup();
    void ShowValue() const;

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    /// Active while the toggle is on, and while it is off. Either may be absent.
    Ref<GameObject> _whenOn;
    Ref<GameObject> _whenOff;
};

/// Keeps at most one of its toggles on. The old one is told before the new one.
class ToggleGroup : public Component {
public:
    /// Without it, the toggle that is on stays on until another takes over, and the first goes on at the start.
    bool AllowSwitchOff = false;

    /// The toggles that are enabled.
    List<Ref<Toggle>> Toggles() const;
    /// The one that is on; may be empty.
    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true) { SwitchOffAllBut(nullptr, notify); }

protected:
    void Start() override;

private:
    friend class Toggle;

    List<Ref<Toggle>> Members() const;
    void SwitchOffAllBut(const Toggle* kept, bool notify);

    List<Weak<Toggle>> _joinedToggles;
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// The fill and the handle move within their parents. With `interactable` off, a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    ListenerList<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamps to the range.
    void SetValue(float value) { Store(value, true); }
    void SetValueWithoutNotify(float value) { Store(value, false); }
    /// 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    const Ref<RectTransform>& FillRect() const { return _fillRect; }
    void SetFillRect(Ref<RectTransform> rect);
    const Ref<RectTransform>& HandleRect() const { return _handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(Vector2 direction) const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    int Axis() const { return _direction >= SliderDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const;
    void Store(float value, bool notify);
    void ShowValue() const;

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    SliderDirection _direction = SliderDirection::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
};

}  // namespace Engine
