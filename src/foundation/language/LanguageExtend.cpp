/*
 * Turns keys into text or pictures and puts them on labels and images. A text call goes from the
 * key through `TextOrKey` to `SetLanguageText`, which alone writes to the label. The other calls
 * find the `LanguageBase` on the same object and use its key or its handler.
 */
#include "foundation/language/LanguageExtend.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/language/LanguageComponents.h"

namespace Language {

namespace {

std::string TextOrKey(const std::string& key) {
    std::optional<std::string> text;
    // `GetLanguage` logs its own warning on a miss, so a missing key gives two.
    if (LanguageManager::Instance()->GetLanguage(key, text)) return *text;
    Log::Warning("Text键值不存在:" + key);
    return key;
}

}  // namespace

// For a ready-made list this overload wins over the variadic template, which is how the templates
// end here instead of calling themselves.
void LanguageExtendLabel::SetLang(Label label, const std::string& key, const List<FormatArg>& arguments) {
    SetLanguageText(label, TextOrKey(key), arguments);
}

// The arguments are not kept. On the next change of language a label's default handler shows the
// text with its braces, unless `OnLangEvent` has set a callback that fills them.
void LanguageExtendLabel::SetLangBy(Label label, const List<FormatArg>& arguments) {
    if (const auto language = label->GetComponent<LanguageBase>()) SetLang(label, language->key, arguments);
}

void LanguageExtendLabel::SetLanguageText(Label label, const std::string& data, const List<FormatArg>& arguments) {
    Cast<Text>(label)->SetText(arguments.IsEmpty() ? data : FormatList(data, arguments));
}

void LanguageExtendLabel::SetLangKey(Label label, const std::string& key, bool set) {
    const auto language = label->GetComponent<LanguageBase>();
    if (!language) return;
    if (set) {
        language->SetContents(key);
    } else {
        // The label keeps its old text until something shows the key, such as `SetLangBy` with
        // arguments.
        language->key = key;
    }
}

// Call this after the component's `Awake`, which with `FollowLanguage` replaces an earlier
// callback by its own handler.
void LanguageExtendLabel::OnLangEvent(Label label, LanguageManager::EventFunc callback) {
    if (const auto language = label->GetComponent<LanguageBase>()) language->SetEventFunc(std::move(callback));
}

void LanguageExtendLabel::ExecuteLangEvent(Label label) {
    if (const auto language = label->GetComponent<LanguageBase>()) language->ExecuteEventFunc();
}

void LanguageExtendText::SetLang(const Ref<Image>& image) {
    const auto language = image->GetComponent<LanguageBase>();
    if (!language) return;
    std::optional<std::string> picture;
    if (!LanguageManager::Instance()->GetLanguage(language->key, picture)) {
        Log::Warning("Image键值不存在:" + language->key);
        return;
    }
    // The text is a file name: "flag" loads "Language/Picture/flag". The size is set after the
    // sprite because it comes from it.
    image->SetSprite(Resources::Load<Sprite>("Language/Picture/" + *picture));
    image->SetNativeSize();
}

// `nullopt` means that the label has no `LanguageBase`; a key without text comes back as itself.
std::optional<std::string> LanguageExtendText::GetLang(Label label) {
    const auto language = label->GetComponent<LanguageBase>();
    return language ? std::optional(TextOrKey(language->key)) : std::nullopt;
}

}  // namespace Language
