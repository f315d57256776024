/*
 * Connects text widgets to the word filters. Inputs check their content when editing ends and
 * report the verdict to listeners; labels mask text before showing it, so Text returns the masked
 * form. Both look up their filter on each use, through GetFilter.
 */
#include "foundation/words/FilteredWidgets.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Oxbow::WordBlocker {

Ref<TextFilter> UIBase::GetFilter() const {
    return _customFilter.empty() ? TextFilterCenter::Default() : TextFilterCenter::GetFilter(_customFilter);
}

void BlockedInputBase::CheckValid(const std::string& content) {
    // CheckWord is true for a blocked word, hence the negation: listeners get true for acceptable
    // text.
    _onValidation.Invoke(!GetFilter()->CheckWord(content));
}

void BlockedInputBase::Watch(InputField& field) {
    field.OnEndEdit.AddListener(BindWeak(this, &BlockedInputBase::CheckValid));
}

void BlockedTextInput::Awake() {
    _inputField = GetComponent<InputField>();
    Watch(*_inputField);
}

void BlockedRichInput::Awake() {
    _inputField = GetComponent<RichInputField>();
    Watch(*_inputField);
}

std::string FilteredLabelBase::FilterContent(const std::string& content) const {
    return GetFilter()->AlterWord(content, _replaceChar);
}

template <class Label>
std::string FilteredLabelOf<Label>::Text() const {
    return _text->GetText();
}

template <class Label>
void FilteredLabelOf<Label>::SetText(const std::string& text) {
    _text->SetText(FilterContent(text));
}

template <class Label>
void FilteredLabelOf<Label>::Awake() {
    _text = GetComponent<Label>();
}

// The template's bodies are in this source file, so each label kind used elsewhere must be
// instantiated here, or linking fails.
template class FilteredLabelOf<Engine::Text>;
template class FilteredLabelOf<Engine::RichText>;

}  // namespace Oxbow::WordBlocker
