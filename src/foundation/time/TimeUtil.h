// Dates in fixed texts, Unix time stamps, and durations as countdown texts.
#pragma once

#include <string>

#include "base/DateTime.h"

namespace Oxbow::Time {

class TimeUtil {
public:
    using DateTime = Base::DateTime;

    static constexpr DateTime ZeroUTC = DateTime::UnixEpoch;
    /// The same clock reading as `ZeroUTC`.
    static const DateTime ZeroLocal;
    static constexpr const char* TimeFormatFull = "yyyyMMddHHmmss";
    static constexpr const char* TimeFormatDate = "yyyyMMdd";
    static constexpr int SecondsPerMinute = 60;
    static constexpr int SecondsPerHour = 3600;
    static constexpr int SecondsPerDay = 86400;

    /// The reading is taken as written. A text that does not match is logged, and gives the local time.
    static DateTime GetDateTimeByString(const std::string& timeInfo, const std::string& timeType, bool isLocal);
    /// Gives `self` for an empty text, and after logging for one that does not match.
    static DateTime ParseBy(DateTime self, const std::string& timeInfo, const std::string& timeType, bool isLocal);
    static DateTime ParseFull(DateTime self, const std::string& timeInfo, bool isLocal = true);
    static DateTime ParseDate(DateTime self, const std::string& timeInfo, bool isLocal = true);
    /// "yyyy.M.d"
    static DateTime ParseDataNone(DateTime self, const std::string& timeInfo, bool isLocal = true);
    static std::string ToStringFull(DateTime date) { return date.ToString(TimeFormatFull); }
    static std::string ToStringDate(DateTime date) { return date.ToString(TimeFormatDate); }

    /// Since 1970 by the date's own clock reading: for a local date that is not Unix time. Stored deadlines rely on it.
    static int64_t TotalSeconds(DateTime date);
    static int64_t TotalDays(DateTime date);

    static void SecondsToDetailTime(int64_t totalSeconds, int& days, int& hours, int& minutes, int& seconds);
    /// `hours` is not limited to 23.
    static void SecondsToDetailTime(int64_t totalSeconds, int& hours, int& minutes, int& seconds);

    // The device's clock, in Unix seconds and, with 13 digits, milliseconds.
    static int64_t GetTimeStamp();
    static int64_t GetTimeStamp13();
    /// Local time.
    static DateTime TimeStampToDateTime(int64_t seconds);
    static DateTime TimeStampToDateTimeUTC(int64_t seconds);
    static DateTime TimeStamp13ToDateTime(int64_t milliseconds);
    static DateTime TimeStamp13ToDateTimeUTC(int64_t milliseconds);
};

}  // namespace Oxbow::Time

namespace App::Extends {

class TimeFormat {
public:
    /// "05:07:09" below a day, else "1D 2H" with the language's unit words.
    static std::string FormatSecToDay(int value);
    /// The largest unit only, down to minutes.
    static std::string FormatSecToSingle(int value);
};

}  // namespace App::Extends

using App::Extends::TimeFormat;
using Oxbow::Time::TimeUtil;
