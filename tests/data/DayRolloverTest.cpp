// The user model's daily rollover, on the test's clock and against the local server.
#include "base/Clock.h"
#include "base/DateTime.h"
#include "data/DB.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/ServerTest.h"

namespace {

// The constructor logs in first, so a test body starts with a player already loaded and one or
// more fetches possibly behind it. The login leaves the server at noon UTC on 5 January 2026, the
// date that the cases below count from.
class DayRollover : public ServerTest {
protected:
    DayRollover() { LogIn(); }

    static int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc).ToUnixSeconds();
    }

    /// Moves the server's clock, which follows real time since the login, to this moment.
    static void MoveTo(int64_t utcSeconds) {
        // Advances by the difference, so the argument is an absolute moment. The assertion ends
        // only this helper when it fails, not the calling test.
        Clock::Advance(static_cast<double>(utcSeconds - TimeManager::ServerTimeUTC()));
        ASSERT_EQ(TimeManager::ServerTimeUTC(), utcSeconds);
    }

    // Sets each value to something other than zero, so that a reset shows. Afterwards
    // DailyValues() gives "2 3 1", where the 1 is the number of advert entries and not the 4 used
    // as a key.
    static void SpendTheDailyValues() {
        DB::User->SetGemFreeCount(2);
        DB::User->SetResurrectionDailyCount(3);
        DB::User->ExchangeMoneyAdCount.Set(4, 1);
    }

    /// The three values that a new day gives back, as "gems revivals adverts".
    static std::string DailyValues() {
        return Format("{0} {1} {2}", DB::User->GemFreeCount(), DB::User->ResurrectionDailyCount(),
                      DB::User->ExchangeMoneyAdCount.Count());
    }

    // Counts the requests made so far in the whole test, so callers keep an earlier count and
    // compare with that.
    int Fetches() { return Requests("appGetUserData").Count(); }
};

TEST_F(DayRollover, ANewUtcDateResetsTheDailyValuesAndFetchesThePlayerOnce) {
    ASSERT_EQ(DB::User->LastLoginDay(), Utc(2026, 1, 5, 12));
    const int fetches = Fetches();
    SpendTheDailyValues();

    MoveTo(Utc(2026, 1, 5, 23, 59, 59));
    DB::User->UpdateLastDay();
    EXPECT_EQ(DailyValues(), "2 3 1") << "the same date";

    MoveTo(Utc(2026, 1, 6, 0, 0, 1));
    DB::User->UpdateLastDay();
    EXPECT_EQ(DailyValues(), "0 0 0");
    EXPECT_EQ(DB::User->LastLoginDay(), Utc(2026, 1, 6, 0, 0, 1));
    // Spending again on the new date makes a second reset visible: the next call has to leave "2 3
    // 1" alone.
    SpendTheDailyValues();
    DB::User->UpdateLastDay();
    EXPECT_EQ(DailyValues(), "2 3 1");
    AwaitReplies();
    EXPECT_EQ(Fetches(), fetches + 1);
    // The reply has replaced the local value by now, so whole days are compared: dividing by 86400
    // drops the time of day.
    EXPECT_EQ(DB::User->LastLoginDay() / 86400, Utc(2026, 1, 6) / 86400) << "as the server keeps it";
}

TEST_F(DayRollover, OnlyTheDayOfTheMonthIsComparedAndAStoredZeroCountsAsToday) {
    // The server's date is 5 January 2026. A stored 4 December differs in its day and resets,
    // while a stored 5 December does not. Zero would read as 1 January 1970, whose day also
    // differs, yet it leaves the values alone.
    const std::pair<int64_t, const char*> cases[] = {
        {Utc(2025, 12, 5, 12), "2 3 1"},  // the same day of another month
        {Utc(2025, 1, 5, 12), "2 3 1"},   // and of another year
        {Utc(2026, 1, 5, 0), "2 3 1"},   {Utc(2025, 12, 4, 12), "0 0 0"}, {0, "2 3 1"},
    };
    for (const auto& [lastDay, values] : cases) {
        DB::User->InitData();
        DB::User->SetLastLoginDay(lastDay);
        SpendTheDailyValues();
        DB::User->UpdateLastDay();
        EXPECT_EQ(DailyValues(), values) << lastDay;
        // A late reply could overwrite the day that the next case stores.
        AwaitReplies();
    }
}

TEST_F(DayRollover, AReplyWithAStaleDayFetchesNoMoreUntilTheNextServerDate) {
    const int fetches = Fetches();
    const int64_t yesterday = Utc(2026, 1, 4, 12);
    // Format turns doubled braces into single ones and fills {0} with the seconds of yesterday,
    // 1767528000. The body is itself JSON inside a JSON string, hence the escaped quotes.
    Fault(Format(
        R"({{"only": "appGetUserData", "body": "{{\"code\": 0, \"data\": {{\"User\": {{\"lastLoginDay\": {0}}}}}}}"}})",
        yesterday));
    DB::User->SetLastLoginDay(yesterday);
    DB::User->UpdateLastDay();
    AwaitReplies();
    ASSERT_EQ(DB::User->LastLoginDay(), yesterday) << "the reply brought the old day back";
    // The stored day is 4 and the server's is 5, so the dates still differ on both calls. Without
    // a limit per server date, the count would reach three.
    for (int i = 0; i < 2; ++i) {
        DB::User->UpdateLastDay();
        AwaitReplies();
    }
    EXPECT_EQ(Fetches(), fetches + 1);

    SpendTheDailyValues();
    MoveTo(Utc(2026, 1, 6, 8));
    for (int i = 0; i < 3; ++i) {
        DB::User->UpdateLastDay();
        AwaitReplies();
    }
    // Three calls on the 6th add one fetch to the one made on the 5th.
    EXPECT_EQ(Fetches(), fetches + 2);
}

}  // namespace
