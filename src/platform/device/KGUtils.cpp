/*
 * Looks up device identifiers, converts maps to Android JSON objects, and keeps the answer on
 * tracking consent. Identifiers are fetched on first request and then kept for the life of the
 * process. The components that the phone's side calls by name live on objects found or made
 * through MessageTarget.
 */
#include "platform/device/KGUtils.h"

#include "engine/host/Application.h"
#include "foundation/Static.h"
#include "platform/device/MessageTarget.h"

void KGUtils::Initialize() {
    // Creates the named object ahead of time, so that a call to SetOaid by name has a target.
    MessageTarget<KGUtils>("KGUtils");
}

std::optional<std::string> KGUtils::GetAndroidID() {
    static Oxbow::Static<std::string> _strAndroidID;
    // Empty means not found yet, so an error or an empty answer is not remembered and the next
    // call asks again.
    if (_strAndroidID->empty()) {
        try {
            const PlatformValue resolver = PlatformBridge::CurrentActivity()->Call("getContentResolver");
            *_strAndroidID =
                PlatformBridge::CallStatic("android.provider.Settings$Secure", "getString", resolver, "android_id")
                    .AsText();
        } catch (const Error&) {
            return std::nullopt;
        }
    }
    return _strAndroidID->empty() ? std::nullopt : std::optional(*_strAndroidID);
}

std::string KGUtils::GetAdvertisingID() {
    static Oxbow::Static<std::string> _strAdvertisingID;
    if (_strAdvertisingID->empty()) *_strAdvertisingID = SystemInfo::DeviceUniqueIdentifier();
    return *_strAdvertisingID;
}

Ref<PlatformObject> KGUtils::ConvertDictionaryToJsonObject(const std::optional<JsonObject>& map) {
    const std::string className = "org.json.JSONObject";
    if (!map) return nullptr;
    try {
        // The map crosses the bridge as JSON text, which the Java constructor parses; that spares
        // converting nested values one by one.
        return PlatformBridge::Construct(className, Json(*map).Write());
    } catch (const Error& error) {
        Log::Error(std::string("ThinkingAnalytics: unexpected exception: ") + error.what());
        return nullptr;
    }
}

namespace Privacy {

Ref<PrivacyHelper> PrivacyHelper::Instance() {
    return MessageTarget<PrivacyHelper>("PrivacyHelper");
}

void PrivacyHelper::CheckATT(Action<bool> onResult) {
    _onResult = std::move(onResult);
    _attEnabled = true;
    // The flag is set before this call, so a callback that reads ATTEnabled sees the new answer.
    _onResult.Invoke(true);
}

void PrivacyHelper::OnATTResult(const std::string& result) {
    // Exactly "yes" grants; other text, a different case included, counts as refusal.
    _attEnabled = result == "yes";
    _onResult.Invoke(_attEnabled);
}

}  // namespace Privacy
