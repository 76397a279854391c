#pragma once

#include "platform/async/Task.h"
#include "platform/engine/Node.h"
#include "platform/reactive/Lifetime.h"

#include <optional>
#include <string>

namespace Trelk::Core::inline Clients {
class IAdMediation;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Models {
class AccountModel;
class AdsConfigurationModel;
struct BatteryFillModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {
class BatteryFillModalView;
}

namespace Trelk::Core::inline Controllers {

/// Offers power for a rewarded ad: when it runs out, and when the player asks.
class BatteryController : public Owner {
public:
    static constexpr auto ZeroBatteryPlacement = "batteryFill_ZeroBatteryReached";
    static constexpr auto FactoryStartPlacement = "batteryFill_FactoryStart";
    static constexpr auto BatteryTapPlacement = "batteryFill_BatteryHUDTap";

    BatteryController(AccountModel& account, const IAdMediation& mediation, const AdsConfigurationModel& ads,
                      ModalFactory& modals);

    /// Does nothing where ads are not supported or give no power, or while the offer is already open.
    void TryOpenBatteryFillModal(const std::string& placement);
    /// From the request until the modal is gone.
    bool IsBatteryFillModalOpen() const;
    /// The power that one ad would add now.
    float GetBatteryFillValue() const;
    void OnBatteryFillAdWatched();

private:
    AccountModel& _account;
    const IAdMediation& _mediation;
    const BatteryFillModel& _fill;
    ModalFactory& _modals;
    std::optional<Task<Ref<BatteryFillModalView>>> _fillModal;
};

} // namespace Trelk::Core::inline Controllers
