// The queue of notifications: when the phone gets them, what survives in the file, and what a return clears.
#include "platform/notifications/GameNotificationsManager.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/host/PlatformBridge.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"

namespace {

// Plays the phone's notification center. `sent` mirrors what the phone holds: scheduling appends
// to it and `cancelAll` empties it, so a test can tell the phone's list from the manager's own
// queue. The queue file is deleted before and after a test, because a leftover would be loaded by
// the next manager.
class GameNotificationsManagerTest : public GameTest {
public:
    GameNotificationsManagerTest() {
        Files::Delete(QueuePath());
        const auto center = New<PlatformObject>("center");
        center->DefineAction("registerChannel",
                             [this](const PlatformArguments& args) { channels.Add(args[0].Data["id"].AsString()); });
        center->Define("requestPermission", [](const PlatformArguments&) { return PlatformValue(true); });
        center->DefineAction("schedule", [this](const PlatformArguments& args) { sent.Add(args[0].Data); });
        center->DefineAction("cancelAll", [this](const PlatformArguments&) { sent.Clear(); });
        center->Define("getLastNotification", [](const PlatformArguments&) { return PlatformValue(); });
        PlatformBridge::DefineClass(GameNotificationsManager::CenterClass)
            ->Define("getInstance", [center](const PlatformArguments&) { return PlatformValue(center); });
    }
    ~GameNotificationsManagerTest() override { Files::Delete(QueuePath()); }

    static std::string QueuePath() {
        return Path::Combine(Application::PersistentDataPath(), GameNotificationsManager::QueueFile);
    }

    // `Initialize` is a routine that needs frames to finish, hence the two steps before the
    // manager is used. Called again after the old manager is destroyed, it gives one that reads
    // the same queue file, which is how a restart is played.
    Ref<GameNotificationsManager> Started() {
        const auto manager = GameObject::Create("Notifications")->AddComponent<GameNotificationsManager>();
        manager->StartRoutine(manager->Initialize({{"reminders", "Reminders", "Come back"}, {"other", "Other", ""}}));
        Step(2);
        EXPECT_TRUE(manager->Initialized());
        return manager;
    }

    // Returns the queue's entry rather than the notification, so a caller can still set
    // `Reschedule` on it. Fractions of an hour work too: 1.0 / 3600 is one second.
    Ref<PendingNotification> Schedule(const Ref<GameNotificationsManager>& manager, const std::string& title,
                                      double hours, bool daily = false) {
        const auto notification = manager->CreateNotification();
        notification->Title = title;
        notification->RepeatsDaily = daily;
        return manager->ScheduleNotification(notification, DateTime::Now().AddHours(hours));
    }

    List<std::string> SentTitles() const {
        return sent.Select([](const Json& each) { return each["title"].AsString(); });
    }

