/*
 * Keeps the launch counters in DB::Track and reports them together with the loading steps and the
 * patch check. Init raises the counters first, saves them, and then builds the user properties
 * from the new values before it ends with StartLogin. The events are all built on the shared
 * LogEvent instance, so each must be sent before the next is opened. The other methods each send
 * one event and keep no state, except AF_Register, which stores a flag.
 */
#include "platform/analytics/LogEventLogin.h"

#include "data/DB.h"
#include "data/store/PlayerPrefsOperator.h"
#include "engine/host/Application.h"
#include "platform/analytics/LogEvent.h"
#include "startup/assets/AssetBundleManager.h"

namespace {

// Runs once a launch but counts only the first launch of a UTC day. An app left open past midnight
// is counted at its next launch. The daily limits are reset here too, so they share that day
// boundary.
void CountPlayDay() {
    const int today = DateTime::UtcNow().DayOfYear();
    if (today == DB::Track->LastLoginDay()) return;
    DB::Track->SetLastLoginDay(today);
    DB::Track->SetPlayDays(DB::Track->PlayDays() + 1);
    LogEvent::I()->Track("LoginDaily_FirstDay")->Add("day", DB::Track->PlayDays())->Send();
    DB::User->SetResurrectionDailyCount(0);
    DB::Track->SetThatDayX3SpeedAdsCount(0);
}

/// Daylight saving only ever adds to the offset, in one half of the year or the other.
int BaseZoneHours() {
    const DateTime now = DateTime::UtcNow();
    // A zone with offset 1 in January and 2 in July gives 1 at either time of year, so the value
    // does not depend on the launch date.
    return std::min(TimeZone::UtcOffset(now), TimeZone::UtcOffset(now.AddMonths(6))).Hours();
}

void ReportFirstLaunch() {
    const auto event = LogEvent::I()->Track();
    event->Add("LoginTime", DB::Track->LoginTime())->Add("GameVersion", Application::Version());
    event->Add("PhoneModel", SystemInfo::DeviceModel())->Add("OSVersion", SystemInfo::OperatingSystem());
    event->Add("Local_Zone_Offset", BaseZoneHours())->UserSetOnce();
    event->AF_FirstLogin();
    // The 24 and 48 hour windows of the milestones are measured from this moment.
    DB::Track->SetFirstLoginTime(DateTime::UtcNow().ToUnixSeconds());
}

// Both outcomes share one event; a failed check passes an empty remote version and size 0.
void ReportPatchCheck(bool success, const std::string& info, const std::string& local, const std::string& remote,
                      int size) {
    const auto event = LogEvent::I()->Track("Check_Patch")->Add("Success", success)->Add("Result_Info", info);
    event->Add("Local_Version", local)->Add("Remote_Version", remote)->Add("Download_Size", size)->Send();
}

}  // namespace

void LogEventLogin::Init() {
    const auto event = LogEvent::I();
    const std::string resVersion = ToText(AssetBundleManager::Instance()->VersionNumber());
    // Set before the first event so that the events of this launch carry the resource version.
    event->SetSuperProperties({{"res_version", resVersion}});
    DB::Track->SetOpenAppCount(DB::Track->OpenAppCount() + 1);
    event->AF_AppOpen(DB::Track->OpenAppCount());
    CountPlayDay();
    DB::Track->SetLoginTime(DateTime::Now().ToString("MM/dd/yyyy HH:mm:ss"));
    PlayerPrefsOperator::Save();

    event->Track()->Add("LoginType", "app")->Add("OpenNum", DB::Track->OpenAppCount());
    event->Add("PlayDays", DB::Track->PlayDays())->Add("NowVersion", Application::Version());
    event->Add("ResVersion", resVersion)->Add("last_game_start_time", DB::Track->LoginTime())->UserSet();
    // Has to come before the play-time timer starts, because the timer checks the first 24 hours
    // against the time stored here.
    if (DB::Track->OpenAppCount() == 1) ReportFirstLaunch();
    event->RecordRealPlayTimeInFirstDay();
    StartLogin();
}

void LogEventLogin::StartLogin() {
    // Without the player data the open count cannot be read, so nothing is sent.
    if (!DB::Track) return;
    LogEvent::I()->Track("Start_Login")->Add("FirstBegin", DB::Track->OpenAppCount() == 1)->IsNew()->Send();
}

void LogEventLogin::LogLoadStep(const std::string& stepName, std::int64_t totalDuration, std::int64_t stepDuration) {
    const auto event = LogEvent::I()->Track("Game_Loading_Step")->Add("Step_Name", stepName);
    event->Add("Step_Duration", stepDuration)->Add("Total_Duration", totalDuration)->Send();
}

void LogEventLogin::LogLoadFinished(std::int64_t totalDuration) {
    LogEvent::I()->Track("Game_Loading_Finish")->Add("Total_Duration", totalDuration)->Send();
}

void LogEventLogin::LogCheckHotfixFailed(const std::string& result, const std::string& localVersion) {
    ReportPatchCheck(false, result, localVersion, "", 0);
}

void LogEventLogin::LogCheckHotfixSucceeded(const std::string& localVersion, const std::string& remoteVersion,
                                            int downloadSize) {
    ReportPatchCheck(true, "Success", localVersion, remoteVersion, downloadSize);
}

void LogEventLogin::LogHotfixResult(bool success, int downloadSize, std::int64_t duration) {
    const auto event = LogEvent::I()->Track("Patch_Download_Result")->Add("Success", success);
    event->Add("Download_Size", downloadSize)->Add("Total_Duration", duration)->Send();
}

void LogEventLogin::AF_Register() {
    const std::string key = "af_track_af_register";
    if (PlayerPrefsOperator::GetBool(key)) return;
    // The flag is stored before the event goes out, so a second call returns early.
    PlayerPrefsOperator::SetBool(key, true);
    LogEvent::I()->Track("af_register")->Add("register", true)->SendAF();
}
