// The phone's local notifications, with a queue of those still to come that is kept in a file.
#pragma once

#include "base/DateTime.h"
#include "foundation/Prelude.h"

/// What the phone shows. Made by `GameNotificationsManager::CreateNotification`.
class GameNotification : public Object {
public:
    /// Given by the manager when it is scheduled without one.
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    /// Given in order of delivery when the manager counts badges and this has none.
    std::optional<int> BadgeNumber;
    std::string Channel;
    /// Set when it is scheduled.
    std::optional<DateTime> DeliveryTime;
    /// Comes again a day later, at the same time.
    bool RepeatsDaily = false;
};

/// A notification in the queue.
class PendingNotification : public Object {
public:
    explicit PendingNotification(Ref<GameNotification> notification) : Notification(std::move(notification)) {}

    Ref<GameNotification> Notification;
    /// Kept in the queue when the game comes back, to be handed to the phone again at the next pause.
    bool Reschedule = false;
};

struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

/// On a persistent object. While the game is in front, what is scheduled waits in the queue; a pause hands it to the
/// phone and writes the queue to `QueueFile`, and the return clears what the phone holds and keeps what is due to be
/// rescheduled. A device without notifications takes nothing, and nothing fails.
class GameNotificationsManager : public Component {
public:
    enum class OperatingMode {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = Queue | ClearOnForegrounding | RescheduleAfterClearing,
    };

    static constexpr const char* CenterClass = "com.oxbow.notifications.NotificationCenter";
    /// In the application's persistent data folder.
    static constexpr const char* QueueFile = "notifications_232.bin";

    OperatingMode Mode = OperatingMode::QueueClearAndReschedule;
    bool AutoBadging = true;
    /// A queued notification whose time came while the game was in front.
    Action<Ref<PendingNotification>> LocalNotificationDelivered;
    /// One whose time came while the game was away, found at the return or in the file.
    Action<Ref<PendingNotification>> LocalNotificationExpired;

    bool Initialized() const { return _initialized; }
    /// Registers the channels, asks the user's leave and reads the queue. The first channel is the default one.
    Routine Initialize(List<GameNotificationChannel> channels);

    /// None before the initialisation.
    Ref<GameNotification> CreateNotification() const;
    /// None before the initialisation or for a notification without a channel.
    Ref<PendingNotification> ScheduleNotification(const Ref<GameNotification>& notification, DateTime deliveryTime);
    /// What the phone holds and the queue.
    void CancelAllNotifications();
    /// The notification that opened the game, if one did.
    Ref<GameNotification> GetLastNotification() const;
    const List<Ref<PendingNotification>>& PendingNotifications() const { return _queue; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    bool Has(OperatingMode mode) const { return (static_cast<int>(Mode) & static_cast<int>(mode)) != 0; }
    void Send(const Ref<GameNotification>& notification) const;
    void HandOverQueue();
    void ClearForForeground();
    /// Drops or moves on the entries whose time has passed, and tells `report` of each.
    void SettlePassed(const Action<Ref<PendingNotification>>& report);
    void SaveQueue() const;
    void LoadQueue();
    std::string QueuePath() const;

    bool _initialized = false;
    bool _inForeground = true;
    std::string _defaultChannel;
    int _lastId = 0;
    List<Ref<PendingNotification>> _queue;
};
