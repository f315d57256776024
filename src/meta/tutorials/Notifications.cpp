/*
 * Schedules the game's reminders from two config tables, through two separate classes.
 * `NotificationMessageManager` follows the application's state: a pause schedules one message per
 * reminder, and a return reads which notification opened the game and then cancels the rest.
 * `NotificationService` works on request and talks to the device's notification center through the
 * platform bridge; its `Initialize` has to come before scheduling. Both share `NextTimeOfDay`, but
 * each reads a reminder's `Period` in its own way.
 */
#include "meta/tutorials/Notifications.h"

#include "base/Random.h"
#include "config/ConfigManager.h"
#include "config/tables/GuidanceTables.h"
#include "engine/host/PlatformBridge.h"
#include "foundation/language/LanguageManager.h"
#include "platform/notifications/GameNotificationsManager.h"

namespace App::Notification {

namespace {

const GameNotificationChannel ReminderChannel{"notifications", "Notifications", "Game notifications"};
constexpr int DaysInWeek = 7;

/// A device without notifications answers nothing.
template <class... Args>
Json CallCenter(const std::string& method, const Args&... arguments) {
    // The instance is fetched anew for each call. Without the class the result is a null `Json`,
    // which `GetLastNotification` of the service reads as no opener.
    const auto center = PlatformBridge::FindClass("com.oxbow.notifications.NotificationCenter");
    return center ? center->Call("getInstance").Instance->Call(method, Json(arguments)...).Data : Json();
}

/// At the default importance, with the badge, the lights and vibration.
void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) {
    CallCenter("registerChannel", JsonObject{{"id", id},
                                             {"name", name},
                                             {"description", description},
                                             {"importance", "default"},
                                             {"badge", true},
                                             {"lights", true},
                                             {"vibration", true}});
}

/// Today at these minutes after midnight, or tomorrow when that is past; a time that is now stays today only when
/// `nowStaysToday`.
DateTime NextTimeOfDay(int minutes, bool nowStaysToday) {
    // With 540 minutes the time is 09:00: asked at 08:00 the answer is today at 09:00, asked at
    // 10:00 it is tomorrow at 09:00.
    const DateTime today = DateTime::Today().AddMinutes(minutes);
    const DateTime now = DateTime::Now();
    return today > now || (nowStaysToday && today == now) ? today : today.AddDays(1);
}

template <class Table>
auto AllRows() {
    return ConfigManager::GetConfig<Table>()->Rows().Values();
}

}  // namespace

Routine NotificationMessageManager::InitNotification() {
    if (_isInit) co_return;
    _cfgs = AllRows<NotificationConfigTable>();
    _msgs = AllRows<NotificationMessageConfigTable>();
    const auto host = GameObject::Create("NotificationsManager");
    host->KeepAcrossScenes();
    _gameNotifications = host->AddComponent<GameNotificationsManager>();
    co_yield Wait::Frame();
    co_yield _gameNotifications->Initialize({ReminderChannel});
    // Nothing to do for either: the reminders only call the player back.
    _gameNotifications->LocalNotificationDelivered = [](const Ref<PendingNotification>&) {};
    _gameNotifications->LocalNotificationExpired = [](const Ref<PendingNotification>&) {};
    // The opener is read before anything is cancelled.
    GetLastNotification();
    CleanNotification();
    // Set last, because `OnApplicationPause` uses the manager created above and has to stay out
    // until it is ready.
    _isInit = true;
}

void NotificationMessageManager::OnApplicationPause(bool paused) {
    if (!_isInit) return;
    if (paused) return SetAllNotificationMessage();
    // The flag is tested before `CleanNotification`, which resets it. If the pause scheduled
    // nothing, the entry type stays as it was.
    if (_isSetNotification) GetLastNotification();
    CleanNotification();
}

void NotificationMessageManager::GetLastNotification() {
    sEnterType = "app";
    const auto opener = _gameNotifications->GetLastNotification();
    if (!opener) return;
    nNotificationId = opener->Id;
    if (opener->Id) sEnterType = "push";
}

// Cancels at once and again after a fixed step. The routine runs on the notifications object,
// which outlives scene loads.
void NotificationMessageManager::CleanNotification() {
    CancelAll();
    _gameNotifications->StartRoutine(ClearAsync());
}

Routine NotificationMessageManager::ClearAsync() {
    co_yield Wait::FixedStep();
    CancelAll();
}

void NotificationMessageManager::CancelAll() {
    // Reset together with the cancel; otherwise the next pause would take the reminders for set
    // and schedule none.
    _isSetNotification = false;
    _gameNotifications->CancelAllNotifications();
}

Ref<NotificationMessageConfig> NotificationMessageManager::GetMsgByGroup(int groupId) const {
    const auto messages =
        _msgs.Where([groupId](const Ref<NotificationMessageConfig>& row) { return row->NotificationId == groupId; });
    // A generator of its own, so that scheduling at a pause leaves the battle's random sequence alone.
    return messages.IsEmpty() ? nullptr : messages[RandomGenerator().Next(messages.Count())];
}

// The start day itself counts, and the time of day is kept. From a Wednesday (3) with only 1
// listed, the loop stops at five days, on Monday. An empty list gives no date.
std::optional<DateTime> NotificationMessageManager::FindNextPeriodDate(DateTime start, const List<int>& period) {
    for (int days = 0; days < DaysInWeek; ++days) {
        if (period.Contains(static_cast<int>(start.AddDays(days).DayOfWeek()))) return start.AddDays(days);
    }
    return std::nullopt;
}

