// One line of text that the player edits.
#pragma once

#include "engine/ui/Controls.h"

namespace Engine {

class Text;

enum class InputContentType { Standard, IntegerNumber };

/// Shows its text, without reading tags, in a label. Editing ends with enter, escape or a press elsewhere.
class InputField : public Selectable {
public:
    ListenerList<std::string> OnValueChanged;
    ListenerList<std::string> OnEndEdit;

    const std::string& GetText() const { return _text; }
    /// Drops what the content type and the limit do not allow.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    /// In UTF-16 units; 0 is no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type) { _contentType = type; }

    const Ref<Text>& TextComponent() const { return _textComponent; }
    void SetTextComponent(Ref<Text> label);
    /// Shown while the text is empty; may be absent.
    const Ref<Graphic>& Placeholder() const { return _placeholder; }
    void SetPlaceholder(Ref<Graphic> graphic);
    /// The area whose width the shown text keeps within; the label's own rectangle when none is set.
    const Ref<RectTransform>& TextViewport() const { return _textViewport; }
    void SetTextViewport(Ref<RectTransform> viewport) { _textViewport = std::move(viewport); }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnCancel() override;
    void OnKey(Key key) override;
    void OnText(const std::string& text) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Inserts what is allowed of `typed` into `text` at the byte `at`, and gives the byte after it.
    int InsertAllowed(std::string& text, int at, const std::string& typed) const;
    void Edit(std::string text, int caret, bool notify);
    void MoveCaret(int caret);
    void ShowText();
    void ShowCaret();

    std::string _text;
    int _characterLimit = 0;
    InputContentType _contentType = InputContentType::Standard;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<RectTransform> _textViewport;

    bool _focused = false;
    std::string _textBeforeEditing;
    // Bytes of `_text`.
    int _caretByte = 0;
    int _firstShownByte = 0;
    float _caretMovedAt = 0;
    Ref<Image> _blinkingCaret;
};

/// The kind of field that is made for a `RichText`; it edits in the same way.
class RichInputField : public InputField {};

}  // namespace Engine
