/*
 * Forwards analytics calls to a wrapper object on the Android side and returns what it answers.
 * The typed methods funnel into CallAndroidFunc, which invokes the wrapper by method name;
 * property maps are first turned into JSON objects by KGUtils. Initialize sends the service its
 * key and address before anything else, then the device's identity and the channel. The channel is
 * shared state: AppUpdateUtility reads it to choose a store.
 */
#include "platform/analytics/ThinkingAnalyticsSDK.h"

#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "platform/device/KGUtils.h"

namespace {

void CallWithMap(const std::string& method, const JsonObject& properties) {
    ThinkingAnalyticsSDK::CallAndroidFunc(method, {KGUtils::ConvertDictionaryToJsonObject(properties)});
}

}  // namespace

void ThinkingAnalyticsSDK::Initialize() {
    const auto setting = Resources::Load<ThinkingAnalyticsSetting>("ThinkingAnalyticsSetting");
    CallAndroidFunc("initialize", {setting->AppKey, setting->ServerUrl});
    Identify(SystemInfo::DeviceUniqueIdentifier());
    EnableAutoTrack();
    SetAndroidChannel();
}

void ThinkingAnalyticsSDK::Identify(const std::string& distinctID) {
    CallAndroidFunc("identify", {distinctID});
}

void ThinkingAnalyticsSDK::EnableAutoTrack() {
    CallAndroidFunc("enableAutoTrack");
}

void ThinkingAnalyticsSDK::SetAndroidChannel() {
    // Assigned before the two calls below, since both maps read it: one sets the property sent
    // with events, the other a property of the user.
    Channel = "Haoyoukuaibao";
    SetSuperProperties({{"CHANNEL", Channel}});
    UserSet({{"UserChannel", Channel}});
}

void ThinkingAnalyticsSDK::Login(const std::string& accountID) {
    CallAndroidFunc("login", {accountID});
}

void ThinkingAnalyticsSDK::Track(const std::string& eventName, const std::optional<JsonObject>& properties) {
    // Without properties the conversion yields a null object, which still goes out as the second
    // argument, so the argument count stays two.
    CallAndroidFunc("track", {eventName, KGUtils::ConvertDictionaryToJsonObject(properties)});
}

void ThinkingAnalyticsSDK::TimeEvent(const std::string& eventName) {
    CallAndroidFunc("timeEvent", {eventName});
}

void ThinkingAnalyticsSDK::SetSuperProperties(const JsonObject& properties) {
    CallWithMap("setSuperProperties", properties);
}

void ThinkingAnalyticsSDK::UserSet(const JsonObject& properties) {
    CallWithMap("userSet", properties);
}

void ThinkingAnalyticsSDK::UserSetOnce(const JsonObject& properties) {
    CallWithMap("userSetOnce", properties);
}

void ThinkingAnalyticsSDK::UserAdd(const JsonObject& properties) {
    CallWithMap("userAdd", properties);
}

void ThinkingAnalyticsSDK::UserAdd(const std::string& property, double value) {
    // The braces build a map with one entry, which selects the map overload rather than calling
    // this one again.
    UserAdd({{property, value}});
}

std::string ThinkingAnalyticsSDK::GetPresetProperties() {
    return CallAndroidFunc("getPresetProperties").AsText();
}

PlatformValue ThinkingAnalyticsSDK::CallAndroidFunc(const std::string& method, const PlatformArguments& args) {
    return ThinkingAnalyticsAndroid->Invoke(method, args);
}
