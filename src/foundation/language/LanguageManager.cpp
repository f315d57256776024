/*
 * Loads the list of languages and the texts of one of them, answers lookups by key and tells
 * handlers about a change. The constructor reads the list, chooses a language and passes it to
 * `SetLanguage`, which also serves later changes. The order there matters: the fallback font is
 * found through keys in the new texts, and the handlers run last because they read both.
 */
#include "foundation/language/LanguageManager.h"

#include <filesystem>

#include "base/Text.h"
#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/text/Font.h"
#include "foundation/JsonAsset.h"
#include "foundation/Static.h"
#include "foundation/extend/EngineExtend.h"
#include "startup/assets/AssetRef.h"

using Language::ConfigurationData;

namespace {

constexpr const char* FallbackLanguage = "English";

Oxbow::Static<Ref<LanguageManager>> instance;

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

LanguageManager::LanguageManager() {
    const auto entries = Oxbow::LoadJson<List<ConfigurationData>>("LanguageConfig");
    for (const auto& entry : entries) _cfgs.Set(entry.name, entry);
    SetLanguage(ChooseFirstLanguage(entries));
}

Ref<LanguageManager> LanguageManager::Instance() {
    // Stored only once the constructor has finished, so nothing that runs inside it may call
    // `Instance()`: that would find none and start another manager.
    if (!*instance) *instance = New<LanguageManager>();
    return *instance;
}

// Lets a component that is being destroyed skip its removal, where `Instance()` would build a
// manager and load its files just for that.
bool LanguageManager::HasInstance() {
    return *instance != nullptr;
}

void LanguageManager::SetLanguage(const std::string& name) {
    // The name is compared before the fallback applies, so an unlisted name loads "English" again
    // and runs the handlers even when that is already current.
    if (!_curLanguage.empty() && _curLanguage == name) return;
    const bool listed = _cfgs.ContainsKey(name);
    if (!listed) Log::Error("不支持该语言 " + name);
    const std::string chosen = listed ? name : FallbackLanguage;
    languagesData = Oxbow::LoadJson<Map<std::string, std::string>>(chosen);
    _curLanguage = chosen;
    RefreshFallbackFont();

    // Mends an error on a label that another's refresh destroyed: the callback of a destroyed label is skipped.
    const List<EventFunc> snapshot = _handler;
    // Handlers may add or remove others, as only `_handler` changes and not the list walked here.
    // One added now first runs at the next change.
    for (const EventFunc& handler : snapshot) handler.InvokeSafe();
}

std::string LanguageManager::GetLanguage(const std::string& key, const std::string& defaultValue) const {
    std::optional<std::string> value;
    // The default stands in only for a missing key; a key whose text is empty gives that empty
    // text.
    return GetLanguage(key, value) ? *value : defaultValue;
}

bool LanguageManager::GetLanguage(const std::string& key, std::optional<std::string>& value) const {
    const std::string* text = languagesData.Find(key);
    if (!text) Log::Warning("键值不存在:" + key);
    value = text ? std::optional(*text) : std::nullopt;
    return text != nullptr;
}

void LanguageManager::AddEventHandler(const EventFunc& handler) {
    _handler.Add(handler);
}

void LanguageManager::RemoveEventHandler(const EventFunc& handler) {
    _handler.Remove(handler);
}

void LanguageManager::RefreshFallbackFont() {
    const Ref<AssetRef> packed = AssetRef::Parse(GetLanguage("default_font_extra"));
    _fallbackFont = packed ? packed->Load<Font>() : nullptr;
    // Reached both when the text names no packed font and when that font fails to load.
    if (!_fallbackFont) _fallbackFont = LoadDeviceFont();
}

List<std::string> LanguageManager::GetLanguagesDescribe() const {
    return _cfgs.Values().Select([](const ConfigurationData& entry) { return entry.describe; });
}

std::string LanguageManager::GetLanguageName(int theIndex) const {
    for (const auto& [name, entry] : _cfgs) {
        if (entry.index == theIndex) return name;
    }
    return "en";
}

Ref<GameObject> LanguageManager::GetPrefab(const std::string& key) const {
    const std::string name = GetLanguage(key);
    const Ref<GameObject> prefab = Resources::Load<GameObject>("Language/Prefab/" + name);
    if (!prefab) Log::Error("没有找到预制体 " + name);
    return prefab;
}

// The new manager chooses its language afresh, so the stored preference counts again, not the
// language that was current here.
void LanguageManager::Clear() {
    _cfgs.Clear();
    languagesData.Clear();
    *instance = New<LanguageManager>();
}

std::string LanguageManager::GetTransPath(const Ref<Transform>& transform) {
    return EngineExtend::GetFullName(transform);
}

std::string LanguageManager::ChooseFirstLanguage(const List<ConfigurationData>& entries) const {
    const std::string stored = Preferences::GetString(LanguageIdentify);
    // Not checked against the list here: `SetLanguage` does that and falls back if the name is not
    // in it.
    if (!stored.empty()) return stored;
    const std::string system = Application::SystemLanguage();
    if (_cfgs.ContainsKey(system)) return system;
    for (const ConfigurationData& entry : entries) {
        if (entry.index == 0) return entry.name;
    }
    Log::Error("语言种类配置文件中，没有Default标识!");
    return FallbackLanguage;
}

Ref<Font> LanguageManager::LoadDeviceFont() const {
    const std::string name = GetLanguage("default_font_name_android");
    if (name.empty()) return nullptr;
    const List<std::string> paths = Font::InstalledPaths();
    // An exact file name wins over a partial one wherever it stands. For "Noto", the paths
    // "NotoSans.ttf" and "noto.otf" give the second; without "noto.otf", the next search takes
    // "NotoSans.ttf".
    std::string path = paths.Find([&](const auto& file) { return Strings::EqualsIgnoreCase(StemOf(file), name); });
    if (path.empty())
        path = paths.Find([&](const auto& file) { return Strings::ContainsIgnoreCase(StemOf(file), name); });
    if (path.empty()) return nullptr;
    Log::Info("Create Font {0}", StemOf(path));
    return New<Font>(path);
}
