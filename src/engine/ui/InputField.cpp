/*
 * Edits one line of UTF-8 text and shows in a label the part that fits. Typed, pasted and assigned
 * text is filtered by `InsertAllowed`, stored by `Edit`, and shown through `MoveCaret` and
 * `ShowText`. The caret and the first shown byte are offsets into the whole text, while the label
 * counts from its own start, so `_firstShownByte` is added or subtracted between the two. Focus
 * begins in `ActivateInputField` and ends in `DeactivateInputField`; in between, `LateUpdate`
 * keeps the caret in place.
 */
#include "engine/ui/InputField.h"

#include "base/Text.h"
#include "engine/host/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr float BlinkSeconds = 1;
constexpr float CaretWidthPerFontSize = 0.08f;
constexpr float CaretHeightPerFontSize = 1.15f;
constexpr char32_t DeleteCharacter = 0x7f;

int ByteCount(const std::string& text) {
    return static_cast<int>(text.size());
}

/// The start of the character before (`step` -1) or after (1) the one at `at`, kept within the text.
int Neighbour(const std::string& text, int at, int step) {
    // UTF-8 continuation bytes have the form 10xxxxxx. In a text of a one-byte and a two-byte
    // character, going back from 3 passes byte 2 and stops at 1.
    const auto isContinuation = [&](int index) { return (text[index] & 0xc0) == 0x80; };
    at += step;
    while (at > 0 && at < ByteCount(text) && isContinuation(at)) at += step;
    return Math::Clamp(at, 0, ByteCount(text));
}

// A minus may stand only at the start, and nothing may go in front of one: at 0, "12" accepts a
// minus and "-12" accepts nothing.
bool FitsInteger(const std::string& text, int at, char32_t letter) {
    if (at == 0 && text.starts_with('-')) return false;
    return Strings::IsDigit(letter) || (letter == '-' && at == 0);
}

/// The label's x of the gap before the character that starts at `byte`.
float GapPosition(Text& label, int byte) {
    const List<TextCharacter>& characters = label.GetTextInfo().Characters;
    for (const TextCharacter& character : characters) {
        if (character.SourceIndex >= byte) return character.Left;
    }
    if (!characters.IsEmpty()) return characters.Last().Right;
    // An empty label has no character to measure from, so the column of its alignment, 0, 1 or 2,
    // puts the caret at the left, middle or right.
    constexpr int AlignmentsPerRow = 3;
    const float across = static_cast<float>(static_cast<int>(label.Alignment()) % AlignmentsPerRow) / 2;
    return Math::Lerp(label.GetRect().XMin(), label.GetRect().XMax(), across);
}

}  // namespace

