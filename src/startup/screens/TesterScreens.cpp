// The row of the testers' label editor.
#include "startup/screens/TesterScreens.h"

#include "base/Parse.h"
#include "engine/reflect/TypeOf.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace App::Loading {

// Shows a player label as name, type and editable text, and reads the edit back. SetLabel comes
// first, since its `isString` decides whether GetValue returns the text as it stands or parses it.
void TestUserLabelSetterItem::SetLabel(const std::string& label, bool isString, const std::string& value) {
    _label->SetText(label);
    _type->SetText(isString ? "String" : "Integer");
    _value->SetText(value);
    _isString = isString;
}

std::pair<std::string, Value> TestUserLabelSetterItem::GetValue() const {
    const std::string& text = _value->GetText();
    return {_label->GetText(), _isString ? Value::From(text) : Value::From(ParseInt64(text))};
}

}  // namespace App::Loading
