/*
 * Keeps the fields of a data model as separate entries in the device's preferences, passing reads,
 * writes and deletions on to PlayerPrefsOperator. Whatever takes a field or a name goes through
 * KeyOf, which puts the model's name in front, while whatever takes a key uses it as given.
 * Initialize has to come first, because the prefix is empty until then.
 */
#include "data/store/StoragePlant.h"

#include "data/store/PlayerPrefsOperator.h"
#include "engine/host/Log.h"

namespace Oxbow::DataCenter {

DefaultPlantCreator::DefaultPlantCreator() {
    PlayerPrefsOperator::RegisterApplicationEvent();
}

Ref<IStoragePlant> DefaultPlantCreator::CreateStoragePlant(const std::string&) {
    return New<Utility::PlayerPrefsStoragePlant>();
}

namespace Utility {

void PlayerPrefsStoragePlant::Initialize(const std::string& dbName) {
    _dbName = dbName;
}

void PlayerPrefsStoragePlant::Read(DataModel& data, const Field& field) {
    const std::string key = KeyOf(field.Name());
    if (!IsHave(key)) return;
    // Mends lost data: one damaged key would end the load of every later field and model, and their defaults be saved.
    try {
        // The key is complete already, and an empty result leaves the field with the value it had.
        if (const Value stored = Read(key, field.GetType())) field.Of(data).Assign(stored);
    } catch (const Error& error) {
        Engine::Log::Error("The stored value of {0} is damaged and was left out: {1}", key, error.what());
    }
}

Value PlayerPrefsStoragePlant::Read(const std::string& key, const Type& type) {
    return PlayerPrefsOperator::Get(key, type);
}

void PlayerPrefsStoragePlant::Write(const std::string& name, ValueRef value) {
    PlayerPrefsOperator::SetValue(KeyOf(name), value);
}

void PlayerPrefsStoragePlant::Write(const Field& field, ValueRef value) {
    PlayerPrefsOperator::SetValue(KeyOf(field.Name()), value);
}

void PlayerPrefsStoragePlant::Del(const Field& field) {
    Del(KeyOf(field.Name()));
}

void PlayerPrefsStoragePlant::Del(const std::string& key) {
    PlayerPrefsOperator::DelKey(key);
}

void PlayerPrefsStoragePlant::DelAll() {
    PlayerPrefsOperator::DeleteAll();
}

bool PlayerPrefsStoragePlant::IsHave(const std::string& key) {
    return PlayerPrefsOperator::IsHave(key);
}

void PlayerPrefsStoragePlant::Save() {
    PlayerPrefsOperator::Save();
}

std::string PlayerPrefsStoragePlant::KeyOf(std::string_view name) const {
    // With the model name Player, the field gold is kept under Player.gold, apart from a gold in
    // another model.
    return _dbName + "." + std::string(name);
}

}  // namespace Utility

}  // namespace Oxbow::DataCenter
