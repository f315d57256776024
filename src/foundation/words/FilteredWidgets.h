// Input fields that report blocked words, and labels that mask them.
#pragma once

#include "foundation/words/TextFilter.h"

namespace Engine {
class InputField;
class RichInputField;
class RichText;
class Text;
}  // namespace Engine

namespace Oxbow::WordBlocker {

class UIBase : public Component {
public:
    Ref<TextFilter> GetFilter() const;

protected:
    UIBase() = default;

private:
    /// Empty means the default filter.
    std::string _customFilter;
};

class BlockedInputBase : public UIBase {
public:
    using CheckInputValidCallback = ListenerList<bool>;

    /// Told true for a text without blocked words.
    CheckInputValidCallback& OnValidation() { return _onValidation; }
    virtual void CheckValid(const std::string& content);

protected:
    BlockedInputBase() = default;

    void Watch(InputField& field);

private:
    CheckInputValidCallback _onValidation;
};

class BlockedTextInput : public BlockedInputBase {
protected:
    void Awake() override;

private:
    Ref<InputField> _inputField;
};

class BlockedRichInput : public BlockedInputBase {
protected:
    void Awake() override;

private:
    Ref<RichInputField> _inputField;
};

class FilteredLabelBase : public UIBase {
public:
    virtual std::string Text() const = 0;
    /// Shows the text with its blocked words masked.
    virtual void SetText(const std::string& text) = 0;

    std::string FilterContent(const std::string& content) const;

private:
    char16_t _replaceChar = u'*';
};

/// A label of the engine's kind `Label` that masks what it is given.
template <class Label>
class FilteredLabelOf : public FilteredLabelBase {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;

protected:
    void Awake() override;

private:
    Ref<Label> _text;
};

class FilteredText : public FilteredLabelOf<Engine::Text> {};

class FilteredRichText : public FilteredLabelOf<Engine::RichText> {};

}  // namespace Oxbow::WordBlocker
