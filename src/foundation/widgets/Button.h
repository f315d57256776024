// The game's button, which can also answer taps while it is not interactable.
#pragma once

#include "engine/ui/PointerEvents.h"
#include "foundation/Events.h"
#include "foundation/Prelude.h"

namespace Oxbow::UI {

/// Sent on the global dispatcher for every accepted tap, before the button's listeners run.
class ButtonClickedEvent : public EventBase<> {};

/// A tap goes to the click listeners while interactable, and to the un-click listeners otherwise.
class ONE_PER_OBJECT Button : public Component,
                              public IPointerClickHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public ISelectionHandler,
                              public GlobalEventSender {
public:
    using ButtonPointerEvent = ListenerList<>;

    bool Interactable() const { return _interactable; }
    /// Runs the change callbacks even when the value stays the same.
    void SetInteractable(bool interactable);
    void AddInteractableChangeEvent(const Action<bool>& callback) { _interactableChangeEvent += callback; }
    void RemoveInteractableChangeEvent(const Action<bool>& callback) { _interactableChangeEvent -= callback; }

    void AddClick(const Action<>& listener) { _onClick.AddListener(listener); }
    void RemoveClick(const Action<>& listener) { _onClick.RemoveListener(listener); }
    /// Leaves the template's handlers in place.
    void RemoveAllClick() { _onClick.RemoveAllListeners(); }
    void AddUnClick(const Action<>& listener);
    void RemoveUnClick(const Action<>& listener) { _onUnClick.RemoveListener(listener); }
    void AddPointerDown(const Action<>& listener) { _onPointerDown.AddListener(listener); }
    void RemovePointerDown(const Action<>& listener) { _onPointerDown.RemoveListener(listener); }
    void AddPointerUp(const Action<>& listener) { _onPointerUp.AddListener(listener); }
    void RemovePointerUp(const Action<>& listener) { _onPointerUp.RemoveListener(listener); }

    /// Stays true after the last un-click listener is removed.
    bool HasRegisterUnClick() const { return _hadUnClick || !_onUnClick.IsEmpty(); }
    /// Its tweens are killed with the button.
    Ref<Transform> TargetTransform() const { return _targetTransform; }

    /// False when the button is not interactable.
    bool ClickSelf();
    void UnClickSelf();

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { Release(); }
    void OnCancel() override { Release(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Release();

    bool _interactable = true;
    bool _hadUnClick = false;
    Ref<Transform> _targetTransform;
    Action<bool> _interactableChangeEvent;
    ButtonPointerEvent _onClick;
    ButtonPointerEvent _onUnClick;
    ButtonPointerEvent _onPointerUp;
    ButtonPointerEvent _onPointerDown;
};

}  // namespace Oxbow::UI
