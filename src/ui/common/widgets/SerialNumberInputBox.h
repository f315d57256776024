// The input of a number code, shown one digit to a cell.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Prelude.h"

namespace App::UI {

/// The typing goes to a hidden input. Whatever the template leaves out of that and of the cells is made on waking.
class SerialNumberInputBox : public Component {
public:
    Action<std::string> OnValueChanged;

    int DigitCount() const { return _digitCount; }
    /// Makes no new cells.
    void SetDigitCount(int count);

    std::string Value() const { return GetValue(); }
    std::string GetValue() const { return _hiddenInput ? _hiddenInput->GetText() : ""; }
    void SetValue(const std::string& value);
    void Clear() { SetValue(""); }

    bool AllowInputResponse() const { return _allowInputResponse; }
    void SetAllowInputResponse(bool allow);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureCells();
    void CreateCell(int index);
    void EnsureInput();
    Ref<Text> AddLabel(const Ref<GameObject>& object, float size, Color color) const;
    void ApplyDigitCount();
    void ShowValue(const std::string& value);
    void FocusInput();

    int _digitCount = 10;
    float _cellSize = 80;
    float _cellSpacing = 8;
    Ref<Sprite> _cellBorderSprite;
    Ref<Font> _fontAsset;
    float _fontSize = 44;
    Color _cellBorderColor{0.2f, 0.8f, 0.3f, 1};
    Color _cellBackgroundColor{1, 1, 1, 1};
    Color _textColor{0, 0, 0, 1};
    bool _allowInputResponse = true;
    Ref<Transform> _cellsRoot;

    Ref<InputField> _hiddenInput;
    Ref<Image> _clickReceiver;
    List<Ref<Text>> _cellTexts;
};

}  // namespace App::UI
