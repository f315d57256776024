// Sets labels and images from text keys:  LanguageExtendRichText::SetLang(_title, "settings_level", level)
#pragma once

#include "base/Format.h"
#include "foundation/language/LanguageManager.h"

namespace Engine {
class Image;
class RichText;
class Text;
}  // namespace Engine

namespace Language {

/// What both kinds of label can do. Operations that need the label's `LanguageBase` do nothing without one.
class LanguageExtendLabel {
public:
    /// A plain or a rich text.
    using Label = const Ref<Component>&;

    /// Shows the key's text, or the key itself when it has none. Without arguments, braces stay as they are.
    template <class... Args>
    static void SetLang(Label label, const std::string& key, const Args&... arguments) {
        SetLang(label, key, List<FormatArg>{FormatArg(arguments)...});
    }
    static void SetLang(Label label, const std::string& key, const List<FormatArg>& arguments = {});

    /// `SetLang` with the key of the label's `LanguageBase`.
    template <class... Args>
    static void SetLangBy(Label label, const Args&... arguments) {
        SetLangBy(label, List<FormatArg>{FormatArg(arguments)...});
    }
    static void SetLangBy(Label label, const List<FormatArg>& arguments = {});

    /// `SetLang` with a text instead of a key.
    template <class... Args>
    static void SetLanguageText(Label label, const std::string& data, const Args&... arguments) {
        SetLanguageText(label, data, List<FormatArg>{FormatArg(arguments)...});
    }
    static void SetLanguageText(Label label, const std::string& data, const List<FormatArg>& arguments = {});

    /// Changes the key of the label's `LanguageBase`; `set` also shows it.
    static void SetLangKey(Label label, const std::string& key, bool set = true);
    /// Runs `callback` on a change of language, instead of showing the key again.
    static void OnLangEvent(Label label, LanguageManager::EventFunc callback);
    static void ExecuteLangEvent(Label label);
};

class LanguageExtendText : public LanguageExtendLabel {
public:
    using LanguageExtendLabel::SetLang;

    /// Shows the built-in picture that the key of the image's `LanguageBase` names, at its own size.
    static void SetLang(const Ref<Engine::Image>& image);
    /// The text for the key of the label's `LanguageBase`.
    static std::optional<std::string> GetLang(Label label);
};

class LanguageExtendRichText : public LanguageExtendLabel {};

}  // namespace Language

using Language::LanguageExtendRichText;
using Language::LanguageExtendText;
