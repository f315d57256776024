// The calendar, and the reading and writing of dates and spans.
#include "base/DateTime.h"

#include <chrono>
#include <ctime>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"

namespace Base {

namespace {

// Converts between tick counts, calendar fields and text. `DateFields` stands in the middle:
// parsing fills it through `TakePattern`, checks it with `IsValid` and turns it into ticks, while
// writing fills it from a date or span and hands it to `WritePattern`. Both directions split their
// patterns with `SplitPattern`. Conversions between local time and UTC ask `TimeZone::UtcOffset`,
// which reads the system's zone unless `fixedOffset` is set for the whole process.
constexpr int LastYear = 9999;
constexpr int FractionDigits = 7;
constexpr std::int64_t EpochTicks = DateTime::UnixEpoch.Ticks();
// At 10,000 ticks a millisecond this makes 9e18 ticks, just under the 64-bit limit of about
// 9.22e18.
constexpr double LongestMilliseconds = 9e14;

std::optional<TimeSpan> fixedOffset;

// Drops the time of day, then counts the days from 1970, where the chrono calendar starts. Ticks
// are not negative, so the division rounds down.
std::chrono::year_month_day CalendarOf(DateTime date) {
    return std::chrono::sys_days(
        std::chrono::days(date.Ticks() / TimeSpan::TicksPerDay - EpochTicks / TimeSpan::TicksPerDay));
}

// The defaults are midnight on the first day of year 1, and fields that a pattern does not name
// keep them. Spans and zone offsets use it too, without `IsValid`.
struct DateFields {
    int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0, Fraction = 0;

    // The order matters: `DaysInMonth` throws for a bad month, so the month is tested first and
    // stops the chain.
    bool IsValid() const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        return within(Year, 1, LastYear) && within(Month, 1, 12) &&
               within(Day, 1, DateTime::DaysInMonth(Year, Month)) && within(Hour, 0, 23) && within(Minute, 0, 59) &&
               within(Second, 0, 59);
    }

    std::int64_t Ticks() const {
        if (!IsValid())
            throw ArgumentError(Format("{0}-{1}-{2} {3}:{4}:{5} is no date", Year, Month, Day, Hour, Minute, Second));
        const std::chrono::sys_days day = std::chrono::year(Year) / Month / Day;
        // The day count is negative before 1970; adding the epoch's ticks makes it count from year
        // 1.
        return EpochTicks + TimeSpan(static_cast<int>(day.time_since_epoch().count()), Hour, Minute, Second).Ticks() +
               Fraction;
    }

    // Case matters: 'M' is the month and 'm' the minute. 'h' and 't' have no field, so
    // `WritePattern` deals with them before it asks here.
    int* FieldOf(char letter) {
        switch (letter) {
            case 'y': return &Year;
            case 'M': return &Month;
            case 'd': return &Day;
            case 'H': return &Hour;
            case 'm': return &Minute;
            case 's': return &Second;
            case 'f': return &Fraction;
            default: return nullptr;
        }
    }
};

/// A run of one pattern letter, or a single character that stands for itself.
struct PatternRun {
    char Letter;
    int Length;
    bool IsLiteral;
};

// "yyyy-M" becomes a run of four 'y', a literal '-' and a run of one 'M'. Characters outside
// `letters` stand for themselves, as do quoted ones and the one after a backslash.
List<PatternRun> SplitPattern(std::string_view pattern, std::string_view letters) {
    List<PatternRun> runs;
    bool quoted = false;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char letter = pattern[at];
        if (letter == '\'') {
            quoted = !quoted;
        } else if (letter == '\\' && at + 1 < pattern.size()) {
            runs.Add({pattern[++at], 1, true});
        } else if (quoted || letters.find(letter) == std::string_view::npos) {
            runs.Add({letter, 1, true});
        } else if (!runs.IsEmpty() && !runs.Last().IsLiteral && runs.Last().Letter == letter) {
            ++runs.Last().Length;
        } else {
            runs.Add({letter, 1, false});
        }
    }
    return runs;
}

// For a span, 'h' is the plain hour; for a date, it is the hour on a 12-hour clock.
std::string WritePattern(DateFields fields, std::string_view pattern, bool isSpan) {
    std::string text;
    for (const auto& [letter, length, isLiteral] : SplitPattern(pattern, isSpan ? "dhmsf" : "yMdHhmsft")) {
        if (isLiteral) {
            text += letter;
        } else if (letter == 't') {
            text += std::string(fields.Hour < 12 ? "AM" : "PM").substr(0, length);
        } else if (letter == 'f') {
            // Padding to seven digits first keeps leading zeros: 50000 ticks are "0050000", so
            // "fff" writes "005". Further digits are cut, not rounded.
            text += ToText(fields.Fraction, "D7").substr(0, length);
        } else {
            int value = letter == 'h' ? fields.Hour : *fields.FieldOf(letter);
            // Maps 0 and 12 to 12, and 13 to 1.
            if (letter == 'h' && !isSpan) value = (value + 11) % 12 + 1;
            if (letter == 'y' && length <= 2) value %= 100;
            text += Strings::PadLeft(std::to_string(value), length, '0');
        }
    }
    return text;
}