void InputField::SetText(const std::string& text) {
    std::string allowed;
    // Filtering into an empty string makes the limit count from zero and leaves the caret at the
    // end.
    const int end = InsertAllowed(allowed, 0, text);
    Edit(std::move(allowed), end, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    std::string allowed;
    const int end = InsertAllowed(allowed, 0, text);
    Edit(std::move(allowed), end, false);
}

void InputField::SetTextComponent(Ref<Text> label) {
    _textComponent = std::move(label);
    ShowText();
}

void InputField::SetPlaceholder(Ref<Graphic> graphic) {
    _placeholder = std::move(graphic);
    ShowText();
}

void InputField::ActivateInputField() {
    if (_focused || !CanOperate()) return;
    // Set before `Select`, so that an `OnSelect` arising from it returns at the check above.
    _focused = true;
    _textBeforeEditing = _text;
    Select();
    MoveCaret(ByteCount(_text));
}

void InputField::DeactivateInputField() {
    // The flag drops first, so that a deselection caused below cannot end the editing twice and
    // repeat `OnEndEdit`.
    if (!std::exchange(_focused, false)) return;
    if (PointerSystem::Selected() == GetGameObject()) PointerSystem::SetSelected(nullptr);
    if (const Ref<Image> caret = std::exchange(_blinkingCaret, nullptr)) Destroy(caret->GetGameObject());
    ShowText();
    OnEndEdit.Invoke(_text);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    ActivateInputField();
    if (!_focused || !_textComponent) return;
    // Read after activation, which may have scrolled a long text to its end, so that the gap and
    // `_firstShownByte` refer to the same shown part.
    const TextInfo& info = _textComponent->GetTextInfo();
    const int gap = info.FindCaret(
        RectUtility::ScreenToLocalPoint(_textComponent->GetTransform(), event.Position, event.PressCamera));
    const int shownBytes = ByteCount(_textComponent->GetText());
    // The gap after the last character has no entry of its own and stands for the end of the shown
    // text.
    MoveCaret(_firstShownByte + (info.Characters.HasIndex(gap) ? info.Characters[gap].SourceIndex : shownBytes));
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnCancel() {
    if (!_focused) return;
    // Restored while still focused, so that `OnEndEdit` receives the old text. `OnValueChanged` is
    // also invoked if the text had changed.
    SetText(_textBeforeEditing);
    DeactivateInputField();
}

void InputField::OnKey(Key key) {
    if (!_focused) return;
    const int before = Neighbour(_text, _caretByte, -1);
    const int after = Neighbour(_text, _caretByte, 1);
    switch (key) {
        // At the start `before` equals the caret, so the text stays the same and `Edit` returns
        // without an event. Delete at the end works alike.
        case Key::Backspace: return Edit(_text.substr(0, before) + _text.substr(_caretByte), before, true);
        case Key::Delete: return Edit(_text.substr(0, _caretByte) + _text.substr(after), _caretByte, true);
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(after);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(ByteCount(_text));
        case Key::Enter: return DeactivateInputField();
        default: return;
    }
}

void InputField::OnText(const std::string& text) {
    if (!_focused) return;
    std::string edited = _text;
    const int caret = InsertAllowed(edited, _caretByte, text);
    Edit(std::move(edited), caret, true);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::LateUpdate() {
    // Checked before the caret is shown, as `ShowCaret` would otherwise create a new one for a
    // field that has just lost the focus.
    if (_focused && !IsInteractable()) DeactivateInputField();
    if (_focused && _textComponent) ShowCaret();
}

int InputField::InsertAllowed(std::string& text, int at, const std::string& typed) const {
    int length = Strings::Utf16Length(text);
    for (const char32_t letter : Strings::ToUtf32(typed)) {
        // Line breaks and tabs are dropped here too, so several pasted lines join into one.
        if (letter < ' ' || letter == DeleteCharacter) continue;
        if (_contentType == InputContentType::IntegerNumber && !FitsInteger(text, at, letter)) continue;
        std::string encoded;
        Strings::AppendCodePoint(encoded, letter);
        length += Strings::Utf16Length(encoded);
        // Stops instead of skipping, so that no later, shorter character slips in. With a limit of
        // 5 and four units present, a character of two units ends the insertion.
        if (_characterLimit > 0 && length > _characterLimit) break;
        text.insert(at, encoded);
        at += ByteCount(encoded);
    }
    return at;
}

void InputField::Edit(std::string text, int caret, bool notify) {
    if (text == _text) return;
    _text = std::move(text);
    // The old offset may lie past the new end or inside a character. `ShowText`, called through
    // `MoveCaret`, moves it forward again as far as the caret needs.
    _firstShownByte = 0;
    MoveCaret(caret);
    if (notify) OnValueChanged.Invoke(_text);
}

void InputField::MoveCaret(int caret) {
    _caretByte = caret;
    // Restarts the blink, so the caret is visible right after it moves.
    _caretMovedAt = Time::UnscaledSeconds();
    ShowText();
}

// A text that is too long shows the part around the caret, or its beginning when it is not being edited.
void InputField::ShowText() {
    if (_placeholder) _placeholder->SetEnabled(_text.empty());
    if (!_textComponent) return;
    _textComponent->SetSupportRichText(false);
    _textComponent->SetWrap(false);
    _textComponent->SetShrinkToFit(false);

    const float width = _textViewport ? _textViewport->Size().x : _textComponent->GetRect().width;
    const auto fitsUpTo = [&](int end) {
        return _textComponent->Measure(_text.substr(_firstShownByte, end - _firstShownByte)).x <= width;
    };
    // The start first falls back to the caret if that lies before it, then advances until the
    // caret fits; the end then grows while another character fits. With room for four equal
    // letters of "abcdefg", a start of 0 and the caret at 6, the start becomes 2 and "cdef" is
    // shown.
    int end = _focused ? _caretByte : 0;
    _firstShownByte = Math::Min(_firstShownByte, end);
    while (_firstShownByte < end && !fitsUpTo(end)) _firstShownByte = Neighbour(_text, _firstShownByte, 1);
    while (end < ByteCount(_text) && fitsUpTo(Neighbour(_text, end, 1))) end = Neighbour(_text, end, 1);
    _textComponent->SetText(_text.substr(_firstShownByte, end - _firstShownByte));
}

void InputField::ShowCaret() {
    if (!_blinkingCaret) {
        _blinkingCaret = GameObject::CreateUi("Caret", _textComponent->GetTransform())->AddComponent<Image>();
        _blinkingCaret->SetRaycastTarget(false);
    }
    const Ref<RectTransform> rect = _blinkingCaret->GetRectTransform();
    rect->SetSizeDelta(Vector2{CaretWidthPerFontSize, CaretHeightPerFontSize} * _textComponent->FontSize());
    rect->SetLocalPosition(
        {GapPosition(*_textComponent, _caretByte - _firstShownByte), _textComponent->GetRect().Center().y});
    _blinkingCaret->SetColor(_textComponent->GetColor());
    // Visible for the first half of each period: 2.3 seconds after a move the remainder is 0.3 and
    // it shows, at 2.7 it is hidden.
    _blinkingCaret->SetEnabled(Math::Repeat(Time::UnscaledSeconds() - _caretMovedAt, BlinkSeconds) < BlinkSeconds / 2);
}

}  // namespace Engine
