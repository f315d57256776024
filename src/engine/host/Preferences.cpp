// Small values kept by key between runs. The file is one line with a checksum, then a JSON object.
#include "engine/host/Preferences.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/host/Log.h"

namespace Engine {

namespace {

constexpr const char* BackupEnding = ".backup";
constexpr const char* DamagedEnding = ".damaged";

struct Store {
    std::string Path;
    JsonObject Values;
    /// What the file held when it was last read or written: the next backup.
    std::string LastGood;
    bool Changed = false;
};

Store& TheStore() {
    static auto* store = new Store;
    return *store;
}

std::string WithHeader(std::string_view body) {
    return Format("brannock-preferences 1 {0:x8}\n{1}", Crypto::Crc32(body), body);
}

/// False when the file is missing or damaged.
bool LoadFrom(const std::string& path, Store& store) {
    if (!Files::Exists(path)) return false;
    std::string contents = Files::Read(path);
    const std::string_view body = std::string_view(contents).substr(contents.find('\n') + 1);
    const std::optional<Json> values = WithHeader(body) == contents ? Json::TryParse(body) : std::nullopt;
    if (!values || !values->IsObject()) {
        Files::Move(path, path + DamagedEnding);
        Log::Error("{0}: the saved data is damaged and was set aside as {0}{1}", path, DamagedEnding);
        return false;
    }
    store.Values = values->AsObject();
    store.LastGood = std::move(contents);
    return true;
}

const Json* FindAs(const std::string& key, Json::Form kind) {
    const Json* value = TheStore().Values.Find(key);
    return value && value->Kind() == kind ? value : nullptr;
}

void Put(const std::string& key, Json value) {
    const Json* present = FindAs(key, value.Kind());
    if (present && *present == value) return;
    TheStore().Values.Set(key, std::move(value));
    TheStore().Changed = true;
}

}  // namespace

// A value that no setter wrote, as an altered file may hold, reads as one of another type.

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json* value = FindAs(key, Json::Form::Integer);
    return value && std::in_range<int>(value->AsInt64()) ? value->AsInt() : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    // In an array of one, since JSON can hold an infinity only as text.
    const Json* value = FindAs(key, Json::Form::Array);
    if (!value || value->Count() != 1) return fallback;
    try {
        return (*value)[0].AsFloat();
    } catch (const Error&) {
        return fallback;
    }
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json* value = FindAs(key, Json::Form::String);
    return value ? value->AsString() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Put(key, JsonArray{Json(value)});
}

void Preferences::SetString(const std::string& key, std::string value) {
    Put(key, std::move(value));
}

bool Preferences::HasKey(const std::string& key) {
    return TheStore().Values.ContainsKey(key);
}

List<std::string> Preferences::Keys() {
    return TheStore().Values.Keys();
}

void Preferences::DeleteKey(const std::string& key) {
    TheStore().Changed |= TheStore().Values.Remove(key);
}

void Preferences::DeleteAll() {
    TheStore().Values.Clear();
    // What was wiped on purpose must not live on in the backup.
    TheStore().LastGood.clear();
    TheStore().Changed = true;
}

bool Preferences::Save() {
    Store& store = TheStore();
    if (store.Path.empty() || !store.Changed) return true;
    const std::string body = Json(store.Values).Write();
    // Always in the log file: the kill test finds there what each start must find.
    Log::WriteDirect(LogType::Log, Format("Saving the preferences, checksum {0:x8}", Crypto::Crc32(body)));
    std::string contents = WithHeader(body);
    try {
        Files::WriteAtomic(store.Path + BackupEnding, store.LastGood.empty() ? contents : store.LastGood,
                           Files::Access::OwnerOnly);
        Files::WriteAtomic(store.Path, contents, Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        Log::Error("The game could not be saved: {0}", error.what());
        return false;
    }
    store.LastGood = std::move(contents);
    store.Changed = false;
    return true;
}

void Preferences::Open(const std::string& path) {
    Close();
    Store store{path};
    if (!LoadFrom(path, store) && LoadFrom(path + BackupEnding, store)) {
        Log::Warning("{0}: the last good copy is used", path);
        store.Changed = true;
    }
    TheStore() = std::move(store);
}

void Preferences::Close() {
    TheStore() = {};
}

}  // namespace Engine
