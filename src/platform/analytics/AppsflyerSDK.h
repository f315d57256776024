// The bridge to the attribution service on the phone's side, and the reader of its conversion data.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/host/PlatformBridge.h"
#include "foundation/Prelude.h"

class AppsflyerSetting : public Asset {
public:
    std::string AndroidAppKey;
    std::string AppleAppKey;
    std::string AppleID;
};

struct AFInAppEventType {
    static constexpr const char* PURCHASE = "af_purchase";
};

struct AFInAppEventParameterName {
    static constexpr const char* REVENUE = "af_revenue";
    static constexpr const char* CURRENCY = "af_currency";
    static constexpr const char* CONTENT_ID = "af_content_id";
    static constexpr const char* CONTENT_TYPE = "af_content_type";
    static constexpr const char* QUANTITY = "af_quantity";
};

class AppsflyerConversionDelegate : public Object {
public:
    Action<std::string> OnConversionDataSuccess;
    Action<std::string> OnConversionDataFail;
    Action<std::string> OnAppOpenAttribution;
    Action<std::string> OnAppOpenAttributionFailure;
};

/// Turns the conversion data into the player's labels: organic, or won by a campaign.
class SDKAppsFlyerDelegate : public AppsflyerConversionDelegate {
public:
    SDKAppsFlyerDelegate();

    void OnConversionDataSuccessCallback(const std::string& conversionData);
    void OnConversionDataFailCallback(const std::string& error) {}
    void OnAppOpenAttributionCallback(const std::string& attributionData) {}
    void OnAppOpenAttributionFailureCallback(const std::string& error) {}
};

/// The calls work before `Initialize`; each goes to the instance of the service's class, which the phone's side
/// defines.
class AppsflyerSDK : public Component {
public:
    static inline Ref<PlatformObject> AppsflyerAndroid = PlatformBridge::BindClass("com.oxbow.appsflyer.AppsflyerSDK");

    /// Does nothing the second time.
    static void Initialize(const Ref<AppsflyerConversionDelegate>& conversionDelegate);
    static void SetCustomerUserId(const std::string& id);
    static void SetAdditionalData(const JsonObject& data);
    static void SendEvent(const std::string& name, const JsonObject& values);
    static PlatformValue CallAndroidFunc(const std::string& method, const PlatformArguments& args = {});

    // Called by name from the phone's side.
    void OnConversionDataSuccess(const std::string& text);
    void OnConversionDataFail(const std::string& text);
    void OnAppOpenAttribution(const std::string& text);
    void OnAppOpenAttributionFailure(const std::string& text);

private:
    Ref<AppsflyerConversionDelegate> _conversionDelegate;
};
