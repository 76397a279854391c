/*
 * Schedules local notifications and asks for permission to send push messages. The constructor
 * wires three triggers: loss of focus, the account level and changes of power. Reminders are
 * addressed by a placement name, which the configuration turns into an id, a title and a message;
 * an unknown placement is silently ignored. Scheduling and removal reach the client only while
 * _isSupported holds, a value read once at construction.
 */
#include "engagement/controllers/NotificationController.h"

#include "app/utils/FocusChangeProvider.h"
#include "app/utils/Utils.h"
#include "engagement/factories/EngagementModals.h"
#include "platform/kits/Device.h"
#include "platform/time/Clock.h"
#include "state/models/AccountModel.h"
#include "state/models/FactoryModel.h"
#include "state/models/GameBalancingModel.h"
#include "state/models/HalvoraModel.h"
#include "state/models/LandPlotRepository.h"

namespace Trelk::Core::inline Controllers {

// The set-up calls in the body use _isSupported, _levelSubscription and _isLevelSubscribed. This
// works because all members are initialised before the body runs.
NotificationController::NotificationController(INotificationClient& client, AccountModel& account,
                                               GameBalancingModel& balancing, HalvoraModel& halvora,
                                               const LocalNotificationConfiguration& configuration,
                                               LandPlotRepository& landPlots, FocusChangeProvider& focus,
                                               ModalFactory& modals, Device& device)
    : _client(client),
      _account(account),
      _balancing(balancing),
      _halvora(halvora),
      _configuration(configuration),
      _landPlots(landPlots),
      _focus(focus),
      _modals(modals),
      _device(device),
      _isSupported(client.IsSupported()) {
    // Remaining times keep changing while the game is in use, so the reminder is worked out at the
    // moment the player leaves.
    _focus.OnFocusLost.Subscribe(Life(), [this] { ScheduleFactoryMineComplete(); });
    SetUpPermissionRequest();
    SetUpPowerNotification();
}

NotificationPermissionStatus NotificationController::GetPermissionStatus() const {
    return _isSupported ? _client.GetPermissionStatus() : NotificationPermissionStatus::UNSUPPORTED;
}

Task<std::optional<std::string>> NotificationController::RegisterForPush() {
    if (!_isSupported) {
        co_return std::nullopt;
    }
    try {
        // The token is requested only after the permission request has completed. An exception
        // from either call ends in the log and a null result, so callers need not catch it.
        co_await _client.RequestPermission();
        co_return co_await _client.GetToken();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        co_return std::nullopt;
    }
}

void NotificationController::SetUpPermissionRequest() {
    const auto status = GetPermissionStatus();
    // With the permission already granted or denied there is nothing left to ask, so the level is
    // not followed at all.
    if (_isLevelSubscribed || !_isSupported || status == NotificationPermissionStatus::GRANTED ||
        status == NotificationPermissionStatus::DENIED) {
        return;
    }
    // Set before subscribing, so that a repeated or nested call cannot attach a second
    // subscription.
    _isLevelSubscribed = true;
    _account.SubscribeToLevelIndex(_levelSubscription, _balancing.Levels,
                                   [this](int levelIndex) { LogExceptionIfFaulted(OnLevelIndex(levelIndex)); });
}

Task<> NotificationController::OnLevelIndex(int levelIndex) {
    // The comparison includes the limit itself: level index 3 still waits, and 4 is the first that
    // can ask.
    if (levelIndex <= NOTIFICATION_REQUEST_LEVEL) {
        co_return;
    }
    // Read again because the permission may have been decided since the subscription began.
    const auto status = GetPermissionStatus();
    if (status == NotificationPermissionStatus::GRANTED || status == NotificationPermissionStatus::DENIED) {
        _levelSubscription.End();
        co_return;
    }
    // Ended before the first await. Otherwise a level gained while the request is open would ask a
    // second time.
    _levelSubscription.End();
    if (_device.Platform == DevicePlatform::Android) {
        co_await RegisterForPush();
    } else {
        LogExceptionIfFaulted(OpenPermissionModal());
    }
}

Task<> NotificationController::OpenPermissionModal() {
    co_await CreateNotificationPermissionModal(_modals);
}

void NotificationController::SetUpPowerNotification() {
    _account.Power.Subscribe(Life(), [this] {
        // The time to full power moves with the power itself, so a new value replaces the pending
        // reminder instead of adding one.
        if (const auto seconds = _account.TryCalculateFullPowerRefillTimeInSecond()) {
            Reschedule(ENERGY_FULLED_PLACEMENT, *seconds);
        }
    });
}

// Picks the shortest remaining time above the minimum among running factories, does the same for
// mines in progress, and then keeps the sooner of the two.
void NotificationController::ScheduleFactoryMineComplete() {
    const int limit = _balancing.Configuration.FactoryCompleteNotifLimitSeconds;
    // A limit below 1 falls back to 1,800,000 ms, which is 30 minutes. A limit of 600 gives
    // 600,000 ms; multiplying by a double keeps a large limit from overflowing int.
    const double minimum = limit < 1 ? FACTORY_MINE_DEFAULT_MIN_INTERVAL_MS : limit * 1000.0;
    // A value of -1 means none found yet. It cannot be mistaken for a candidate, because the
    // minimum is positive and candidates must exceed it.
    double factory = -1;
    for (const auto& candidate : _landPlots.GetAllFactories()) {
        const double left = candidate->CurrentRemainingTimeInMilliseconds();
        if (candidate->IsRunning() && left > minimum && (factory < 0 || left < factory)) {
            factory = left;
        }
    }
    double mine = -1;
    for (const auto& candidate : _halvora.Mines) {
        const double left = candidate->CurrentRemainingTimeInMilliseconds();
        if (candidate->IsInProgress() && left > minimum && (mine < 0 || left < mine)) {
            mine = left;
        }
    }
    // The test for factory > 0 keeps the -1 marker from beating a real mine. With a factory at
    // 2,400,000 ms and a mine at 3,000,000 ms the factory wins and gives 2400 seconds; on a tie
    // the mine wins.
    const bool isFactory = mine < 0 || (factory > 0 && factory < mine);
    const std::string placement = isFactory ? FACTORY_COMPLETE_PLACEMENT : MINE_COMPLETE_PLACEMENT;
    // When neither was found, -1 / 1000 truncates to 0 and the branch that removes is taken.
    const int seconds = static_cast<int>((isFactory ? factory : mine) / 1000);
    if (seconds > 0) {
        Reschedule(placement, seconds);
    } else {
        Remove(placement);
    }
}

void NotificationController::ScheduleAreaClearedNotification(int timeIntervalSeconds) {
    if (auto entry = _configuration.GetLocalNotificationConfig(AREA_CLEARED_PLACEMENT)) {
        // Ticks since the year 1, so that every research gets a notification of its own.
        entry->Id += std::to_string(Clock::UtcNow().Ticks());
        // Goes straight to Schedule, without the removal that Reschedule does, so reminders for
        // earlier areas stay pending.
        Schedule(*entry, timeIntervalSeconds);
    }
}

void NotificationController::Schedule(const std::string& placement, int seconds) const {
    if (const auto entry = _configuration.GetLocalNotificationConfig(placement)) {
        Schedule(*entry, seconds);
    }
}

void NotificationController::Schedule(const LocalNotification& entry, int seconds) const {
    // A delay of zero or less is dropped here, so callers may pass a computed time unchecked.
    if (seconds > 0 && _isSupported) {
        _client.ScheduleLocalNotification(entry.Id, entry.Title, entry.Message, seconds);
    }
}

void NotificationController::Remove(const std::string& placement) const {
    if (const auto entry = _configuration.GetLocalNotificationConfig(placement); entry && _isSupported) {
        _client.RemoveScheduledLocalNotification(entry->Id);
    }
}

// Removing first avoids two reminders for one placement. With zero or negative seconds only the
// removal takes effect.
void NotificationController::Reschedule(const std::string& placement, int seconds) const {
    Remove(placement);
    Schedule(placement, seconds);
}

} // namespace Trelk::Core::inline Controllers
