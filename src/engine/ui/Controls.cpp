/*
 * Turns pointer and selection events into the looks and values of buttons, toggles and sliders.
 * Event handlers record whether the pointer is held and inside; RefreshState derives one state
 * from that, the interactable settings and the selection, and tints the target graphic if the
 * state changed. Toggles and sliders pass value changes through a Store method, which updates the
 * picture before it tells listeners. Toggles enter their group's weak list when enabled, and the
 * group switches them off through Toggle::Store.
 */
#include "engine/ui/Controls.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Engine {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    RefreshState();
}

// The walk starts at the widget's own object and goes on to the root; one enabled group that
// refuses outweighs any that allow.
bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    for (Ref<Transform> above = GetTransform(); above; above = above->Parent()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return true;
}

void Selectable::SetTransition(SelectableTransition transition) {
    _transition = transition;
    if (!IsActiveAndEnabled()) return;
    // White comes first because under None the next call returns at once, which would leave the
    // old tint in place.
    InstantClearState();
    DoStateTransition(_shownState, true);
}

Ref<Graphic> Selectable::TargetGraphic() const {
    if (_targetGraphic || !GetGameObject()) return _targetGraphic;
    return GetComponentInChildren<Graphic>(true);
}

Ref<Image> Selectable::GetImage() const {
    return As<Image>(TargetGraphic());
}

void Selectable::Select() {
    PointerSystem::SetSelected(GetGameObject());
}

void Selectable::RefreshState() {
    if (!IsActiveAndEnabled()) return;
    const SelectionState state = CurrentState();
    if (std::exchange(_shownState, state) != state) DoStateTransition(state, false);
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // A press also counts as inside, so the pressed look needs no enter event before it.
    _pointerHeld = _pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    _pointerHeld = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    _pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    // The press stays held, so a pointer that comes back before release looks pressed again.
    _pointerInside = false;
    RefreshState();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (_transition == SelectableTransition::None) return;
    const Color tint = state == SelectionState::Pressed    ? PressedColor
                       : state == SelectionState::Disabled ? DisabledColor
                                                           : Color::White;
    if (const Ref<Graphic> graphic = TargetGraphic()) graphic->ApplyTint(tint);
}

void Selectable::InstantClearState() {
    if (const Ref<Graphic> graphic = TargetGraphic()) graphic->ApplyTint(Color::White);
}

void Selectable::OnEnable() {
    // Shown without comparing, since OnDisable clears the tint but leaves the old shown state.
    _shownState = CurrentState();
    DoStateTransition(_shownState, true);
}

void Selectable::OnDisable() {
    _pointerHeld = _pointerInside = false;
    InstantClearState();
}

// The first match wins: disabled hides a press, and selection hides a mere hover. A press held
// outside the widget falls through to selected or normal.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerHeld && _pointerInside) return SelectionState::Pressed;
    if (PointerSystem::Selected() == GetGameObject()) return SelectionState::Selected;
    return _pointerInside ? SelectionState::Highlighted : SelectionState::Normal;
}

void StandardButton::OnPointerClick(const PointerEvent& event) {
    if (CanOperate()) OnClick.Invoke();
}

Ref<ToggleGroup> Toggle::Group() const {
    if (_group || !GetGameObject()) return _group;
    const Ref<Transform> parent = GetTransform()->Parent();
    return parent ? parent->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // The former group needs no call: its list may keep this toggle, but Members skips toggles
    // whose Group is another.
    _group = std::move(group);
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (CanOperate()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup();
    ShowValue();
}

// Switching B on while A is on first stores A as off and tells its listeners, then does the same
// for B. In a group without AllowSwitchOff, an active toggle refuses to be switched off directly.
void Toggle::Switch(bool on, bool notify) {
    if (on == _isOn) return;
    const Ref<ToggleGroup> group = Group();
    if (group && on) group->SwitchOffAllBut(this, notify);
    if (group && !on && !group->AllowSwitchOff && IsActiveAndEnabled()) return;
    Store(on, notify);
}

void Toggle::Store(bool on, bool notify) {
    // Compared again, because SwitchOffAllBut also passes toggles that are already off, and
    // listeners it calls may have changed this one.
    if (std::exchange(_isOn, on) == on) return;
    ShowValue();
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::JoinGroup() {
    const Ref<ToggleGroup> group = Group();
    if (!group) return;
    group->_joinedToggles.RemoveAll([](const Weak<Toggle>& toggle) { return !toggle; });
    if (!group->_joinedToggles.Contains(this)) group->_joinedToggles.Add(this);
    if (_isOn) group->SwitchOffAllBut(this, true);
}

void Toggle::ShowValue() const {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

List<Ref<Toggle>> ToggleGroup::Toggles() const {
    return Members().Where([](const Ref<Toggle>& toggle) { return toggle->IsActiveAndEnabled(); });
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    return Toggles().Find([](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
}

void ToggleGroup::Start() {
    const List<Ref<Toggle>> toggles = Toggles();
    if (!AllowSwitchOff && !toggles.IsEmpty() && !ActiveToggle()) toggles.First()->SetIsOn(true);
}

List<Ref<Toggle>> ToggleGroup::Members() const {
    List<Ref<Toggle>> members;
    for (const Weak<Toggle>& toggle : _joinedToggles) {
        if (toggle && toggle->Group().Get() == this) members.Add(toggle);
    }
    return members;
}

// Uses Store because Switch would refuse to turn off an active toggle. Members returns a fresh
// list, so listeners may change the joined toggles during the loop. Disabled members are switched
// off too.
void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    for (const Ref<Toggle>& toggle : Members()) {
        if (toggle.Get() != kept) toggle->Store(false, notify);
    }
}

float Slider::NormalizedValue() const {
    return Math::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Math::Lerp(_minValue, _maxValue, fraction));
}

// Raising the minimum to 5 lifts a value of 2 to 5 and tells listeners. A value that stays still
// goes through Store, because its place within the range moves.
void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
    _fillRect = std::move(rect);
    ShowValue();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    _handleRect = std::move(rect);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

// The parent of the handle, or of the fill when there is no handle, is the track. If it runs from
// -100 to 100, a point at 50 gives 0.75, or 0.25 from right to left.
void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform>& moving = _handleRect ? _handleRect : _fillRect;
    if (!CanOperate() || !moving) return;
    const Ref<RectTransform> track = moving->Parent()->GetRectTransform();
    const Vector2 point = RectUtility::ScreenToLocalPoint(track, event.Position, event.PressCamera);
    const Rect rect = track->GetRect();
    const float fraction = Math::InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], point[Axis()]);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

bool Slider::IsReversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::Store(float value, bool notify) {
    // NaN would never equal the stored value and so would count as a change each time.
    value = std::isnan(value) ? _minValue : Math::Clamp(value, _minValue, _maxValue);
    if (_wholeNumbers) value = Math::Round(value);
    const bool changed = std::exchange(_value, value) != value;
    ShowValue();
    if (changed && notify) OnValueChanged.Invoke(value);
}

// Only the anchors along the slider's axis move. From top to bottom at 0.25, `at` is 0.75: the
// fill spans 0.75 to 1 and both handle anchors sit at 0.75.
void Slider::ShowValue() const {
    const float at = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    const auto span = [this](RectTransform& rect, float from, float to) {
        Vector2 min = rect.AnchorMin();
        Vector2 max = rect.AnchorMax();
        min[Axis()] = from;
        max[Axis()] = to;
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
    };
    if (_fillRect) span(*_fillRect, IsReversed() ? at : 0, IsReversed() ? 1 : at);
    if (_handleRect) span(*_handleRect, at, at);
}

}  // namespace Engine
