/*
 * Shows a typed number code one character to a cell, while the typing itself goes to an input
 * field kept out of sight. On waking it finds or builds the cells and then the field, and
 * ApplyDigitCount fits both to the digit count. A tap on the widget focuses the field; its changes
 * come back through ShowValue, which fills the cells and tells the listeners. SetValue takes the
 * same last step without going through the field's own event.
 */
#include "ui/common/widgets/SerialNumberInputBox.h"

namespace App::UI {

namespace {

// Caps the cells made here, not those a template brings. A digit count of 20 without template
// cells makes 16, and ApplyDigitCount then lowers the count to 16.
constexpr int MostCreatedCells = 16;
constexpr Vector2 OffScreen{-10000, 0};

// With both anchors on one point the size delta is the actual size, whatever the parent measures.
void Place(const Ref<RectTransform>& rect, Vector2 anchor, Vector2 position, float size) {
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta({size, size});
}

}  // namespace

void SerialNumberInputBox::Awake() {
    // The order matters: ApplyDigitCount lays out the cells and writes to the input without
    // checking that it exists.
    EnsureCells();
    EnsureInput();
    ApplyDigitCount();
}

void SerialNumberInputBox::OnEnable() {
    _hiddenInput->OnValueChanged.AddListener(BindWeak(this, &SerialNumberInputBox::ShowValue));
}

void SerialNumberInputBox::OnDisable() {
    if (_hiddenInput) _hiddenInput->OnValueChanged.RemoveListener(BindWeak(this, &SerialNumberInputBox::ShowValue));
}

void SerialNumberInputBox::EnsureCells() {
    if (!_cellsRoot) _cellsRoot = GetTransform()->Find("Cells");
    if (!_cellsRoot) return;
    // Inactive labels are included, so template cells that start hidden still count as cells.
    _cellTexts = _cellsRoot->GetComponentsInChildren<Text>(true);
    if (!_cellTexts.IsEmpty()) return;
    for (int i = 0; i < std::clamp(_digitCount, 1, MostCreatedCells); ++i) CreateCell(i);
}

void SerialNumberInputBox::CreateCell(int index) {
    const auto cell = GameObject::CreateUi(Format("Cell_{0}", index), _cellsRoot);
    const auto frame = cell->AddComponent<Image>();
    frame->SetSprite(_cellBorderSprite);
    // Without a border sprite the image is a plain block in the background colour.
    frame->SetColor(_cellBorderSprite ? _cellBorderColor : _cellBackgroundColor);
    if (_cellBorderSprite) frame->SetType(ImageType::Sliced);
    frame->SetRaycastTarget(false);

    const auto label = GameObject::CreateUi("Text", cell->GetTransform());
    label->GetRectTransform()->Stretch();
    const auto text = AddLabel(label, _fontSize, _textColor);
    text->SetRaycastTarget(false);
    _cellTexts.Add(text);
}

void SerialNumberInputBox::EnsureInput() {
    if (!_hiddenInput) _hiddenInput = GetComponentInChildren<InputField>(true);
    if (_hiddenInput) return;
    const auto object = GameObject::CreateUi("HiddenInput", GetTransform());
    // The field stays active but far outside the view, because FocusInput refuses an inactive one.
    Place(object->GetRectTransform(), {0, 0}, OffScreen, 1);
    const auto label = AddLabel(object, 1, Color::Clear);
    _hiddenInput = object->AddComponent<RichInputField>();
    _hiddenInput->SetTextViewport(object->GetRectTransform());
    _hiddenInput->SetTextComponent(label);
    _hiddenInput->SetTargetGraphic(label);
}

Ref<Text> SerialNumberInputBox::AddLabel(const Ref<GameObject>& object, float size, Color color) const {
    const auto label = object->AddComponent<RichText>();
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetFont(_fontAsset);
    return label;
}

void SerialNumberInputBox::SetDigitCount(int count) {
    count = std::max(count, 1);
    // Without cells the new count is dropped. With them, an unchanged count skips the new layout,
    // which would blank the cells.
    if (!_cellTexts.IsEmpty() && std::exchange(_digitCount, count) != count) ApplyDigitCount();
}

void SerialNumberInputBox::ApplyDigitCount() {
    if (_cellTexts.IsEmpty()) return;
    _digitCount = std::clamp(_digitCount, 1, _cellTexts.Count());
    for (int i = 0; i < _cellTexts.Count(); ++i) {
        const Ref<Transform> label = _cellTexts[i]->GetTransform();
        const Ref<GameObject> cell = (label->Parent() ? label->Parent() : label)->GetGameObject();
        cell->SetName(Format("Cell_{0}", i));
        cell->SetActive(i < _digitCount);
        // Centres the row on the middle of its parent. Four cells of 80 with a spacing of 8 stand
        // at -132, -44, 44 and 132.
        const float x = (_cellSize + _cellSpacing) * (i - (_digitCount - 1) * 0.5f);
        if (i < _digitCount) Place(cell->GetRectTransform(), {0.5f, 0.5f}, {x, 0}, _cellSize);
        _cellTexts[i]->SetText("");
    }
    _hiddenInput->SetCharacterLimit(_digitCount);
    _hiddenInput->SetContentType(InputContentType::IntegerNumber);

    _clickReceiver = GetGameObject()->GetOrAddComponent<Image>();
    _clickReceiver->SetColor(Color::Clear);
    const auto button = GetGameObject()->GetOrAddComponent<StandardButton>();
    button->SetTransition(SelectableTransition::None);
    // Removing first keeps a single handler on the button, as this runs again whenever the count
    // changes.
    button->OnClick.RemoveListener(BindWeak(this, &SerialNumberInputBox::FocusInput));
    button->OnClick.AddListener(BindWeak(this, &SerialNumberInputBox::FocusInput));
    SetAllowInputResponse(_allowInputResponse);
}

void SerialNumberInputBox::SetAllowInputResponse(bool allow) {
    // The flag is kept even before the parts exist; ApplyDigitCount passes it on once they do.
    _allowInputResponse = allow;
    if (_clickReceiver) _clickReceiver->SetRaycastTarget(allow);
    if (const auto button = GetComponent<StandardButton>()) button->SetInteractable(allow);
    if (_hiddenInput) _hiddenInput->SetInteractable(allow);
}

void SerialNumberInputBox::SetValue(const std::string& value) {
    if (_cellTexts.IsEmpty() || !_hiddenInput) return;
    _hiddenInput->SetTextWithoutNotify(value);
    // Reads the text back, so the cells show what the field holds. As the field was set silently,
    // OnValueChanged goes out once, from ShowValue.
    ShowValue(GetValue());
}

void SerialNumberInputBox::ShowValue(const std::string& value) {
    // Cells past the end are blanked: "407" in four cells gives 4, 0, 7 and an empty one.
    for (int i = 0; i < _cellTexts.Count(); ++i)
        _cellTexts[i]->SetText(i < std::ssize(value) ? value.substr(i, 1) : "");
    OnValueChanged.InvokeSafe(value);
}

void SerialNumberInputBox::FocusInput() {
    if (_hiddenInput && _hiddenInput->IsActiveAndEnabled()) _hiddenInput->ActivateInputField();
}

}  // namespace App::UI
