#pragma once

#include "platform/async/Task.h"
#include "platform/di/Container.h"

#include <boost/describe.hpp>

namespace Trelk {
class Device;
class INotificationKit;
} // namespace Trelk

namespace Trelk::Core::inline Utils {
class ServiceKitDependencyInitializer;
}

namespace Trelk::Core::inline Clients {

BOOST_DEFINE_ENUM_CLASS(NotificationPermissionStatus, UNKNOWN, UNSUPPORTED, DEFAULT, GRANTED, DENIED)

/// The device's side of notifications: permission, push token and the local schedule.
class INotificationClient {
public:
    virtual ~INotificationClient() = default;

    virtual bool IsSupported() const = 0;
    virtual NotificationPermissionStatus GetPermissionStatus() const = 0;
    /// Ends with the first token that the device gives.
    virtual Task<std::string> GetToken() = 0;
    virtual Task<> RequestPermission() = 0;
    virtual void ScheduleLocalNotification(const std::string& id, const std::string& title, const std::string& message,
                                           int timeIntervalSeconds) = 0;
    virtual void RemoveScheduledLocalNotification(const std::string& id) = 0;
};

/// What every device with a push service shares: the token arrives once, and decides the permission.
class BaseNativeFirebaseNotificationClient : public INotificationClient,
                                             public Owner,
                                             public IInitializable,
                                             public IDisposable {
public:
    bool IsSupported() const override { return true; }
    NotificationPermissionStatus GetPermissionStatus() const override;
    Task<std::string> GetToken() override;
    Task<> RequestPermission() override { co_return; }

protected:
    void TakeToken(const std::string& token);

private:
    std::optional<std::string> _token;
    std::optional<std::string> _failure;
};

/// Notifications on the default channel, under numeric ids that stay the same from run to run.
class AndroidNotificationClient : public BaseNativeFirebaseNotificationClient {
public:
    static constexpr auto LOCAL_NOTIFICATION_CHANNEL_ID = "default_channel";

    AndroidNotificationClient(INotificationKit& kit, Device& device, ServiceKitDependencyInitializer& dependencies);

    /// Once the outside services' check has passed: listens for the push token and opens the channel. A failed check
    /// leaves both undone.
    void Initialize() override { InitializeAfterDependencyCheck(); }
    void Dispose() override { _tokenSubscription.End(); }
    void ScheduleLocalNotification(const std::string& id, const std::string& title, const std::string& message,
                                   int timeIntervalSeconds) override;
    void RemoveScheduledLocalNotification(const std::string& id) override;
    /// A desktop never gets a token, so the answer is kept instead: the prompt is not asked again at every launch.
    /// The answer counts as a refusal of push messages, which such a device cannot receive.
    NotificationPermissionStatus GetPermissionStatus() const override;
    Task<> RequestPermission() override;

    /// FNV-1a of the text, as a 32-bit signed id.
    static int NumericId(std::string_view id);

private:
    Task<> InitializeAfterDependencyCheck();
    bool HasPushService() const;

    INotificationKit& _kit;
    Device& _device;
    ServiceKitDependencyInitializer& _dependencies;
    Lifetime _tokenSubscription{Life()};
};

} // namespace Trelk::Core::inline Clients
