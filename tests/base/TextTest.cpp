// Formats, parsing, texts and dates.
#include "base/Text.h"

#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/Parse.h"

using namespace Base;

namespace {

TEST(Format, WritesNumbers) {
    // Halves are rounded away from zero in decimal digits, so 2.5 gives 3 and 12.5% gives 13%.
    // Numbers without a format hide binary noise: 0.1 + 0.2 is written as 0.3. A result that
    // rounds to zero drops its minus sign, and optional digits can leave nothing at all, as ".##"
    // does for 0.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {17.0f, "", "17"},
        {0.1f * 3, "", "0.3"},
        {-0.25f, "", "-0.25"},
        {0.0f, "", "0"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {1234567.0f, "", "1234567"},
        {1.5e10f, "", "1.5E+10"},
        {0.1 + 0.2, "", "0.3"},
        {16777216.0f, "R", "16777216"},
        {7, "00", "07"},
        {-7, "0000", "-0007"},
        {123, "00", "123"},
        {0.5f, ".##", ".5"},
        {0.0f, ".##", ""},
        {12.345f, "0.##", "12.35"},
        {9.999f, "0.##", "10"},
        {0.5f, "P2", "50.00%"},
        {0.125f, "P0", "13%"},
        {0, "P0", "0%"},
        {0.256f, "0.#%", "25.6%"},
        {2.5f, "F0", "3"},
        {0.5f, "F0", "1"},
        {-0.004f, "F2", "0.00"},
        {0.006f, "F2", "0.01"},
        {1234567, "N0", "1,234,567"},
        {1000, "#,##0", "1,000"},
        {5, "D3", "005"},
        {255, "x4", "00ff"},
        {INT64_MIN, "D", "-9223372036854775808"},
        {INFINITY, "F2", "Infinity"},
        {true, "", "True"},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected) << format;
}

TEST(Format, FillsItemsAndRefusesMalformedOnes) {
    // Doubled braces stand for themselves, so "{{{1}}}" is an item within literal braces. A
    // positive width aligns right and a negative one left. The format runs to the closing brace,
    // so it may contain a colon.
    EXPECT_EQ(Format("{{{1}}} {0,3}|{0,-3}|{2:yyyy-MM-dd HH:mm}", 5, "x", DateTime(2024, 3, 9, 7, 5)),
              "{x}   5|5  |2024-03-09 07:05");
    for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0", "{0,x}", "{0:Q}"})
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

// White space is allowed around a number, including the carriage return of a Windows line, but not
// inside it. A number that is too large has its own error, apart from text that is no number.
TEST(Parse, IsStrict) {
    EXPECT_EQ(ParseInt(" +12\r"), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_THROW(ParseInt("2147483648"), OverflowError);
    for (const char* bad : {"", " ", "+", "+-1", "1.0", "1 2", "12x", "0x10"})
        EXPECT_THROW(ParseInt(bad), FormatError) << bad;
    EXPECT_EQ(ParseFloat(" -.5e1 "), -5);
    // Too small for a float becomes 0, while 1e39 lies above the largest float, about 3.4e38, and
    // throws.
    EXPECT_EQ(ParseFloat("1e-60"), 0);
    EXPECT_THROW(ParseFloat("1e39"), OverflowError);
    for (const char* bad : {".", "nan", "inf", "1,5", "1e", "1f"}) EXPECT_FALSE(TryParseFloat(bad)) << bad;
}

TEST(Strings, SplitsTrimsAndCountsUnits) {
    // Empty parts are kept, so three separators always make four parts. A line end of two
    // characters splits once, and a final one leaves an empty last line.
    EXPECT_EQ(Strings::Split("|a||", '|'), (List<std::string>{"", "a", "", ""}));
    EXPECT_EQ(Strings::SplitLines("a\r\nb\rc\n"), (List<std::string>{"a", "b", "c", ""}));
    EXPECT_EQ(Strings::Trim("\u3000 设 置\t"), "设 置");
    // Inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(Strings::Replace("aaa", "a", "ab"), "ababab");
    EXPECT_THROW(Strings::Substring("abc", 2, 2), IndexError);
    EXPECT_EQ(Strings::ToUtf16("aé设😀"), u"aé设😀");
    EXPECT_EQ(Strings::FromUtf16(u"aé设😀"), "aé设😀");
    // Half of a surrogate pair becomes the replacement character. In the next line each broken
    // byte sequence gives one such mark, and the z between them survives.
    EXPECT_EQ(Strings::FromUtf16(std::u16string{0xD83D, 'a'}), "\uFFFDa");
    EXPECT_EQ(Strings::ToUtf32("\xC0\x80z\xE8\xAE"), U"\uFFFDz\uFFFD");
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leap = DateTime::FromUnixSeconds(1709210096);
    EXPECT_EQ(leap.ToString("yyyyMMddHHmmss"), "20240229123456");
    EXPECT_EQ(leap.ToString(), "2/29/2024 12:34:56 PM");
    EXPECT_EQ(leap.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leap.DayOfYear(), 60);
    // The next year has no 29 February, so the date falls back to the 28th.
    EXPECT_EQ(leap.AddYears(1).ToString("yyyy.M.d"), "2025.2.28");
    EXPECT_EQ(DateTime::MinValue, DateTime(1, 1, 1));
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyyMMddHH"), "9999123123");
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), ArgumentError);
    // From the 29th at 12:34:56 back to the start of the 28th is one day plus that time, with one
    // sign for the whole.
    EXPECT_EQ((DateTime(2024, 2, 28) - leap).ToString(), "-1.12:34:56");
    EXPECT_EQ(TimeSpan::FromSeconds(65).ToString("hh\\:mm\\:ss"), "00:01:05");
}

TEST(DateTime, ReadsTextsAndZones) {
    // A fixed zone makes the results independent of the machine. It is shared by all tests and
    // therefore reset at the end.
    TimeZone::SetFixedOffset(TimeSpan::FromHours(8));
    EXPECT_EQ(DateTime::ParseExact("2024.3.19", "yyyy.M.d"), DateTime(2024, 3, 19));
    // A leap day in a common year, one digit too few, one too many, and a thirteenth month.
    for (const char* bad : {"20230229", "2024031", "202403190", "20241301"})
        EXPECT_FALSE(DateTime::TryParseExact(bad, "yyyyMMdd")) << bad;
    EXPECT_EQ(DateTime::Parse("2024-03-09 7:05:30.25"), DateTime(2024, 3, 9, 7, 5, 30).AddMilliseconds(250));
    // 20:00 at two hours behind UTC is 22:00 UTC, which is 6:00 on the next day in the zone eight
    // hours ahead.
    EXPECT_EQ(DateTime::Parse("2024-03-09T20:00:00-02:00"), DateTime(2024, 3, 10, 6));
    // Dates with slashes put the month first, and 12 AM is the hour 0.
    EXPECT_EQ(DateTime::Parse("3/9/2024 12:10:00 AM"), DateTime(2024, 3, 9, 0, 10));
    EXPECT_THROW(DateTime::Parse("2024-03-09 soon"), FormatError);
    EXPECT_EQ(DateTime(1970, 1, 1, 8).ToUnixSeconds(), 0);
    TimeZone::SetFixedOffset(std::nullopt);
}

}  // namespace
