// The parts of two screens for testers. The game opens neither: a script that does also drives them.
#pragma once

#include "engine/reflect/Value.h"
#include "foundation/layers/LayerContent.h"

namespace Engine {
class Dropdown;
class InputField;
class Text;
}  // namespace Engine

namespace Oxbow::UI {
class Button;
}

namespace App::Loading {

/// The choice of a server.
class TestServerSetter : public LayerContent {
public:
    Action<std::string> ResultReceiver;

private:
    [[maybe_unused]] Ref<Dropdown> _dropdown;
};

/// One label of the player, and its value to edit.
class TestUserLabelSetterItem : public Component {
public:
    void SetLabel(const std::string& label, bool isString, const std::string& value);
    /// The label's name, and a text or a 64-bit integer. Throws `FormatError` for a number that cannot be read.
    std::pair<std::string, Value> GetValue() const;

private:
    Ref<Text> _label;
    Ref<Text> _type;
    Ref<InputField> _value;
    bool _isString = false;
};

class TestUserLabelSetter : public LayerContent {
public:
    Action<> LayerClosed;

private:
    [[maybe_unused]] Ref<TestUserLabelSetterItem> _itemTemplate;
    [[maybe_unused]] Ref<Transform> _content;
    [[maybe_unused]] Ref<Oxbow::UI::Button> _btnConfirm;
    [[maybe_unused]] Ref<Oxbow::UI::Button> _btnCancel;
    [[maybe_unused]] List<Ref<TestUserLabelSetterItem>> _items;
};

}  // namespace App::Loading
