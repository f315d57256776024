/*
 * In its default mode, keeps reminders in a queue while the game is in front and gives them to the
 * phone when it goes away. `Initialize` has to finish first, since it replaces the queue with the
 * file's entries; scheduling is refused until then. After that `ScheduleNotification` fills
 * `_queue`, and `OnApplicationPause` chooses between `HandOverQueue`, which sends and saves the
 * entries, and `ClearForForeground`, which takes them back from the phone. The frame update, the
 * return and the loading share `SettlePassed` to deal with entries whose time has come.
 */
#include "platform/notifications/GameNotificationsManager.h"

#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/host/PlatformBridge.h"

namespace {

/// "BNQ" and the version of the layout below.
constexpr std::string_view FileMagic = "BNQ\x01";
// Separate bits of one byte: 3 means that both are set.
constexpr std::uint8_t RepeatsDailyFlag = 1, RescheduleFlag = 2;
/// More would be no queue of a phone's reminders but a broken file.
constexpr std::uint32_t MostEntries = 4096, LongestText = 1 << 16;
// Stands for an absent badge in the file, so a badge of -1 would be read back as none.
constexpr int NoBadge = -1;

/// A device without notifications answers nothing.
template <class... Args>
PlatformValue CallCenter(const std::string& method, const Args&... arguments) {
    const auto center = PlatformBridge::FindClass(GameNotificationsManager::CenterClass);
    return center ? center->Call("getInstance").Instance->Call(method, Json(arguments)...) : PlatformValue();
}

class Writer {
public:
    // `T` alone sets the width in the file, so callers cast to a fixed-size type that `LoadQueue`
    // reads back. The lowest byte goes first on every machine: 258 as 32 bits becomes 02 01 00 00,
    // and -1 becomes ff ff ff ff.
    template <class T>
    void Number(T value) {
        for (std::size_t i = 0; i < sizeof(T); ++i)
            _bytes += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff);
    }
    // The length counts bytes, not characters: "Hi" takes six bytes, four for the length and two
    // for the text.
    void Text(const std::string& text) {
        Number(static_cast<std::uint32_t>(text.size()));
        _bytes += text;
    }
    void Raw(std::string_view bytes) { _bytes += bytes; }
    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Throws `FormatError` where the file ends early or holds what no writer wrote.
class Reader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    template <class T>
    T Number() {
        const std::string_view raw = Take(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
        // The cast brings the sign back: ff ff ff ff read as a 32-bit signed number is -1 again.
        return static_cast<T>(value);
    }
    std::string Text() {
        const auto length = Number<std::uint32_t>();
        // Checked before anything is copied, so a damaged length cannot ask for a huge string.
        // 65536 still passes.
        if (length > LongestText) throw FormatError("a text is too long");
        return std::string(Take(length));
    }
    std::string_view Take(std::size_t count) {
        // `_at` never passes the size, so the subtraction cannot wrap, whereas `_at + count` could
        // for a huge count.
        if (_bytes.size() - _at < count) throw FormatError("the file ends early");
        const std::string_view taken = _bytes.substr(_at, count);
        _at += count;
        return taken;
    }
    bool AtEnd() const { return _at == _bytes.size(); }

private:
    std::string_view _bytes;
    std::size_t _at = 0;
};

/// A notification has its id and delivery time from the moment it is scheduled or read back from the queue file.
int IdOf(const GameNotification& notification) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set when scheduled or read back
    return *notification.Id;
}

const DateTime& DeliveryOf(const GameNotification& notification) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set when scheduled or read back
    return *notification.DeliveryTime;
}

DateTime& DeliveryOf(GameNotification& notification) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set when scheduled or read back
    return *notification.DeliveryTime;
}

}  // namespace

// Listeners of `LocalNotificationExpired` must be attached before this runs, as `LoadQueue`
// already reports to them. `_initialized` is set last, so a listener that schedules during that
// report gets null.
Routine GameNotificationsManager::Initialize(List<GameNotificationChannel> channels) {
    if (_initialized) co_return;
    for (const auto& channel : channels) {
        CallCenter("registerChannel",
                   JsonObject{{"id", channel.Id}, {"name", channel.Name}, {"description", channel.Description}});
    }
    // Without channels the default stays empty, and a notification needs a channel of its own to
    // be scheduled.
    if (!channels.IsEmpty()) _defaultChannel = channels.First().Id;
    // The answer comes at once or never; a refusal only means that the phone shows nothing.
    if (!CallCenter("requestPermission").AsBool()) Log::Info("Notifications: the user has not allowed them");
    co_yield Wait::Frame();
    LoadQueue();
    _initialized = true;
}

