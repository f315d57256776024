// The bridge to the analytics service on the phone's side.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/host/PlatformBridge.h"
#include "foundation/Prelude.h"

class ThinkingAnalyticsSetting : public Asset {
public:
    std::string AppKey;
    std::string ServerUrl;
};

/// Every call is a static call on the service's wrapper class, which the phone's side defines.
class ThinkingAnalyticsSDK {
public:
    static inline Ref<PlatformObject> ThinkingAnalyticsAndroid =
        PlatformBridge::BindClass("com.oxbow.thinkingAnalytics.TDWrapper");

    /// The distribution channel.
    static inline std::string Channel = "Toutiao";

    static void Initialize();
    static void Identify(const std::string& distinctID);
    static void EnableAutoTrack();
    static void SetAndroidChannel();
    static void Login(const std::string& accountID);

    static void Track(const std::string& eventName, const std::optional<JsonObject>& properties = std::nullopt);
    static void TimeEvent(const std::string& eventName);
    static void SetSuperProperties(const JsonObject& properties);
    static void UserSet(const JsonObject& properties);
    static void UserSetOnce(const JsonObject& properties);
    static void UserAdd(const JsonObject& properties);
    static void UserAdd(const std::string& property, double value);
    /// As JSON text.
    static std::string GetPresetProperties();

    static PlatformValue CallAndroidFunc(const std::string& method, const PlatformArguments& args = {});
};