void NotificationMessageManager::SetAllNotificationMessage() {
    // The exchange tests and sets the flag in one go, so a second call before a cancel does
    // nothing. With no rows it is not reached, and the flag stays false.
    if (_cfgs.IsEmpty() || std::exchange(_isSetNotification, true)) return;
    const auto language = LanguageManager::Instance();
    for (const auto& reminder : _cfgs) {
        const auto message = GetMsgByGroup(reminder->Id);
        // A 0 in `Period` wins over any weekday listed beside it.
        const bool daily = reminder->Period.Contains(0);
        // For a weekly reminder at 600 minutes on day 3, a pause on Wednesday at 11:00 first gives
        // Thursday at 10:00; the search then goes six days on, to the next Wednesday at 10:00.
        // With several weekdays listed, only the nearest is scheduled.
        const auto time = daily ? NextTimeOfDay(reminder->Time, false)
                                : FindNextPeriodDate(NextTimeOfDay(reminder->Time, true), reminder->Period);
        // A reminder without a message or a date is passed over, and the others are still
        // scheduled.
        if (!message || !time) continue;
        const auto notification = _gameNotifications->CreateNotification();
        if (!notification) continue;
        // This is the id of the message chosen, not of the reminder, so it differs with the random
        // pick.
        notification->Id = message->Id;
        notification->Title = language->GetLanguage(message->Title);
        notification->Body = language->GetLanguage(message->Message);
        notification->BadgeNumber = 1;
        notification->RepeatsDaily = daily;
        Log::Info("{0}{1}", daily ? " every day time: " : " week time: ", time->ToString());
        if (const auto pending = _gameNotifications->ScheduleNotification(notification, *time))
            pending->Reschedule = true;
    }
}

void NotificationService::Initialize() {
    if (_isInitialized) return;
    LoadConfigurations();
    SetupPlatformNotifications();
    _isInitialized = true;
    Log::Info("NotificationService: Initialized successfully");
}

void NotificationService::LoadConfigurations() {
    _notificationConfigs = AllRows<NotificationConfigTable>();
    _messageConfigs = AllRows<NotificationMessageConfigTable>();
    Log::Info("NotificationService: Loaded {0} notification configs and {1} messages", _notificationConfigs.Count(),
              _messageConfigs.Count());
}

void NotificationService::SetupPlatformNotifications() {
    // `ScheduleNotificationFromConfig` sends the same channel id, so the two have to change
    // together.
    RegisterChannel(DefaultChannelId, DefaultChannelName, DefaultChannelDescription);
}

void NotificationService::ScheduleAllNotifications() {
    if (!_isInitialized) return Log::Error("NotificationService: Must call Initialize() first");
    // Cancelling first makes a repeated call replace the earlier set instead of adding to it.
    CancelAllNotifications();
    for (const auto& config : _notificationConfigs) {
        if (const auto message = GetMessageForNotification(config->Id)) {
            ScheduleNotificationFromConfig(config, message);
        } else {
            Log::Warning("NotificationService: No message found for notification config {0}", config->Id);
        }
    }
    _hasScheduledNotifications = true;
    Log::Info("NotificationService: Scheduled {0} notifications", _notificationConfigs.Count());
}

void NotificationService::ScheduleNotificationFromConfig(const Ref<NotificationConfig>& config,
                                                         const Ref<NotificationMessageConfig>& message) {
    const auto time = CalculateNextDeliveryTime(config);
    if (!time)
        return Log::Warning("NotificationService: Could not calculate delivery time for notification {0}", config->Id);
    const std::string title = GetLocalizedText(message->Title);
    // No id goes with the request, so this class can withdraw its notifications only all together,
    // through `CancelAllNotifications`.
    CallCenter("schedule", JsonObject{{"channel", DefaultChannelId},
                                      {"title", title},
                                      {"text", GetLocalizedText(message->Message)},
                                      {"time", time->ToUnixSeconds()},
                                      {"autoCancel", true}});
    Log::Info("NotificationService: Scheduled notification '{0}' for {1}", title,
              time->ToString("yyyy-MM-dd HH:mm:ss"));
}

void NotificationService::CancelAllNotifications() {
    CallCenter("cancelAll");
    _hasScheduledNotifications = false;
    Log::Info("NotificationService: Cancelled all notifications");
}

Ref<NotificationMessageConfig> NotificationService::GetMessageForNotification(int id) const {
    // Takes the first match in table order, where `GetMsgByGroup` picks at random.
    return _messageConfigs.Find([id](const Ref<NotificationMessageConfig>& row) { return row->NotificationId == id; });
}

std::optional<DateTime> NotificationService::CalculateNextDeliveryTime(const Ref<NotificationConfig>& config) {
    if (config->Period.IsEmpty()) return NextTimeOfDay(config->Time, false);
    const DateTime now = DateTime::Now();
    for (int days = 0; days < DaysInWeek; ++days) {
        const DateTime day = DateTime::Today().AddDays(days);
        const DateTime time = day.AddMinutes(config->Time);
        // Today counts only while the time is still ahead. On a Monday at 11:00, with 600 minutes
        // and days 1 and 3, Monday at 10:00 is past, so the answer is Wednesday at 10:00.
        if (config->Period.Contains(static_cast<int>(day.DayOfWeek())) && time > now) return time;
    }
    return std::nullopt;
}

std::string NotificationService::GetLocalizedText(const std::string& key) {
    return LanguageManager::Instance()->GetLanguage(key, key);
}

std::optional<std::string> NotificationService::GetLastNotification() const {
    const Json opener = CallCenter("getLastNotification");
    if (opener.IsNull()) return std::nullopt;
    Log::Info("NotificationService: Last notification - {0}: {1}", opener["title"].ToString(),
              opener["text"].ToString());
    return opener["title"].ToString();
}

}  // namespace App::Notification