/// Reads what fits the pattern off the front of `text`. Changes nothing when it does not fit.
bool TakePattern(std::string_view& text, std::string_view pattern, DateFields& fields) {
    // Works on copies until everything fits, so `TakeAny` can try the next pattern from the same
    // place.
    std::string_view rest = text;
    DateFields read = fields;
    for (const auto& [letter, length, isLiteral] : SplitPattern(pattern, "yMdHmsf")) {
        if (isLiteral) {
            if (!rest.starts_with(letter)) return false;
            rest.remove_prefix(1);
            continue;
        }
        // The run length is the least number of digits, this the most. "M" takes "1" or "12",
        // "yyyy" exactly four, and a fraction up to seven.
        const int most = letter == 'f' ? FractionDigits : Math::Clamp(length, 2, 4);
        int value = 0;
        int count = 0;
        for (; count < most && !rest.empty() && Strings::IsDigit(rest[0]); ++count, rest.remove_prefix(1))
            value = value * 10 + (rest[0] - '0');
        if (count < length) return false;
        // Scales a fraction to ticks: ".5" reads 5 and becomes 5000000. Years written with one or
        // two pattern letters count from 2000.
        for (; letter == 'f' && count < FractionDigits; ++count) value *= 10;
        *read.FieldOf(letter) = letter == 'y' && length <= 2 ? value + 2000 : value;
    }
    text = rest;
    fields = read;
    return true;
}

// Takes the first pattern that fits and stops, so a longer form must come before its own
// beginning: with ":s" ahead of ":s.f", a fraction would be left unread.
bool TakeAny(std::string_view& text, std::initializer_list<std::string_view> patterns, DateFields& fields) {
    return std::ranges::any_of(patterns, [&](std::string_view pattern) { return TakePattern(text, pattern, fields); });
}

std::optional<TimeSpan> ReadZone(std::string_view text) {
    if (text == "Z") return TimeSpan::Zero;
    // Noted before `TakeAny` removes the sign along with the digits.
    const bool west = text.starts_with('-');
    DateFields zone;
    if (!TakeAny(text, {"+HH:mm", "-HH:mm", "+HHmm", "-HHmm"}, zone) || !text.empty()) return std::nullopt;
    const TimeSpan offset(zone.Hour, zone.Minute, 0);
    return west ? -offset : offset;
}

DateTime Required(std::optional<DateTime> date, std::string_view text) {
    if (!date) throw FormatError(Format("\"{0}\" is not a date", text));
    return *date;
}

// Shifting by a zone offset can pass either end of the calendar, where the constructor would
// throw; this stops at the end instead.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(Math::Clamp(ticks, 0, DateTime::MaxValue.Ticks()), kind);
}

DateTime FromUnix(std::int64_t count, std::int64_t unit) {
    const std::int64_t limit = DateTime::MaxValue.Ticks() / unit;
    // Checked before multiplying, so the product cannot overflow.
    if (count > limit || count < -limit) throw ArgumentError(Format("the Unix time {0} is out of range", count));
    return DateTime::UnixEpoch + TimeSpan(count * unit);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double count) {
    // Written as a negation so that NaN, which fails every comparison, throws as well.
    if (!(Math::Abs(count) < LongestMilliseconds)) throw OverflowError("the time span is too long");
    return TimeSpan(std::llround(count) * TicksPerMillisecond);
}

// Fields lose their signs because a negative span has negative parts. The default form puts one
// "-" in front, so minus 90 seconds gives "-00:01:30"; a pattern from the caller gets no sign
// added.
std::string TimeSpan::ToString(std::string_view pattern) const {
    const DateFields fields{.Day = Math::Abs(Days()),
                            .Hour = Math::Abs(Hours()),
                            .Minute = Math::Abs(Minutes()),
                            .Second = Math::Abs(Seconds()),
                            .Fraction = static_cast<int>(Math::Abs(_ticks % TicksPerSecond))};
    if (!pattern.empty()) return WritePattern(fields, pattern, true);
    // Calls itself once, now with a pattern that is not empty. Days and fraction appear when they
    // are not zero.
    return ToString(
        Format("{0}{1}hh:mm:ss{2}", _ticks < 0 ? "-" : "", fields.Day ? "d." : "", fields.Fraction ? ".fffffff" : ""));
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxValue._ticks) throw ArgumentError("the date is out of range");
}

