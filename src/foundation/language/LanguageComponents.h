// Components that show the text, picture or object of a key, and follow the language.
#pragma once

#include "foundation/language/LanguageExtend.h"

namespace Language {

class LanguageBase : public Component {
public:
    static constexpr int ShowOnAwake = 1;
    static constexpr int FollowLanguage = 2;

    /// Sets the key and shows it.
    void SetContents(const std::string& theLanguageContentKey);

    /// Replaces what runs on a change of language, also while the object is inactive.
    void SetEventFunc(LanguageManager::EventFunc func);
    void RemoveFunc();
    void ExecuteEventFunc() { func_event.Invoke(); }

    std::string key;
    int condition = ShowOnAwake | FollowLanguage;

protected:
    void Awake() override;
    void OnDestroy() override { RemoveFunc(); }
    virtual void OnSet() = 0;

private:
    LanguageManager::EventFunc func_event;
};

class ONE_PER_OBJECT REQUIRES_COMPONENT(Engine::Text) LanguageText : public LanguageBase {
protected:
    void OnSet() override;

private:
    Ref<Engine::Text> _text;
};

class REQUIRES_COMPONENT(Engine::RichText) LanguageRichText : public LanguageBase {
protected:
    void OnSet() override;

private:
    void ApplyFallbackFont();

    Ref<Engine::RichText> _text;
};

class REQUIRES_COMPONENT(Engine::Image) LanguageImage : public LanguageBase {
protected:
    void OnSet() override;
};

class LanguagePrefab : public LanguageBase {
public:
    /// The child that is shown now.
    Ref<Transform> targetTransform;

protected:
    void OnSet() override;
};

}  // namespace Language
