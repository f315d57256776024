// The builder and the properties that most events share.
#include "platform/analytics/LogEvent.h"

#include "data/DB.h"
#include "engine/host/Application.h"
#include "foundation/Static.h"
#include "platform/analytics/AppsflyerSDK.h"
#include "platform/analytics/ThinkingAnalyticsSDK.h"
#include "startup/assets/AssetBundleManager.h"

namespace {

// Keeps the order of the list: heroes 3 and 7 at levels 5 and 2 give "3:5|7:2". A hero without an
// entry in Contents is still listed, with the default value.
std::string LevelsOf(const List<int>& heroIds) {
    std::string text;
    for (const int id : heroIds)
        text += Format("{0}{1}:{2}", text.empty() ? "" : "|", id, DB::Hero->Contents.GetOrDefault(id));
    return text;
}

}  // namespace

LogEvent::Chain LogEvent::I() {
    static Oxbow::Static<Chain> _instance;
    if (!*_instance) *_instance = New<LogEvent>();
    return *_instance;
}

LogEvent::Chain LogEvent::Track(const std::string& name) {
    // Sending does not empty the pairs, only this does. One chain can therefore be sent to several
    // receivers, but a chain begun without Track would carry the previous event's pairs.
    _keyValuePairs.Clear();
    _keySend = name;
    return this;
}

LogEvent::Chain LogEvent::Add(const std::string& key, const Json& value) {
    // A key added twice keeps the later value.
    _keyValuePairs.Set(key, value);
    return this;
}

void LogEvent::Send(bool) {
    ThinkingAnalyticsSDK::Track(_keySend, _keyValuePairs);
}

void LogEvent::SendAF() {
    AppsflyerSDK::SendEvent(_keySend, _keyValuePairs);
}

void LogEvent::UserSet() {
    // Only the pairs are sent; the name given to Track plays no part in the three user calls.
    ThinkingAnalyticsSDK::UserSet(_keyValuePairs);
}

void LogEvent::UserSetOnce() {
    ThinkingAnalyticsSDK::UserSetOnce(_keyValuePairs);
}

void LogEvent::UserAdd() {
    ThinkingAnalyticsSDK::UserAdd(_keyValuePairs);
}

void LogEvent::SendWithProgress() {
    AddMaxChapter()->IsNew()->Send();
}

void LogEvent::SetSuperProperties(const JsonObject& properties) {
    ThinkingAnalyticsSDK::SetSuperProperties(properties);
}

void LogEvent::TimeEvent(const std::string& name) {
    ThinkingAnalyticsSDK::TimeEvent(name);
}

// Writes each pair as "[key = value]" in rich-text colour tags, all on one line of the log.
void LogEvent::LogTrack(const std::string& title, const JsonObject& properties) {
    std::string line = std::string(tag) + "<color=#FFA500>" + title + "</color>  =>  ";
    for (const auto& [key, value] : properties) {
        line += "[<b><color=yellow>" + key + "</color></b> = <b><color=#00FFFF>" + value.ToString() + "</color> </b>]";
    }
    Log::Info(line + "\n");
}

std::string LogEvent::GetPresetProperties() {
    // Without this an unreadable answer, as from a phone without the service, cut start-up's loading step short.
    const Json preset = Json::TryParse(ThinkingAnalyticsSDK::GetPresetProperties()).value_or(Json());
    // Values are turned into text, so a number 12 becomes "12", while null stays null. An answer
    // that is no object adds nothing, and the result then holds just the three keys set below.
    JsonObject texts;
    if (preset.IsObject()) {
        for (const auto& [key, value] : preset.AsObject())
            texts.Set(key, value.IsNull() ? value : Json(value.ToString()));
    }
    // Set after the copy, so these three replace values of the same name from the service.
    texts.Set("#app_version", Application::Version());
    texts.Set("res_version", ToText(AssetBundleManager::Instance()->VersionNumber()));
    // The same identifier that AppsflyerSDK::Initialize sends as "ta_distinct_id".
    texts.Set("#distinct_id", SystemInfo::DeviceUniqueIdentifier());
    return Json(texts).Write();
}

// The numbers 4 and 7 give "4|7"; an empty list gives an empty text.
std::string LogEvent::IntListToString(const List<int>& list) {
    std::string text;
    for (const int number : list) text += (text.empty() ? "" : "|") + ToText(number);
    return text;
}

LogEvent::Chain LogEvent::AddMaxChapter() {
    return Add("Max_Level_ID", DB::User->MaxChapter());
}

LogEvent::Chain LogEvent::IsNew() {
    // True only while the count of play days is exactly 1.
    return Add("IsNew", DB::Track->PlayDays() == 1);
}

LogEvent::Chain LogEvent::CommonAttr() {
    return Add("Level_ID", DB::User->Chapter())->IsNew();
}

LogEvent::Chain LogEvent::AddPlayerName() {
    return Add("PlayerName", DB::UserInfo->Name());
}

LogEvent::Chain LogEvent::AddPlayerLevel() {
    return Add("PlayerLevel", DB::User->PlayerLv());
}

LogEvent::Chain LogEvent::AddMainChapterHeroLevel() {
    return Add("HeroLevel", LevelsOf(DB::Hero->Appear));
}

LogEvent::Chain LogEvent::AddGuardianHeroLevel() {
    return Add("SupportHeroLevel", LevelsOf(DB::Hero->GuardianHero));
}

LogEvent::Chain LogEvent::AddGameStatistics(const Json& statistics) {
    // Written out as JSON text, so the property is a single string and not a nested object.
    return Add("Statistics", statistics.Write());
}
