/*
 * Holds the schedule only on disk: each change loads the whole list, edits it and writes it back,
 * so every call sees what the last one stored. Nothing here runs a timer; due notifications leave
 * the list when FireDue is called with the time. The permission answer is a separate marker file
 * whose existence alone counts.
 */
#include "platform/kits/LocalNotifications.h"

#include "platform/json/Records.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace Trelk {

// Reflection sees only the fields listed here, so a field added to the struct must be added to
// this list too.
BOOST_DESCRIBE_STRUCT(ScheduledNotification, (), (Id, Channel, Title, Text, FireAt, LargeIcon, ShowInForeground))

LocalNotificationKit::LocalNotificationKit()
    : _path(DataPath("notifications.json")), _permissionPath(DataPath("notification-permission")) {}

bool LocalNotificationKit::IsPermissionAnswered() const {
    return Files::Exists(_permissionPath);
}

void LocalNotificationKit::AnswerPermission() {
    Files::Write(_permissionPath, "answered\n");
}

void LocalNotificationKit::RegisterChannel(const std::string& id, const std::string& name,
                                           const std::string& description, int importance) {
    _journal.Write(
        Json::Object({{"channel", id}, {"name", name}, {"description", description}, {"importance", importance}}));
}

void LocalNotificationKit::Schedule(const ScheduledNotification& notification) {
    auto schedule = Load();
    // Keeps ids unique: scheduling id 7 twice leaves only the second, at the end of the list.
    std::erase_if(schedule, [&](const auto& held) { return held.Id == notification.Id; });
    schedule.push_back(notification);
    Store(schedule);
}

void LocalNotificationKit::Cancel(int id) {
    auto schedule = Load();
    if (std::erase_if(schedule, [id](const auto& held) { return held.Id == id; }) > 0) {
        Store(schedule);
    }
}

std::vector<ScheduledNotification> LocalNotificationKit::Pending() const {
    return Load();
}

void LocalNotificationKit::FireDue(DateTime now) {
    auto schedule = Load();
    // Moves what must still wait to the front and returns the rest, both in their old order. With
    // times 5, 12, 8 and now 10, the list becomes 12, 5, 8 and `due` covers 5 and 8. A time equal
    // to now is due.
    const auto due = std::ranges::stable_partition(schedule, [now](const auto& held) { return held.FireAt > now; });
    if (due.empty()) {
        return;
    }
    for (const auto& notification : due) {
        _journal.Write(Json::Object({{"shown", notification.Id},
                                     {"channel", notification.Channel},
                                     {"title", notification.Title},
                                     {"text", notification.Text}}));
    }
    // `due` is a view into `schedule`, so it must be used up before this erase.
    schedule.erase(due.begin(), due.end());
    Store(schedule);
}

std::vector<ScheduledNotification> LocalNotificationKit::Load() const {
    const auto text = Files::TryRead(_path);
    try {
        // No file means an empty schedule. A damaged one also counts as empty, and the next Store
        // overwrites it.
        return text ? ParseJson<std::vector<ScheduledNotification>>(*text) : std::vector<ScheduledNotification>{};
    } catch (const JsonException& error) {
        Log::Warning("Ignoring the damaged notification schedule: {}", error.what());
        return {};
    }
}

void LocalNotificationKit::Store(const std::vector<ScheduledNotification>& schedule) const {
    Files::Write(_path, ToJson(schedule).ToIndentedString(), Files::Access::OwnerOnly);
}

} // namespace Trelk
