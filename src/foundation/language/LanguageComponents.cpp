#include "foundation/language/LanguageComponents.h"

#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Language {

void LanguageBase::SetContents(const std::string& theLanguageContentKey) {
    key = theLanguageContentKey;
    OnSet();
}

void LanguageBase::SetEventFunc(LanguageManager::EventFunc func) {
    RemoveFunc();
    func_event = std::move(func);
    LanguageManager::Instance()->AddEventHandler(func_event);
}

void LanguageBase::RemoveFunc() {
    if (!func_event || !LanguageManager::HasInstance()) return;
    LanguageManager::Instance()->RemoveEventHandler(func_event);
}

void LanguageBase::Awake() {
    if (condition & ShowOnAwake) OnSet();
    if (condition & FollowLanguage) SetEventFunc(BindWeak(this, &LanguageBase::OnSet));
}

void LanguageText::OnSet() {
    // Taken here rather than at wake-up: a fill of a label on an inactive object would fail on the missing label.
    if (!_text) _text = GetComponent<Text>();
    LanguageExtendText::SetLang(_text, key);
}

void LanguageRichText::OnSet() {
    // Taken here rather than at wake-up: a fill of a label on an inactive object would fail on the missing label.
    if (!_text) _text = GetComponent<RichText>();
    ApplyFallbackFont();
    LanguageExtendRichText::SetLang(_text, key);
}

void LanguageRichText::ApplyFallbackFont() {
    const Ref<Font> fallback = LanguageManager::Instance()->FallbackFont();
    if (!fallback) return;
    List<Ref<Font>>& fallbacks = _text->GetFont()->Fallbacks;
    if (fallbacks.IsEmpty()) fallbacks.Resize(1);
    fallbacks.First() = fallback;
}

void LanguageImage::OnSet() {
    LanguageExtendText::SetLang(GetComponent<Image>());
}

void LanguagePrefab::OnSet() {
    const Ref<GameObject> prefab = LanguageManager::Instance()->GetPrefab(key);
    if (!prefab) return;
    const Ref<Transform> instance = Instantiate(prefab, GetTransform())->GetTransform();
    DestroyImmediate(targetTransform->GetGameObject());
    targetTransform = instance;
}

}  // namespace Language
