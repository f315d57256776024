/*
 * Routes pointer input to listener lists according to the interactable flag. A press or a release
 * is passed on only if the flag is set at that moment, while a tap tries ClickSelf first and
 * UnClickSelf after a refusal.
 */
#include "foundation/widgets/Button.h"

#include "engine/tween/Tweens.h"

namespace Oxbow::UI {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    _interactableChangeEvent.InvokeSafe(interactable);
}

void Button::AddUnClick(const Action<>& listener) {
    _hadUnClick = true;
    _onUnClick.AddListener(listener);
}

bool Button::ClickSelf() {
    if (!_interactable) return false;
    DispatchEvent<ButtonClickedEvent>();
    _onClick.Invoke();
    return true;
}

void Button::UnClickSelf() {
    if (_interactable || !HasRegisterUnClick()) return;
    DispatchEvent<ButtonClickedEvent>();
    _onUnClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& event) {
    // The result decides, not the flag: a click listener that disables the button does not set off
    // the un-click listeners for the same tap.
    if (!ClickSelf()) UnClickSelf();
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (_interactable) _onPointerDown.Invoke();
}

void Button::Awake() {
    if (!_targetTransform) _targetTransform = GetTransform();
}

void Button::OnDestroy() {
    Tweens::Kill(_targetTransform);
}

void Button::Release() {
    if (_interactable) _onPointerUp.Invoke();
}

}  // namespace Oxbow::UI
