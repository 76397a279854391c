/*
 * Turns the push token into a permission state and keeps the local notification schedule.
 * Initialization waits for the services' check, then feeds tokens to TakeToken, which settles
 * either the token or the failure that GetToken and GetPermissionStatus read. Scheduling and
 * cancelling both go through NumericId, so one text id always reaches the same notification.
 */
#include "engagement/clients/NotificationClient.h"

#include "app/utils/ServiceKitDependencyInitializer.h"
#include "platform/async/Frame.h"
#include "platform/kits/Device.h"
#include "platform/kits/LocalNotifications.h"
#include "platform/time/Clock.h"

namespace Trelk::Core::inline Clients {

NotificationPermissionStatus BaseNativeFirebaseNotificationClient::GetPermissionStatus() const {
    if (_token) {
        return NotificationPermissionStatus::GRANTED;
    }
    return _failure ? NotificationPermissionStatus::DENIED : NotificationPermissionStatus::DEFAULT;
}

Task<std::string> BaseNativeFirebaseNotificationClient::GetToken() {
    // Waits until TakeToken has settled one of the two fields; while neither is set, the caller
    // stays suspended.
    co_await WaitUntil([this] { return _token || _failure; }, Life());
    if (!_token) {
        throw std::runtime_error(*_failure);
    }
    co_return *_token;
}

// The first outcome is final: once an empty token has set the failure, a later token is ignored,
// and so is a second token after a good one.
void BaseNativeFirebaseNotificationClient::TakeToken(const std::string& token) {
    if (_token || _failure) {
        return;
    }
    if (token.empty()) {
        _failure = "received empty token";
    } else {
        _token = token;
    }
}

AndroidNotificationClient::AndroidNotificationClient(INotificationKit& kit, Device& device,
                                                     ServiceKitDependencyInitializer& dependencies)
    : _kit(kit), _device(device), _dependencies(dependencies) {}

NotificationPermissionStatus AndroidNotificationClient::GetPermissionStatus() const {
    if (!HasPushService() && _kit.IsPermissionAnswered()) {
        return NotificationPermissionStatus::DENIED;
    }
    return BaseNativeFirebaseNotificationClient::GetPermissionStatus();
}

bool AndroidNotificationClient::HasPushService() const {
    return _device.Platform != DevicePlatform::Desktop || !_device.PushToken.empty();
}

Task<> AndroidNotificationClient::RequestPermission() {
    if (!HasPushService()) {
        _kit.AnswerPermission();
    }
    co_return;
}

Task<> AndroidNotificationClient::InitializeAfterDependencyCheck() {
    const Task<> check = _dependencies.AwaitForDependencyCheck();
    // WhenDone only waits, so a failed check is tested below instead of ending this task with its
    // exception.
    co_await WhenDone(check);
    // The check has logged why it failed; without the services there is no channel and no token.
    if (!check.IsSucceeded()) {
        co_return;
    }
    // The token that the device already holds is handed over further down; whichever of the two
    // sources comes first wins in TakeToken.
    _kit.TokenReceived.Subscribe(_tokenSubscription, [this](const std::string& token) { TakeToken(token); });
    _kit.RegisterChannel(LOCAL_NOTIFICATION_CHANNEL_ID, "Default Channel", "Generic notifications", 3);
    if (!_device.PushToken.empty()) {
        TakeToken(_device.PushToken);
    }
    // What came due while the game was closed shows now.
    _kit.FireDue(Clock::UtcNow());
}

void AndroidNotificationClient::ScheduleLocalNotification(const std::string& id, const std::string& title,
                                                          const std::string& message, int timeIntervalSeconds) {
    _kit.Schedule({.Id = NumericId(id),
                   .Channel = LOCAL_NOTIFICATION_CHANNEL_ID,
                   .Title = title,
                   .Text = message,
                   .FireAt = Clock::UtcNow() + TimeSpan::FromSeconds(timeIntervalSeconds),
                   .LargeIcon = "notification_large_icon",
                   .ShowInForeground = false});
}

void AndroidNotificationClient::RemoveScheduledLocalNotification(const std::string& id) {
    _kit.Cancel(NumericId(id));
}

int AndroidNotificationClient::NumericId(std::string_view id) {
    uint32_t hash = 2166136261u;
    // Bytes are read as unsigned, so characters above 127 are not sign-extended into the hash. An
    // empty id skips the loop and gives the starting value, -2128831035 as an int.
    for (const unsigned char character : id) {
        hash = (hash ^ character) * 16777619u;
    }
    return static_cast<int>(hash);
}

} // namespace Trelk::Core::inline Clients
