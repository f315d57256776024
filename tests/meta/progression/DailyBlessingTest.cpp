// Which blessing a day brings, and when the next one comes.
#include "meta/progression/events/DailyBlessingManager.h"

#include "base/Text.h"
#include "config/tables/EventTables.h"
#include "data/DB.h"
#include "foundation/time/TimeManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace App::DailyBlessing {
namespace {

constexpr std::int64_t Day = 86400;

class DailyBlessingTest : public GameTest {
protected:
    // With three rows the day's number modulo 3 picks the row. Row 9 has no rules.
    DailyBlessingTest() { InstallTable<DailyBlessingConfigTable>({"Id=7 RuleId=12|15", "Id=8 RuleId=3", "Id=9"}); }

    static Ref<DailyBlessingManager> Blessing() { return DailyBlessingManager::Instance(); }
};

TEST_F(DailyBlessingTest, TheDaySinceTheEpochPicksTheRowAndTheNextComesAtUtcMidnight) {
    // Day 19000 leaves 1 when divided by 3 and so brings the second row, and day 19001 leaves 2
    // and brings the third. The last second of day 0 still belongs to the first.
    const std::pair<std::int64_t, int> days[] = {{0, 7}, {Day - 1, 7}, {Day, 8}, {19000 * Day, 8}, {19001 * Day, 9}};
    for (const auto& [seconds, row] : days) {
        Blessing()->SetRules(DailyBlessingManager::GetDateTimeSeconds(seconds));
        EXPECT_EQ(Blessing()->DailyBlessingId(), row) << seconds;
    }
    // The result is the number of seconds left until midnight, not a moment. At midnight itself it
    // is a whole day, never 0.
    EXPECT_EQ(DailyBlessingManager::GetNextRefreshTimestamp(DailyBlessingManager::GetDateTimeSeconds(Day - 1)), 1);
    EXPECT_EQ(DailyBlessingManager::GetNextRefreshTimestamp(DailyBlessingManager::GetDateTimeSeconds(Day)), Day);

    List<List<int>> announced;
    EventSubscriber subscriber;
    // Copies the rules, because the manager refills one list and a kept reference would show the
    // later day's rules twice.
    subscriber.Subscribe<DailyBlessingUpdatedEvent>(
        [&](const DailyBlessingUpdatedEvent& event) { announced.Add(*event.Rules()); });
    TakeReports();
    // Two seconds before day 4: day 3 brings row 7. One second later that still holds, and after
    // three the day has changed to row 8 without another call to SetBlessing.
    TimeManager::SetServerTime(4 * Day - 2);
    Blessing()->SetBlessing();
    StepSeconds(1);
    EXPECT_EQ(Blessing()->DailyBlessingId(), 7);
    StepSeconds(2);
    EXPECT_EQ(Blessing()->DailyBlessingId(), 8);
    EXPECT_EQ(announced, (List<List<int>>{{12, 15}, {3}}));
    List<std::string> reported;
    for (const auto& report : TakeReports()) {
        if (report.Name == "Daily_Blessing_Get") reported.Add(report.Properties["RuleId"].AsString());
    }
    EXPECT_EQ(reported, (List<std::string>{"12|15|", "3|"}));
}

TEST_F(DailyBlessingTest, BattlesGetItOnlyOnceTheChapterIsReached) {
    Blessing()->SetRules(DailyBlessingManager::GetDateTimeSeconds(0));
    EXPECT_TRUE(Blessing()->DailyBlessing()->IsEmpty());
    // An entry for chapter 3 is enough, even with the value 0. The day's rules were chosen before
    // it and show up without choosing again.
    DB::User->Chapters.Set(3, 0);
    const ListRef<int> rules = Blessing()->DailyBlessing();
    EXPECT_EQ(*rules, (List<int>{12, 15}));
    // One list, which the next day's choice refills in the hands of whoever holds it.
    Blessing()->SetRules(DailyBlessingManager::GetDateTimeSeconds(Day));
    EXPECT_EQ(*rules, List<int>{3});
    EXPECT_EQ(rules, Blessing()->DailyBlessing());
}

}  // namespace
}  // namespace App::DailyBlessing
