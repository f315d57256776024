/*
 * Stores typed values in the engine's Preferences as int, float or string. EncodingOf chooses the
 * form from the type, and both Get and SetValue go by it, so a value is read back in the form it
 * was written. Changes reach Preferences at once, while PrefsSave gathers them into one delayed
 * Save on a shared timeline. After RegisterApplicationEvent, a pause of the application flushes as
 * well.
 */
#include "data/store/PlayerPrefsOperator.h"

#include "base/Parse.h"
#include "data/store/AppUtil.h"
#include "engine/host/Preferences.h"
#include "engine/scene/World.h"
#include "foundation/Static.h"

namespace Oxbow::DataCenter::Utility {

namespace {

enum class Encoding { Int, Int64, Float, Double, Bool, Text, Json };

// Width decides between the number forms: an eight-byte integer is Int64, a four-byte one Int, and
// double and float part the same way. Changing a mapping makes Get look for values already on the
// device in a form they were not stored in.
Encoding EncodingOf(const Type& type) {
    const bool wide = type.Size() == sizeof(int64_t);
    switch (type.Kind()) {
        case TypeKind::Integer: return wide ? Encoding::Int64 : Encoding::Int;
        case TypeKind::Float: return wide ? Encoding::Double : Encoding::Float;
        case TypeKind::Bool: return Encoding::Bool;
        case TypeKind::String: return Encoding::Text;
        default: return Encoding::Json;
    }
}

Value ParseStoredJson(const std::string& text, const Type& type) {
    // Empty text is treated like a stored null: both give an empty Value instead of a default one
    // of the type.
    const Json json = text.empty() ? Json() : Json::Parse(text);
    if (json.IsNull()) return {};
    Value value(type);
    ReadJson(json, value);
    return value;
}

struct FlushState {
    bool _bPrefsSaveWaiting = false;
    /// The scheduled flush on the store's timeline.
    int _flushCallId = 0;
};

Static<FlushState> state;

// Runs during static initialization. Clearing the flag on Reset lets the next
// RegisterApplicationEvent subscribe again instead of returning early.
const bool forgetsOnReset =
    Engine::World::AddStep(Engine::FramePhase::Reset, [] { PlayerPrefsOperator::_isRegisterEnd = false; });

}  // namespace

int PlayerPrefsOperator::GetInt(const std::string& key, int value) {
    return Preferences::GetInt(key, value);
}

float PlayerPrefsOperator::GetFloat(const std::string& key, float value) {
    return Preferences::GetFloat(key, value);
}

bool PlayerPrefsOperator::GetBool(const std::string& key, bool value) {
    // Only 1 is true; a stored 2 reads as false.
    return GetInt(key, value ? 1 : 0) == 1;
}

std::string PlayerPrefsOperator::GetString(const std::string& key, const std::string& value) {
    return Preferences::GetString(key, value);
}

DateTime PlayerPrefsOperator::GetDateTime(const std::string& key, DateTime defaultTime) {
    return DateTime::TryParse(GetString(key)).value_or(defaultTime);
}

Value PlayerPrefsOperator::Get(const std::string& key, const Type& type) {
    switch (EncodingOf(type)) {
        case Encoding::Int: return Value::From(GetInt(key));
        // GetInt carries only an int, so wide numbers are kept as text; text that does not parse
        // reads as 0.
        case Encoding::Int64: return Value::From(TryParseInt64(GetString(key)).value_or(0));
        case Encoding::Float: return Value::From(GetFloat(key));
        case Encoding::Double: return Value::From(TryParseDouble(GetString(key)).value_or(0));
        case Encoding::Bool: return Value::From(GetBool(key));
        case Encoding::Text: return Value::From(GetString(key));
        case Encoding::Json: return ParseStoredJson(GetString(key), type);
    }
    return {};
}

void PlayerPrefsOperator::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    PrefsSave();
}

void PlayerPrefsOperator::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    PrefsSave();
}

void PlayerPrefsOperator::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void PlayerPrefsOperator::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    PrefsSave();
}

void PlayerPrefsOperator::SetJson(const std::string& key, const Json& json) {
    // Goes past SetString so that no flush is scheduled; the text waits for a flush that another
    // change, a pause or Save brings.
    if (!key.empty()) Preferences::SetString(key, json.Write());
}

void PlayerPrefsOperator::SetValue(const std::string& key, ValueRef value) {
    if (key.empty()) return;
    switch (EncodingOf(value.GetType())) {
        case Encoding::Int: return SetInt(key, static_cast<int>(value.AsInteger()));
        case Encoding::Float: return SetFloat(key, static_cast<float>(value.AsDouble()));
        case Encoding::Bool: return SetBool(key, value.AsBool());
        case Encoding::Int64:
        case Encoding::Double:
        case Encoding::Text: return SetString(key, value.ToText());
        case Encoding::Json: return SetString(key, WriteJson(value).Write());
    }
}

bool PlayerPrefsOperator::IsHave(const std::string& key) {
    return Preferences::HasKey(key);
}

void PlayerPrefsOperator::DelKey(const std::string& key) {
    Preferences::DeleteKey(key);
    PrefsSave();
}

void PlayerPrefsOperator::DeleteAll() {
    Preferences::DeleteAll();
    PrefsSave();
}

void PlayerPrefsOperator::Save() {
    Preferences::Save();
}

void PlayerPrefsOperator::PrefsSave() {
    // With 0 nothing is scheduled, and an already scheduled flush still runs.
    if (AutoSaveIntervalTime == 0) return;
    const Ref<Oxbow::Time::DelayCallBack> timeline = AppUtil::DelayCallBack();
    // Mends lost saves: a flag left set when a restart empties the timelines would turn the timed flush off for good.
    if (state->_bPrefsSaveWaiting && timeline->IsPending(state->_flushCallId)) return;
    state->_bPrefsSaveWaiting = true;
    state->_flushCallId = timeline->Add(static_cast<float>(AutoSaveIntervalTime), [] {
        // Cleared before saving, so the next change schedules a new flush.
        state->_bPrefsSaveWaiting = false;
        Save();
    });
}

void PlayerPrefsOperator::RegisterApplicationEvent() {
    // The exchange sets the flag and tells whether it was set before, so repeated calls add only
    // one pause handler.
    if (std::exchange(_isRegisterEnd, true)) return;
    AppUtil::OnAppPause() += [](bool paused) {
        if (paused) Save();
    };
}

}  // namespace Oxbow::DataCenter::Utility