// Impossible fields throw in `Ticks`, before the other constructor runs.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateFields{year, month, day, hour, minute, second}.Ticks(), kind) {}

DateTime DateTime::UtcNow() {
    // Goes through `Clock`, so a manual clock also moves this.
    return FromUnixMilliseconds(Clock::UtcMilliseconds());
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return FromUnix(seconds, TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return FromUnix(milliseconds, TimeSpan::TicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw ArgumentError(Format("{0} is no month", month));
    return static_cast<int>(static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day()));
}

DateTime DateTime::Parse(std::string_view text) {
    return Required(TryParse(text), text);
}

// Reads a date, then optionally a time, seconds, and either AM/PM or a zone. Whatever is left over
// makes the text invalid.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Must outlive `rest`, which points into it.
    const std::string trimmed = Strings::Trim(text);
    std::string_view rest = trimmed;
    DateFields fields;
    if (!TakeAny(rest, {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d", "M/d/yyyy"}, fields)) return std::nullopt;
    if (TakeAny(rest, {" H:m", "TH:m"}, fields)) TakeAny(rest, {":s.f", ":s"}, fields);
    if (rest == " AM" || rest == " PM") {
        // 12 AM becomes 0 and 12 PM stays 12, because the remainder is taken first.
        fields.Hour = fields.Hour % 12 + (rest == " PM" ? 12 : 0);
        rest = {};
    }
    // Tested here because `Ticks` would throw where the caller expects no value.
    if (!fields.IsValid()) return std::nullopt;
    if (rest.empty()) return DateTime(fields.Ticks());
    const std::optional<TimeSpan> zone = ReadZone(rest);
    if (!zone) return std::nullopt;
    // Subtracting the offset gives UTC: 12:00+02:00 is 10:00 UTC, which is then returned as local
    // time.
    return Clamped(fields.Ticks() - zone->Ticks(), DateTimeKind::Utc).ToLocalTime();
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return Required(TryParseExact(text, pattern), text);
}

// The whole text must fit, without trimming. In patterns for reading, 'h' and 't' are literals;
// hours are read with 'H'.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    DateFields fields;
    if (!TakePattern(text, pattern, fields) || !text.empty() || !fields.IsValid()) return std::nullopt;
    return DateTime(fields.Ticks());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The chrono encoding starts with Sunday as 0, so the enumeration must keep that numbering.
    return static_cast<Base::DayOfWeek>(std::chrono::weekday(CalendarOf(*this)).c_encoding());
}

// Counts months from zero, so the division splits year and month cleanly. January 31, 2024 plus 1
// is month 24289, which is February 2024, and the day is cut to 29. Kind and time of day are put
// back afterwards.
DateTime DateTime::AddMonths(int count) const {
    const int months = Year() * 12 + Month() - 1 + count;
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, Math::Min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    // A date of any other kind is taken as UTC.
    if (_kind == DateTimeKind::Local) return *this;
    return Clamped(_ticks + TimeZone::UtcOffset(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // The offset belongs to the UTC moment, which is known only roughly at first.
    const DateTime guess = Clamped(_ticks - TimeZone::UtcOffset(*this).Ticks(), DateTimeKind::Utc);
    // Suppose a zone goes from -5 to -4 hours at 07:00 UTC. Local 03:30 first gets -5 and the
    // guess 08:30; the offset at that moment is -4, which gives the right 07:30.
    return Clamped(_ticks - TimeZone::UtcOffset(guess).Ticks(), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Dividing both counts before subtracting rounds down on both sides of 1970: half a second
    // before it is -1, not 0.
    return ToUniversalTime()._ticks / TimeSpan::TicksPerSecond - EpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    return ToUniversalTime()._ticks / TimeSpan::TicksPerMillisecond - EpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const DateFields fields{
        Year(), Month(), Day(), Hour(), Minute(), Second(), static_cast<int>(_ticks % TimeSpan::TicksPerSecond)};
    return WritePattern(fields, pattern.empty() ? "M/d/yyyy h:mm:ss tt" : pattern, false);
}

TimeSpan TimeZone::UtcOffset(DateTime utc) {
    if (fixedOffset) return *fixedOffset;
    // Marking the date as UTC is essential: otherwise `ToUnixSeconds` would call
    // `ToUniversalTime`, which calls this method again without end.
    const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The system gives seconds east of UTC for that very moment, summer time included.
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

void TimeZone::SetFixedOffset(std::optional<TimeSpan> offset) {
    // An empty value returns to the system's zone.
    fixedOffset = offset;
}

}  // namespace Base
