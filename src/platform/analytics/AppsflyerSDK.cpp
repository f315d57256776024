/*
 * Passes attribution calls to the service on the phone's side and carries its answers back to a
 * delegate. Initialize stores the delegate in a component, sends the device's identifier and then
 * starts the service; the phone's side later calls the component by name, which hands the text to
 * the delegate's matching action. SDKAppsFlyerDelegate binds those actions to its own methods, and
 * its success handler turns the conversion data into labels and user properties.
 */
#include "platform/analytics/AppsflyerSDK.h"

#include "engine/assets/Resources.h"
#include "engine/host/Application.h"
#include "foundation/labels/UserLabelGetters.h"
#include "platform/analytics/LogEvent.h"
#include "platform/device/KGUtils.h"
#include "platform/device/MessageTarget.h"

using Oxbow::UserLabel::UserLabelGetters;

// The actions are members of the object they call, so a strong binding would form a cycle that
// keeps the delegate alive.
SDKAppsFlyerDelegate::SDKAppsFlyerDelegate() {
    OnConversionDataSuccess = BindWeak(this, &SDKAppsFlyerDelegate::OnConversionDataSuccessCallback);
    OnConversionDataFail = BindWeak(this, &SDKAppsFlyerDelegate::OnConversionDataFailCallback);
    OnAppOpenAttribution = BindWeak(this, &SDKAppsFlyerDelegate::OnAppOpenAttributionCallback);
    OnAppOpenAttributionFailure = BindWeak(this, &SDKAppsFlyerDelegate::OnAppOpenAttributionFailureCallback);
}

void SDKAppsFlyerDelegate::OnConversionDataSuccessCallback(const std::string& conversionData) {
    // An absent text arrives empty, and reads as no object.
    const std::optional<Json> read = Json::TryParse(conversionData);
    if (!read || !read->IsObject()) return;
    const Json& data = *read;

    const Json* named = data.Find("media_source");
    // A missing "media_source" means "Organic" and a text is taken as it is. A null, a number or
    // another type becomes null, which does not count as organic.
    const Json source = !named ? Json("Organic") : named->IsString() ? *named : Json();
    UserLabelGetters::SetOrganic(source == Json("Organic"));
    const auto properties = LogEvent::I()->Track();
    properties->Add("Label_organic_new", UserLabelGetters::Organic() ? "Organic" : "-");
    if (const Json& campaign = data["campaign"]; !campaign.IsNull()) {
        properties->Add("Label_campaign", campaign);
        UserLabelGetters::SetCampaign(campaign.ToString());
    }
    // Sent before the first-launch flag is examined, so the labels are set on each readable
    // report, even one whose flag then raises the error below.
    properties->UserSet();
    const Json* firstLaunch = data.Find("is_first_launch");
    if (!firstLaunch) return;
    if (!firstLaunch->IsBool()) throw FormatError("\"is_first_launch\" is no flag: " + firstLaunch->Write());
    // Track empties the shared builder, so this second UserSet carries "Source" alone.
    if (firstLaunch->AsBool()) properties->Track()->Add("Source", source)->UserSet();
}

void AppsflyerSDK::Initialize(const Ref<AppsflyerConversionDelegate>& conversionDelegate) {
    if (GameObject::FindComponent<AppsflyerSDK>()) return;
    const auto setting = Resources::Load<AppsflyerSetting>("AppsflyerSetting");
    MessageTarget<AppsflyerSDK>("AppsflyerSDK")->_conversionDelegate = conversionDelegate;
    // Both identifiers go out ahead of "initialize", so the service already has them when it
    // starts.
    SetCustomerUserId(SystemInfo::DeviceUniqueIdentifier());
    SetAdditionalData({{"ta_distinct_id", SystemInfo::DeviceUniqueIdentifier()}});
    CallAndroidFunc("initialize", {setting->AndroidAppKey});
}

void AppsflyerSDK::SetCustomerUserId(const std::string& id) {
    CallAndroidFunc("setCustomerUserId", {id});
}

void AppsflyerSDK::SetAdditionalData(const JsonObject& data) {
    CallAndroidFunc("setAdditionalData", {KGUtils::ConvertDictionaryToJsonObject(data)});
}

void AppsflyerSDK::SendEvent(const std::string& name, const JsonObject& values) {
    CallAndroidFunc("sendEvent", {name, KGUtils::ConvertDictionaryToJsonObject(values)});
}

PlatformValue AppsflyerSDK::CallAndroidFunc(const std::string& method, const PlatformArguments& args) {
    // The instance is asked for anew on each call, so nothing here depends on Initialize having
    // run.
    return AppsflyerAndroid->Call("getInstance").Instance->Invoke(method, args);
}

void AppsflyerSDK::OnConversionDataSuccess(const std::string& text) {
    // A report that arrives while no delegate is set is dropped, as in the three methods below.
    if (_conversionDelegate) _conversionDelegate->OnConversionDataSuccess.Invoke(text);
}

void AppsflyerSDK::OnConversionDataFail(const std::string& text) {
    if (_conversionDelegate) _conversionDelegate->OnConversionDataFail.Invoke(text);
}

void AppsflyerSDK::OnAppOpenAttribution(const std::string& text) {
    if (_conversionDelegate) _conversionDelegate->OnAppOpenAttribution.Invoke(text);
}

void AppsflyerSDK::OnAppOpenAttributionFailure(const std::string& text) {
    if (_conversionDelegate) _conversionDelegate->OnAppOpenAttributionFailure.Invoke(text);
}
