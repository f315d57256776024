/*
 * Turns texts of fixed patterns into dates, dates into counts of seconds or days, and durations
 * into countdown texts. The parsers all end in one helper, which logs a mismatch and gives back
 * the caller's fallback. The countdown texts share one split into units and take their unit words
 * from the language manager.
 */
#include "foundation/time/TimeUtil.h"

#include "foundation/language/LanguageManager.h"

namespace Oxbow::Time {

namespace {

DateTime ParseOr(DateTime fallback, const std::string& text, const std::string& pattern, bool isLocal) {
    const std::optional<DateTime> date = DateTime::TryParseExact(text, pattern);
    // The kind only labels the reading and does not shift it. The fallback below keeps its own
    // kind, whatever `isLocal` says.
    if (date) return date->WithKind(isLocal ? DateTimeKind::Local : DateTimeKind::Unspecified);
    Log::Error("时间配置错误");
    return fallback;
}

}  // namespace

const DateTime TimeUtil::ZeroLocal = ZeroUTC.WithKind(DateTimeKind::Local);

DateTime TimeUtil::GetDateTimeByString(const std::string& timeInfo, const std::string& timeType, bool isLocal) {
    return ParseOr(DateTime::Now(), timeInfo, timeType, isLocal);
}

DateTime TimeUtil::ParseBy(DateTime self, const std::string& timeInfo, const std::string& timeType, bool isLocal) {
    // An empty text counts as no date given and is not logged, whereas `GetDateTimeByString` hands
    // it to the parser.
    return timeInfo.empty() ? self : ParseOr(self, timeInfo, timeType, isLocal);
}

DateTime TimeUtil::ParseFull(DateTime self, const std::string& timeInfo, bool isLocal) {
    return ParseBy(self, timeInfo, TimeFormatFull, isLocal);
}

DateTime TimeUtil::ParseDate(DateTime self, const std::string& timeInfo, bool isLocal) {
    return ParseBy(self, timeInfo, TimeFormatDate, isLocal);
}

DateTime TimeUtil::ParseDataNone(DateTime self, const std::string& timeInfo, bool isLocal) {
    return ParseBy(self, timeInfo, "yyyy.M.d", isLocal);
}

int64_t TimeUtil::TotalSeconds(DateTime date) {
    // Whole-number division drops the fraction: 1.9 seconds after the epoch gives 1.
    return (date - ZeroUTC).Ticks() / TimeSpan::TicksPerSecond;
}

int64_t TimeUtil::TotalDays(DateTime date) {
    return (date - ZeroUTC).Days();
}

// Taking the days off first keeps the hours below 24: 93784 is 1 day and 7384 seconds, which the
// other overload splits into 2, 3 and 4.
void TimeUtil::SecondsToDetailTime(int64_t totalSeconds, int& days, int& hours, int& minutes, int& seconds) {
    days = static_cast<int>(totalSeconds / SecondsPerDay);
    SecondsToDetailTime(totalSeconds % SecondsPerDay, hours, minutes, seconds);
}

void TimeUtil::SecondsToDetailTime(int64_t totalSeconds, int& hours, int& minutes, int& seconds) {
    hours = static_cast<int>(totalSeconds / SecondsPerHour);
    // Evaluated from the left: 7384 % 3600 leaves 184, and 184 / 60 gives 3.
    minutes = static_cast<int>(totalSeconds % SecondsPerHour / SecondsPerMinute);
    seconds = static_cast<int>(totalSeconds % SecondsPerMinute);
}

int64_t TimeUtil::GetTimeStamp() {
    return DateTime::UtcNow().ToUnixSeconds();
}

int64_t TimeUtil::GetTimeStamp13() {
    return DateTime::UtcNow().ToUnixMilliseconds();
}

DateTime TimeUtil::TimeStampToDateTime(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds).ToLocalTime();
}

// Keeps the UTC reading, so `TotalSeconds` of the result gives the same seconds back; the local
// variant does so only where the device's zone is at UTC.
DateTime TimeUtil::TimeStampToDateTimeUTC(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds).WithKind(DateTimeKind::Unspecified);
}

DateTime TimeUtil::TimeStamp13ToDateTime(int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds).ToLocalTime();
}

DateTime TimeUtil::TimeStamp13ToDateTimeUTC(int64_t milliseconds) {
    return DateTime::FromUnixMilliseconds(milliseconds).WithKind(DateTimeKind::Unspecified);
}

}  // namespace Oxbow::Time

namespace App::Extends {

namespace {

std::string WithUnit(int count, const std::string& key, const std::string& fallback) {
    return std::to_string(count) + LanguageManager::Instance()->GetLanguage(key, fallback);
}

}  // namespace

std::string TimeFormat::FormatSecToDay(int value) {
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    TimeUtil::SecondsToDetailTime(value, days, hours, minutes, seconds);
    // 86399 still reads "23:59:59"; from 86400 on, minutes and seconds are left out.
    if (days < 1) return Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
    return WithUnit(days, "days", "D") + " " + WithUnit(hours, "hours", "H");
}

std::string TimeFormat::FormatSecToSingle(int value) {
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    TimeUtil::SecondsToDetailTime(value, days, hours, minutes, seconds);
    if (days >= 1) return WithUnit(days, "days", "D");
    // Units are cut off, not rounded: 7199 gives one hour, and anything from 0 to 59 seconds gives
    // zero minutes.
    return hours >= 1 ? WithUnit(hours, "hours", "H") : WithUnit(minutes, "minutes", "M");
}

}  // namespace App::Extends
