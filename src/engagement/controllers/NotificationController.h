#pragma once

#include "engagement/clients/NotificationClient.h"
#include "engagement/models/LocalNotificationConfiguration.h"
#include "progression/controllers/IAreaClearedNotifier.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class GameBalancingModel;
class HalvoraModel;
class LandPlotRepository;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Utils {
class FocusChangeProvider;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Controllers {

/// Reminds an absent player: when production ends, when power is full, when a research is done; and asks, once,
/// whether the player wants push messages.
class NotificationController : public Owner, public IAreaClearedNotifier {
public:
    static constexpr auto FACTORY_COMPLETE_PLACEMENT = "factorycomplete";
    static constexpr auto MINE_COMPLETE_PLACEMENT = "minecomplete";
    static constexpr auto ENERGY_FULLED_PLACEMENT = "energyfulled";
    static constexpr auto AREA_CLEARED_PLACEMENT = "areacleared";
    static constexpr int NOTIFICATION_REQUEST_LEVEL = 3;
    static constexpr int64_t FACTORY_MINE_DEFAULT_MIN_INTERVAL_MS = 1800000;

    NotificationController(INotificationClient& client, AccountModel& account, GameBalancingModel& balancing,
                           HalvoraModel& halvora, const LocalNotificationConfiguration& configuration,
                           LandPlotRepository& landPlots, FocusChangeProvider& focus, ModalFactory& modals,
                           Device& device);

    NotificationPermissionStatus GetPermissionStatus() const;
    /// Null when there is no push service or the device refused; the failure is logged.
    Task<std::optional<std::string>> RegisterForPush();
    void ScheduleAreaClearedNotification(int timeIntervalSeconds) override;
    /// What the town will finish first, when the player leaves.
    void ScheduleFactoryMineComplete();

private:
    void SetUpPermissionRequest();
    Task<> OnLevelIndex(int levelIndex);
    Task<> OpenPermissionModal();
    void SetUpPowerNotification();
    void Schedule(const std::string& placement, int seconds) const;
    void Schedule(const LocalNotification& entry, int seconds) const;
    void Remove(const std::string& placement) const;
    void Reschedule(const std::string& placement, int seconds) const;

    INotificationClient& _client;
    AccountModel& _account;
    GameBalancingModel& _balancing;
    HalvoraModel& _halvora;
    const LocalNotificationConfiguration& _configuration;
    LandPlotRepository& _landPlots;
    FocusChangeProvider& _focus;
    ModalFactory& _modals;
    Device& _device;
    bool _isSupported;
    Lifetime _levelSubscription{Life()};
    bool _isLevelSubscribed = false;
};

} // namespace Trelk::Core::inline Controllers