Ref<GameNotification> GameNotificationsManager::CreateNotification() const {
    if (!_initialized) return nullptr;
    const auto notification = New<GameNotification>();
    notification->Channel = _defaultChannel;
    return notification;
}

Ref<PendingNotification> GameNotificationsManager::ScheduleNotification(const Ref<GameNotification>& notification,
                                                                        DateTime deliveryTime) {
    if (!_initialized || !notification || notification->Channel.empty()) return nullptr;
    // With `_lastId` at 7, a notification without an id gets 8. One that brings 20 keeps it and
    // the next new one gets 21; one that brings 3 leaves `_lastId` at 7.
    const int id = notification->Id.value_or(_lastId + 1);
    notification->Id = id;
    _lastId = std::max(_lastId, id);
    notification->DeliveryTime = deliveryTime;
    const auto pending = New<PendingNotification>(notification);
    // Without the queue the phone gets it at once, and neither `_queue` nor the file knows of it.
    if (!Has(OperatingMode::Queue)) {
        Send(notification);
        return pending;
    }
    _queue.Add(pending);
    // The hand-over for this pause has already run, so an entry added while the game is away must
    // be sent and saved here.
    if (!_inForeground) {
        Send(notification);
        SaveQueue();
    }
    return pending;
}

void GameNotificationsManager::CancelAllNotifications() {
    CallCenter("cancelAll");
    if (_queue.IsEmpty()) return;
    _queue.Clear();
    SaveQueue();
}

// The result is a fresh object with no channel or delivery time, not the queue's entry. Only its
// id can link it to one.
Ref<GameNotification> GameNotificationsManager::GetLastNotification() const {
    const Json opener = CallCenter("getLastNotification").Data;
    if (!opener.IsObject()) return nullptr;
    const auto notification = New<GameNotification>();
    if (opener.ContainsKey("id")) notification->Id = opener["id"].AsInt();
    notification->Title = opener.ContainsKey("title") ? opener["title"].ToString() : "";
    notification->Body = opener.ContainsKey("text") ? opener["text"].ToString() : "";
    return notification;
}

void GameNotificationsManager::Update() {
    if (_initialized && _inForeground) SettlePassed(LocalNotificationDelivered);
}

void GameNotificationsManager::OnApplicationPause(bool paused) {
    // The two flags are equal just when the state changes: a pause while in front, or a return
    // while away. A repeated pause or return is dropped, so the queue is not handed over twice.
    if (!_initialized || paused != _inForeground) return;
    _inForeground = !paused;
    paused ? HandOverQueue() : ClearForForeground();
}

// Needs the id and delivery time to be set, as `IdOf` and `DeliveryOf` read them unchecked.
void GameNotificationsManager::Send(const Ref<GameNotification>& notification) const {
    auto& item = *notification;
    Json sent = JsonObject{{"id", IdOf(item)},
                           {"channel", item.Channel},
                           {"title", item.Title},
                           {"text", item.Body},
                           {"time", DeliveryOf(item).ToUnixSeconds()},
                           {"repeatDaily", item.RepeatsDaily}};
    // The key is left out when there is no badge, rather than sent as `NoBadge`.
    if (item.BadgeNumber) sent.Set("badge", *item.BadgeNumber);
    CallCenter("schedule", sent);
}

void GameNotificationsManager::HandOverQueue() {
    if (!Has(OperatingMode::Queue)) return;
    auto inOrder = _queue;
    // Badges have to count up in the order in which the phone will show the entries, not the order
    // in which they were scheduled.
    inOrder.Sort([](const Ref<PendingNotification>& a, const Ref<PendingNotification>& b) {
        return DeliveryOf(*a->Notification) < DeliveryOf(*b->Notification);
    });
    int badge = 0;
    for (const auto& pending : inOrder) {
        auto& notification = pending->Notification;
        // Entries with a badge of their own use up no number: if the second of three has 7, they
        // show 1, 7 and 2.
        if (AutoBadging && !notification->BadgeNumber) notification->BadgeNumber = ++badge;
        Send(notification);
    }
    // Comes after the loop so that the file holds the badges just given.
    SaveQueue();
}

void GameNotificationsManager::ClearForForeground() {
    if (!Has(OperatingMode::ClearOnForegrounding)) return;
    CallCenter("cancelAll");
    // Runs before the removal below, so that passed entries are reported even if they are not
    // marked `Reschedule`.
    SettlePassed(LocalNotificationExpired);
    // With this mode set all entries still to come stay queued; without it only those marked
    // `Reschedule` do.
    if (!Has(OperatingMode::RescheduleAfterClearing)) {
        _queue.RemoveAll([](const Ref<PendingNotification>& pending) { return !pending->Reschedule; });
    }
    SaveQueue();
}