    List<std::string> channels;
    List<Json> sent;
};

List<std::string> TitlesOf(const List<Ref<PendingNotification>>& queue) {
    return queue.Select([](const Ref<PendingNotification>& each) { return each->Notification->Title; });
}

// Entries are added against their delivery order on purpose. The phone gets them sorted by time
// with badges 1 and 2, while the queue keeps the order in which they were scheduled, also after
// the restart.
TEST_F(GameNotificationsManagerTest, WhatIsScheduledInFrontReachesThePhoneAtThePauseAndSurvivesInTheFile) {
    const auto manager = Started();
    EXPECT_EQ(channels, (List<std::string>{"reminders", "other"}));
    Schedule(manager, "later", 3)->Reschedule = true;
    Schedule(manager, "sooner", 1, true);
    EXPECT_TRUE(sent.IsEmpty());

    World::NotifyPause(true);
    EXPECT_EQ(SentTitles(), (List<std::string>{"sooner", "later"}));
    EXPECT_EQ(sent[0]["badge"].AsInt(), 1);
    EXPECT_EQ(sent[1]["badge"].AsInt(), 2);
    EXPECT_EQ(sent[0]["channel"].AsString(), "reminders");
    // While the game is paused there is no later pause to wait for, so the entry goes to the phone
    // at once and makes it three.
    Schedule(manager, "while away", 2);
    EXPECT_EQ(sent.Count(), 3);

    // The old manager must be gone before the new one starts, as both would otherwise work on the
    // same file.
    Destroy(manager->GetGameObject());
    Step();
    const auto restarted = Started();
    const auto& queue = restarted->PendingNotifications();
    EXPECT_EQ(TitlesOf(queue), (List<std::string>{"later", "sooner", "while away"}));
    EXPECT_TRUE(queue[0]->Reschedule);
    EXPECT_TRUE(queue[1]->Notification->RepeatsDaily);
    EXPECT_EQ(queue[1]->Notification->BadgeNumber, 1);
    // Identifiers must stay distinct after loading, including that of the entry scheduled during
    // the pause.
    EXPECT_NE(queue[0]->Notification->Id, queue[2]->Notification->Id);
    EXPECT_EQ(queue[2]->Notification->DeliveryTime->ToUnixSeconds(), DateTime::Now().AddHours(2).ToUnixSeconds());
}

// Two hours pass while the game is away, so both entries due after one hour have expired. The
// plain one leaves the queue; the daily one is reported as well, but moves on by a day and stays.
TEST_F(GameNotificationsManagerTest, TheReturnClearsThePhoneAndSettlesWhatCameMeanwhile) {
    const auto manager = Started();
    List<std::string> expired;
    manager->LocalNotificationExpired = [&](const Ref<PendingNotification>& each) {
        expired.Add(each->Notification->Title);
    };
    Schedule(manager, "passed", 1);
    Schedule(manager, "daily", 1, true);
    Schedule(manager, "to come", 5);
    World::NotifyPause(true);
    Clock::Advance(2 * 3600);
    World::NotifyPause(false);
    EXPECT_TRUE(sent.IsEmpty());
    EXPECT_EQ(expired, (List<std::string>{"passed", "daily"}));
    EXPECT_EQ(TitlesOf(manager->PendingNotifications()), (List<std::string>{"daily", "to come"}));
    // The daily entry was due one hour after the start, and its next turn is at hour 25. Seen from
    // hour 2 that is 23 hours ahead, so more than 22.
    EXPECT_GT(*manager->PendingNotifications()[0]->Notification->DeliveryTime, DateTime::Now().AddHours(22));

    // The flags are combined as integers and cast back to the enumeration. In this mode a return
    // clears the queue too, except for entries marked `Reschedule`. No time passes between the
    // pause and the return below, so "to come" is dropped for lacking the mark, not for being due.
    manager->Mode = GameNotificationsManager::OperatingMode(
        static_cast<int>(GameNotificationsManager::OperatingMode::Queue) |
        static_cast<int>(GameNotificationsManager::OperatingMode::ClearOnForegrounding));
    manager->PendingNotifications()[0]->Reschedule = true;
    World::NotifyPause(true);
    World::NotifyPause(false);
    EXPECT_EQ(TitlesOf(manager->PendingNotifications()), (List<std::string>{"daily"}));
}

// An entry that falls due while the game is in front goes to the callback and leaves the queue
// without ever reaching the phone, as `sent` stays empty.
TEST_F(GameNotificationsManagerTest, OneDueInFrontIsDeliveredThere) {
    const auto manager = Started();
    List<std::string> delivered;
    manager->LocalNotificationDelivered = [&](const Ref<PendingNotification>& each) {
        delivered.Add(each->Notification->Title);
    };
    Schedule(manager, "soon", 1.0 / 3600);
    Schedule(manager, "late", 1);
    StepSeconds(2);
    EXPECT_EQ(delivered, (List<std::string>{"soon"}));
    EXPECT_EQ(TitlesOf(manager->PendingNotifications()), (List<std::string>{"late"}));
    EXPECT_TRUE(sent.IsEmpty());
}

TEST_F(GameNotificationsManagerTest, ABrokenFileLeavesAnEmptyQueue) {
    // The lengths are given because the last text holds zero bytes. Built from a plain C string it
    // would end after five bytes instead of nine, and a different case would be tested.
    for (const std::string& bytes : {std::string("junk"), std::string("BNQ\x01\xff\xff\xff\x7f", 8),
                                     std::string("BNQ\x01\x01\x00\x00\x00\x05", 9)}) {
        Files::Write(QueuePath(), bytes);
        const auto manager = Started();
        EXPECT_TRUE(manager->PendingNotifications().IsEmpty());
        // Each round removes its manager before the next one writes the file, so that no earlier
        // manager is still attached to it.
        Destroy(manager->GetGameObject());
        Step();
    }
    // Before `Initialize` has run, a request for a notification gives null, which callers have to
    // check for.
    const auto beforeStart = GameObject::Create("Early")->AddComponent<GameNotificationsManager>();
    EXPECT_FALSE(beforeStart->CreateNotification());
}

}  // namespace
