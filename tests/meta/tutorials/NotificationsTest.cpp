// When reminders are scheduled, and for what time.
#include "meta/tutorials/Notifications.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "config/tables/GuidanceTables.h"
#include "engine/host/PlatformBridge.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"
#include "tests/support/Tables.h"

namespace {

using NotificationsTest = GameTest;

// The platform's notification center is played by an object whose actions write to the locals
// here. Its method names must match those the manager calls, and the locals must outlive the
// manager's calls because the lambdas hold them by reference.
TEST_F(NotificationsTest, APauseSchedulesOnceAndTheReturnCancels) {
    List<int> pending;
    // Empty at first, which reads as a start from the app itself. Filling it later changes what
    // getLastNotification answers without defining it again.
    Json opener;
    const auto center = New<PlatformObject>("center");
    center->DefineAction("registerChannel", [](const PlatformArguments&) {});
    center->Define("requestPermission", [](const PlatformArguments&) { return PlatformValue(true); });
    center->DefineAction("schedule", [&](const PlatformArguments& args) { pending.Add(args[0].Data["id"].AsInt()); });
    center->DefineAction("cancelAll", [&](const PlatformArguments&) { pending.Clear(); });
    center->Define("getLastNotification", [&](const PlatformArguments&) { return PlatformValue(opener); });
    PlatformBridge::DefineClass("com.oxbow.notifications.NotificationCenter")
        ->Define("getInstance", [center](const PlatformArguments&) { return PlatformValue(center); });
    NotificationMessageManager::Instance()->StartNotification();
    Step(5);

    // Choosing the messages draws nothing from the battle's random source.
    Random::Seed(5);
    World::NotifyPause(true);
    // The pause has scheduled the messages already. This second request must not add them again,
    // or pending would hold four ids instead of two.
    NotificationMessageManager::Instance()->SetAllNotificationMessage();
    EXPECT_EQ(pending, (List<int>{101, 201}));
    // Drawn after the pause and compared with the first draw from a fresh seed 5. The two agree if
    // nothing took a number in between.
    const int drawn = Random::Range(0, 1'000'000);
    Random::Seed(5);
    EXPECT_EQ(drawn, Random::Range(0, 1'000'000));
    EXPECT_EQ(NotificationMessageManager::sEnterType, "app");

    // The return reads this id as the notification that was tapped, so the way of entry turns from
    // "app" to "push" and the id is kept.
    opener = JsonObject{{"id", 201}};
    World::NotifyPause(false);
    EXPECT_TRUE(pending.IsEmpty());
    EXPECT_EQ(NotificationMessageManager::sEnterType, "push");
    EXPECT_EQ(NotificationMessageManager::nNotificationId, 201);
}

// Time counts minutes from midnight, so 720 is noon. Period 0 repeats daily and 3 falls on
// Wednesdays. Due at this very second, the daily row 1 goes to tomorrow under id 101, while the
// weekly row 2 keeps today under id 201.
TEST_F(NotificationsTest, AWeeklyReminderDueNowStaysTodayAndADailyOneMovesToTomorrow) {
    // A Wednesday, at noon.
    const DateTime noon(2026, 1, 7, 12, 0);
    Clock::SetUtcMilliseconds(noon.ToUnixSeconds() * 1000);
    // Makes sure that the local time equals the time set, since the expected values are built from
    // it without any zone offset.
    ASSERT_TRUE(DateTime::Now() == noon);
    InstallTable<NotificationConfigTable>({"Id=1 Time=720 Period=0", "Id=2 Time=720 Period=3"});
    // Keyed by notification id and holding Unix seconds, so scheduling an id again would replace
    // its time.
    Map<int, int64_t> times;
    const auto center = New<PlatformObject>("center");
    center->DefineAction("registerChannel", [](const PlatformArguments&) {});
    center->Define("requestPermission", [](const PlatformArguments&) { return PlatformValue(true); });
    center->DefineAction("schedule", [&](const PlatformArguments& args) {
        times.Set(args[0].Data["id"].AsInt(), args[0].Data["time"].AsInt64());
    });
    center->DefineAction("cancelAll", [](const PlatformArguments&) {});
    center->Define("getLastNotification", [](const PlatformArguments&) { return PlatformValue(Json()); });
    PlatformBridge::DefineClass("com.oxbow.notifications.NotificationCenter")
        ->Define("getInstance", [center](const PlatformArguments&) { return PlatformValue(center); });
    NotificationMessageManager::Instance()->StartNotification();
    Step(5);
    // The frames above have moved the clock on. Setting it back puts the pause exactly on the due
    // second, the case under test.
    Clock::SetUtcMilliseconds(noon.ToUnixSeconds() * 1000);

    World::NotifyPause(true);
    EXPECT_EQ(times.GetOrDefault(101), noon.AddDays(1).ToUnixSeconds());
    EXPECT_EQ(times.GetOrDefault(201), noon.ToUnixSeconds());
}

// Looks through seven days starting today and takes the first whose weekday is listed and whose
// time lies ahead; an empty Period admits any day.
TEST_F(NotificationsTest, TheScriptsSchedulerTakesTheFirstDayFromTodayWhoseTimeIsStillToCome) {
    const DateTime now = DateTime::Now();
    const DateTime today = DateTime::Today();
    // An hour from now in minutes of the day: at 10:15 it is 10 * 60 + 15 + 60 = 675. A Time of 0
    // is midnight, which has already passed today.
    const int soon = now.Hour() * 60 + now.Minute() + 60;
    const int weekday = static_cast<int>(today.DayOfWeek());
    const int tomorrow = static_cast<int>(today.AddDays(1).DayOfWeek());
    // Wanted is empty where no delivery is expected, as for the period 9, which matches no
    // weekday.
    const struct {
        int Time;
        List<int> Period;
        std::optional<DateTime> Wanted;
    } cases[] = {
        {soon, {}, today.AddMinutes(soon)},
        {0, {}, today.AddDays(1)},
        {soon, {weekday}, today.AddMinutes(soon)},
        // Today's time has passed and the same weekday a week on lies beyond the seven days.
        {0, {weekday}, std::nullopt},
        {0, {weekday, tomorrow}, today.AddDays(1)},
        {0, {9}, std::nullopt},
    };
    const auto reminder = New<NotificationConfig>();
    for (const auto& [time, period, wanted] : cases) {
        reminder->Time = time;
        reminder->Period = period;
        const auto next = NotificationService::CalculateNextDeliveryTime(reminder);
        EXPECT_EQ(next.has_value(), wanted.has_value()) << time << " " << period.Count();
        // The line above has already reported a result present on one side only; reading the value
        // of an empty optional would be undefined.
        if (next && wanted) EXPECT_TRUE(*next == *wanted) << next->ToString() << " " << time;
    }
}

TEST_F(NotificationsTest, TheScriptsSchedulerWorksOnItsOwnChannelOnceInitialised) {
    List<std::string> calls;
    Json opener;
    const auto center = New<PlatformObject>("center");
    center->DefineAction("registerChannel", [&](const PlatformArguments& args) {
        const Json& channel = args[0].Data;
        // Runs inside the call, so it checks the channel's settings whenever one is registered.
        EXPECT_TRUE(channel["badge"].AsBool() && channel["lights"].AsBool() && channel["vibration"].AsBool());
        calls.Add("channel " + channel["id"].AsString());
    });
    center->DefineAction("schedule", [&](const PlatformArguments& args) {
        const Json& sent = args[0].Data;
        EXPECT_TRUE(sent["autoCancel"].AsBool());
        calls.Add("schedule " + sent["channel"].AsString() + " " + sent["title"].AsString());
    });
    center->DefineAction("cancelAll", [&](const PlatformArguments&) { calls.Add("cancel"); });
    center->Define("getLastNotification", [&](const PlatformArguments&) { return PlatformValue(opener); });
    PlatformBridge::DefineClass("com.oxbow.notifications.NotificationCenter")
        ->Define("getInstance", [center](const PlatformArguments&) { return PlatformValue(center); });

    const auto service = New<NotificationService>();
    // Before Initialize the request logs an error and stops without reaching the platform, so
    // calls stays empty.
    service->ScheduleAllNotifications();
    EXPECT_EQ(TakeErrors(), (List<std::string>{"NotificationService: Must call Initialize() first"}));
    EXPECT_TRUE(calls.IsEmpty());

    service->Initialize();
    // The second call has to change nothing: the list below holds a single channel entry.
    service->Initialize();
    EXPECT_TRUE(service->IsInitialized());
    // Cancels what was scheduled before it adds the reminders, so scheduling again does not pile
    // them up.
    service->ScheduleAllNotifications();
    // The sample has two reminders, each with a message.
    EXPECT_EQ(calls, (List<std::string>{"channel GameNotifications", "cancel",
                                        "schedule GameNotifications Brannock Keep calls",
                                        "schedule GameNotifications Brannock Keep calls"}));
    EXPECT_FALSE(service->GetLastNotification());
    opener = JsonObject{{"title", "Come back!"}, {"text", "Your energy is full."}};
    // The answer is the title of the notification, not its text, and it is empty while the
    // platform has none to give.
    EXPECT_EQ(service->GetLastNotification(), "Come back!");
}

}  // namespace
