// When reminders are scheduled, and for what time.
#include "meta/tutorials/Notifications.h"

#include "config/tables/GuidanceTables.h"
#include "engine/host/PlatformBridge.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"

namespace {

using NotificationsTest = GameTest;

TEST_F(NotificationsTest, APauseSchedulesOnceAndTheReturnCancels) {
    List<int> pending;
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

    World::NotifyPause(true);
    NotificationMessageManager::Instance()->SetAllNotificationMessage();
    EXPECT_EQ(pending, (List<int>{101, 201}));
    EXPECT_EQ(NotificationMessageManager::sEnterType, "app");

    opener = JsonObject{{"id", 201}};
    World::NotifyPause(false);
    EXPECT_TRUE(pending.IsEmpty());
    EXPECT_EQ(NotificationMessageManager::sEnterType, "push");
    EXPECT_EQ(NotificationMessageManager::nNotificationId, 201);
}

TEST_F(NotificationsTest, AReminderWhoseTimeHasPassedComesTomorrowOrInAWeek) {
    const auto atMidnight = New<NotificationConfig>();
    const DateTime today = DateTime::Today();
    EXPECT_TRUE(NotificationService::CalculateNextDeliveryTime(atMidnight) == today.AddDays(1));
    atMidnight->Period = {static_cast<int>(today.DayOfWeek())};
    EXPECT_TRUE(NotificationService::CalculateNextDeliveryTime(atMidnight) == today.AddDays(7));
    atMidnight->Period = {9};
    EXPECT_FALSE(NotificationService::CalculateNextDeliveryTime(atMidnight));
}

TEST_F(NotificationsTest, TheScriptsSchedulerWorksOnItsOwnChannelOnceInitialised) {
    List<std::string> calls;
    Json opener;
    const auto center = New<PlatformObject>("center");
    center->DefineAction("registerChannel",
                         [&](const PlatformArguments& args) { calls.Add("channel " + args[0].Data["id"].AsString()); });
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
    service->ScheduleAllNotifications();
    EXPECT_EQ(TakeErrors(), (List<std::string>{"NotificationService: Must call Initialize() first"}));
    EXPECT_TRUE(calls.IsEmpty());

    service->Initialize();
    service->Initialize();
    EXPECT_TRUE(service->IsInitialized());
    service->ScheduleAllNotifications();
    // The sample has two reminders, each with a message.
    EXPECT_EQ(calls, (List<std::string>{"channel GameNotifications", "cancel",
                                        "schedule GameNotifications Brannock Keep calls",
                                        "schedule GameNotifications Brannock Keep calls"}));
    EXPECT_FALSE(service->GetLastNotification());
    opener = JsonObject{{"title", "Come back!"}, {"text", "Your energy is full."}};
    EXPECT_EQ(service->GetLastNotification(), "Come back!");
}

}  // namespace