void GameNotificationsManager::SettlePassed(const Action<Ref<PendingNotification>>& report) {
    const DateTime now = DateTime::Now();
    for (const auto& pending :
         _queue.Where([now](const Ref<PendingNotification>& each) { return DeliveryOf(*each->Notification) <= now; })) {
        auto& time = DeliveryOf(*pending->Notification);
        // A daily entry due Monday at 9:00 and settled on Wednesday at 10:00 moves to Thursday at
        // 9:00. It is reported once, not for each missed day, and the listener already sees the
        // new time.
        if (pending->Notification->RepeatsDaily) {
            while (time <= now) time = time.AddDays(1);
        } else {
            _queue.Remove(pending);
        }
        report.InvokeSafe(pending);
    }
}

std::string GameNotificationsManager::QueuePath() const {
    return Path::Combine(Application::PersistentDataPath(), QueueFile);
}

// Writes the fields in exactly the order and widths that `LoadQueue` reads. A change to one needs
// the same change in the other, and a new last byte in `FileMagic` so that older files are
// refused.
void GameNotificationsManager::SaveQueue() const {
    Writer file;
    file.Raw(FileMagic);
    file.Number(static_cast<std::uint32_t>(_queue.Count()));
    for (const auto& pending : _queue) {
        const auto& notification = *pending->Notification;
        file.Number(static_cast<std::int32_t>(IdOf(notification)));
        file.Number(static_cast<std::int32_t>(notification.BadgeNumber.value_or(NoBadge)));
        // Has no cast, so `ToUnixSeconds` must give a 64-bit number to match the reader.
        file.Number(DeliveryOf(notification).ToUnixSeconds());
        file.Number(static_cast<std::uint8_t>((notification.RepeatsDaily ? RepeatsDailyFlag : 0) |
                                              (pending->Reschedule ? RescheduleFlag : 0)));
        file.Text(notification.Channel);
        file.Text(notification.Title);
        file.Text(notification.Body);
    }
    try {
        Files::WriteAtomic(QueuePath(), file.Bytes(), Files::Access::OwnerOnly);
    } catch (const FileError& error) {
        // A failed write is only logged; the queue in memory goes on as before.
        Log::Warning("Notifications: the queue was not kept: {0}", error.what());
    }
}

void GameNotificationsManager::LoadQueue() {
    _queue.Clear();
    const auto bytes = Files::TryRead(QueuePath());
    if (!bytes) return;
    // Filled apart from `_queue`, so a file that breaks off halfway leaves the queue empty instead
    // of half full.
    List<Ref<PendingNotification>> loaded;
    try {
        Reader file(*bytes);
        if (file.Take(FileMagic.size()) != FileMagic) throw FormatError("it is no queue of notifications");
        const auto count = file.Number<std::uint32_t>();
        if (count > MostEntries) throw FormatError("it holds too many");
        for (std::uint32_t i = 0; i < count; ++i) {
            const auto notification = New<GameNotification>();
            const int id = file.Number<std::int32_t>();
            notification->Id = id;
            if (const auto badge = file.Number<std::int32_t>(); badge != NoBadge) notification->BadgeNumber = badge;
            // Turned into local time because `SettlePassed` compares it with `DateTime::Now()`.
            notification->DeliveryTime = DateTime::FromUnixSeconds(file.Number<std::int64_t>()).ToLocalTime();
            const auto flags = file.Number<std::uint8_t>();
            notification->RepeatsDaily = (flags & RepeatsDailyFlag) != 0;
            notification->Channel = file.Text();
            notification->Title = file.Text();
            notification->Body = file.Text();
            const auto pending = New<PendingNotification>(notification);
            loaded.Add(pending);
            pending->Reschedule = (flags & RescheduleFlag) != 0;
            // Keeps ids given after a restart from meeting those of the loaded entries.
            _lastId = std::max(_lastId, id);
        }
        if (!file.AtEnd()) throw FormatError("it goes on after its last entry");
    } catch (const FormatError& error) {
        Log::Warning("Notifications: {0} is broken and is left unread: {1}", QueueFile, error.what());
        return;
    }
    // Has to come before the settling, which works on `_queue` itself.
    _queue = std::move(loaded);
    SettlePassed(LocalNotificationExpired);
}
