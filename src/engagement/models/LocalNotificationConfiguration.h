/*
 * Holds the fixed list of reminders handed over at construction and looks one up by its placement.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Trelk::Core::inline Models {

/// One reminder the game can schedule.
struct LocalNotification {
    std::string Placement;
    std::string Id;
    std::string Title;
    std::string Message;
};

/// The reminders by placement.
class LocalNotificationConfiguration {
public:
    explicit LocalNotificationConfiguration(std::vector<LocalNotification> notifications)
        : _notifications(std::move(notifications)) {}

    // The first match wins, so a later entry with the same placement is never returned. The result
    // is a copy that stays valid without the configuration, and an unknown placement gives an
    // empty optional.
    std::optional<LocalNotification> GetLocalNotificationConfig(const std::string& placement) const {
        for (const auto& notification : _notifications) {
            if (notification.Placement == placement) {
                return notification;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<LocalNotification> _notifications;
};

} // namespace Trelk::Core::inline Models
