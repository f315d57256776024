// The reminders that the phone shows while the game is in the background.
#pragma once

#include "base/DateTime.h"
#include "foundation/MonoSingleton.h"
#include "foundation/Prelude.h"

class NotificationConfig;
class NotificationMessageConfig;
class GameNotificationsManager;

namespace App::Notification {

/// Schedules them at each pause, and cancels them at each return. Here a `Period` with 0 means every day.
class NotificationMessageManager : public MonoSingleton<NotificationMessageManager> {
public:
    /// How the game was entered: "app" or "push".
    static inline std::string sEnterType = "app";
    static inline std::optional<int> nNotificationId;

    void StartNotification() { StartRoutine(InitNotification()); }
    void SetAllNotificationMessage();
    void CleanNotification();
    void GetLastNotification();
    /// One of the reminder's messages, at random.
    Ref<NotificationMessageConfig> GetMsgByGroup(int groupId) const;
    /// The first of the seven days from `start` whose weekday is listed.
    static std::optional<DateTime> FindNextPeriodDate(DateTime start, const List<int>& period);

protected:
    void OnApplicationPause(bool paused) override;

private:
    Routine InitNotification();
    Routine ClearAsync();
    void CancelAll();

    /// On an object of its own, which outlives scene loads.
    Ref<GameNotificationsManager> _gameNotifications;
    bool _isInit = false;
    bool _isSetNotification = false;
    List<Ref<NotificationConfig>> _cfgs;
    List<Ref<NotificationMessageConfig>> _msgs;
};

/// A second scheduler over the same tables, for scripts. Here 0 is Sunday, and an empty `Period` means every day.
class NotificationService : public Object {
public:
    static constexpr const char* DefaultChannelId = "GameNotifications";
    static constexpr const char* DefaultChannelName = "Game Notifications";
    static constexpr const char* DefaultChannelDescription = "Notifications from the game";

    bool IsInitialized() const { return _isInitialized; }
    void Initialize();
    void LoadConfigurations();
    void SetupPlatformNotifications();

    void ScheduleAllNotifications();
    void ScheduleNotificationFromConfig(const Ref<NotificationConfig>& config,
                                        const Ref<NotificationMessageConfig>& message);
    void CancelAllNotifications();
    Ref<NotificationMessageConfig> GetMessageForNotification(int id) const;
    /// In local time.
    static std::optional<DateTime> CalculateNextDeliveryTime(const Ref<NotificationConfig>& config);
    static std::string GetLocalizedText(const std::string& key);
    /// The title of the one that opened the game.
    std::optional<std::string> GetLastNotification() const;

private:
    List<Ref<NotificationConfig>> _notificationConfigs;
    List<Ref<NotificationMessageConfig>> _messageConfigs;
    bool _isInitialized = false;
    bool _hasScheduledNotifications = false;
};

}  // namespace App::Notification

using App::Notification::NotificationMessageManager;
using App::Notification::NotificationService;
