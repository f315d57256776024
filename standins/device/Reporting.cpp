// Analytics, attribution and notifications, each written to a file of its own.
#include "engine/host/Application.h"
#include "platform/analytics/AppsflyerSDK.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"
#include "standins/device/Device.h"
#include "standins/device/Sink.h"

namespace Device {
namespace {

void InstallAnalytics() {
    // `Record` copies the sink into each action it defines, so this local one may go out of scope.
    const Sink sink("analytics");
    const auto service = PlatformBridge::DefineClass(ThinkingAnalyticsSDK::ThinkingAnalyticsAndroid->ClassName());
    // The distinct id is the device's, which also opens the local account.
    for (const char* method : {"initialize", "identify", "enableAutoTrack"}) sink.Record(*service, method);
    for (const char* method : {"setSuperProperties", "userSet", "userSetOnce", "userAdd"})
        sink.Record(*service, method, {"properties"});
    sink.Record(*service, "login", {"account"});
    sink.Record(*service, "timeEvent", {"event"});
    // Names are matched to arguments by position: the first is written as "event", the second as
    // "properties".
    sink.Record(*service, "track", {"event", "properties"});
    // Put together once at installation, so each call returns the same text.
    const Json preset = JsonObject{{"#os", SystemInfo::OperatingSystem()},
                                   {"#device_model", SystemInfo::DeviceModel()},
                                   {"#app_version", Application::Version()}};
    DefineConstant(*service, "getPresetProperties", preset.Write());
}

void InstallAttribution() {
    const Sink sink("attribution");
    const auto service = DefineService(AppsflyerSDK::AppsflyerAndroid->ClassName());
    // Recorded without argument names as well, so the file shows that the call was made but not
    // its values.
    for (const char* method : {"setCustomerUserId", "setAdditionalData"}) sink.Record(*service, method);
    sink.Record(*service, "sendEvent", {"event", "properties"});
    // `isFirstLaunch` is settled at installation, before anything is written. Asked after the
    // `Write` below, `IsEmpty` would find the file just made and answer false even on a first
    // launch.
    service->DefineAction("initialize", [sink, isFirstLaunch = sink.IsEmpty()](const PlatformArguments&) {
        // This also creates the file that makes the next run count as a later launch.
        sink.Write("initialize");
        const Json conversion = JsonObject{{"af_status", "Organic"}, {"is_first_launch", isFirstLaunch}};
        PlatformBridge::SendMessage("AppsflyerSDK", "OnConversionDataSuccess", conversion.Write());
    });
}

void InstallNotifications() {
    const Sink sink("notifications");
    const auto service = DefineService("com.oxbow.notifications.NotificationCenter");
    sink.Record(*service, "registerChannel", {"channel"});
    sink.Record(*service, "schedule", {"notification"});
    sink.Record(*service, "cancel", {"id"});
    sink.Record(*service, "cancelAll");
    DefineConstant(*service, "requestPermission", true);
    // None is ever shown, so none opens the game.
    DefineConstant(*service, "getLastNotification", nullptr);
}

}  // namespace

// The constructor parses its text and keeps the result under "data", the key from which the sinks
// take an argument's content. Renaming it on one side would leave the reports without their
// properties.
void InstallJsonObjects() {
    const std::string className = "org.json.JSONObject";
    PlatformBridge::DefineClass(className)->Define(PlatformObject::Constructor,
                                                   [className](const PlatformArguments& arguments) {
                                                       const auto object = New<PlatformObject>(className);
                                                       object->Set("data", Json::Parse(arguments[0].AsText()));
                                                       return PlatformValue(object);
                                                   });
}

// The attribution part looks for its file already during installation, so the log folder has to be
// known by now.
void InstallReporting() {
    InstallJsonObjects();
    InstallAnalytics();
    InstallAttribution();
    InstallNotifications();
}

}  // namespace Device
