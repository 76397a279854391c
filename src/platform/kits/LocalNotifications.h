#pragma once

#include "platform/kits/Journal.h"
#include "platform/reactive/Event.h"
#include "platform/time/DateTime.h"

namespace Trelk {

/// A notification that waits for its time.
struct ScheduledNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    DateTime FireAt;
    std::string LargeIcon;
    bool ShowInForeground = false;
};

/// The device's notifications: channels, a schedule under numeric ids, and the push token.
class INotificationKit {
public:
    virtual ~INotificationKit() = default;

    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                 int importance) = 0;
    /// Replaces what is scheduled under the id.
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    /// Whether scheduled or already shown.
    virtual void Cancel(int id) = 0;
    virtual std::vector<ScheduledNotification> Pending() const = 0;
    /// Shows what is due at that time, and forgets it.
    virtual void FireDue(DateTime now) = 0;

    /// Whether the player has answered the device's question whether this game may send push messages. The device
    /// keeps the answer, whoever signs in or out of the game.
    virtual bool IsPermissionAnswered() const { return _isPermissionAnswered; }
    virtual void AnswerPermission() { _isPermissionAnswered = true; }

    /// Raised with the device's push token; this desktop has none to give.
    Event<std::string> TokenReceived;

private:
    bool _isPermissionAnswered = false;
};

/// Keeps the schedule in a file of the data directory, so that it outlives the program, and writes each
/// notification whose time has come to the journal "notifications".
class LocalNotificationKit : public INotificationKit {
public:
    LocalNotificationKit();

    void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                         int importance) override;
    void Schedule(const ScheduledNotification& notification) override;
    void Cancel(int id) override;
    std::vector<ScheduledNotification> Pending() const override;
    /// Writes each due notification to the journal.
    void FireDue(DateTime now) override;
    /// Kept in a file of its own beside the schedule.
    bool IsPermissionAnswered() const override;
    void AnswerPermission() override;

private:
    std::vector<ScheduledNotification> Load() const;
    void Store(const std::vector<ScheduledNotification>& schedule) const;

    std::string _path;
    std::string _permissionPath;
    Journal _journal{"notifications"};
};

} // namespace Trelk
